/*
 * Holds the rows of one query in numbered slots and answers where a record is and whether it
 * shows. Slots are added at the end and never removed, so a slot number stays valid while rows are
 * replaced, emptied or filtered. Two lookups are built on demand: the list of visible slots,
 * dropped when visibility changes, and the slots sorted by bookmark, rebuilt when slots were
 * added.
 */
#include "platform/data/row_set.h"

#include "platform/data/statement.h"

#include <algorithm>
#include <numeric>

namespace data {

RowSet::RowSet(Statement& statement)
{
    // SQLite may recompile a statement on its first step if the schema has changed, so the columns
    // are read after it. They are there even without rows, so an empty result still has its
    // fields.
    bool hasRow = statement.Step();
    for (int column = 0; column < statement.ColumnCount(); ++column)
        m_fields.emplace_back(statement.ColumnName(column), statement.DeclaredType(column));
    // Has to be known before the first Append, which takes the bookmark from this field.
    m_keyField = FieldIndex("ID");

    for (; hasRow; hasRow = statement.Step())
        Append(Pack(statement));
}

int RowSet::FieldIndex(const FieldName& name) const
{
    const auto found = std::ranges::find(m_fields, name, &FieldInfo::name);
    return found == m_fields.end() ? none : int(found - m_fields.begin());
}

bool RowSet::IsVisible(int slot) const
{
    return slot >= 0 && slot < SlotCount() && m_slots[slot].row && !m_slots[slot].filteredOut;
}

QVariant RowSet::Value(int slot, int field) const
{
    return m_fields[field].Read(RowStore::CellAt(RowIn(slot), field));
}

// Value throws for a cell of the wrong kind; the error is swallowed and `holds` stays false, so
// one bad cell does not stop a search or a filter.
bool RowSet::Holds(int slot, int field, const QVariant& value) const
{
    bool holds = false;
    com::IgnoreErrors([&] { holds = Value(slot, field) == value; });
    return holds;
}

// With slot 1 of 4 emptied the list is 0, 2, 3, so position 1 is slot 2. Being ascending, it lets
// PositionOf use a binary search.
const std::vector<int>& RowSet::Positions() const
{
    if (!m_positions) {
        m_positions.emplace().reserve(m_visibleCount);
        for (int slot = 0; slot < SlotCount(); ++slot) {
            if (IsVisible(slot))
                m_positions->push_back(slot);
        }
    }
    return *m_positions;
}

int RowSet::PositionOf(int slot) const
{
    return IsVisible(slot) ? int(std::ranges::lower_bound(Positions(), slot) - Positions().begin()) : none;
}

int RowSet::SlotOf(Bookmark bookmark) const
{
    const auto bookmarkIn = [this](int slot) { return BookmarkIn(slot); };
    // Comparing sizes is enough to notice stale data, since a slot keeps its bookmark even when
    // emptied. Rows read in order of their ID need no sorting.
    if (m_byBookmark.size() != m_slots.size()) {
        m_byBookmark.resize(m_slots.size());
        std::iota(m_byBookmark.begin(), m_byBookmark.end(), 0);
        if (!std::ranges::is_sorted(m_byBookmark, {}, bookmarkIn))
            std::ranges::stable_sort(m_byBookmark, {}, bookmarkIn);
    }
    // An ID that a rollback gave back is used again, so it may also stand in an empty slot.
    for (const int slot : std::ranges::equal_range(m_byBookmark, bookmark, {}, bookmarkIn)) {
        if (IsVisible(slot))
            return slot;
    }
    return none;
}

// `row` must not be null, as it is counted as visible at once; a filter set earlier is not applied
// to it. The key is checked before anything is changed.
int RowSet::Append(Row row)
{
    Bookmark bookmark = SlotCount();
    if (m_keyField != none) {
        const Cell key = RowStore::CellAt(row, m_keyField);
        if (!std::holds_alternative<qint64>(key))
            throw MakeError(Unspecified, "a record has no whole number as its ID");
        bookmark = std::get<qint64>(key);
    }
    m_slots.push_back({row, bookmark});
    ++m_visibleCount;
    m_positions.reset();
    return SlotCount() - 1;
}

// Count and positions change only if the slot appears or disappears. The filter flag stays, so a
// changed record is not tested again.
void RowSet::Replace(int slot, Row row)
{
    const bool wasVisible = IsVisible(slot);
    m_slots[slot].row = row;
    if (IsVisible(slot) != wasVisible) {
        m_visibleCount += wasVisible ? -1 : 1;
        m_positions.reset();
    }
}

void RowSet::Filter(int field, const QVariant& value)
{
    m_visibleCount = 0;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // An emptied slot has no cells to compare, so its row is checked before Holds.
        m_slots[slot].filteredOut = field != none && RowIn(slot) && !Holds(slot, field, value);
        m_visibleCount += IsVisible(slot);
    }
    m_positions.reset();
}

} // namespace data
