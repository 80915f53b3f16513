// The members of Grid that answer the keyboard and the mouse.

#include "platform/forms/grid/grid.h"
#include "platform/forms/input.h"
#include "platform/forms/message_box.h"
#include "platform/forms/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScrollBar>

namespace forms {

namespace {

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The modifiers must match exactly, so Alt+Shift+Down does not count.
bool OpensList(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Down && ShiftOf(event) == AltKey) ||
           (event.key() == Qt::Key_F4 && ShiftOf(event) == NoShift);
}

bool IsErasing(const QKeyEvent& event)
{
    return ShiftOf(event) == NoShift && (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete);
}

/// Whether the key changes the text of a cell, so that it opens the editor and goes on into it.
bool IsTyping(const QKeyEvent& event)
{
    // A paste can come with Ctrl held, which the test below turns away, so it is let through here.
    if (IsErasing(event) || !TextBox::PastedBy(event).isEmpty())
        return true;
    // Ctrl and Alt together are AltGr on some systems, which types.
    const short commandKeys = ShiftOf(event) & (CtrlKey | AltKey);
    // Ctrl or Alt alone makes a command: Alt+F has the text "f" but does not type. AltGr+Q that
    // gives "@" may arrive with both set, which equals neither value and so passes.
    return !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control &&
           commandKeys != CtrlKey && commandKeys != AltKey;
}

} // namespace

bool Grid::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key that the cell editor passed up has been through eventFilter already.
        if (!m_editor && eventFilter(this, event))
            return true;
        break;
    // An open editor gets the focus back, so that typing goes on in the cell. CloseEditor clears
    // m_editor before it focuses the grid, which keeps the focus from returning to an editor that
    // is closing.
    case QEvent::FocusIn:
        if (m_editor)
            m_editor->setFocus();
        [[fallthrough]];
    case QEvent::FocusOut:
        Refresh();
        break;
    case QEvent::Resize:
        LayOut();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Takes keys from the editor, or from the grid itself by way of event(), and mouse events from the
// views and their headings. Returning true stops the event there; false lets the watched widget
// handle it, which is how an ordinary key reaches the editor's text.
bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        if (watched != this && watched != m_editor)
            return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        // Releases count as handled, and so does a press whose handler did not get as far as
        // returning a value.
        bool handled = true;
        if (type == QEvent::KeyPress)
            ShowErrorsOf([&] { handled = HandleKeyPress(key); });
        else
            emit KeyUp(KeyCodeOf(key), ShiftOf(key));
        if (handled)
            event->accept();
        return handled;
    }

    const bool isPress = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if ((!isPress && type != QEvent::MouseMove) || qobject_cast<CellEditor*>(watched))
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    // The targets are recorded before any signal goes out, since a handler of MouseMove might move
    // rows or columns under the pointer.
    if (isPress)
        TakeAim(mouse);
    const QPoint position = static_cast<QWidget*>(watched)->mapTo(this, mouse.pos());
    emit MouseMove(ButtonsOf(mouse.buttons()), ShiftOf(mouse), Twips(position.x()), Twips(position.y()));

    // The headings size and mark their columns by themselves.
    const auto* header = qobject_cast<QHeaderView*>(watched->parent());
    if (header && header->orientation() == Qt::Horizontal && mouse.button() != Qt::RightButton)
        return false;
    if (isPress)
        ShowErrorsOf([&] { HandleMousePress(mouse, position); });
    return true;
}

// Keyboard

/// A character that is composed, from a dead key say, starts an edit like any other.
void Grid::inputMethodEvent(QInputMethodEvent* event)
{
    // While a character is still being composed the commit string is empty, and no editor is
    // opened yet.
    if (m_editor || event->commitString().isEmpty())
        return;
    BeginEdit();
    if (m_editor)
        static_cast<QObject*>(m_editor)->event(event);
}

QVariant Grid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The grid has the focus before the editor exists, so it must itself tell the input method
    // that the first character of a masked cell is hidden.
    if (query == Qt::ImHints && Col() >= 0 && m_model.ColumnAt(Col()).Masked)
        return int(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    return QWidget::inputMethodQuery(query);
}

