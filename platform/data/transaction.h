#pragma once

#include "platform/data/connection.h"

namespace data {

/// Makes the writes of a scope all or nothing. Leaving the scope without Commit takes them back,
/// in the file and in the recordsets that made them. Transactions nest.
///
/// It locks other programs out, so never wait for the engineer while one is alive.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void Commit();

private:
    /// After some errors (a full disk, say) SQLite has rolled everything back by itself.
    void RequireUnbroken() const;

    Connection& m_connection;
    const bool m_outermost;
    const std::size_t m_undoMark;
    bool m_committed = false;
};

} // namespace data
