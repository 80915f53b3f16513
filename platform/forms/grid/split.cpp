/*
 * Shows the grid's cells in a table view that paints everything itself and leaves state and input
 * to the grid. The delegate and the two headers ask the split or the grid what is selected and
 * current each time they paint. Column order lives in m_order and widths in the SplitColumn
 * objects; ArrangeColumns pushes both into Qt's header, and a width dragged by the user flows back
 * through sectionResized. The flag m_arranging keeps these two directions apart.
 */
#include "platform/forms/grid/split.h"

#include "platform/com/keyed_collection.h"
#include "platform/forms/grid/grid.h"
#include "platform/forms/twips.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace forms {

namespace {

constexpr int selectorWidth = 18;
constexpr int textMargin = 3;

bool Fits(const QString& text, const QFontMetrics& font, const QRect& cell)
{
    // A text exactly as wide as the cell counts as not fitting.
    return font.horizontalAdvance(text) < cell.width();
}

/// The margin gives way before the text does: the default columns are only just wide enough.
void DrawCellText(QPainter& painter, const QRect& cell, Qt::Alignment alignment, const QString& text)
{
    const QFontMetrics font = painter.fontMetrics();
    const bool fits = Fits(text, font, cell);
    // In a cell 50 pixels wide, a text of 48 gets a margin of 2 and is drawn whole; a text of 60
    // keeps the margin of 3 and is elided to 47.
    const QRect rect = cell.adjusted(
        fits ? std::min(textMargin, cell.width() - font.horizontalAdvance(text)) : textMargin, 0, 0, 0);
    painter.drawText(rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                     fits ? text : font.elidedText(text, Qt::ElideRight, rect.width()));
}

class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(Grid& grid, Split& split) : QStyledItemDelegate(&split), m_grid(grid), m_split(split) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        const bool selected = m_split.IsSelected(cell);
        const QPalette& colours = option.palette;
        painter->save();
        if (selected)
            painter->fillRect(option.rect, colours.highlight());
        painter->setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        DrawCellText(*painter, option.rect, m_grid.Columns(cell.column()).Alignment, cell.data().toString());
        if (m_split.IsCurrent(cell)) {
            // On a selected cell the frame keeps the highlighted text colour set above, since a
            // frame in the highlight colour would vanish into the background.
            if (!selected)
                painter->setPen(colours.color(m_grid.hasFocus() ? QPalette::Highlight : QPalette::Mid));
            // drawRect paints its right and bottom lines one pixel beyond the given size, hence
            // the smaller rectangle.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    /// Only a text that does not fit, or that stands for an error, gets a tool tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& cell) override
    {
        const QString text = cell.data().toString();
        // The model shows a failed read as a text that starts with '#', and its tool tip role then
        // gives the reason.
        if (!Fits(text, option.fontMetrics, option.rect) || text.startsWith('#'))
            return QStyledItemDelegate::helpEvent(event, view, option, cell);
        // Otherwise the tip of the cell visited before could stay on screen.
        QToolTip::hideText();
        return false;
    }

private:
    Grid& m_grid;
    Split& m_split;
};

/// The column headings, with the same narrow margins as the cells.
class Headings : public QHeaderView {
public:
    explicit Headings(Split& split) : QHeaderView(Qt::Horizontal, &split) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        // The option carries no text, so the style draws only the empty section and the heading is
        // added by DrawCellText.
        style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->setFont(parentWidget()->font());
        DrawCellText(*painter, rect, Qt::AlignLeft, model()->headerData(column, Qt::Horizontal).toString());
    }
};

/// The row headers: an arrow on the current row, and the highlight on selected ones.
class RecordSelectors : public QHeaderView {
public:
    RecordSelectors(Grid& grid, Split& split) : QHeaderView(Qt::Vertical, &split), m_grid(grid) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int row) const override
    {
        const bool selected = m_grid.IsRowSelected(row);
        painter->fillRect(rect, selected ? palette().highlight() : palette().button());
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawPolyline(QPolygon({rect.bottomLeft(), rect.bottomRight(), rect.topRight()}));
        if (row != m_grid.Row())
            return;
        const QPoint centre = rect.center();
        painter->setPen(Qt::NoPen);
        painter->setBrush(selected ? palette().highlightedText() : palette().buttonText());
        painter->drawPolygon(
            QPolygon({centre + QPoint(-2, -5), centre + QPoint(3, 0), centre + QPoint(-2, 5)}));
    }

private:
    Grid& m_grid;
};

} // namespace

Split::Split(Grid& grid) : QTableView(&grid), m_grid(grid)
{
    // Both headers have to be in place before the settings and connections below, which would
    // otherwise go to the default headers that these replace.
    setHorizontalHeader(new Headings(*this));
    setVerticalHeader(new RecordSelectors(grid, *this));
    // A view does not take ownership of its delegate; this one is freed because its constructor
    // makes the split its parent.
    setItemDelegate(new CellPainter(grid, *this));
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Qt's own selection stays off because CellPainter takes the highlight from IsSelected.
    setSelectionMode(NoSelection);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    viewport()->setMouseTracking(true);

    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setFixedWidth(selectorWidth);
    horizontalHeader()->setMinimumSectionSize(8);
    SetRecordSelectors(false);
    FitRowsToFont();

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int index, int, int width) {
        // Only a resize from outside ArrangeColumns is stored as the column's width. The index is
        // checked because the header can still have sections after m_columns was emptied. No
        // stored width exceeds the visible area.
        if (!m_arranging && index < std::ssize(m_columns))
            m_columns[index]->SetWidth(Twips(std::min(width, viewport()->width())));
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int index) {
        // A second click on the marked heading removes the mark; -1 stands for no column.
        m_selectedColumn = index == m_selectedColumn ? -1 : index;
        viewport()->update();
    });
}

