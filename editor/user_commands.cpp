// New, Edit and Delete for the users of the class shown. They write through rstabUser, the grid's
// own recordset.

#include "dialogs/user_driver.h"
#include "dialogs/user_rules.h"
#include "editor/command_support.h"
#include "platform/data/transaction.h"
#include "services/message_box_flag.h"

#include <QScopeGuard>

namespace {

/// A user of a class that is gone could never be seen or deleted again, yet would keep the name.
void RequireClass(data::Connection& cnn, qint32 classId)
{
    if (!cnn.Exists({ADODesigner::AllRowsOf(tables::userClasses).sql + R"( WHERE "ID" = ?)", {classId}}))
        throw data::MakeError(data::RecordDeleted, tables::userClasses);
}

void NewUser(frmTabGrid& frm)
{
    ADODesigner& ado = frm.ADO();
    const qint32 classId = MDivuzivTree::GetIDFromKey(frm.PID());
    frm.tdbU().Close();
    const auto rebind = qScopeGuard([&] { frm.tdbU().ReBind(); });
    data::Transaction transaction(ado.cnn);
    RequireClass(ado.cnn, classId);

    const QString name = UniqueName(text::NewUserName, ado.cnn, tables::users, {"FullName", "Name"});

    data::FieldValues record{{"FullName", name},
                             {"Name", name},
                             {"Password", noPassword},
                             {"ParentID", classId},
                             {"UserState", qint32(Activated)}};
    const com::Result first = com::Attempt([&] { ado.rstabUser.AddNew(record); });
    if (first.Failed()) {
        // Some projects' tables have no UserState, or do not let it be set.
        record.pop_back();
        const com::Result second = com::Attempt([&] { ado.rstabUser.AddNew(record); });
        if (second.Failed())
            (first.number == data::NoSuchField ? second : first).ThrowIfFailed();
    }
    transaction.Commit();
    // The grid goes to the new user, and a selection left behind out of sight could be deleted by mistake.
    frm.tdbU().ClearSelection();
}

void EditUser(frmTabGrid& frm)
{
    const MWindowEditorSpecific::MessageBoxScope open;
    MUser::EditUser(frm, frm.ADO().rstabUser);
}

void DeleteUsers(frmTabGrid& frm)
{
    // A bookmark is the user's ID, so these hold even if the question makes the grid read again.
    const QList<data::Bookmark> ids = frm.tdbU().SelBookmarks();
    if (!ConfirmDeletion(frm, text::AskDeleteUsers))
        return;

    frm.tdbU().Close();
    const auto rebind = qScopeGuard([&] {
        frm.tdbU().ReBind();
        frm.tdbU().setFocus();
    });

    // One commit for all, even when one fails: those before it stay deleted.
    data::Recordset& rs = frm.ADO().rstabUser;
    data::Transaction transaction(frm.ADO().cnn);
    const com::Result deleted = com::Attempt([&] {
        for (const data::Bookmark id : ids) {
            if (rs.MoveTo(id))
                rs.Delete();
        }
    });
    const com::Result committed = com::Attempt([&] { transaction.Commit(); });
    deleted.ThrowIfFailed();
    committed.ThrowIfFailed();
}

} // namespace

void frmTabGrid::mnuUserFunc(RecordCommand Index)
{
    const std::optional<data::Bookmark> currentUser = tdbU().Bookmark();
    VerifyAdds();

    switch (Index) {
    case RecordCommand::New:
        return NewUser(*this);
    case RecordCommand::Edit:
        // VerifyAdds may have found that user deleted, and said so; another one was not asked for.
        if (tdbU().Bookmark() == currentUser)
            EditUser(*this);
        return;
    case RecordCommand::Delete:
        return DeleteUsers(*this);
    }
}
