#pragma once

#include "dialogs/dialog_owner.h"

namespace MUserClass {

/// Lets the engineer edit the current record of `rs` and its runtime name. Failures are reported here.
void EditUserClass(RecordDialogOwner& frm, data::Recordset& rs);

} // namespace MUserClass
