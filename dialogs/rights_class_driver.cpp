#include "dialogs/rights_class_driver.h"

#include "dialogs/rights_class_dialog.h"

namespace MRightsClass {

namespace {

using namespace MDialogs;

bool InitRightsClassDialog(FRightsClass& dialog, data::Recordset& rs, RecordDialogOwner& frm)
{
    return dialog.Succeeds([&] {
        dialog.colIdxTexts = FillRightsList(*dialog.lstRights, frm);
        for (const data::Field& field : rs.Fields()) {
            if (field.Name() == "Name")
                FieldToTextBox(field, *dialog.txtName);
            else if (const std::optional<int> offset = RightsWordOffset(field.Name()))
                RightsWordToList(*dialog.lstRights, field.Value(), dialog.colIdxTexts, *offset);
        }
        TestChecksum(rs);
        dialog.lstRights->GoToFirstLine();
        dialog.LoadNames(frm.ADO().cnn, tables::rightsClasses, rs);
    });
}

bool WriteBackRightsClassDialog(FRightsClass& dialog, data::Recordset& rs)
{
    const bool written = dialog.Succeeds([&] {
        for (const data::Field& field : rs.Fields()) {
            if (field.Name() == "Name")
                TextBoxToField(field, *dialog.txtName);
            else if (RightsWordOffset(field.Name()))
                ListToRightsField(field, *dialog.lstRights, dialog.colIdxTexts);
        }
        RenewChecksum(rs);
        rs.Update();
    });
    if (!written)
        dialog.ShowFailure();
    return written;
}

} // namespace

void EditRightsClass(RecordDialogOwner& frm, data::Recordset& rs)
{
    FRightsClass dialog(frm.Window());
    dialog.Drive(rs, {[&] { return InitRightsClassDialog(dialog, rs, frm); }, text::RightsClassInitFailed},
                 {[&] { return WriteBackRightsClassDialog(dialog, rs); }, text::RightsClassWriteBackFailed});
}

} // namespace MRightsClass
