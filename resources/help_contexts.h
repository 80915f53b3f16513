#pragma once

#include <QtGlobal>

/// The topics of the pages in resources/helpfiles.
namespace help {

enum Context : qint32 {
    None = 0,
    UserAdministration = 120001,
    Editor = 120004,
    Options = 120021,
    UserClass = 120024,
    User = 120027,
    RightsClass = 120030,
    LoginNameAndComment = 120034,
    AuthorizationLevel = 120036,
    PermitDelete = 120037,
    Rights = 120038,
    Comment = 120039,
    FailedLogOns = 120040,
    Name = 120041,
    Password = 120042,
    RenewPassword = 120043,
    AutoLogOff = 120044,
    Columns = 120047,
    Code = 120060,
};

} // namespace help