bool Grid::HandleKeyPress(QKeyEvent& event)
{
    const bool wasEditing = EditActive();
    short keyCode = KeyCodeOf(event);
    emit KeyDown(keyCode, ShiftOf(event));
    // If a handler opened or closed the editor, the key has done its work and must not act on the
    // new state as well.
    if (keyCode == NoKey || wasEditing != EditActive())
        return true;

    // This test reads keyCode, so a handler can turn another key into Tab; the tests further down
    // look at the event itself. Qt reports Shift+Tab as Key_Backtab, hence the second way to step
    // back.
    if (keyCode == KeyTab && !(ShiftOf(event) & (CtrlKey | AltKey)))
        return HandleTab(ShiftOf(event) == ShiftKey || event.key() == Qt::Key_Backtab ? -1 : +1);
    // An open editor comes before the copy and erase rules below, which are meant for the cell as
    // a whole.
    if (m_editor)
        return HandleEditorKey(event);
    if (event.matches(QKeySequence::Copy)) {
        CopyCurrentCell();
        return true;
    }
    // Whoever has selected rows means those, not one of their cells.
    if (IsErasing(event) && !SelBookmarks().isEmpty())
        return true;

    const bool opens = IsEnter(event) || event.key() == Qt::Key_F2 || OpensList(event);
    if (!opens && !IsTyping(event))
        return HandleNavigationKey(event);

    BeginEdit();
    // In a column limited to its list, typing "a" or pressing Enter drops the list. Where text is
    // allowed too, "a" goes into the editor and replaces the selected old text, while Alt+Down
    // drops the list. F2 and Enter merely open the editor there and are not passed on.
    if (m_editor && m_editor->HasList() && (m_editor->isReadOnly() || OpensList(event)))
        m_editor->DropDown();
    else if (m_editor && !opens)
        static_cast<QObject*>(m_editor)->event(&event);
    return true;
}

void Grid::CopyCurrentCell()
{
    // A masked cell leaves the clipboard as it was.
    if (Row() >= 0 && Col() >= 0 && !Columns(Col()).Masked)
        QApplication::clipboard()->setText(CurrentText());
}

bool Grid::HandleEditorKey(const QKeyEvent& event)
{
    if (OpensList(event) && m_editor->HasList()) {
        m_editor->DropDown();
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Escape:
        // Escape drops the entry without reading it; changes already taken into the row stay.
        CloseEditor();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EndEdit();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The move ends the edit by way of MoveToRow, so a refused entry also calls off the move.
        return HandleNavigationKey(event);
    default:
        return false;
    }
}

bool Grid::HandleNavigationKey(const QKeyEvent& event)
{
    const QList<Place> places = Places();
    const Place here = CurrentCell();
    // At least one row, so that the page keys still move in a very low grid.
    const int page = std::max(1, RightSplit().verticalScrollBar()->pageStep());
    const int lastRow = m_model.rowCount() - 1;

    if (ShiftOf(event) == CtrlKey && (event.key() == Qt::Key_Home || event.key() == Qt::Key_End)) {
        Navigate(event.key() == Qt::Key_Home ? 0 : lastRow, here);
        return true;
    }
    if (ShiftOf(event) != NoShift)
        return false;

    switch (event.key()) {
    case Qt::Key_Up:
        // No bounds are checked here, because MoveToRow clamps the row. With no current row Row()
        // is -1, so Down leads to row 0.
        Navigate(Row() - 1, here);
        return true;
    case Qt::Key_Down:
        Navigate(Row() + 1, here);
        return true;
    case Qt::Key_PageUp:
        Navigate(Row() - page, here);
        return true;
    case Qt::Key_PageDown:
        Navigate(Row() + page, here);
        return true;
    case Qt::Key_Left:
        // The list runs across both splits, so Left from the first column of the right split
        // reaches the last one of the left split. At the very first place the index is -1, and
        // value() falls back to the current place.
        Navigate(Row(), places.value(places.indexOf(here) - 1, here));
        return true;
    case Qt::Key_Right:
        Navigate(Row(), places.value(places.indexOf(here) + 1, here));
        return true;
    case Qt::Key_Home:
        Navigate(Row(), places.value(0, here));
        return true;
    case Qt::Key_End:
        Navigate(Row(), places.value(places.size() - 1, here));
        return true;
    case Qt::Key_Escape:
        ClearSelection();
        return true;
    default:
        return false;
    }
}

/// Tab goes through the columns of both splits, and from the outermost one out of the grid.
bool Grid::HandleTab(int step)
{
    const QList<Place> places = Places();
    // With five places and the last one current, next is 5, so the edit is ended and the focus
    // leaves the grid. A refused entry keeps the focus here.
    const qsizetype next = places.indexOf(CurrentCell()) + step;
    if (Row() >= 0 && next >= 0 && next < places.size())
        Navigate(Row(), places[next]);
    else if (EndEdit())
        focusNextPrevChild(step > 0);
    return true;
}

void Grid::Navigate(int row, Place place)
{
    // When the entry or the write is refused, the selection and the current column stay as they
    // are.
    if (!MoveToRow(row))
        return;
    ClearSelection();
    SetCurrentCell(place);
}

// Mouse

