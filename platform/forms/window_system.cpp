#include "platform/forms/window_system.h"

#include "platform/com/error.h"
#include "platform/forms/child_window.h"

#include <QPointer>
#include <QScreen>

namespace forms {

namespace {

constexpr qint32 firstRegisteredMessage = 0xC000;

/// A window's handle is its index plus one, and is never used again.
QList<QPointer<QWidget>> windows;

ChildWindow& ChildOf(WindowHandle handle)
{
    auto* child = qobject_cast<ChildWindow*>(WindowOf(handle));
    if (!child)
        throw com::Error(com::InvalidArgument,
                         QString("%1 is not the handle of a child window.").arg(handle));
    return *child;
}

} // namespace

WindowHandle HandleOf(QWidget& window)
{
    if (!windows.contains(&window))
        windows << &window;
    return WindowHandle(windows.indexOf(&window)) + 1;
}

QWidget* WindowOf(WindowHandle handle)
{
    return windows.value(qsizetype(handle) - 1);
}

WindowProc GetWindowProc(WindowHandle window)
{
    return ChildOf(window).Procedure;
}

void SetWindowProc(WindowHandle window, WindowProc procedure)
{
    ChildOf(window).Procedure = procedure;
}

qint32 SendMessage(WindowHandle window, qint32 message, qint32 wParam, qint32 lParam)
{
    return GetWindowProc(window)(window, message, wParam, lParam);
}

qint32 RegisterWindowMessage(const QString& name)
{
    static QStringList names;
    if (!names.contains(name))
        names << name;
    return firstRegisteredMessage + qint32(names.indexOf(name));
}

quint32 GetWindowStyle(WindowHandle window)
{
    return ChildOf(window).Style();
}

void SetWindowStyle(WindowHandle window, quint32 style)
{
    ChildOf(window).SetStyle(style);
}

WindowHandle GetParent(WindowHandle window)
{
    const QWidget* widget = WindowOf(window);
    return widget && widget->parentWidget() ? HandleOf(*widget->parentWidget()) : 0;
}

WindowHandle SetParent(WindowHandle window, WindowHandle parent)
{
    if (parent != 0 && !WindowOf(parent))
        throw com::Error(com::InvalidArgument, QString("%1 is not the handle of a window.").arg(parent));
    const WindowHandle previous = GetParent(window);
    ChildOf(window).PlaceInto(WindowOf(parent));
    return previous;
}

QRect GetWindowRect(WindowHandle window)
{
    const QWidget* widget = WindowOf(window);
    if (!widget)
        return {};
    const auto* child = qobject_cast<const ChildWindow*>(widget);
    const QRect rect = child ? child->NormalRect() : widget->geometry();
    return widget->isWindow() ? rect : rect.translated(widget->parentWidget()->mapToGlobal(QPoint()));
}

void MoveWindow(WindowHandle window, const QRect& rect)
{
    ChildOf(window).SetNormalRect(rect);
}

QRect RoomOnScreen(const QWidget& widget)
{
    // The frame's real size is known only once the window is shown.
    constexpr QMargins windowFrame(8, 40, 8, 40);
    return widget.screen()->availableGeometry().marginsRemoved(windowFrame);
}

} // namespace forms
