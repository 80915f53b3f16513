#include "dialogs/rights_class_dialog.h"

#include <QFormLayout>
#include <QGroupBox>

FRightsClass::FRightsClass(QWidget& owner)
    : RecordDialog(owner, "FRightsClass", text::RightsClassTitle, help::RightsClass)
{
    auto* fraRights = CreateWithCaption<QGroupBox>(this, "fraRights", text::RightsClassRights, help::Rights);
    auto* lblName = CreateWithCaption<QLabel>(fraRights, "lblName", text::RightsClassName);
    txtName = Create<forms::TextBox>(fraRights, "txtName", help::Name);
    auto* Label1 = CreateWithCaption<QLabel>(fraRights, "Label1", text::RightsClassRights);
    lstRights = Create<RightsListBox>(fraRights, "lstRights", help::Rights);
    lstRights->setMinimumSize(340, 340);

    lblName->setBuddy(txtName);
    Label1->setBuddy(lstRights);
    auto* rows = new QFormLayout(fraRights);
    rows->setLabelAlignment(Qt::AlignRight);
    rows->addRow(lblName, txtName);
    rows->addRow(Label1, lstRights);
    Form_Load(*fraRights);
}

bool FRightsClass::CheckInput()
{
    return CheckNameIsFree(txtName->text(), text::DuplicateName);
}
