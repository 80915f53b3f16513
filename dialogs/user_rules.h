#pragma once

// What the user grid and the user dialog must agree on.

#include "resources/text_ids.h"

#include <QString>

#include <array>

/// The values of a user's `UserState`.
enum UserState : qint32 { Deactivated = 0, Activated = 1, MustChangePassword = 3 };

inline constexpr std::array<std::pair<UserState, ResourceId>, 3> userStateTexts{{
    {Deactivated, text::StateDeactivated},
    {Activated, text::StateActivated},
    {MustChangePassword, text::StateChangePassword},
}};

/// The `Password` of a user who has none.
inline constexpr qint32 noPassword = 0;

/// What is stored as a user's `Password`. It depends on the login name and the code, as they are
/// shown, so a change of either must remove the password.
qint32 PasswordDigest(const QString& loginName, const QString& password, const QString& code);

/// What is shown in place of a stored password.
QString PasswordMask(qint32 minPasswordLen);

/// False, after telling the engineer so, when the password is too short.
bool CheckPasswordLength(const QString& password, qint32 minPasswordLen);
