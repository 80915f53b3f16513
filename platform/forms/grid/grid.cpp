/*
 * Shows the rows of a recordset in two table views that share one model and scroll together.
 * Signals of the bound recordset lead to ShowRows, which hands the rows to the model, lays out
 * both splits and brings back the current record, selection and scroll position from m_memory and
 * m_selection. Moves go the other way: MoveToRow finishes the cell edit, writes the row and then
 * moves the recordset, whose position is the grid's current row. The current column is kept apart
 * from that in m_place.
 */
#include "platform/forms/grid/grid.h"

#include "platform/forms/twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace forms {

Grid::Grid(QWidget* parent)
    : QWidget(parent), m_splits{new Split(*this), new Split(*this)}, m_notice(new QLabel(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    for (Split* split : m_splits) {
        split->setModel(&m_model);
        split->viewport()->installEventFilter(this);
        split->verticalHeader()->viewport()->installEventFilter(this);
        split->horizontalHeader()->viewport()->installEventFilter(this);
        connect(split, &Split::CellsMoved, this, &Grid::PlaceEditor);
    }
    connect(&RightSplit(), &Split::CellsMoved, this, &Grid::LayOut);

    QScrollBar* left = LeftSplit().verticalScrollBar();
    QScrollBar* right = RightSplit().verticalScrollBar();
    // The two bars drive each other without looping, because setValue emits nothing when the value
    // stays the same.
    connect(left, &QScrollBar::valueChanged, right, &QScrollBar::setValue);
    connect(right, &QScrollBar::valueChanged, left, &QScrollBar::setValue);
    // A change of range can clamp the left bar's value, so it is taken from the right one again.
    connect(left, &QScrollBar::rangeChanged, this, [=] { left->setValue(right->value()); });
    connect(right, &QScrollBar::valueChanged, this, &Grid::RememberTopRow);

    m_notice->setObjectName("gridNotice");
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    m_notice->setAutoFillBackground(true);
    m_notice->hide();
}

Grid::~Grid()
{
    // The views and the editor refer to the model, so they go before it does.
    delete m_editor;
    // Signals sent while a split is torn down must not reach the slots of the grid, which use both
    // splits.
    for (Split* split : m_splits) {
        split->disconnect(this);
        split->verticalScrollBar()->disconnect(this);
    }
    qDeleteAll(m_splits);
}

// Splits and columns

QObject* Grid::Splits(short index) const
{
    if (index < 0 || index >= std::ssize(m_splits))
        throw com::Error(com::NoSuchElement, QString("The grid has no split %1.").arg(index));
    return m_splits[index];
}

void Grid::SetSplitSize(float size)
{
    m_splitSize = size;
    LayOut();
}

void Grid::SetSplitGap(float gap)
{
    m_splitGap = gap;
    LayOut();
}

void Grid::LayOut()
{
    // With a left split of 200 pixels and a gap of 5, the right one starts at 205 and gets 395 of
    // a 600 pixel wide grid. In a grid narrower than 205 its width is 0, not negative.
    const int rightStart = Pixels(m_splitSize) + Pixels(m_splitGap);
    RightSplit().setGeometry(rightStart, 0, std::max(0, width() - rightStart), height());
    // The left split ends where the right one's scroll bar begins, so both show the same rows.
    LeftSplit().setGeometry(0, 0, Pixels(m_splitSize), RightSplit().viewport()->geometry().bottom() + 1);
    m_notice->setGeometry(rect());
}

int Grid::ColumnIndex(const data::FieldName& dataField) const
{
    // When two columns are bound to the same field, the first one is found.
    for (int index = 0; index < ColumnCount(); ++index) {
        if (m_model.ColumnAt(index).DataField == dataField)
            return index;
    }
    throw data::MakeError(data::NoSuchField, dataField.Text());
}

Column& Grid::AddColumn()
{
    Column& column = m_model.AddColumn();
    for (Split* split : m_splits)
        split->AddColumn(column);
    return column;
}

void Grid::ClearColumns()
{
    // The order matters: the editor holds a reference to its column, and so do the column objects
    // of the splits, so the model gives up the columns last.
    CloseEditor();
    for (Split* split : m_splits)
        split->ClearColumns();
    m_model.ClearColumns();
}

// Rows

void Grid::Bind(data::Recordset& recordset)
{
    if (m_recordset)
        m_recordset->disconnect(this);
    m_recordset = &recordset;

    connect(&recordset, &data::Recordset::StateChanged, this, [this] {
        if (m_connected)
            ShowRows(true);
    });
    connect(&recordset, &data::Recordset::RowsChanged, this, [this] {
        if (m_connected)
            ShowRows(false);
    });
    connect(&recordset, &data::Recordset::CurrentChanged, this, [this] {
        // Moves that ShowRows makes itself are left out here, since they would overwrite the place
        // it is about to restore.
        if (m_connected && !m_showingRows) {
            RememberCurrentRow();
            RevealCurrentCell();
        }
    });
    ReBind();
}

void Grid::Close()
{
    m_connected = false;
    ShowRows(false);
}

void Grid::ReBind()
{
    m_connected = true;
    ShowRows(false);
}

void Grid::Refresh()
{
    for (Split* split : m_splits) {
        split->viewport()->update();
        split->verticalHeader()->viewport()->update();
    }
}

data::Recordset& Grid::RequireRows() const
{
    if (!Rows())
        throw data::MakeError(data::ObjectClosed);
    return *Rows();
}

/// A `reopened` recordset stands on its first record by itself, not because anybody went there.
void Grid::ShowRows(bool reopened)
{
    const QScopedValueRollback showing(m_showingRows, true);
    m_model.ShowRowsOf(m_connected ? m_recordset.data() : nullptr);
    const com::Result opening = m_recordset ? m_recordset->OpenResult() : com::Result();
    m_notice->setText(opening.Failed() ? opening.Message() : QString());
    m_notice->setVisible(opening.Failed());

    data::Recordset* rows = Rows();
    // Without rows the memory and the selection stay as they are, which is how they last from
    // Close to ReBind.
    if (!rows)
        return;
    // Bookmarks mean nothing among the rows of another source, so the place and the selection
    // start afresh.
    if (rows->Source() != m_memory.source) {
        m_memory = {.source = rows->Source(), .current = {}, .top = {}};
        m_selection = {};
    }
    m_selection.RemoveIf([rows](data::Bookmark bookmark) { return rows->PositionOf(bookmark) < 0; });

    // A remembered record that is gone gives way to the one that now has its position.
    const auto rowOf = [rows](std::optional<data::Bookmark> bookmark, int formerRow) {
        const int row = bookmark ? rows->PositionOf(*bookmark) : -1;
        // If the remembered record was in row 9 of ten and is gone, the result is min(9, 8), the
        // new last row. With no records at all it is -1, which the scroll bar raises to its
        // minimum and the move below does not use.
        return row >= 0 ? row : std::min(formerRow, rows->RecordCount() - 1);
    };
    // Otherwise the recordset stands on a record that somebody chose, and that one is kept.
    const bool restore = reopened || !rows->HasRecord();
    if (restore && rows->RecordCount() > 0)
        rows->MoveTo(rows->BookmarkAt(rowOf(m_memory.current, m_memory.currentRow)));

    // The layout comes before the scrolling: setValue clamps to the bar's range, which still fits
    // the former rows until the views are laid out.
    for (Split* split : m_splits) {
        split->ArrangeColumns();
        split->doItemsLayout();
    }
    RightSplit().verticalScrollBar()->setValue(rowOf(m_memory.top, m_memory.topRow));
    if (!restore && Bookmark() != m_memory.current)
        RevealCurrentCell();

    // RememberTopRow does nothing while this flag is set, so it is cleared by hand before the end
    // of the scope. The rollback is still needed for the early return above.
    m_showingRows = false;
    RememberCurrentRow();
    RememberTopRow();
    PlaceEditor();
}

void Grid::RememberCurrentRow()
{
    // Without a current row the last known place is kept, to go back to later.
    if (Row() >= 0) {
        m_memory.current = Bookmark();
        m_memory.currentRow = Row();
    }
}

void Grid::RememberTopRow()
{
    // The bar's value is used as a row index, so the splits must scroll by whole rows.
    const int row = RightSplit().verticalScrollBar()->value();
    if (!m_showingRows && row < m_model.rowCount()) {
        m_memory.top = Rows()->BookmarkAt(row);
        m_memory.topRow = row;
    }
}

// The current cell and the selection

int Grid::Row() const
{
    return Rows() ? Rows()->Position() : -1;
}

std::optional<data::Bookmark> Grid::Bookmark() const
{
    if (Row() < 0)
        return std::nullopt;
    return Rows()->CurrentBookmark();
}

bool Grid::MoveToRow(int row)
{
    if (!EndEdit() || !Update())
        return false;
    if (const int count = m_model.rowCount(); count > 0) {
        // A position outside the rows ends at the nearest one: among ten rows, -1 becomes 0 and 12
        // becomes 9.
        Rows()->MoveTo(Rows()->BookmarkAt(std::clamp(row, 0, count - 1)));
        RevealCurrentCell();
    }
    return true;
}

QList<Grid::Place> Grid::Places() const
{
    QList<Place> places;
    for (int split = 0; split < std::ssize(m_splits); ++split) {
        for (const int column : m_splits[split]->ShownColumns())
            places << Place{split, column};
    }
    return places;
}

Grid::Place Grid::CurrentCell() const
{
    const QList<Place> places = Places();
    // A current column that has been hidden gives way to the first shown one, but m_place is kept,
    // so it is current again once it is shown. When no column is shown the default Place results,
    // whose column is -1.
    return places.contains(m_place) ? m_place : places.value(0);
}

void Grid::SetCol(int column)
{
    if (column != Col() && EndEdit())
        SetCurrentCell({CurrentCell().split, column});
}

void Grid::SetCurrentCell(Place place)
{
    m_place = place;
    RevealCurrentCell();
}

void Grid::RevealCurrentCell()
{
    if (Row() >= 0 && Col() >= 0 && isVisible())
        CurrentSplit().scrollTo(m_model.index(Row(), Col()));
    Refresh();
}

QList<data::Bookmark> Grid::SelBookmarks() const
{
    // The selection outlasts Close, but is not reported while there are no rows.
    return Rows() ? m_selection.Bookmarks() : QList<data::Bookmark>();
}

void Grid::AddSelBookmark(data::Bookmark bookmark)
{
    m_selection.Add(bookmark);
    Refresh();
}

bool Grid::IsRowSelected(int row) const
{
    return row < m_model.rowCount() && m_selection.Contains(Rows()->BookmarkAt(row));
}

void Grid::ClearSelection()
{
    m_selection = {};
    for (Split* split : m_splits)
        split->ClearColumnSelection();
    Refresh();
}

} // namespace forms
