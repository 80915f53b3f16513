#include "platform/forms/text_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

namespace forms {

namespace {

QString FirstLine(const QString& text)
{
    static const QRegularExpression lineBreak(R"(\R)");
    return text.left(text.indexOf(lineBreak));
}

QString FirstLineIn(QClipboard::Mode mode)
{
    return FirstLine(QGuiApplication::clipboard()->text(mode));
}

} // namespace

QString TextBox::PastedBy(const QKeyEvent& event)
{
    if (!event.matches(QKeySequence::Paste))
        return {};
    // On X11, Ctrl+Shift+Insert is the keyboard's middle button.
    const bool selection = event.modifiers().testFlags(Qt::ControlModifier | Qt::ShiftModifier);
    return FirstLineIn(selection ? QClipboard::Selection : QClipboard::Clipboard);
}

void TextBox::Paste(const QString& line)
{
    if (!line.isEmpty() && !isReadOnly())
        insert(line);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        Paste(PastedBy(*event));
    else
        QLineEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        Paste(FirstLineIn(QClipboard::Selection));
    else
        QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QAction* action : menu->actions()) {
        // Paste is told by its slot, which is the same in every language.
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { Paste(FirstLineIn(QClipboard::Clipboard)); });
    }
    menu->popup(event->globalPos());
}

void TextBox::dropEvent(QDropEvent* event)
{
    QMimeData line;
    line.setText(FirstLine(event->mimeData()->text()));
    // Always a copy: after a move the source would also erase the lines that were not taken.
    QDropEvent shortened(event->position(), Qt::CopyAction, &line, event->buttons(), event->modifiers());
    QLineEdit::dropEvent(&shortened);
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(shortened.isAccepted());
}

} // namespace forms
