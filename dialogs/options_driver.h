#pragma once

#include "dialogs/dialog_owner.h"

namespace MConfigEditor {

/// Shows the options. OK puts them into the editor window and its settings. Failures are reported here.
void EditOptions(OptionsOwner& frm);

} // namespace MConfigEditor
