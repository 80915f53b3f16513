#include "editor/command_support.h"

#include "platform/com/values.h"
#include "services/message_box_flag.h"
#include "services/ui_text_table.h"

using namespace MDivuzivTree;
using namespace MZERavoRidadHirarchFunc;

QString UniqueName(ResourceId baseName, std::initializer_list<const LookupCollection*> taken)
{
    const QString base = GetResString(baseName);
    for (qint64 counter = 1;; ++counter) {
        const QString candidate = base + QString::number(counter);
        if (std::ranges::none_of(taken,
                                 [&](const LookupCollection* names) { return names->Find(candidate); }))
            return candidate;
    }
}

bool ConfirmDeletion(frmTabGrid& frm, ResourceId question)
{
    return !frm.inits().IsOn(setting::requestOnDelete) ||
           forms::MsgBox(GetResString(question), forms::OkCancel | forms::CancelIsDefault) ==
               forms::Answer::Ok;
}

void AddClassNode(frmTabGrid& frm, ClassKind kind, data::Recordset& rs)
{
    frm.Host().AddNode(MakeKey(kind.keyPrefix, 0), data::ShownText(rs["Name"].Value()),
                       MakeKey(kind.keyPrefix, com::ToInt32(rs["ID"].Value())), {}, kind.imageKey, {0, 0, 0},
                       0);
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
    frm.Host().RemoveNode(frm.PID());
    QString text, key, tag;
    frm.Host().GetSelectedNode(text, key, tag);
    frm.mConnect->SelectNode(text, key, tag);
}
