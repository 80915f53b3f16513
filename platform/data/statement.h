#pragma once

#include "platform/data/cell.h"
#include "platform/data/connection.h"

namespace data {

/// One run of an SQL statement, for use inside this folder. Its end gives up the read lock.
class Statement {
public:
    Statement(Connection& connection, const Query& query);
    ~Statement();
    Q_DISABLE_COPY_MOVE(Statement)

    /// Fills the next "?" after those of the query's own parameters.
    void Bind(const Cell& cell);

    /// Goes to the next row; false at the end.
    bool Step();
    /// Steps to the end.
    void Run();

    // The columns are certain only after the first Step: another program may have altered the table.
    int ColumnCount() const;
    QString ColumnName(int column) const;
    QString DeclaredType(int column) const;
    /// Valid until the next Step.
    Cell Column(int column) const;

private:
    Statement(Connection& connection, sqlite3_stmt* statement);
    void BindValue(const QVariant& value);

    Connection& m_connection;
    sqlite3_stmt* m_statement;
    int m_bound = 0;
};

} // namespace data
