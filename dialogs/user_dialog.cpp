#include "dialogs/user_dialog.h"

#include "dialogs/user_rules.h"
#include "services/ui_text_table.h"

#include <QEvent>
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
        return Create<QLineEdit>(fraUser, name, context);
    };

    txtLogInName = row("lblLogInName", text::UserLoginName, box("txtLogInName", help::LoginNameAndComment));
    txtName = row("lblName", text::UserFullName, box("txtName", help::Name));
    txtPassword = row("lblPassword", text::UserPassword, box("txtPassword", help::Password));
    txtCode = row("lblCode", text::ColumnCode, box("txtCode", help::Code));
    cmbUserState = row("lblUserState", text::UserState, Create<QComboBox>(fraUser, "cmbUserState"));
    txtComment = row("lblComment", text::UserComment, box("txtComment", help::LoginNameAndComment));

    txtPassword->setStyleSheet("QLineEdit { lineedit-password-character: 42 }");
    txtPassword->installEventFilter(this);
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
    txtPassword->setText(NewPasswordID != noPassword ? PasswordMask(MinPasswordLen)
                                                     : GetResString(text::NoPassword));
    txtPassword->setEchoMode(QLineEdit::Normal);
}

void FUser::txtPassword_Change()
{
    if (bBlocked)
        return;
    const QScopedValueRollback blocked(bBlocked, true);
    txtPassword->setEchoMode(QLineEdit::Password);
    const QString password = txtPassword->text();
    SetPasswordID(password.isEmpty() ? noPassword
                                     : PasswordDigest(txtLogInName->text(), password, txtCode->text()));
}

void FUser::DropPassword()
{
    if (!bBlocked)
        SetPasswordID(noPassword);
}

bool FUser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtPassword)
        return RecordDialog::eventFilter(watched, event);

    // Typing replaces the stand-in even after a click or an arrow key; else it would become part
    // of the password.
    const QEvent::Type type = event->type();
    const bool mayEdit = type == QEvent::KeyPress || type == QEvent::InputMethod ||
                         type == QEvent::ContextMenu || type == QEvent::MouseButtonRelease;
    if (type == QEvent::FocusIn || (mayEdit && ShowsStandIn()))
        txtPassword->selectAll();
    return false;
}

bool FUser::CheckInput()
{
    const bool typed = !ShowsStandIn() && !txtPassword->text().isEmpty();
    if (typed && !CheckPasswordLength(txtPassword->text(), MinPasswordLen))
        return false;
    return CheckNameIsFree(txtLogInName->text(), text::LoginNameInUse);
}
