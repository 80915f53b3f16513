#include "services/record_utilities.h"

#include "platform/com/values.h"
#include "services/ui_text_table.h"

namespace MZERavoRidadHirarchFunc {

namespace {

struct Counters {
    qint32 userClasses = 0;
    qint32 users = 0;
    qint32 rightsClasses = 0;
};
Counters counters;

bool OpenUnfiltered(data::Recordset& rs)
{
    if (rs.IsOpen())
        rs.ClearFilter();
    else
        rs.Open();
    return rs.RecordCount() != 0;
}

qint32 CheckedSum(qint32 a, qint32 b)
{
    return com::ToInt32(double(a) + b);
}

} // namespace

bool OpenAndMoveFirst(data::Recordset& rs)
{
    const bool hasRows = OpenUnfiltered(rs);
    rs.MoveFirst();
    return hasRows;
}

bool OpenAndMoveLast(data::Recordset& rs)
{
    const bool hasRows = OpenUnfiltered(rs);
    rs.MoveLast();
    return hasRows;
}

void CloseRecordset(data::Recordset& rs)
{
    rs.CancelUpdate();
    rs.Close();
}

bool OpenAndFindID(data::Recordset& rs, const QVariant& id)
{
    return id.isValid() && OpenAndMoveFirst(rs) && rs.Find("ID", id);
}

std::optional<qint32> FindTextGroup(data::Recordset& rsIdxGroups, qint32 type)
{
    if (OpenAndMoveFirst(rsIdxGroups) && rsIdxGroups.Find("Type", type))
        return com::ToInt32(rsIdxGroups["ID"].Value());
    return std::nullopt;
}

LookupCollection GetLookupCollection(data::Connection& cnn, const QString& Table, const QString& WhereField,
                                     const QVariant& WhereValue, const QString& KeyField,
                                     const QString& ItemField)
{
    // Without NOT INDEXED the rows could come in the order of an index, and another would be the first.
    data::Query query{QString("SELECT %1, %2 FROM %3 NOT INDEXED")
                          .arg(data::Quoted(KeyField), data::Quoted(ItemField), data::Quoted(Table))};
    if (!WhereField.isEmpty())
        query = {query.sql + " WHERE " + data::Quoted(WhereField) + " = ?", {WhereValue}};

    LookupCollection collection;
    com::IgnoreErrors([&] {
        data::Recordset rs(cnn, {query});
        rs.Open();
        collection.Reserve(rs.RecordCount());
        const data::Field key = rs[KeyField];
        const data::Field item = rs[ItemField];
        for (; rs.HasRecord(); rs.MoveNext()) {
            com::IgnoreErrors([&] {
                if (const QVariant name = key.Value(); name.isValid())
                    collection.Add(com::ToText(name), item.Value());
            });
        }
    });
    return collection;
}

void RequeryUserTable(UserTableOwner& frm)
{
    com::IgnoreErrors([&] {
        data::Recordset& rs = frm.ADO().rstabUser;
        CloseRecordset(rs);
        if (MDivuzivTree::IsUserClassKey(frm.PID())) {
            rs.SetSource(ADODesigner::UsersOfClass(MDivuzivTree::GetIDFromKey(frm.PID())));
            rs.Open();
        }
    });
}

void ShowStatusCounts(forms::StatusBar& sb, const QString& FunctionText, qint32& ClassCount,
                      qint32& UserCount, qint32& RightsClassCount, CountMode Mode)
{
    QString function;
    switch (Mode) {
    case CountMode::Add:
        function = GetResString(text::StatusFunction) + FunctionText;
        counters = {CheckedSum(counters.userClasses, ClassCount), CheckedSum(counters.users, UserCount),
                    CheckedSum(counters.rightsClasses, RightsClassCount)};
        break;
    case CountMode::Reset:
        function = GetResString(text::StatusFunction);
        counters = {};
        break;
    case CountMode::Set:
        function = GetResString(text::StatusFunction) + FunctionText;
        counters = {ClassCount, UserCount, RightsClassCount};
        break;
    case CountMode::ReadBack:
        ClassCount = counters.userClasses;
        UserCount = counters.users;
        RightsClassCount = counters.rightsClasses;
        return;
    }
    sb.Panel(1).setText(function);
    sb.Panel(2).setText(GetResString(text::StatusUserClasses) + QString::number(counters.userClasses));
    sb.Panel(3).setText(GetResString(text::StatusUsers) + QString::number(counters.users));
    sb.Panel(4).setText(GetResString(text::StatusRightsClasses) + QString::number(counters.rightsClasses));
}

} // namespace MZERavoRidadHirarchFunc
