/*
 * Opens a project file as a separate SQLite connection, so that tests can read, change or block
 * records behind the studio's back.
 */
#include "tests/support/other_program.h"

#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

OtherProgram::OtherProgram(const QString& path)
{
    sqlite3_open_v2(path.toUtf8(), &m_database,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
}

OtherProgram::~OtherProgram()
{
    sqlite3_close(m_database);
}

QString OtherProgram::operator()(const QString& sql) const
{
    // SQLite calls this once per row, and returning 0 lets it go on.
    const auto addRow = [](void* rows, int count, char** values, char**) {
        QStringList cells;
        for (int i = 0; i < count; ++i)
            cells << (values[i] ? values[i] : "null");
        *static_cast<QStringList*>(rows) << cells.join('|');
        return 0;
    };
    QStringList rows;
    if (sqlite3_exec(m_database, sql.toUtf8(), addRow, &rows, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_database) + (" in " + sql.toStdString()));
    return rows.join("; ");
}

// The trigger is named after the event, so refusing the same event twice throws.
void OtherProgram::Refuse(const QString& event) const
{
    (*this)(QString("CREATE TRIGGER \"%1\" BEFORE %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(event));
}
