#include "platform/data/transaction.h"

#include <sqlite3.h>

namespace data {

Transaction::Transaction(Connection& connection)
    : m_connection(connection), m_outermost(connection.m_transactionDepth == 0),
      m_undoMark(connection.m_undo.size())
{
    if (m_outermost)
        m_connection.RequireFileInPlace();
    else
        RequireUnbroken();
    // With a lesser lock, a large change would wait for a reader anew at each page that it spills.
    m_connection.Execute({m_outermost ? "BEGIN EXCLUSIVE" : "SAVEPOINT inner_transaction"});
    ++m_connection.m_transactionDepth;
}

Transaction::~Transaction()
{
    --m_connection.m_transactionDepth;
    if (m_committed)
        return;

    // This fails only when there is nothing left to roll back.
    com::IgnoreErrors([this] {
        m_connection.Execute({m_outermost ? "ROLLBACK" : "ROLLBACK TO inner_transaction"});
        if (!m_outermost)
            m_connection.Execute({"RELEASE inner_transaction"});
    });
    for (auto& undo = m_connection.m_undo; undo.size() > m_undoMark; undo.pop_back())
        undo.back()();
}

void Transaction::Commit()
{
    RequireUnbroken();
    m_connection.Execute({m_outermost ? "COMMIT" : "RELEASE inner_transaction"});
    m_committed = true;
    if (m_outermost) {
        m_connection.m_undo.clear();
        m_connection.EmptyWriteAheadLog();
    }
}

void Transaction::RequireUnbroken() const
{
    if (!m_connection.IsOpen() || sqlite3_get_autocommit(m_connection.m_database.get()))
        throw MakeError(RecordRefused);
}

} // namespace data
