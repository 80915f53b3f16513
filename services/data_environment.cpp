#include "services/data_environment.h"

namespace {

thread_local std::shared_ptr<ADODesigner> instance;

data::Command ReadOnly(const QString& table)
{
    return {ADODesigner::AllRowsOf(table)};
}

data::Command Updatable(const QString& table, const QString& uniqueField = {})
{
    return {ADODesigner::AllRowsOf(table), data::LockType::Optimistic, table, uniqueField};
}

data::Command Users()
{
    data::Command users = Updatable(tables::users, "Name");
    users.derivedFields = {{"Password", {"Name", "Code"}}};
    return users;
}

} // namespace

std::shared_ptr<ADODesigner> ADODesigner::Instance()
{
    if (!instance)
        instance = std::make_shared<ADODesigner>();
    return instance;
}

void ADODesigner::Release()
{
    instance.reset();
}

ADODesigner::ADODesigner()
    : rsRightsClasses(cnn, Updatable(tables::rightsClasses, "Name")), rsUser(cnn, Users()),
      rstabUser(cnn, Users()), rsUserClasses(cnn, Updatable(tables::userClasses, "Name")),
      rsIdxTexts(cnn, Updatable(tables::texts)), rsIdxGroups(cnn, ReadOnly(tables::groups)),
      rscfgLanguages(cnn, ReadOnly(tables::languages))
{
    const std::array commands{"RightsClasses", "User",      tabUser,       "UserClasses",
                              "IdxTexts",      "IdxGroups", "cfgLanguages"};
    for (std::size_t i = 0; i < commands.size(); ++i)
        Recordsets()[i]->setObjectName(commands[i]);
}

std::array<data::Recordset*, 7> ADODesigner::Recordsets()
{
    return {&rsRightsClasses, &rsUser,      &rstabUser,     &rsUserClasses,
            &rsIdxTexts,      &rsIdxGroups, &rscfgLanguages};
}

data::Recordset& ADODesigner::Recordsets(const QString& name)
{
    for (data::Recordset* recordset : Recordsets()) {
        if (name == recordset->objectName() || name == "rs" + recordset->objectName())
            return *recordset;
    }
    throw com::Error(com::NoSuchElement, "The data environment has no recordset " + name + ".");
}

data::Query ADODesigner::AllRowsOf(const QString& table)
{
    return {"SELECT * FROM " + data::Quoted(table)};
}

data::Query ADODesigner::UsersOfClass(qint32 classId)
{
    return {AllRowsOf(tables::users).sql + R"( WHERE "ParentID" = ?)", {classId}};
}
