#pragma once

#include "platform/forms/grid/column.h"

#include <QKeyEvent>
#include <QTableView>

#include <memory>

namespace forms {

class Grid;

/// One side of the grid, with its own choice, order and widths of the grid's columns.
/// It paints and scrolls; the current cell, the selection and all input are the grid's.
class Split : public QTableView {
    Q_OBJECT

public:
    enum class ScrollBars { None = 0, Both = 3 };

    explicit Split(Grid& grid);

    /// By index, which is the order in which they were added.
    QList<SplitColumn*> Columns() const;
    /// The SplitColumn bound to that field; throws when there is none.
    Q_INVOKABLE QObject* Columns(const QString& dataField) const;
    /// The indexes of the columns that are shown, from left to right.
    QList<int> ShownColumns() const;

    void SetRecordSelectors(bool shown);
    void SetScrollBars(ScrollBars scrollBars);
    /// The last shown column then ends exactly at the right edge.
    void SetExtendRightColumn(bool extend);
    /// A click on a column's heading then marks the column.
    void SetAllowColSelect(bool allow);
    void ClearColumnSelection();

    /// Whether the cell is painted as selected, and as the current one.
    bool IsSelected(const QModelIndex& cell) const;
    bool IsCurrent(const QModelIndex& cell) const;

signals:
    /// The cells lie elsewhere now, or the area that shows them has another size.
    void CellsMoved();

protected:
    /// Keys that the cell editor passes up must not scroll the view away from it.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class Grid;
    friend class SplitColumn;

    void AddColumn(const Column& column);
    void ClearColumns();
    int OrderOf(int index) const { return int(m_order.indexOf(index)); }
    void MoveColumn(int index, int order);
    /// Brings the header into line with the columns' properties.
    void ArrangeColumns();
    void FitRowsToFont();

    Grid& m_grid;
    std::vector<std::unique_ptr<SplitColumn>> m_columns;
    QList<int> m_order; ///< column indexes by display position
    bool m_extendRightColumn = false;
    bool m_arranging = false;
    int m_selectedColumn = -1;
};

} // namespace forms
