#pragma once

// Keys and mouse buttons as the numbers that event handlers and the studio's interface carry.

#include <QKeyEvent>

namespace forms {

enum Key : short {
    NoKey = 0, ///< a handler sets this to swallow the key
    KeyTab = 9,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyInsert = 45,
    KeyDelete = 46,
    KeyF1 = 112,
    KeyF6 = 117,
    KeyF8 = 119,
    KeyF9 = 120,
    OtherKey = 255,
};

enum ShiftMask : short { NoShift = 0, ShiftKey = 1, CtrlKey = 2, AltKey = 4 };
enum MouseButton : short { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

short KeyCodeOf(const QKeyEvent& event);
short ShiftOf(const QInputEvent& event);
short ButtonsOf(Qt::MouseButtons buttons);

} // namespace forms
