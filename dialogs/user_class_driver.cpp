#include "dialogs/user_class_driver.h"

#include "dialogs/user_class_dialog.h"
#include "platform/com/ui_language.h"
#include "platform/data/transaction.h"
#include "platform/host/project_settings.h"
#include "services/ui_text_table.h"

#include <QScopeGuard>

namespace MUserClass {

namespace {

using namespace MDialogs;
using MZERavoRidadHirarchFunc::OpenAndFindID;

/// The box that shows a number of the page "Extended"; null for any other field.
QLineEdit* RuleBoxOf(const FUserClass& dialog, const data::Field& field)
{
    const QHash<data::FieldName, QLineEdit*> boxes{
        {"AutoLogOffTime", dialog.txtAutoLogOff},
        {"RenewPassword", dialog.txtRenewPassword},
        {"InvalidateAfterFailedLogOns", dialog.txtInvalidateAfterFailedLogOns}};
    return boxes.value(field.Name());
}

bool ShowsRightsList(const FUserClass& dialog)
{
    return dialog.ActiveControlIndex == FUserClass::RightsPage;
}

/// The field that holds the class's runtime name in the language shown; none without a text row.
std::optional<data::Field> RuntimeNameField(const data::Field& textId, RecordDialogOwner& frm)
{
    data::Recordset& texts = frm.ADO().rsIdxTexts;
    if (!OpenAndFindID(texts, textId.Value()))
        return std::nullopt;
    return texts[frm.dblangs().ActualColumn()];
}

void FieldToBothPages(const data::Field& field, const std::array<QLineEdit*, 2>& boxes)
{
    for (QLineEdit* box : boxes)
        FieldToTextBox(field, *box);
}

void FieldToDialog(const data::Field& field, FUserClass& dialog, RecordDialogOwner& frm)
{
    const std::optional<int> offset = RightsWordOffset(field.Name());
    if (field.Name() == "Name") {
        FieldToBothPages(field, dialog.txtName);
    } else if (field.Name() == "Comment") {
        FieldToBothPages(field, dialog.txtComment);
    } else if (offset && ShowsRightsList(dialog)) {
        RightsWordToList(*dialog.lstRights, field.Value(), dialog.colIdxTexts, *offset);
    } else if (offset == 0) {
        FieldToTextBox(field, *dialog.txtAuthorization);
    } else if (QLineEdit* box = RuleBoxOf(dialog, field)) {
        FieldToTextBox(field, *box);
    } else if (field.Name() == "PermitDelete") {
        FieldToCheckBox(field, *dialog.chkPermitDelete);
    } else if (field.Name() == "TextID") {
        if (const std::optional<data::Field> runtimeName = RuntimeNameField(field, frm))
            FieldToTextBox(*runtimeName, *dialog.txtRuntimeName[dialog.ActiveControlIndex]);
    }
}

void WriteRuntimeName(const data::Field& textId, const FUserClass& dialog, RecordDialogOwner& frm)
{
    const std::optional<data::Field> runtimeName = RuntimeNameField(textId, frm);
    if (!runtimeName)
        return;
    data::Recordset& texts = frm.ADO().rsIdxTexts;
    const auto leaveNothingPending = qScopeGuard([&] { texts.CancelUpdate(); });
    TextBoxToField(*runtimeName, *dialog.txtRuntimeName[dialog.ActiveControlIndex]);
    texts.Update();
}

void DialogToField(const data::Field& field, const FUserClass& dialog, RecordDialogOwner& frm)
{
    const std::optional<int> offset = RightsWordOffset(field.Name());
    if (field.Name() == "Name")
        TextBoxToField(field, *dialog.txtName[dialog.ActiveControlIndex]);
    else if (field.Name() == "Comment")
        TextBoxToField(field, *dialog.txtComment[dialog.ActiveControlIndex]);
    else if (offset && ShowsRightsList(dialog))
        ListToRightsField(field, *dialog.lstRights, dialog.colIdxTexts);
    else if (offset == 0)
        TextBoxToField(field, *dialog.txtAuthorization);
    else if (offset)
        field.SetValue(0);
    else if (const QLineEdit* box = RuleBoxOf(dialog, field))
        TextBoxToField(field, *box);
    else if (field.Name() == "PermitDelete")
        CheckBoxToField(field, *dialog.chkPermitDelete);
    else if (field.Name() == "TextID")
        WriteRuntimeName(field, dialog, frm);
}

bool InitUserClassDialog(FUserClass& dialog, data::Recordset& rs, RecordDialogOwner& frm)
{
    const bool filled = dialog.Succeeds([&] {
        dialog.ShowStandardPage(frm.AdminSystem() == RightsLists ? FUserClass::RightsPage
                                                                 : FUserClass::LevelPage);
        if (ShowsRightsList(dialog))
            dialog.colIdxTexts = FillRightsList(*dialog.lstRights, frm);
        for (const data::Field& field : rs.Fields())
            FieldToDialog(field, dialog, frm);
        TestChecksum(rs);
        dialog.LoadNames(frm.ADO().cnn, tables::userClasses, rs);
        if (ShowsRightsList(dialog))
            dialog.lstRights->GoToFirstLine();
    });
    if (!filled)
        dialog.ShowFailure();
    return filled;
}

/// A level written over rights would wipe most of them, and rights would pass for a level.
void RequireUnchangedMode(const FUserClass& dialog, data::Connection& cnn)
{
    const bool rightsLists = host::ReadSetting(cnn, host::authorizationMode) != AuthorizationLevels;
    if (rightsLists == ShowsRightsList(dialog))
        return;
    throw com::Error(data::WriteConflict,
                     com::Localized("Ein anderes Programm hat das Projekt zwischen Berechtigungslisten und "
                                    "Autorisierungsebenen umgestellt. Wählen Sie Extras > %1.",
                                    "Another program has switched the project between rights lists and "
                                    "authorization levels. Choose Extras > %1.")
                         .arg(GetResString(text::MenuRefreshView).remove('&')));
}

bool WriteBackUserClassDialog(FUserClass& dialog, data::Recordset& rs, RecordDialogOwner& frm)
{
    return dialog.Succeeds([&] {
        data::Transaction transaction(frm.ADO().cnn);
        RequireUnchangedMode(dialog, frm.ADO().cnn);
        for (const data::Field& field : rs.Fields())
            DialogToField(field, dialog, frm);
        RenewChecksum(rs);
        rs.Update();
        transaction.Commit();
    });
}

} // namespace

void EditUserClass(RecordDialogOwner& frm, data::Recordset& rs)
{
    FUserClass dialog(frm.Window());
    dialog.Drive(rs, {[&] { return InitUserClassDialog(dialog, rs, frm); }, text::UserClassInitFailed},
                 {[&] { return WriteBackUserClassDialog(dialog, rs, frm); }, text::UserClassWriteBackFailed});
}

} // namespace MUserClass
