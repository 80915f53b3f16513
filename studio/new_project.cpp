#include "studio/new_project.h"

#include "platform/data/transaction.h"
#include "platform/host/paths.h"
#include "studio/installation.h"

#include <QDir>
#include <QTemporaryDir>

namespace studio {

namespace {

using com::Localized;

constexpr const char* schema[] = {
    R"(CREATE TABLE TusrUserClasses (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        Name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        Comment TEXT,
        Rights0 INTEGER DEFAULT 0,
        Rights1 INTEGER DEFAULT 0,
        Rights2 INTEGER DEFAULT 0,
        Rights3 INTEGER DEFAULT 0,
        AutoLogOffTime INTEGER DEFAULT 0,
        PermitDelete BOOLEAN DEFAULT 0,
        RenewPassword SMALLINT DEFAULT 0,
        InvalidateAfterFailedLogOns SMALLINT DEFAULT 0,
        Checksum INTEGER DEFAULT 0,
        TextID INTEGER))",
    R"(CREATE TABLE TusrUsers (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        ParentID INTEGER,
        Name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        Comment TEXT,
        FullName TEXT,
        FailedLogOns SMALLINT DEFAULT 0,
        Code TEXT,
        PasswordDate DATETIME,
        UserState SMALLINT DEFAULT 1,
        LastLogOn DATETIME,
        Password INTEGER DEFAULT 0))",
    "CREATE INDEX TusrUsersParentID ON TusrUsers (ParentID)",
    R"(CREATE TABLE TusrRightsClasses (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        Name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        Rights0 INTEGER DEFAULT 0,
        Rights1 INTEGER DEFAULT 0,
        Rights2 INTEGER DEFAULT 0,
        Rights3 INTEGER DEFAULT 0,
        Checksum INTEGER DEFAULT 0))",
    "CREATE TABLE TidxGroups (ID INTEGER PRIMARY KEY AUTOINCREMENT, Type INTEGER)",
    R"(CREATE TABLE TidxTexts (
        ID INTEGER PRIMARY KEY AUTOINCREMENT,
        Name TEXT,
        ParentID INTEGER,
        L1031 TEXT,
        L1033 TEXT))",
    "CREATE TABLE TcfgLanguages (LCID INTEGER, kbLayout INTEGER, Font TEXT)",
    "CREATE TABLE TcfgSettings (Section TEXT, Name TEXT, Value TEXT)",
};

constexpr const char* content[] = {
    // The font: 31 characters of name, then size, bold, character set, italic, strikethrough,
    // underline and weight in four characters each.
    R"(INSERT INTO TcfgLanguages VALUES
        (1031, 1031, 'Arial                             8   0   0   0   0   0 400'),
        (1033, 1033, 'Arial                             8   0   0   0   0   0 400'))",
    // The runtime names of the user classes, and the texts of the rights.
    "INSERT INTO TidxGroups (ID, Type) VALUES (1, -40), (2, -41)",
    R"(WITH RECURSIVE rights(n) AS (VALUES (1) UNION ALL SELECT n + 1 FROM rights WHERE n < 128)
       INSERT INTO TidxTexts (Name, ParentID, L1031, L1033)
       SELECT 'Rights' || n, 2, 'Berechtigung ' || n, 'Right ' || n FROM rights)",
    "INSERT INTO TcfgSettings VALUES ('User_Server', 'AuthorizationMode', '1')",
};

com::Error FileError(const QString& description, const QString& path)
{
    return {com::FileAccessError, description.arg(path)};
}

} // namespace

void CreateProjectFile(const QString& path, const std::function<void(data::Connection&)>& fill)
{
    if (QFileInfo::exists(path))
        throw FileError(Localized("%1 gibt es bereits.", "%1 already exists."), path);
    const com::Error cannotCreate =
        FileError(Localized("%1 kann nicht angelegt werden.", "%1 cannot be created."), path);

    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    const QTemporaryDir workFolder(folder + "/.new-project-XXXXXX");
    if (!workFolder.isValid())
        throw cannotCreate;

    const QString draft = workFolder.filePath("draft.pxs");
    data::Connection connection;
    connection.Create(draft);
    {
        data::Transaction transaction(connection);
        for (const char* statement : schema)
            connection.Execute({statement});
        for (const char* statement : content)
            connection.Execute({statement});
        if (fill)
            fill(connection);
        transaction.Commit();
    }
    connection.Close();
    if (!QFile::rename(draft, path))
        throw cannotCreate;
}

void CreateProject(const QString& project, const std::function<void(data::Connection&)>& fill)
{
    if (host::IsDatabasePath(project))
        return CreateProjectFile(project, fill);

    const QString folder = RegisteredProjectFolder(project).value_or(DefaultProjectFolder(project));
    CreateProjectFile(host::JoinPath(folder, project + ".pxs"), fill);
    RegisterProject(project, folder);
}

} // namespace studio
