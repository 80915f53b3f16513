#pragma once

#include "platform/data/field.h"
#include "platform/data/row_store.h"

#include <optional>
#include <vector>

namespace data {

/// Names one record: its `ID`, so it stays true when the rows are read again.
using Bookmark = qint64;

/// The result of one query, as a recordset holds it.
///
/// A record keeps its slot for good; deleting it only empties the slot. Positions, which count the
/// records that are there and pass the filter, are worked out when somebody asks. So finding and
/// deleting many records in a row is linear, and a grid still reaches any row in constant time.
class RowSet {
public:
    using Row = RowStore::Row;
    static constexpr int none = -1;

    /// Reads `statement` to its end.
    explicit RowSet(Statement& statement);

    const std::vector<FieldInfo>& Fields() const { return m_fields; }
    /// The index of the field of that name, or none.
    int FieldIndex(const FieldName& name) const;
    /// The index of the field `ID`, or none. Without one a record's bookmark is its slot.
    int KeyField() const { return m_keyField; }

    int SlotCount() const { return int(m_slots.size()); }
    /// Whether the slot holds a record that passes the filter.
    bool IsVisible(int slot) const;
    Row RowIn(int slot) const { return m_slots[slot].row; }
    Bookmark BookmarkIn(int slot) const { return m_slots[slot].bookmark; }
    QVariant Value(int slot, int field) const;
    /// Whether the field holds `value`. A cell of the wrong kind holds nothing.
    bool Holds(int slot, int field, const QVariant& value) const;

    int VisibleCount() const { return m_visibleCount; }
    int SlotAt(int position) const { return Positions()[position]; }
    int PositionOf(int slot) const;
    /// The visible slot with that bookmark, or none.
    int SlotOf(Bookmark bookmark) const;

    /// Packs the row that `statement` stands on; its columns are this set's fields.
    Row Pack(const Statement& statement) { return m_store.Pack(statement, int(m_fields.size())); }
    /// Gives `row` a new slot after all others.
    int Append(Row row);
    /// Puts another row into a slot; null empties it.
    void Replace(int slot, Row row);
    /// Shows only the records whose `field` holds `value`; with none as the field, all of them.
    void Filter(int field, const QVariant& value);

private:
    struct Slot {
        Row row;
        Bookmark bookmark;
        bool filteredOut = false;
    };

    const std::vector<int>& Positions() const;

    std::vector<FieldInfo> m_fields;
    int m_keyField = none;
    RowStore m_store;
    std::vector<Slot> m_slots;
    int m_visibleCount = 0;
    mutable std::optional<std::vector<int>> m_positions; ///< the visible slots, ascending
    mutable std::vector<int> m_byBookmark;               ///< all slots, sorted by bookmark
};

} // namespace data
