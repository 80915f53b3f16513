#pragma once

#include "platform/data/errors.h"

#include <QDeadlineTimer>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

/// An SQL text and the values of its "?" marks. Values never become part of the text.
struct Query {
    QString sql;
    QVariantList parameters = {};

    bool operator==(const Query&) const = default;
};

/// A table or field name, quoted for use in an SQL text.
QString Quoted(const QString& identifier);

/// A connection to one database file. Outside a Transaction it holds no lock between calls, so
/// other programs can use the file at the same time.
class Connection {
public:
    Connection();
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    std::chrono::seconds ConnectionTimeout{15}; ///< the longest that Open may work
    std::chrono::seconds CommandTimeout{30};    ///< the longest that one statement may work

    /// Opens an existing database. `path` is only ever a file name. A file that has none of the
    /// `knownTables`, or no table at all, is refused as foreign.
    void Open(const QString& path, const QStringList& knownTables = {});
    /// Makes a new database in a file that is empty or does not exist.
    void Create(const QString& path);
    void Close() noexcept;
    bool IsOpen() const { return m_database != nullptr; }

    /// Runs one statement and gives the number of rows that it changed.
    int Execute(const Query& query);
    /// Whether the query yields a row.
    bool Exists(const Query& query);

private:
    friend class Recordset;
    friend class Statement;
    friend class Transaction;

    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void OpenFile(const QString& path, int flags);
    void RequireTables(const QStringList& knownTables);
    /// SQLite goes on with the file that it opened, even when the path leads to another or to none.
    void RequireFileInPlace() const;
    void EmptyWriteAheadLog();
    /// The compiled form of `sql`, kept for the next use.
    sqlite3_stmt* Prepare(const QString& sql);
    com::Error LastError() const;

    std::unique_ptr<sqlite3, Closer> m_database;
    std::unordered_map<QString, std::unique_ptr<sqlite3_stmt, Closer>> m_statements;
    QDeadlineTimer m_deadline;                 ///< when the running statement is given up
    int m_transactionDepth = 0;                ///< the number of Transaction objects alive
    std::vector<std::function<void()>> m_undo; ///< puts the recordsets back after a rollback
};

} // namespace data
