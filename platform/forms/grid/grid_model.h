#pragma once

#include "platform/data/recordset.h"
#include "platform/forms/grid/column.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <deque>

namespace forms {

/// A recordset as a table for the grid's two views. It copies nothing: a cell is read when it is painted.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// The recordset whose rows are shown; null when there is none or it is closed.
    data::Recordset* Rows() const;
    void ShowRowsOf(data::Recordset* recordset);

    Column& ColumnAt(int index) { return m_columns.at(index); }
    const Column& ColumnAt(int index) const { return m_columns.at(index); }
    Column& AddColumn();
    void ClearColumns();

    /// A stored value as the column shows it.
    QString TextOf(int column, const QVariant& value) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QPointer<data::Recordset> m_recordset;
    std::deque<Column> m_columns; ///< a deque, since the splits refer to its elements
};

} // namespace forms
