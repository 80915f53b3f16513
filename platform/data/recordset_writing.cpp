// The members of Recordset that change the file.

#include "platform/data/recordset.h"
#include "platform/data/statement.h"
#include "platform/data/transaction.h"

#include <QPointer>
#include <QScopeGuard>

namespace data {

// The statements that change or reread a record select it by "ID", so rows without that field
// cannot be written.
void Recordset::RequireUpdatable() const
{
    if (m_command.lockType == LockType::ReadOnly || Rows().KeyField() == RowSet::none)
        throw MakeError(NotUpdatable);
}

void Recordset::RequireUnique(const FieldName& field, const QVariant& value, const QVariant& ownId) const
{
    if (field != m_command.uniqueField)
        return;
    // IS NOT treats Null as an ordinary value. AddNew passes Null as ownId, so every record with
    // an ID is compared, where <> would match none. Update passes the record's own ID, so a name
    // does not collide with itself when only its letter case changes.
    const QString sql = QString(R"(SELECT 1 FROM %1 WHERE same_name(%2, ?) AND "ID" IS NOT ?)")
                            .arg(Quoted(m_command.table), Quoted(field.Text()));
    if (m_connection.Exists({sql, {value, ownId}}))
        throw MakeError(DuplicateName);
}

// If A and B are coupled and only A is pending, the result is both; a pending field outside the
// coupling adds only itself. The set drops duplicates and has a fixed order, on which Update
// depends.
std::set<int> Recordset::FieldsReliedOn() const
{
    std::set<int> fields;
    for (const auto& [field, value] : m_pending) {
        fields.insert(field);
        if (!m_command.coupledFields.contains(Info(field).name))
            continue;
        for (const FieldName& coupled : m_command.coupledFields) {
            // The source query may have left out a coupled field, and then there is no earlier
            // value to compare.
            if (HasField(coupled))
                fields.insert(FieldIndex(coupled));
        }
    }
    return fields;
}

// SetValue keeps only values that differ from the row in memory. So a cell that reads back equal
// to the old one was not written. Must run before Replace, while the slot still holds the old row.
void Recordset::RequireChanged(RowSet::Row written) const
{
    for (const auto& [field, value] : m_pending) {
        if (RowStore::CellAt(written, field) == RowStore::CellAt(Rows().RowIn(m_slot), field))
            throw MakeError(RecordRefused, Info(field).name.Text());
    }
}

bool Recordset::IsStored(Bookmark id) const
{
    return m_connection.Exists({"SELECT 1 FROM " + Quoted(m_command.table) + R"( WHERE "ID" = ?)", {id}});
}

// Selects the columns in the order of Fields, because the packed row is later read by those
// indexes.
RowSet::Row Recordset::ReadRecord(Bookmark id) const
{
    QStringList names;
    for (const FieldInfo& field : Rows().Fields())
        names << Quoted(field.name.Text());
    const QString sql =
        QString(R"(SELECT %1 FROM %2 WHERE "ID" = ?)").arg(names.join(", "), Quoted(m_command.table));
    Statement statement(m_connection, {sql, {id}});
    return statement.Step() ? Rows().Pack(statement) : nullptr;
}

// The undo step shares ownership of the row set it changes, so it still reaches the right rows
// after a Resync or Close has let go of them. The QPointer becomes null when the recordset is
// destroyed, and then no signal is sent. A null row makes the rollback empty the slot.
void Recordset::RestoreOnRollback(int slot, RowSet::Row row)
{
    if (m_connection.m_transactionDepth == 0)
        return;
    m_connection.m_undo.emplace_back([self = QPointer(this), rows = m_rows, slot, row] {
        rows->Replace(slot, row);
        if (self)
            emit self->RowsChanged();
    });
}

void Recordset::Replace(int slot, RowSet::Row row)
{
    // Must come first, as it saves the row that the next line overwrites.
    RestoreOnRollback(slot, Rows().RowIn(slot));
    Rows().Replace(slot, row);
    if (row)
        emit CurrentChanged();
    else
        emit RowsChanged();
}

void Recordset::SetValue(int field, const QVariant& value)
{
    RequireUpdatable();
    const QVariant converted = Info(field).Convert(value);
    // Setting the value that the record already has withdraws the change: on a field holding 5,
    // setting 7 and then 5 leaves nothing pending. As this comes before the key check, assigning
    // the unchanged ID is no error.
    if (Rows().Holds(CurrentSlot(), field, converted))
        m_pending.erase(field);
    else if (field == Rows().KeyField())
        throw MakeError(NotUpdatable, Info(field).name.Text());
    else
        m_pending[field] = converted;
}

// Names, parameters and question marks are built in the same order, so two values give VALUES (?,
// ?). The rows in memory are touched only after the commit, so a failure before it leaves them as
// they were.
void Recordset::AddNew(const FieldValues& values)
{
    RequireUpdatable();
    RequireNoPendingChange();
    Transaction transaction(m_connection);

    QStringList names;
    Query insert;
    for (const auto& [name, value] : values) {
        names << Quoted(name.Text());
        insert.parameters << Info(FieldIndex(name)).Convert(value);
        RequireUnique(name, insert.parameters.last(), {});
    }
    insert.sql =
        QString(R"(INSERT INTO %1 (%2) VALUES (%3) RETURNING "ID")")
            .arg(Quoted(m_command.table), names.join(", "), QStringList(names.size(), "?").join(", "));

    Statement statement(m_connection, insert);
    // A trigger can suppress the insert so that no row is returned, and a view can return Null as
    // the ID. Both end as a cell that is not an integer and are refused.
    const Cell id = statement.Step() ? statement.Column(0) : Cell();
    if (!std::holds_alternative<qint64>(id))
        throw MakeError(RecordRefused);
    statement.Run();
    // Read back because defaults and triggers can set fields that `values` does not mention.
    const RowSet::Row row = ReadRecord(std::get<qint64>(id));
    if (!row)
        throw MakeError(RecordRefused);
    transaction.Commit();

    m_slot = Rows().Append(row);
    // A new slot had no earlier row, so a rollback empties it.
    RestoreOnRollback(m_slot, nullptr);
    emit RowsChanged();
}

// Writes the pending fields in one statement whose WHERE clause also demands that the fields
// relied on are unchanged, so no other program can write between check and change. The
// placeholders are filled in three groups: new values, ID, earlier values. With A pending and
// coupled to B, these are the new A, the ID, the old A and the old B.
void Recordset::Update()
{
    if (!HasPendingChange())
        return;
    const Bookmark id = CurrentBookmark();
    Transaction transaction(m_connection);

    QStringList assignments;
    QStringList unchanged;
    Query update;
    for (const auto& [field, value] : m_pending) {
        RequireUnique(Info(field).name, value, id);
        assignments << Quoted(Info(field).name.Text()) + " = ?";
        update.parameters << value;
    }
    const std::set<int> reliedOn = FieldsReliedOn();
    // IS lets Null match Null, which = would not. COLLATE BINARY makes a change of letter case
    // count even when the column's own collation ignores case.
    for (const int field : reliedOn)
        unchanged << Quoted(Info(field).name.Text()) + " IS ? COLLATE BINARY";
    update.parameters << id;
    update.sql = QString(R"(UPDATE %1 SET %2 WHERE "ID" = ? AND %3 RETURNING 1)")
                     .arg(Quoted(m_command.table), assignments.join(", "), unchanged.join(" AND "));

    Statement statement(m_connection, update);
    // Binds the cells as they were read, without conversion, so even a cell that Read would refuse
    // can be compared. The order must be that of the conditions above.
    for (const int field : reliedOn)
        statement.Bind(RowStore::CellAt(Rows().RowIn(m_slot), field));
    // No returned row means that the condition failed; whether the ID still exists tells a changed
    // record from a deleted one.
    if (!statement.Step())
        throw MakeError(IsStored(id) ? WriteConflict : RecordDeleted);
    statement.Run();
    const RowSet::Row row = ReadRecord(id);
    if (row)
        RequireChanged(row);
    transaction.Commit();

    // Cleared before Replace emits its signals, so that listeners see the written state and may
    // move the cursor.
    m_pending.clear();
    Replace(m_slot, row);
}

void Recordset::Update(const FieldValues& values)
{
    // Runs on every way out. After a success nothing is left to cancel; after a failure it also
    // drops changes that were pending before this call.
    const auto cancel = qScopeGuard([this] { CancelUpdate(); });
    for (const auto& [name, value] : values)
        SetValue(FieldIndex(name), value);
    Update();
}

void Recordset::Delete()
{
    RequireUpdatable();
    const Bookmark id = CurrentBookmark();
    Transaction transaction(m_connection);
    const QString sql = "DELETE FROM " + Quoted(m_command.table) + R"( WHERE "ID" = ?)";
    // Zero deleted rows are an error only if the record is still there. If it is gone, the slot is
    // emptied as after a delete of its own.
    if (m_connection.Execute({sql, {id}}) == 0 && IsStored(id))
        throw MakeError(RecordRefused);
    transaction.Commit();

    m_pending.clear();
    Replace(m_slot, nullptr);
}

void Recordset::ResyncRecord()
{
    RequireUpdatable();
    // Pending values were judged against the old row, so that row must not be exchanged beneath
    // them.
    RequireNoPendingChange();
    Replace(m_slot, ReadRecord(CurrentBookmark()));
}

} // namespace data
