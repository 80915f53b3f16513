#include "dialogs/user_rules.h"

#include "dialogs/digest.h"
#include "platform/forms/message_box.h"
#include "services/ui_text_table.h"

qint32 PasswordDigest(const QString& loginName, const QString& password, const QString& code)
{
    return Digest(loginName + password + code);
}

QString PasswordMask(qint32 minPasswordLen)
{
    // The length comes from the project file, and an absurd one must not use up the memory.
    constexpr qint32 longestMask = 1024;
    return QString(std::min(minPasswordLen, longestMask), '*');
}

bool CheckPasswordLength(const QString& password, qint32 minPasswordLen)
{
    if (password.size() >= minPasswordLen)
        return true;
    forms::MsgBox(GetResString(text::PasswordTooShort).replace("<Count>", QString::number(minPasswordLen)));
    return false;
}
