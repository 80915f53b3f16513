/*
 * Finds the list item that stands for a value, and keeps one split's settings for a column.
 * Changes are passed on to the split, which also holds the column order.
 */
#include "platform/forms/grid/column.h"

#include "platform/com/error.h"
#include "platform/com/values.h"
#include "platform/forms/grid/split.h"
#include "platform/forms/twips.h"

namespace forms {

namespace {
constexpr int widestColumn = 16384;
}

const ValueItem& ValueList::ItemFor(const QVariant& value) const
{
    const auto found = std::ranges::find_if(Items, [&](const ValueItem& item) {
        // Text matches text alone, so the string "1" does not find an item whose value is the
        // number 1.
        return com::IsText(item.Value) == com::IsText(value) && item.Value == value;
    });
    return found != Items.end() ? *found : Items.at(DefaultItem);
}

SplitColumn::SplitColumn(Split& split, const Column& column, int index)
    : m_split(split), m_column(column), m_index(index)
{
}

int SplitColumn::Order() const
{
    return m_split.OrderOf(m_index);
}

void SplitColumn::SetWidth(double width)
{
    // The limit is in pixels while the width is in twips. A refused width leaves the old one in
    // place.
    if (width < 0 || Pixels(width) > widestColumn)
        throw com::Error(com::InvalidPropertyValue, QString("%1 is not a column width.").arg(width));
    m_width = width;
    m_split.ArrangeColumns();
}

void SplitColumn::SetVisible(bool visible)
{
    m_visible = visible;
    m_split.ArrangeColumns();
}

void SplitColumn::SetAllowSizing(bool allowSizing)
{
    m_allowSizing = allowSizing;
    m_split.ArrangeColumns();
}

void SplitColumn::SetOrder(int order)
{
    m_split.MoveColumn(m_index, order);
}

} // namespace forms
