/*
 * Turns a recordset and a list of columns into the table that Qt's views ask about. A cell request
 * goes from the column's field name to the record's value and then through the column's value
 * list, if it has one. Changes of recordset or columns stand between Qt's begin and end calls, so
 * that attached views stay in step.
 */
#include "platform/forms/grid/grid_model.h"

#include "platform/com/ui_language.h"
#include "platform/forms/elided_label.h"

namespace forms {

data::Recordset* GridModel::Rows() const
{
    return m_recordset && m_recordset->IsOpen() ? m_recordset.data() : nullptr;
}

void GridModel::ShowRowsOf(data::Recordset* recordset)
{
    beginResetModel();
    m_recordset = recordset;
    endResetModel();
}

Column& GridModel::AddColumn()
{
    beginInsertColumns({}, columnCount(), columnCount());
    m_columns.emplace_back();
    endInsertColumns();
    return m_columns.back();
}

void GridModel::ClearColumns()
{
    beginResetModel();
    m_columns.clear();
    endResetModel();
}

QString GridModel::TextOf(int column, const QVariant& value) const
{
    const ValueList& list = ColumnAt(column).ValueItems;
    return list.IsEmpty() ? data::ShownText(value) : list.ItemFor(value).DisplayValue;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return Rows() && !parent.isValid() ? Rows()->RecordCount() : 0;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // When the recordset closes, rowCount falls to 0, so this test also keeps the reads below from
    // using a null Rows().
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};

    QString text;
    // A failed read becomes an error text in the cell, with the reason as its tool tip.
    const com::Result read = com::Attempt([&] {
        const int field = Rows()->FieldIndex(ColumnAt(index.column()).DataField);
        text = TextOf(index.column(), Rows()->ValueAt(index.row(), field));
    });
    if (role == Qt::ToolTipRole)
        return PlainToolTip(read.Failed() ? read.description : text);
    return read.Failed() ? com::Localized("#Fehler", "#Error") : text;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
        return ColumnAt(section).Caption;
    return {};
}

} // namespace forms
