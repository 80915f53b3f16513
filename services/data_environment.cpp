#include "services/data_environment.h"

namespace {

thread_local std::shared_ptr<ADODesigner> instance;

data::Command ReadOnly(const QString& table)
{
    return {ADODesigner::AllRowsOf(table)};
}

data::Command Texts()
{
    return {ADODesigner::AllRowsOf(tables::texts), data::LockType::Optimistic, tables::texts};
}

data::Command Users()
{
    return {ADODesigner::AllRowsOf(tables::users),
            data::LockType::Optimistic,
            tables::users,
            "Name",
            {"Name", "Code", "Password"}};
}

data::Command Classes(const QString& table)
{
    const QList<data::FieldName> checksummed{"Name", "Rights0", "Rights1", "Rights2", "Rights3", "Checksum"};
    return {ADODesigner::AllRowsOf(table), data::LockType::Optimistic, table, "Name", checksummed};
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
    : rsRightsClasses(cnn, Classes(tables::rightsClasses)), rsUser(cnn, Users()), rstabUser(cnn, Users()),
      rsUserClasses(cnn, Classes(tables::userClasses)), rsIdxTexts(cnn, Texts()),
      rsIdxGroups(cnn, ReadOnly(tables::groups)), rscfgLanguages(cnn, ReadOnly(tables::languages))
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