QList<Grid::Target> Grid::DrawnTargets() const
{
    QList<Target> targets;
    for (int index = 0; index < std::ssize(m_splits); ++index) {
        const Split& split = *m_splits[index];
        const QRect cells(split.viewport()->mapTo(this, QPoint()), split.viewport()->size());
        const QList<int> columns = split.ShownColumns();
        // rowAt gives -1 when no row is drawn at the top, and then the loop does not run.
        for (int row = split.rowAt(0); row >= 0 && row < m_model.rowCount(); ++row) {
            const int top = cells.top() + split.rowViewportPosition(row);
            if (top > cells.bottom())
                break;
            const data::Bookmark record = Rows()->BookmarkAt(row);
            const auto rectOf = [&](int left, int width) {
                return QRect(left, top, width, split.rowHeight(row));
            };
            // The record selector fills the strip between the split's left edge and its cells, and
            // belongs to no column.
            targets << Target{rectOf(split.x(), cells.left() - split.x()), Area::RecordSelector, record, {}};
            for (const int column : columns) {
                const QRect cell =
                    rectOf(cells.left() + split.columnViewportPosition(column), split.columnWidth(column));
                // Clipping keeps a column that is partly scrolled away from covering the record
                // selector. With cells starting at 20, a column at position -30 and 100 wide would
                // span -10 to 89, and is cut to 20 to 89.
                targets << Target{cell & cells, Area::Cell, record, {index, column}};
            }
        }
    }
    return targets;
}

// TakeAim leaves the recorded targets alone from here on, so clicks go by this picture until
// ReleaseTargets is called.
void Grid::HoldTargets()
{
    m_targets = DrawnTargets();
    m_holdingTargets = true;
}

/// The second half of a double click aims at what the first did, even if that has moved since.
void Grid::TakeAim(const QMouseEvent& press)
{
    // With an interval of 400 ms, presses at 1000 and 1300 share their targets. A double click
    // that follows no recent press gets fresh ones.
    const bool secondHalf = press.type() == QEvent::MouseButtonDblClick &&
                            press.timestamp() - m_pressTime <= quint64(QApplication::doubleClickInterval());
    if (!m_holdingTargets && !secondHalf)
        m_targets = DrawnTargets();
    m_pressTime = press.timestamp();
}

Grid::Target Grid::TargetAt(QPoint position) const
{
    const auto found =
        std::ranges::find_if(m_targets, [&](const Target& target) { return target.rect.contains(position); });
    // A miss gives the default Target, with Area::Nothing, no record and column -1.
    return found != m_targets.end() ? *found : Target();
}

Grid::Area Grid::PointAt(float x, float y) const
{
    return TargetAt({Pixels(x), Pixels(y)}).area;
}

/// When the record is gone no row is current, so that what is typed next goes into no other record.
bool Grid::MoveToRecord(data::Bookmark record)
{
    // The row is written before the position is looked up, because writing may move records.
    if (!Rows() || !Update())
        return false;
    if (const int row = Rows()->PositionOf(record); row >= 0)
        return MoveToRow(row);
    Rows()->MovePastLast();
    ClearSelection();
    return false;
}

void Grid::HandleMousePress(const QMouseEvent& event, QPoint position)
{
    const Target hit = TargetAt(position);
    // This has to be settled before the move below, which makes the clicked record the current
    // one.
    const bool wasCurrent = hit.record == Bookmark() && hit.place == CurrentCell();
    // A refused entry, a failed write or a vanished record ends the click here, and neither
    // DblClick nor MouseDown is raised.
    if (!EndEdit() || (hit.record && !MoveToRecord(*hit.record)))
        return;
    if (hit.area == Area::Cell)
        SetCurrentCell(hit.place);

    const bool left = event.button() == Qt::LeftButton;
    if (left && event.type() == QEvent::MouseButtonDblClick) {
        if (hit.area == Area::Cell)
            BeginEdit();
        emit DblClick();
        return;
    }

    // Each click on a record selector toggles that row and leaves the other selected rows alone.
    // Bookmark() has a value here because Row() was checked.
    if (left && hit.area == Area::RecordSelector && Row() >= 0) {
        const data::Bookmark clicked = *Bookmark();
        if (m_selection.Contains(clicked))
            m_selection.RemoveIf([clicked](data::Bookmark bookmark) { return bookmark == clicked; });
        else
            m_selection.Add(clicked);
        Refresh();
    } else if (left && hit.area == Area::Cell) {
        ClearSelection();
        // The first click on a cell makes it current, and another click on it opens the editor.
        if (wasCurrent)
            BeginEdit();
    } else if (hit.record && !m_selection.Contains(*hit.record)) {
        // A context menu on this row must not act on rows that were selected somewhere else.
        ClearSelection();
    }
    // MouseDown comes last, so its handlers already find the clicked record current and the
    // selection up to date.
    emit MouseDown(ButtonsOf(event.buttons()), ShiftOf(event), Twips(position.x()), Twips(position.y()));
}

} // namespace forms
