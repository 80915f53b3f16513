// New, Edit and Delete for user classes. A class comes and goes together with the row of TidxTexts
// that holds its runtime name, if the project has a group for those.

#include "dialogs/rights_list.h"
#include "dialogs/user_class_driver.h"
#include "editor/command_support.h"
#include "platform/data/transaction.h"
#include "services/mouse_pointer.h"

#include <QScopeGuard>

using namespace MDivuzivTree;
using namespace MZERavoRidadHirarchFunc;

namespace {

/// Goes to the runtime-name row of the current class, if it has one.
bool FindTextRow(ADODesigner& ado, qint32 groupId)
{
    return groupId != 0 && OpenAndFindID(ado.rsIdxTexts, ado.rsUserClasses["TextID"].Value());
}

void NewUserClass(frmTabGrid& frm, qint32 groupId)
{
    const Hourglass busy;
    ADODesigner& ado = frm.ADO();
    data::Transaction transaction(ado.cnn);

    OpenAndMoveLast(ado.rsUserClasses);
    const QString name = UniqueName(text::NewUserClassName, ado.cnn, tables::userClasses);
    data::FieldValues record{{"Name", name}, {"Checksum", NewClassChecksum(name)}};
    if (groupId != 0) {
        OpenAndMoveLast(ado.rsIdxTexts);
        ado.rsIdxTexts.AddNew({{"Name", name}, {"ParentID", groupId}, {frm.dblangs().ActualColumn(), name}});
        record.emplace_back("TextID", ado.rsIdxTexts["ID"].Value());
    }
    ado.rsUserClasses.AddNew(record);
    transaction.Commit();

    AddClassNode(frm, userClasses, ado.rsUserClasses);
}

void EditUserClass(frmTabGrid& frm, qint32 groupId)
{
    ADODesigner& ado = frm.ADO();
    if (!FindShownClass(frm, ado.rsUserClasses))
        return;
    const bool renamed = EditShownClass(frm, userClasses, ado.rsUserClasses, MUserClass::EditUserClass);
    if (renamed && FindTextRow(ado, groupId))
        ado.rsIdxTexts.Update({{"Name", ado.rsUserClasses["Name"].Value()}});
}

void DeleteUsersOf(qint32 classId, data::Connection& cnn)
{
    cnn.Execute({"DELETE FROM " + data::Quoted(tables::users) + R"( WHERE "ParentID" = ?)", {classId}});
    // A trigger can keep some without any error, and without their class nobody could reach them.
    if (cnn.Exists(ADODesigner::UsersOfClass(classId)))
        throw data::MakeError(data::RecordRefused, tables::users);
}

void DeleteUserClass(frmTabGrid& frm, qint32 groupId)
{
    const Hourglass busy;
    ADODesigner& ado = frm.ADO();
    if (!FindShownClass(frm, ado.rsUserClasses) || !ConfirmDeletion(frm, text::AskDeleteUserClass))
        return;

    frm.tdbU().Close();
    auto showUsersAgain = qScopeGuard([&] {
        RequeryUserTable(frm);
        frm.tdbU().ReBind();
    });
    CloseRecordset(ado.rstabUser);
    CloseRecordset(ado.rsUser);

    data::Transaction transaction(ado.cnn);
    DeleteUsersOf(GetIDFromKey(frm.PID()), ado.cnn);
    if (FindTextRow(ado, groupId))
        ado.rsIdxTexts.Delete();
    ado.rsUserClasses.Delete();
    transaction.Commit();

    showUsersAgain.dismiss();
    frm.tdbU().ReBind();
    RemoveShownNode(frm);
}

} // namespace

void frmTabGrid::mnuUserClassFunc(RecordCommand Index)
{
    // The menu bar can be used while a cell is being edited.
    VerifyAdds();

    ForgetTexts(ADO());
    const qint32 groupId = FindTextGroup(ADO().rsIdxGroups, RuntimeNamesGroup).value_or(0);

    switch (Index) {
    case RecordCommand::New:
        return NewUserClass(*this, groupId);
    case RecordCommand::Edit:
        return EditUserClass(*this, groupId);
    case RecordCommand::Delete:
        return DeleteUserClass(*this, groupId);
    }
}
