/*
 * Edits one grid cell in a line edit laid over it and works out what was entered, if anything. The
 * constructor picks masked, free or list-bound entry from the column's settings. Typing and
 * erasing go through Touch, while a picked item is kept in m_chosen and announced with ItemChosen;
 * Entry then weighs these against the text shown at the start. The column is held by reference, so
 * it must outlive the editor.
 */
#include "platform/forms/grid/cell_editor.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace forms {

namespace {

QIcon DropDownArrow(const QBrush& brush)
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPolygon(QPolygon({{8, 12}, {24, 12}, {16, 22}}));
    return image;
}

} // namespace

CellEditor::CellEditor(const Column& column, const QString& shownText, QWidget* parent)
    : TextBox(parent), m_column(column), m_shownText(shownText)
{
    setObjectName("cellEditor");
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, &CellEditor::Touch);

    if (column.Masked) {
        // What the cell showed only stands for the secret, so it must not become part of a new one.
        setStyleSheet("QLineEdit { lineedit-password-character: 42 }");
        setEchoMode(Password);
        setPlaceholderText(shownText);
    } else {
        setText(shownText);
        setReadOnly(HasList() && column.ValueItems.LimitToList);
        if (isReadOnly())
            setCursorPosition(0);
        else
            selectAll();
    }
    setFont(parent->font());

    if (HasList()) {
        const QAction* button = addAction(DropDownArrow(palette().text()), TrailingPosition);
        connect(button, &QAction::triggered, this, &CellEditor::DropDown);
    }
}

std::optional<CellEntry> CellEditor::Entry() const
{
    // A picked item counts even when it equals what the cell showed.
    if (m_chosen)
        return CellEntry{*m_chosen, true};
    // A masked box starts out empty, so comparing texts would tell nothing and m_touched decides:
    // Backspace in the empty box gives an entry with empty text, while a box left alone gives
    // none. Elsewhere, text that is changed and then typed back counts as no entry.
    if (m_column.Masked ? m_touched : text() != m_shownText)
        return CellEntry{text(), false};
    return std::nullopt;
}

void CellEditor::Touch()
{
    m_touched = true;
    setPlaceholderText({});
}

void CellEditor::DropDown()
{
    auto* list = new QMenu(this);
    list->setObjectName("valueList");
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setFont(font());
    list->setMinimumWidth(width());

    QAction* current = nullptr;
    for (const ValueItem& item : m_column.ValueItems.Items) {
        // A single ampersand would mark a shortcut letter in a menu, so "R&D" is passed as "R&&D"
        // and reads as "R&D".
        QAction* action = list->addAction(QString(item.DisplayValue).replace('&', "&&"));
        connect(action, &QAction::triggered, this, [this, value = item.Value] {
            m_chosen = value;
            emit ItemChosen();
        });
        if (item.DisplayValue == m_shownText)
            current = action;
    }
    list->popup(mapToGlobal(QPoint(0, height())));
    list->setActiveAction(current);
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    // There is no text to erase in a masked cell, yet erasing is how its value is removed.
    if (event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Delete))
        Touch();
    if (isReadOnly() && event->key() == Qt::Key_Space)
        return DropDown();
    TextBox::keyPressEvent(event);
}

void CellEditor::mousePressEvent(QMouseEvent* event)
{
    if (isReadOnly())
        return DropDown();
    TextBox::mousePressEvent(event);
}

} // namespace forms
