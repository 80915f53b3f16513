/*
 * Implements reading and the cursor of a recordset over rows held in memory. The cursor is a slot
 * number, where -1 means before the first record and SlotCount means after the last. Access to the
 * rows goes through Rows, which reports a failed or missing Open, and cursor moves end in
 * MoveToSlot, which refuses to leave a record with a pending change. Views learn of changes
 * through the signals.
 */
#include "platform/data/recordset.h"

#include "platform/data/statement.h"

#include <algorithm>

namespace data {

Recordset::Recordset(Connection& connection, Command command)
    : m_connection(connection), m_command(std::move(command))
{
}

void Recordset::SetSource(Query source)
{
    if (IsOpen())
        throw MakeError(ObjectOpen);
    m_command.source = std::move(source);
}

std::shared_ptr<RowSet> Recordset::ReadRows() const
{
    Statement statement(m_connection, m_command.source);
    return std::make_shared<RowSet>(statement);
}

// A failure is kept in m_openResult and StateChanged is emitted before it is thrown, so listeners
// can already ask OpenResult for the reason. Slot 0 is right for an empty result too: it equals
// SlotCount there and so holds no record.
void Recordset::Open()
{
    if (IsOpen())
        throw MakeError(ObjectOpen);
    m_openResult = com::Attempt([this] { m_rows = ReadRows(); });
    m_slot = 0;
    emit StateChanged();
    m_openResult.ThrowIfFailed();
}

void Recordset::Close()
{
    RequireNoPendingChange();
    m_rows.reset();
    m_openResult = {};
    emit StateChanged();
}

// Reads into a local first, so a failure leaves rows and cursor alone. Slots are numbered anew, so
// the record is found again by its bookmark; if it is gone, the cursor stands before the first.
// The filter belongs to the old rows and does not carry over.
void Recordset::Resync()
{
    RequireNoPendingChange();
    std::shared_ptr<RowSet> rows = ReadRows();
    m_slot = HasRecord() ? rows->SlotOf(CurrentBookmark()) : RowSet::none;
    m_rows = std::move(rows);
    emit RowsChanged();
}

RowSet& Recordset::Rows() const
{
    // Comes before the check for closed rows, so that callers get the real cause of a failed Open
    // and not just ObjectClosed.
    m_openResult.ThrowIfFailed();
    if (!IsOpen())
        throw MakeError(ObjectClosed);
    return *m_rows;
}

std::vector<Field> Recordset::Fields()
{
    std::vector<Field> fields;
    for (int index = 0; index < std::ssize(Rows().Fields()); ++index)
        fields.emplace_back(*this, index);
    return fields;
}

bool Recordset::HasField(const FieldName& name) const
{
    return Rows().FieldIndex(name) != RowSet::none;
}

int Recordset::FieldIndex(const FieldName& name) const
{
    const int index = Rows().FieldIndex(name);
    if (index == RowSet::none)
        throw MakeError(NoSuchField, name.Text());
    return index;
}

int Recordset::CurrentSlot() const
{
    if (!Rows().IsVisible(m_slot))
        throw MakeError(NoCurrentRecord);
    return m_slot;
}

QVariant Recordset::Value(int field) const
{
    const auto pending = m_pending.find(field);
    return pending != m_pending.end() ? pending->second : Rows().Value(CurrentSlot(), field);
}

void Recordset::RequireNoPendingChange() const
{
    if (HasPendingChange())
        throw MakeError(ChangePending);
}

void Recordset::MoveToSlot(int slot)
{
    // Staying on the same record is allowed even with a pending change, and emits nothing.
    if (slot == m_slot)
        return;
    RequireNoPendingChange();
    m_slot = slot;
    emit CurrentChanged();
}

// Steps before it looks, so the start slot itself is never tested. With slot 1 of 3 emptied, a
// step of +1 from slot 0 lands on 2. The clamp matters when the start is already past the end:
// from 3 the step gives 4, which is brought back to 3.
void Recordset::MoveFrom(int slot, int step)
{
    const RowSet& rows = Rows();
    do
        slot += step;
    while (slot >= 0 && slot < rows.SlotCount() && !rows.IsVisible(slot));
    MoveToSlot(std::clamp(slot, -1, rows.SlotCount()));
}

bool Recordset::MoveTo(Bookmark bookmark)
{
    const int slot = Rows().SlotOf(bookmark);
    if (slot != RowSet::none)
        MoveToSlot(slot);
    return slot != RowSet::none;
}

bool Recordset::Find(const FieldName& field, const QVariant& value)
{
    const RowSet& rows = Rows();
    const int index = FieldIndex(field);
    const QVariant wanted = Info(index).Convert(value);

    // The key is looked up through the sorted bookmarks instead of a scan. Null is no possible ID
    // and counts as not found.
    if (index == rows.KeyField()) {
        if (!wanted.isValid() || !MoveTo(wanted.toLongLong()))
            MovePastLast();
    } else {
        int slot = 0;
        while (slot < rows.SlotCount() && !(rows.IsVisible(slot) && rows.Holds(slot, index, wanted)))
            ++slot;
        // Without a match the loop ends at SlotCount, which is the place past the last record.
        MoveToSlot(slot);
    }
    return HasRecord();
}

void Recordset::SetFilter(const FieldName& field, const QVariant& value)
{
    // Checked before filtering, because the filter could hide the record that the change belongs
    // to.
    RequireNoPendingChange();
    const int index = FieldIndex(field);
    Rows().Filter(index, Info(index).Convert(value));
    emit RowsChanged();
    MoveFirst();
}

// Needs no check for a pending change: showing all records hides none, and the cursor keeps its
// slot.
void Recordset::ClearFilter()
{
    Rows().Filter(RowSet::none, {});
    emit RowsChanged();
}

} // namespace data
