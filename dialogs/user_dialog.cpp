#include "dialogs/user_dialog.h"

#include "dialogs/user_rules.h"
#include "services/ui_text_table.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

bool ReturnsToWindow(const QFocusEvent& event)
{
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

bool MayReplaceSelection(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::InputMethod ||
           event.type() == QEvent::ContextMenu || event.type() == QEvent::MouseButtonRelease;
}

/// Erasing, dropping and pasting with the middle button can change a part of the text even while
/// all of it is selected.
bool IgnoresSelection(const QEvent& event)
{
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key == Qt::Key_Backspace || key == Qt::Key_Delete;
    }
    if (event.type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
    return event.type() == QEvent::Drop;
}

} // namespace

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

    // Coming back from another window or a menu, the engineer goes on typing.
    if (event->type() == QEvent::FocusIn && !ReturnsToWindow(static_cast<QFocusEvent&>(*event)))
        txtPassword->selectAll();

    // No part of the stand-in may end up in the password, wherever the cursor has been put.
    if (ShowsStandIn() && IgnoresSelection(*event)) {
        txtPassword->clear();
        txtPassword_Change();
    } else if (ShowsStandIn() && MayReplaceSelection(*event)) {
        txtPassword->selectAll();
    }
    return false;
}

bool FUser::CheckInput()
{
    const bool typed = !ShowsStandIn() && !txtPassword->text().isEmpty();
    if (typed && !CheckPasswordLength(txtPassword->text(), MinPasswordLen))
        return false;
    return CheckNameIsFree(txtLogInName->text(), text::LoginNameInUse);
}
