/*
 * Runs a prepared SQLite statement once: parameters are bound in order, Step fetches the rows, and
 * the column methods read the row it stands on. Failures in binding and stepping are thrown as the
 * connection's last error. The destructor resets the statement but does not finalize it.
 */
#include "platform/data/statement.h"

#include <sqlite3.h>

namespace data {

Statement::Statement(Connection& connection, sqlite3_stmt* statement)
    : m_connection(connection), m_statement(statement)
{
}

// The delegated constructor has finished before the first value is bound, so if a binding throws,
// the destructor still runs and resets the statement.
Statement::Statement(Connection& connection, const Query& query)
    : Statement(connection, connection.Prepare(query.sql))
{
    for (const QVariant& value : query.parameters)
        BindValue(value);
}

Statement::~Statement()
{
    sqlite3_reset(m_statement);
    // A reset alone keeps the bound values, and the next run would start with them.
    sqlite3_clear_bindings(m_statement);
}

void Statement::BindValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return Bind({});
    case QMetaType::Float:
    case QMetaType::Double:
        return Bind(value.toDouble());
    case QMetaType::QString:
        // The temporary string lives until Bind returns, and SQLITE_TRANSIENT makes SQLite take
        // its own copy before that.
        return Bind(std::string_view(value.toString().toStdString()));
    case QMetaType::QByteArray:
        return Bind(Blob{value.toByteArray().toStdString()});
    default:
        return Bind(value.toLongLong());
    }
}

void Statement::Bind(const Cell& cell)
{
    // SQLite counts parameters from 1. The index advances for an empty cell too, which binds
    // nothing and so leaves NULL. After a query with two parameters, the next Bind fills number 3.
    const int index = ++m_bound;
    int status = SQLITE_OK;
    if (const auto* integer = std::get_if<qint64>(&cell))
        status = sqlite3_bind_int64(m_statement, index, *integer);
    else if (const auto* real = std::get_if<double>(&cell))
        status = sqlite3_bind_double(m_statement, index, *real);
    else if (const auto* text = std::get_if<std::string_view>(&cell))
        status = sqlite3_bind_text(m_statement, index, text->data(), int(text->size()), SQLITE_TRANSIENT);
    else if (const auto* blob = std::get_if<Blob>(&cell))
        status = sqlite3_bind_blob(m_statement, index, blob->bytes.data(), int(blob->bytes.size()),
                                   SQLITE_TRANSIENT);
    if (status != SQLITE_OK)
        throw m_connection.LastError();
}

bool Statement::Step()
{
    const int status = sqlite3_step(m_statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        throw m_connection.LastError();
    return status == SQLITE_ROW;
}

void Statement::Run()
{
    while (Step()) {
    }
}

int Statement::ColumnCount() const
{
    return sqlite3_column_count(m_statement);
}

QString Statement::ColumnName(int column) const
{
    return sqlite3_column_name(m_statement, column);
}

QString Statement::DeclaredType(int column) const
{
    return sqlite3_column_decltype(m_statement, column);
}

Cell Statement::Column(int column) const
{
    sqlite3_value* value = sqlite3_column_value(m_statement, column);
    // The pointer is fetched first, as the argument, and the length only afterwards: fetching may
    // convert the value, and the length must fit the result. SQLite gives a null pointer for an
    // empty blob, hence the "".
    const auto bytesAt = [value](const void* start) {
        return std::string_view(start ? static_cast<const char*>(start) : "", sqlite3_value_bytes(value));
    };
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_TEXT:
        return bytesAt(sqlite3_value_text(value));
    case SQLITE_BLOB:
        return Blob{bytesAt(sqlite3_value_blob(value))};
    default:
        return {};
    }
}

} // namespace data
