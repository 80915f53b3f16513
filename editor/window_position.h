#pragma once

// A window's position in pixels from the corner of a reference window. Errors are ignored.

#include "platform/forms/window_system.h"

namespace MWindow {

float GetPosLeft(forms::WindowHandle window, forms::WindowHandle reference);
float GetPosTop(forms::WindowHandle window, forms::WindowHandle reference);
/// Negative coordinates become 0; a window without a size takes the reference's.
void SetPosLeft(forms::WindowHandle window, forms::WindowHandle reference, float left);
void SetPosTop(forms::WindowHandle window, forms::WindowHandle reference, float top);

} // namespace MWindow
