/*
 * Edits one user record in a dialog: Drive gets one step that fills the boxes from the record and
 * one that writes them back, each with the text for its failure. Both steps loop over the fields
 * of the recordset and pick the control by field name, so a field without a control is passed
 * over.
 */
#include "dialogs/user_driver.h"

#include "dialogs/user_dialog.h"
#include "dialogs/user_rules.h"
#include "platform/com/values.h"
#include "services/ui_text_table.h"

#include <QScopedValueRollback>

namespace MUser {

namespace {

using namespace MDialogs;

/// The box that shows a text field; null for any other field.
QLineEdit* BoxOf(const FUser& dialog, const data::Field& field)
{
    const QHash<data::FieldName, QLineEdit*> boxes{{"Name", dialog.txtLogInName},
                                                   {"FullName", dialog.txtName},
                                                   {"Code", dialog.txtCode},
                                                   {"Comment", dialog.txtComment}};
    return boxes.value(field.Name());
}

ComboItems StateItems()
{
    ComboItems items;
    for (const auto& [state, textId] : userStateTexts)
        items.append({GetResString(textId), state});
    return items;
}

bool InitUserDialog(FUser& dialog, data::Recordset& rs, RecordDialogOwner& frm)
{
    return dialog.Succeeds([&] {
        // Set ahead of the loop, so that the minimum length is in place when SetPasswordID shows
        // the mask.
        dialog.MinPasswordLen = frm.MinPasswordLen();
        for (const data::Field& field : rs.Fields()) {
            if (QLineEdit* box = BoxOf(dialog, field)) {
                // Filling the login name or the code would otherwise count as a change and drop
                // the password. The flag falls back after each box, because SetPasswordID shows
                // the mask only while it is off.
                const QScopedValueRollback blocked(dialog.bBlocked, true);
                FieldToTextBox(field, *box);
            } else if (field.Name() == "Password") {
                dialog.SetPasswordID(com::ToInt32(field.Value()));
            } else if (field.Name() == "UserState") {
                FillComboAndSelect(*dialog.cmbUserState, field.Value(), StateItems());
            }
        }
        dialog.LoadNames(frm.ADO().cnn, tables::users, rs);
    });
}

bool WriteBackUserDialog(FUser& dialog, data::Recordset& rs)
{
    return dialog.Succeeds([&] {
        for (const data::Field& field : rs.Fields()) {
            if (const QLineEdit* box = BoxOf(dialog, field))
                TextBoxToField(field, *box);
            else if (field.Name() == "Password")
                field.SetValue(dialog.PasswordID());
            else if (field.Name() == "UserState")
                ComboToField(field, *dialog.cmbUserState);
        }
        // One Update after the loop stores the fields together; an exception inside the loop skips
        // it.
        rs.Update();
    });
}

} // namespace

void EditUser(RecordDialogOwner& frm, data::Recordset& rs)
{
    FUser dialog(frm.Window());
    dialog.Drive(rs, {[&] { return InitUserDialog(dialog, rs, frm); }, text::UserInitFailed},
                 {[&] { return WriteBackUserDialog(dialog, rs); }, text::UserWriteBackFailed});
}

} // namespace MUser
