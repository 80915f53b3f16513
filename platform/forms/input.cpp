/*
 * Translates Qt's key, modifier and button values into the numbers of input.h. The three functions
 * keep no state, apart from a constant lookup table.
 */
#include "platform/forms/input.h"

namespace forms {

short KeyCodeOf(const QKeyEvent& event)
{
    static const QHash<int, short> named{
        {Qt::Key_Backspace, 8},      {Qt::Key_Tab, KeyTab},       {Qt::Key_Backtab, KeyTab},
        {Qt::Key_Return, 13},        {Qt::Key_Enter, 13},         {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},         {Qt::Key_PageUp, KeyPageUp}, {Qt::Key_PageDown, KeyPageDown},
        {Qt::Key_End, 35},           {Qt::Key_Home, 36},          {Qt::Key_Left, KeyLeft},
        {Qt::Key_Up, KeyUp},         {Qt::Key_Right, KeyRight},   {Qt::Key_Down, KeyDown},
        {Qt::Key_Insert, KeyInsert}, {Qt::Key_Delete, KeyDelete},
    };
    const int key = event.key();
    // Qt numbers the function keys consecutively, so F6 becomes 112 + 5 = 117.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return short(KeyF1 + (key - Qt::Key_F1));
    // Qt's codes for digits and capital letters are their character codes: A passes through as 65.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return short(key);
    // An unlisted key must not become 0, which is NoKey.
    return named.value(key, OtherKey);
}

short ShiftOf(const QInputEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    // The values are single bits, so Shift with Ctrl gives 1 + 2 = 3.
    return (held & Qt::ShiftModifier ? ShiftKey : 0) | (held & Qt::ControlModifier ? CtrlKey : 0) |
           (held & Qt::AltModifier ? AltKey : 0);
}

short ButtonsOf(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0) |
           (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

} // namespace forms
