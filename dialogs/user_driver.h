#pragma once

#include "dialogs/dialog_owner.h"

namespace MUser {

/// Lets the engineer edit the current record of `rs`. Failures are reported here.
void EditUser(RecordDialogOwner& frm, data::Recordset& rs);

} // namespace MUser
