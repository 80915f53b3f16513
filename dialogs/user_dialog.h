#pragma once

#include "dialogs/dialog_frame.h"
#include "dialogs/password_box.h"

/// One user. A typed password never leaves the dialog; only its digest does, as PasswordID.
class FUser : public RecordDialog {
public:
    explicit FUser(QWidget& owner);

    bool bBlocked = false; ///< set while code fills a box, so that the change does not touch the password
    qint32 MinPasswordLen = 0;

    /// The value for the field `Password`.
    qint32 PasswordID() const { return m_passwordID; }
    /// Unless blocked, the password box then shows the mask, or that there is no password.
    void SetPasswordID(qint32 NewPasswordID);

    QLineEdit* txtLogInName;
    QLineEdit* txtName;
    PasswordBox* txtPassword;
    QLineEdit* txtCode;
    QComboBox* cmbUserState;
    QLineEdit* txtComment;

private:
    bool CheckInput() override;
    void txtPassword_Change();
    /// The login name or the code has changed, and the digest depends on both.
    void DropPassword();

    qint32 m_passwordID = 0;
};
