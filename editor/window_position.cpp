#include "editor/window_position.h"

#include "platform/com/error.h"
#include "platform/com/values.h"

namespace MWindow {

namespace {

/// The editor's position is applied before the studio becomes its parent, and read back after that
/// has ended. It keeps its coordinates through both changes, so without a parent they already are
/// the relative ones. Subtracting the reference then would move it a little at every start.
QPoint PositionOf(forms::WindowHandle window, forms::WindowHandle reference)
{
    const QPoint corner = forms::GetWindowRect(window).topLeft();
    return forms::GetParent(window) == 0 ? corner : corner - forms::GetWindowRect(reference).topLeft();
}

void MoveTo(forms::WindowHandle window, forms::WindowHandle reference, double left, double top)
{
    constexpr double farthest = 1'000'000;
    const auto pixels = [=](double position) { return com::ToInt32(std::clamp(position, 0.0, farthest)); };
    const QSize own = forms::GetWindowRect(window).size();
    const QSize fallback = forms::GetWindowRect(reference).size();
    com::IgnoreErrors([&] {
        forms::MoveWindow(window,
                          {pixels(left), pixels(top), own.width() > 0 ? own.width() : fallback.width(),
                           own.height() > 0 ? own.height() : fallback.height()});
    });
}

} // namespace

float GetPosLeft(forms::WindowHandle window, forms::WindowHandle reference)
{
    return float(PositionOf(window, reference).x());
}

float GetPosTop(forms::WindowHandle window, forms::WindowHandle reference)
{
    return float(PositionOf(window, reference).y());
}

void SetPosLeft(forms::WindowHandle window, forms::WindowHandle reference, float left)
{
    MoveTo(window, reference, left, GetPosTop(window, reference));
}

void SetPosTop(forms::WindowHandle window, forms::WindowHandle reference, float top)
{
    MoveTo(window, reference, GetPosLeft(window, reference), top);
}

} // namespace MWindow
