#include "dialogs/password_box.h"

#include <QKeyEvent>

namespace {

bool ReturnsToWindow(const QFocusEvent& event)
{
    return event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason;
}

/// The events with which a line edit changes its text or copies it.
bool WorksOnText(const QEvent& event)
{
    return QList{QEvent::KeyPress,           QEvent::InputMethod,         QEvent::ContextMenu,
                 QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::Drop}
        .contains(event.type());
}

/// Erasing and dropping can change a part of the text even while all of it is selected.
bool IgnoresSelection(const QEvent& event)
{
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key == Qt::Key_Backspace || key == Qt::Key_Delete;
    }
    return event.type() == QEvent::Drop;
}

} // namespace

PasswordBox::PasswordBox(QWidget* parent) : TextBox(parent)
{
    setStyleSheet("QLineEdit { lineedit-password-character: 42 }");
    setEchoMode(Password);
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_showsStandIn = false;
        setEchoMode(Password);
    });
}

void PasswordBox::ShowStandIn(const QString& standIn)
{
    setText(standIn);
    setEchoMode(Normal);
    m_showsStandIn = true;
}

bool PasswordBox::event(QEvent* event)
{
    // Coming back from another window or a menu, the engineer goes on typing.
    if (event->type() == QEvent::FocusIn && !ReturnsToWindow(static_cast<QFocusEvent&>(*event)))
        selectAll();
    if (!m_showsStandIn || !WorksOnText(*event))
        return TextBox::event(event);

    // No part of the stand-in may end up in the password, wherever the cursor has been put.
    if (IgnoresSelection(*event)) {
        clear();
        // The mask of a minimum length of 0 is empty already, yet erasing it removes the password.
        emit textChanged({});
    } else {
        selectAll();
    }

    // Only in this mode does a line edit keep its text out of the clipboard and the X11 selection.
    setEchoMode(Password);
    const bool handled = TextBox::event(event);
    if (m_showsStandIn)
        setEchoMode(Normal);
    return handled;
}
