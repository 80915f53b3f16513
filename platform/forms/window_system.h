#pragma once

// Windows by their 32-bit handles, the form in which the studio and its add-ins pass them around.
// A call that needs a child window throws when the handle names none.

#include <QRect>

class QWidget;

namespace forms {

/// 0 is no window.
using WindowHandle = qint32;

WindowHandle HandleOf(QWidget& window);
/// Null when the window is gone.
QWidget* WindowOf(WindowHandle handle);

/// Sent when the keyboard focus enters or leaves a child window. The low word of wParam is an
/// Activation; the high word is not 0 while the window is minimized.
inline constexpr qint32 WM_ACTIVATE = 6;
enum Activation : qint32 { WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2 };

using WindowProc = qint32 (*)(WindowHandle window, qint32 message, qint32 wParam, qint32 lParam);
WindowProc GetWindowProc(WindowHandle window);
void SetWindowProc(WindowHandle window, WindowProc procedure);
qint32 SendMessage(WindowHandle window, qint32 message, qint32 wParam, qint32 lParam);
/// The same number for the same name, throughout the process.
qint32 RegisterWindowMessage(const QString& name);

enum WindowStyle : quint32 {
    WS_POPUP = 0x80000000,   ///< lies above its siblings when shown
    WS_BORDER = 0x00800000,  ///< has a frame to size it by
    WS_SYSMENU = 0x00080000, ///< has the buttons in its title bar
};
quint32 GetWindowStyle(WindowHandle window);
void SetWindowStyle(WindowHandle window, quint32 style);

WindowHandle GetParent(WindowHandle window);
/// Gives the previous parent. The window keeps its coordinates, which now count from the new one.
WindowHandle SetParent(WindowHandle window, WindowHandle parent);

/// The outer rectangle in screen pixels; of a child window, the one that it has when it is neither
/// minimized nor maximized. Empty for a handle that names no window.
QRect GetWindowRect(WindowHandle window);
/// In pixels from the parent's top left corner.
void MoveWindow(WindowHandle window, const QRect& rect);

/// The part of the widget's screen in which a top-level window lies whole, with room for the frame
/// that the window manager will put around it.
QRect RoomOnScreen(const QWidget& widget);

} // namespace forms
