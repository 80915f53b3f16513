#pragma once

#include "platform/data/field_name.h"

#include <QObject>
#include <QVariant>

#include <vector>

namespace forms {

class Split;

struct ValueItem {
    QVariant Value;
    QString DisplayValue;
};

/// A column's list of values. A cell shows the text of its value's item, and offers the list when edited.
struct ValueList {
    std::vector<ValueItem> Items;
    std::size_t DefaultItem = 0; ///< stands for every value that has no item
    bool LimitToList = true;     ///< otherwise the cell also takes typed text

    bool IsEmpty() const { return Items.empty(); }
    const ValueItem& ItemFor(const QVariant& value) const;
};

/// What a column is, in both splits alike.
struct Column {
    data::FieldName DataField;
    QString Caption;
    ValueList ValueItems;
    bool Masked = false; ///< typed text is echoed as "*"
    Qt::Alignment Alignment = Qt::AlignHCenter;
};

/// How one split shows a column. A new column starts hidden.
class SplitColumn : public QObject {
    Q_OBJECT
    Q_PROPERTY(double Width READ Width WRITE SetWidth)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool AllowSizing READ AllowSizing WRITE SetAllowSizing)
    Q_PROPERTY(int Order READ Order WRITE SetOrder)

public:
    SplitColumn(Split& split, const Column& column, int index);

    int Index() const { return m_index; }
    data::FieldName DataField() const { return m_column.DataField; }
    QString Caption() const { return m_column.Caption; }

    /// In twips.
    double Width() const { return m_width; }
    bool Visible() const { return m_visible; }
    bool AllowSizing() const { return m_allowSizing; }
    bool IsShown() const { return m_visible && m_allowSizing; }
    /// The display position among all columns of the split, from 0.
    int Order() const;

    void SetWidth(double width);
    void SetVisible(bool visible);
    void SetAllowSizing(bool allowSizing);
    /// Moves the column to that position; the others move along.
    void SetOrder(int order);

private:
    Split& m_split;
    const Column& m_column;
    int m_index;
    double m_width = 1500;
    bool m_visible = false;
    bool m_allowSizing = false;
};

} // namespace forms
