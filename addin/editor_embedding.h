#pragma once

// Placing the editor window into the studio's window, and watching its activation.

#include "editor/editor_window.h"

namespace MWindow {

/// Gives the previous parent; after a failure, which is reported here, 0.
forms::WindowHandle SetParentFromMe(frmTabGrid& frm, host::HostAddInObject& studio);
/// False after a failure, which is reported here.
bool GetParentFromMe(frmTabGrid& frm, forms::WindowHandle parent);

} // namespace MWindow

namespace MWindowEditorSpecific {

/// From now on entering the window reads its users again, and leaving it ends a pending edit.
void SubclassEditor(frmTabGrid& frm);
void UnsubclassEditor(frmTabGrid& frm);

} // namespace MWindowEditorSpecific

namespace MDebugOrEXE {

/// Whether this code runs from the add-in's own module, rather than linked into some program.
bool IsCompiledDll();

} // namespace MDebugOrEXE