QList<SplitColumn*> Split::Columns() const
{
    QList<SplitColumn*> columns;
    for (const auto& column : m_columns)
        columns << column.get();
    return columns;
}

QObject* Split::Columns(const QString& dataField) const
{
    // A column has the same index here as in the grid, so the grid can look up the field.
    return m_columns.at(m_grid.ColumnIndex(dataField)).get();
}

QList<int> Split::ShownColumns() const
{
    QList<int> shown = m_order;
    // Filtering keeps the display order: with m_order 2, 0, 1 and column 0 hidden, the result is
    // 2, 1.
    shown.removeIf([this](int index) { return !m_columns[index]->IsShown(); });
    return shown;
}

void Split::SetRecordSelectors(bool shown)
{
    verticalHeader()->setVisible(shown);
    updateGeometries();
}

void Split::SetScrollBars(ScrollBars scrollBars)
{
    const auto policy = scrollBars == ScrollBars::Both ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void Split::SetExtendRightColumn(bool extend)
{
    m_extendRightColumn = extend;
    ArrangeColumns();
}

void Split::SetAllowColSelect(bool allow)
{
    horizontalHeader()->setSectionsClickable(allow);
}

void Split::ClearColumnSelection()
{
    m_selectedColumn = -1;
}

bool Split::IsSelected(const QModelIndex& cell) const
{
    return cell.column() == m_selectedColumn || m_grid.IsRowSelected(cell.row());
}

bool Split::IsCurrent(const QModelIndex& cell) const
{
    return &m_grid.CurrentSplit() == this && cell.column() == m_grid.Col() && cell.row() == m_grid.Row();
}

void Split::AddColumn(const Column& column)
{
    // The index is taken before the column is stored, so it equals the column's place in
    // m_columns. The new column starts in the last position.
    m_order << int(m_columns.size());
    m_columns.push_back(std::make_unique<SplitColumn>(*this, column, m_order.last()));
    ArrangeColumns();
}

void Split::ClearColumns()
{
    m_columns.clear();
    m_order.clear();
}

void Split::MoveColumn(int index, int order)
{
    // Positions count hidden columns too. The check comes first, so a bad position changes
    // nothing.
    if (order < 0 || order >= m_order.size())
        throw com::Error(com::InvalidPropertyValue, QString("%1 is not a column position.").arg(order));
    // With m_order 0, 1, 2, moving column 2 to position 0 gives 2, 0, 1.
    m_order.move(OrderOf(index), order);
    ArrangeColumns();
}

void Split::ArrangeColumns()
{
    // Resizing sections can make a scroll bar appear and so lead back here through resizeEvent;
    // the inner call must not disturb the loop.
    if (m_arranging)
        return;
    const QScopedValueRollback arranging(m_arranging, true);
    QHeaderView& header = *horizontalHeader();
    const QList<int> shown = ShownColumns();
    const int extended = m_extendRightColumn && !shown.isEmpty() ? shown.last() : -1;

    for (int position = 0; position < m_order.size(); ++position) {
        const int index = m_order[position];
        // Positions are settled from left to right, so a section only ever comes from its own
        // place or further right, and those already placed stay put.
        header.moveSection(header.visualIndex(index), position);
        header.setSectionHidden(index, !shown.contains(index));
        // The extended column's width is computed here, so the user may not drag it.
        header.setSectionResizeMode(index, index == extended ? QHeaderView::Fixed : QHeaderView::Interactive);
        // The columns before it are final by now, so its left edge is too: in a viewport of 500
        // with the edge at 380 it gets 120. If the others already fill the viewport, the
        // difference drops to zero or below and the minimum size applies.
        const int width = index == extended ? viewport()->width() - header.sectionPosition(index)
                                            : Pixels(m_columns[index]->Width());
        header.resizeSection(index, std::max(width, header.minimumSectionSize()));
    }
    emit CellsMoved();
}

void Split::FitRowsToFont()
{
    const int textHeight = fontMetrics().height();
    // A text height of 13 gives rows of 20 and, below, headings of 22.
    verticalHeader()->setDefaultSectionSize(textHeight + 7);
    // Fixed, so that the rows of both splits stay level even when one has no columns.
    horizontalHeader()->setFixedHeight(textHeight + 9);
    updateGeometries();
}

void Split::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // The heights are fixed numbers derived from the font, so a new font needs them computed
    // again.
    if (event->type() == QEvent::FontChange)
        FitRowsToFont();
}

void Split::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // The extended column depends on the viewport's width. This call also emits CellsMoved for the
    // new size.
    ArrangeColumns();
}

void Split::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Sent after the base class has scrolled, so that receivers who ask for a cell's position get
    // the new one.
    emit CellsMoved();
}

} // namespace forms
