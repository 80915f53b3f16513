#pragma once

#include "platform/data/connection.h"
#include "platform/data/row_set.h"

#include <QObject>

#include <map>
#include <set>

namespace data {

enum class LockType { ReadOnly, Optimistic };

/// Where a recordset's rows come from and where its changes go.
struct Command {
    Query source;
    LockType lockType = LockType::ReadOnly;
    QString table = {};         ///< takes the changes; its records are told apart by `ID`
    FieldName uniqueField = {}; ///< a text field that no two records may share in any letter case
    /// Fields that are only right together, such as a digest and what it is computed from. Writing
    /// one of them also fails when another program has changed any other.
    QList<FieldName> coupledFields = {};
};

using FieldValues = std::vector<std::pair<FieldName, QVariant>>;

/// A client-side cursor: Open reads all rows, and moving, finding and filtering happen in memory.
///
/// Locking is optimistic. Update writes only the changed fields, and fails when another program has
/// changed one of them or deleted the record since it was read.
class Recordset : public QObject {
    Q_OBJECT

public:
    Recordset(Connection& connection, Command command);

    const Query& Source() const { return m_command.source; }
    void SetSource(Query source);
    /// Reads the rows and stands on the first.
    void Open();
    /// Fails while a change is pending.
    void Close();
    bool IsOpen() const { return m_rows != nullptr; }
    /// Why the last Open failed, until the next Open or Close.
    const com::Result& OpenResult() const { return m_openResult; }

    /// In the order of the table.
    std::vector<Field> Fields();
    bool HasField(const FieldName& name) const;
    Field operator[](const FieldName& name) { return {*this, FieldIndex(name)}; }
    int FieldIndex(const FieldName& name) const;

    // The cursor. It does not leave a record with a pending change.
    int RecordCount() const { return Rows().VisibleCount(); }
    /// False before the first record, after the last, on a deleted one, and while closed.
    bool HasRecord() const { return IsOpen() && m_rows->IsVisible(m_slot); }
    void MoveFirst() { MoveFrom(-1, +1); }
    void MoveLast() { MoveFrom(Rows().SlotCount(), -1); }
    void MoveNext() { MoveFrom(m_slot, +1); }
    void MovePastLast() { MoveToSlot(Rows().SlotCount()); }

    /// Goes to the first record whose field holds `value`, or past the last one and gives false.
    bool Find(const FieldName& field, const QVariant& value);
    Bookmark CurrentBookmark() const { return Rows().BookmarkIn(CurrentSlot()); }
    /// False, and the cursor stays, when the record is not there.
    bool MoveTo(Bookmark bookmark);
    void SetFilter(const FieldName& field, const QVariant& value);
    void ClearFilter();

    // Access by position from 0, for views. A record that is not there has the position -1.
    int Position() const { return Rows().PositionOf(m_slot); }
    int PositionOf(Bookmark bookmark) const { return Rows().PositionOf(Rows().SlotOf(bookmark)); }
    Bookmark BookmarkAt(int position) const { return Rows().BookmarkIn(Rows().SlotAt(position)); }
    QVariant ValueAt(int position, int field) const { return Rows().Value(Rows().SlotAt(position), field); }

    /// Stores a new record at once and stands on it. Other fields take the table's defaults.
    void AddNew(const FieldValues& values);
    bool HasPendingChange() const { return !m_pending.empty(); }
    /// Writes the pending change. After a failure it is still pending.
    void Update();
    /// Sets these fields and writes them. After a failure nothing is pending.
    void Update(const FieldValues& values);
    void CancelUpdate() { m_pending.clear(); }
    /// Deletes the current record. That another program has already done so is no failure.
    void Delete();
    /// Reads all rows again and stays on the current record. After a failure the old rows remain.
    void Resync();
    /// Reads the current record again; it goes when another program has deleted it.
    void ResyncRecord();

signals:
    /// The recordset was opened or closed.
    void StateChanged();
    /// Records came or went.
    void RowsChanged();
    /// The cursor moved, or the current record has other values.
    void CurrentChanged();

private:
    friend class Field;

    RowSet& Rows() const;
    int CurrentSlot() const;
    const FieldInfo& Info(int field) const { return Rows().Fields().at(field); }
    QVariant Value(int field) const;
    void SetValue(int field, const QVariant& value);
    void RequireNoPendingChange() const;
    void MoveFrom(int slot, int step);
    void MoveToSlot(int slot);
    std::shared_ptr<RowSet> ReadRows() const;

    // In recordset_writing.cpp.
    void RequireUpdatable() const;
    void RequireUnique(const FieldName& field, const QVariant& value, const QVariant& ownId) const;
    /// The fields that must still be as they were read for the pending change to be right.
    std::set<int> FieldsReliedOn() const;
    /// A view or a trigger can drop a write, or a part of it, without any error.
    void RequireChanged(RowSet::Row written) const;
    bool IsStored(Bookmark id) const;
    /// The record as it is stored now, or null.
    RowSet::Row ReadRecord(Bookmark id) const;
    /// Changes a slot in a way that a rollback takes back.
    void Replace(int slot, RowSet::Row row);
    void RestoreOnRollback(int slot, RowSet::Row row);

    Connection& m_connection;
    Command m_command;
    com::Result m_openResult;
    std::shared_ptr<RowSet> m_rows;    ///< null while closed
    int m_slot = RowSet::none;         ///< the cursor
    std::map<int, QVariant> m_pending; ///< the current record's new values, by field index
};

} // namespace data
