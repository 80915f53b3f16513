/*
 * Finds free default names and keeps the studio's tree in step with the class records.
 * FindShownClass puts the recordset on the record of the node shown, and EditShownClass needs it
 * there before it runs a dialog. Both turn to RemoveShownNode when the record is gone.
 */
#include "editor/command_support.h"

#include "platform/com/values.h"
#include "services/message_box_flag.h"
#include "services/ui_text_table.h"

using namespace MDivuzivTree;
using namespace MZERavoRidadHirarchFunc;

namespace {

/// The numbers n for which some record's field is `base` followed by n. Asking the database for just
/// these takes a fraction of the time that collecting 250,000 names would.
QList<qint64> NumbersAfter(const QString& base, data::Connection& cnn, const QString& table,
                           const QString& field)
{
    // Parameter 2 is the length of the base, so substr starts right behind it. CAST reads leading
    // digits only, and the WHERE clause then rebuilds the name to reject the rest: with base
    // "User", "User12" gives 12, but "User07" gives 7 and "User7" is another name.
    const QString sql = R"(SELECT CAST(substr(%1, ?2 + 1) AS INTEGER) AS n FROM %2
                           WHERE same_name(%1, ?1 || n))";
    data::Recordset rs(cnn, {{sql.arg(data::Quoted(field), data::Quoted(table)), {base, base.size()}}});
    QList<qint64> numbers;
    rs.Open();
    for (const data::Field number = rs["n"]; rs.HasRecord(); rs.MoveNext())
        numbers << number.Value().toLongLong();
    return numbers;
}

} // namespace

QString UniqueName(ResourceId baseName, data::Connection& cnn, const QString& table,
                   const QStringList& nameFields)
{
    const QString base = GetResString(baseName);
    QList<qint64> taken;
    for (const QString& field : nameFields)
        taken += NumbersAfter(base, cnn, table, field);
    // The search below needs ascending order: 1, 2, 2, 4 moves `free` to 2, then 3, where it
    // stays. Unsorted 2, 1 would yield 2, which is taken. Duplicates and numbers below 1 do no
    // harm.
    std::ranges::sort(taken);

    qint64 free = 1;
    for (const qint64 number : taken)
        free += number == free;
    return base + QString::number(free);
}

bool ConfirmDeletion(frmTabGrid& frm, ResourceId question)
{
    return !frm.inits().IsOn(setting::requestOnDelete) ||
           forms::MsgBox(GetResString(question), forms::OkCancel | forms::CancelIsDefault) ==
               forms::Answer::Ok;
}

void AddClassNode(frmTabGrid& frm, ClassKind kind, data::Recordset& rs, host::NodeFlags flags)
{
    // The parent is the node with the same prefix and ID 0, which stands for no record.
    frm.Host().AddNode(MakeKey(kind.keyPrefix, 0), data::ShownText(com::ToText(rs["Name"].Value())),
                       MakeKey(kind.keyPrefix, com::ToInt32(rs["ID"].Value())), {}, kind.imageKey, flags, 0);
}

void ForgetTexts(ADODesigner& ado)
{
    CloseRecordset(ado.rsIdxGroups);
    CloseRecordset(ado.rsIdxTexts);
}

bool FindShownClass(frmTabGrid& frm, data::Recordset& rs)
{
    const qint32 id = GetIDFromKey(frm.PID());
    if (id == 0)
        return false;
    CloseRecordset(rs);
    if (OpenAndFindID(rs, id))
        return true;
    RemoveShownNode(frm);
    return false;
}

bool EditShownClass(frmTabGrid& frm, ClassKind kind, data::Recordset& rs,
                    void (*edit)(RecordDialogOwner&, data::Recordset&))
{
    const QVariant oldName = rs["Name"].Value();
    {
        const MWindowEditorSpecific::MessageBoxScope open;
        edit(frm, rs);
    }
    if (!rs.HasRecord()) {
        // Another program deleted it under the dialog, whose write-back has said so.
        RemoveShownNode(frm);
        return false;
    }
    if (rs["Name"].Value() == oldName)
        return false;

    const QString name = data::ShownText(rs["Name"].Value());
    frm.Host().ChangeNode(frm.PID(), name, frm.PID(), {}, kind.imageKey, 0);
    frm.MakeMyCaption(frm.PID(), name);
    return true;
}

void RemoveShownNode(frmTabGrid& frm)
{
    // The removal comes first, because only then does the studio's selection name the replacement.
    frm.Host().RemoveNode(frm.PID());
    QString text, key, tag;
    frm.Host().GetSelectedNode(text, key, tag);
    frm.mConnect->SelectNode(text, key, tag);
}
