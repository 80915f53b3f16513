#include "platform/data/connection.h"

#include "platform/com/keyed_collection.h"
#include "platform/com/ui_language.h"
#include "platform/data/statement.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <sqlite3.h>

namespace data {

namespace {

/// Long enough for another program's commit, short enough not to look like a hang.
constexpr int lockWaitMilliseconds = 1500;
constexpr int stepsBetweenDeadlineChecks = 100'000;

std::string_view TextOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text ? text : "", std::size_t(sqlite3_value_bytes(value))};
}

bool SameUtf8Name(std::string_view a, std::string_view b)
{
    // Nearly all pairs differ in an ASCII letter, and that is found without decoding them.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if ((a[i] | b[i]) & 0x80)
            return com::SameName(QString::fromUtf8(a.data(), a.size()),
                                 QString::fromUtf8(b.data(), b.size()));
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return a.size() == b.size();
}

/// The SQL function same_name(a, b). SQLite's own NOCASE knows only ASCII.
void SameNameFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_result_int(context, SameUtf8Name(TextOf(arguments[0]), TextOf(arguments[1])));
}

bool HasJetSignature(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(19).mid(4) == "Standard Jet DB";
}

} // namespace

QString Quoted(const QString& identifier)
{
    return '"' + QString(identifier).replace('"', "\"\"") + '"';
}

void Connection::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

void Connection::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Connection::Connection() = default;

Connection::~Connection()
{
    Close();
}

void Connection::Open(const QString& path, const QStringList& knownTables)
{
    if (!QFileInfo(path).isFile())
        throw MakeError(FileNotFound, path);
    OpenFile(path, SQLITE_OPEN_READWRITE);

    const com::Result checked = com::Attempt([&] { RequireTables(knownTables); });
    if (!checked.Failed())
        return;
    Close();
    if (checked.number == NotADatabase && HasJetSignature(path)) {
        throw com::Error(NotADatabase, com::Localized("Das Format Jet wird nicht unterstützt: ",
                                                      "The Jet format is not supported: ") +
                                           path);
    }
    if (checked.number == NotADatabase)
        throw MakeError(NotADatabase, path);
    checked.ThrowIfFailed();
}

void Connection::Create(const QString& path)
{
    OpenFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Connection::OpenFile(const QString& path, int flags)
{
    if (IsOpen())
        throw MakeError(ObjectOpen);

    // SQLite gives a meaning of its own to "file:…" and ":memory:", but to no absolute path.
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(name, &database, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    m_database.reset(database);
    if (status != SQLITE_OK) {
        Close();
        throw MakeError(Unspecified, QString("%1 (%2)").arg(sqlite3_errstr(status), path));
    }

    sqlite3_busy_timeout(database, lockWaitMilliseconds);
    // Without this a quoted name that matches no field would be taken for a text.
    sqlite3_db_config(database, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_create_function(database, "same_name", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            SameNameFunction, nullptr, nullptr);
    sqlite3_progress_handler(
        database, stepsBetweenDeadlineChecks,
        [](void* deadline) -> int { return static_cast<QDeadlineTimer*>(deadline)->hasExpired(); },
        &m_deadline);
}

/// SQLite opens any file without reading it, and takes an empty one for a database.
void Connection::RequireTables(const QStringList& knownTables)
{
    const QScopedValueRollback timeout(CommandTimeout, ConnectionTimeout);
    const auto has = [this](const QString& table) {
        return Exists({"SELECT 1 FROM sqlite_schema WHERE same_name(name, ?)", {table}});
    };
    if (knownTables.isEmpty() ? !Exists({"SELECT 1 FROM sqlite_schema"})
                              : std::ranges::none_of(knownTables, has))
        throw MakeError(NotADatabase);
}

void Connection::RequireFileInPlace() const
{
    int moved = 0;
    if (IsOpen())
        sqlite3_file_control(m_database.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (moved)
        throw MakeError(FileReplaced);
}

/// What a file in WAL mode leaves in its log would be applied to any file that takes its place.
/// This gives up at once while another program is reading; the commit holds either way.
void Connection::EmptyWriteAheadLog()
{
    sqlite3_busy_timeout(m_database.get(), 0);
    sqlite3_wal_checkpoint_v2(m_database.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(m_database.get(), lockWaitMilliseconds);
}

void Connection::Close() noexcept
{
    m_statements.clear();
    m_database.reset();
}

int Connection::Execute(const Query& query)
{
    Statement(*this, query).Run();
    return sqlite3_changes(m_database.get());
}

bool Connection::Exists(const Query& query)
{
    return Statement(*this, query).Step();
}

sqlite3_stmt* Connection::Prepare(const QString& sql)
{
    if (!IsOpen())
        throw MakeError(ObjectClosed);
    m_deadline.setRemainingTime(CommandTimeout);
    // SQLite trusts its cached pages while the file's count of commits is the same, which it can
    // also be in a backup that was copied over the file. So none are kept from one lock to the next.
    if (sqlite3_get_autocommit(m_database.get()))
        sqlite3_db_release_memory(m_database.get());

    auto& kept = m_statements[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_database.get(), sql.toUtf8(), -1, &statement, nullptr) != SQLITE_OK)
            throw LastError();
        kept.reset(statement);
    }
    return kept.get();
}

com::Error Connection::LastError() const
{
    const int status = sqlite3_extended_errcode(m_database.get());
    const QString message = sqlite3_errmsg(m_database.get());
    switch (status & 0xFF) {
    case SQLITE_BUSY:
        return MakeError(Locked);
    case SQLITE_FULL:
        return MakeError(DiskFull);
    case SQLITE_NOTADB:
        return MakeError(NotADatabase);
    case SQLITE_CONSTRAINT:
        return status == SQLITE_CONSTRAINT_UNIQUE ? MakeError(DuplicateName)
                                                  : MakeError(RecordRefused, message);
    default:
        return MakeError(Unspecified, message);
    }
}

} // namespace data
