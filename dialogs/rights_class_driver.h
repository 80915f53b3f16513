#pragma once

#include "dialogs/dialog_owner.h"

namespace MRightsClass {

/// Lets the engineer edit the current record of `rs`. Failures are reported here.
void EditRightsClass(RecordDialogOwner& frm, data::Recordset& rs);

} // namespace MRightsClass
