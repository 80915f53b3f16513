#include "dialogs/user_dialog.h"

#include "dialogs/user_rules.h"
#include "services/ui_text_table.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QScopedValueRollback>

FUser::FUser(QWidget& owner) : RecordDialog(owner, "FUser", text::UserTitle, help::User)
{
    auto* fraUser = Create<QGroupBox>(this, "fraUser", help::User);
    auto* rows = new QFormLayout(fraUser);
    rows->setLabelAlignment(Qt::AlignRight);
    const auto row = [&](const char* labelName, ResourceId caption, auto* control) {
        auto* label = CreateWithCaption<QLabel>(fraUser, labelName, caption);
        label->setBuddy(control);
        rows->addRow(label, control);
        return control;
    };
    const auto box = [&](const char* name, help::Context context) {
        return Create<forms::TextBox>(fraUser, name, context);
    };

    txtLogInName = row("lblLogInName", text::UserLoginName, box("txtLogInName", help::LoginNameAndComment));
    txtName = row("lblName", text::UserFullName, box("txtName", help::Name));
    txtPassword =
        row("lblPassword", text::UserPassword, Create<PasswordBox>(fraUser, "txtPassword", help::Password));
    txtCode = row("lblCode", text::ColumnCode, box("txtCode", help::Code));
    cmbUserState = row("lblUserState", text::UserState, Create<QComboBox>(fraUser, "cmbUserState"));
    txtComment = row("lblComment", text::UserComment, box("txtComment", help::LoginNameAndComment));

    connect(txtPassword, &QLineEdit::textChanged, this, &FUser::txtPassword_Change);
    connect(txtLogInName, &QLineEdit::textChanged, this, &FUser::DropPassword);
    connect(txtCode, &QLineEdit::textChanged, this, &FUser::DropPassword);
    Form_Load(*fraUser);
}

void FUser::SetPasswordID(qint32 NewPasswordID)
{
    m_passwordID = NewPasswordID;
    if (bBlocked)
        return;
    const QScopedValueRollback blocked(bBlocked, true);
    txtPassword->ShowStandIn(NewPasswordID != noPassword ? PasswordMask(MinPasswordLen)
                                                         : GetResString(text::NoPassword));
}

void FUser::txtPassword_Change()
{
    if (bBlocked)
        return;
    const QScopedValueRollback blocked(bBlocked, true);
    const QString password = txtPassword->text();
    SetPasswordID(password.isEmpty() ? noPassword
                                     : PasswordDigest(txtLogInName->text(), password, txtCode->text()));
}

void FUser::DropPassword()
{
    if (!bBlocked)
        SetPasswordID(noPassword);
}

bool FUser::CheckInput()
{
    const bool typed = !txtPassword->ShowsStandIn() && !txtPassword->text().isEmpty();
    if (typed && !CheckPasswordLength(txtPassword->text(), MinPasswordLen))
        return false;
    return CheckNameIsFree(txtLogInName->text(), text::LoginNameInUse);
}
