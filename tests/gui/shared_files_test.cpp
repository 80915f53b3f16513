// Project files that another program has open, replaces, or has made in its own way.

#include "tests/support/studio_test.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace {

class SharedFiles : public StudioTest {
protected:
    SharedFiles() { GiveSettings("RequestOnDelete=False"); }

    /// A copy of the project, as it is now, to which `change` has been done.
    QByteArray Backup(const QString& change)
    {
        const QString copy = sandbox.Path("backup.pxs");
        WriteFile(copy, ReadFile(path));
        OtherProgram{copy}(change);
        return ReadFile(copy);
    }

    /// Rewrites a piece of a table's declaration.
    void Declare(const QString& table, const QString& from, const QString& to)
    {
        sql(QString("PRAGMA writable_schema = ON;"
                    "UPDATE sqlite_schema SET sql = replace(sql, '%2', '%3') WHERE name = '%1';"
                    "PRAGMA writable_schema = RESET; VACUUM")
                .arg(table, from, to));
    }

    /// The one message box since the last call, with its reason.
    QString TakeFailure()
    {
        const std::vector<Message> boxes = TakeMessageBoxes();
        EXPECT_EQ(boxes.size(), 1U);
        return boxes.empty() ? QString() : boxes[0].text + " / " + boxes[0].reason;
    }

    void RenameToAnna()
    {
        Through("F9", "FUser", [this] {
            Enter("txtLogInName", "anna");
            Enter("txtCode", "42");
            Enter("txtPassword", "secret");
            Press("Return");
        });
    }

    QString FirstUser() { return sql("SELECT Name, Password FROM TusrUsers WHERE ID = 1"); }
};

} // namespace

TEST_F(SharedFiles, ACommandWaitsForAReaderOnceAndChangesNothing)
{
    // A change that outgrows the cache needs the file to itself long before its commit.
    sql("PRAGMA default_cache_size = 10;"
        "WITH RECURSIVE n(i) AS (VALUES (100) UNION ALL SELECT i + 1 FROM n WHERE i < 3099)"
        "INSERT INTO TusrUsers (ID, ParentID, Name) SELECT i, 1, 'user' || i FROM n");
    Open();
    Press("Alt+F6");
    for (data::Bookmark id = 100; id < 3100; id += 10)
        Grid().AddSelBookmark(id);
    const QString before = Everything();

    // SQLite's pauses are added up instead of slept.
    static std::chrono::microseconds waited;
    sqlite3_vfs& system = *sqlite3_vfs_find(nullptr);
    const auto sleep = std::exchange(system.xSleep, [](sqlite3_vfs*, int microseconds) {
        waited += std::chrono::microseconds(microseconds);
        return microseconds;
    });
    const auto sleepAgain = qScopeGuard([&] { system.xSleep = sleep; });

    sql("BEGIN; SELECT count(*) FROM TusrUsers");
    for (const char* keys : {"Ctrl+Del", "F8", "X, Return", "Alt+F6, Ctrl+Del"}) {
        waited = {};
        Press(keys);
        EXPECT_THAT(TakeFailure(), Has("locked by another program")) << keys;
        EXPECT_EQ(waited / std::chrono::milliseconds(1500), 1) << keys;
    }
    sql("COMMIT");
    EXPECT_TRUE(Everything() == before);
}

TEST_F(SharedFiles, AClassIsNotWrittenInAModeThatTheProjectHasLeft)
{
    sql("UPDATE TusrUserClasses SET Rights1 = 5");
    const QString before = Everything();
    for (const QString mode : {"0", "1"}) {
        sql("UPDATE TcfgSettings SET Value = " + mode);
        Open();
        Through("F9", "FUserClass", [this] {
            sql("UPDATE TcfgSettings SET Value = 1 - Value");
            Press("Alt+C, X, Return");
        });
        EXPECT_THAT(TakeFailure(), AllOf(Has("Error: Write Back User Class Dialog"), Has("Refresh View")));
        EXPECT_TRUE(Everything() == before) << mode.toStdString();
    }
}

TEST_F(SharedFiles, ABackupCopiedOverTheOpenProjectIsReadAfresh)
{
    for (const bool enteredAgain : {false, true}) {
        const QByteArray backup =
            Backup("INSERT INTO TusrUsers (ParentID, Name) SELECT 1, 'theirs' || max(ID) FROM TusrUsers");
        Open();
        TypeIntoCell(enteredAgain, "Comment", "mine");
        WriteFile(path, backup);
        if (enteredAgain) {
            Press("Alt+F6, Alt+F6");
            EXPECT_EQ(Column("Name").filter("theirs").size(), 2);
        }
        Press("F8");
        EXPECT_EQ(OtherProgram(path)("PRAGMA integrity_check; SELECT count(*) FROM TusrUsers"),
                  enteredAgain ? "ok; 15" : "ok; 13");
    }
}

TEST_F(SharedFiles, AFileThatWasDeletedOrReplacedTakesNoEdits)
{
    for (const QString journal : {"DELETE", "WAL"}) {
        for (const bool replaced : {false, true}) {
            SCOPED_TRACE(journal.toStdString() + (replaced ? ", replaced" : ", deleted"));
            const QString project = sandbox.Path(journal + QString::number(replaced) + ".pxs");
            const QString setUp = "PRAGMA journal_mode = " + journal;
            WriteFile(project, Backup(setUp));
            Start(project);
            Press("Alt+F6, F8");

            QFile::remove(project);
            if (replaced)
                WriteFile(project, Backup(setUp + "; DELETE FROM TusrUsers WHERE ID > 3; VACUUM"));
            for (const char* keys : {"X, Return", "F8", "Alt+F6, End, Ctrl+Del"}) {
                Press(keys);
                EXPECT_THAT(TakeFailure(), Has("deleted or replaced")) << keys;
            }
            Quit();
            if (replaced) {
                EXPECT_EQ(
                    OtherProgram(project)("PRAGMA integrity_check; SELECT ID FROM TusrUsers ORDER BY ID"),
                    "ok; 1; 2; 3");
            }
        }
    }
}

TEST_F(SharedFiles, OtherTypeNamesAreStoredOrTheFieldIsNamed)
{
    Declare("TusrUsers", " Name TEXT", " Name CHAR(50)");
    Declare("TusrUserClasses", "Rights0 INTEGER", "Rights0 BIGINT");
    Declare("TusrUserClasses", "Comment TEXT", "Comment MEMO");
    sql("UPDATE TcfgSettings SET Value = '0'");
    Open();
    for (const char* comment : {"Run the lines", "changed"}) {
        Through("F9", "FUserClass", [&] {
            Enter("txtAuthorization", QString::number(qstrlen(comment)));
            Enter("txtComment(1)", comment);
            Press("Return");
        });
        EXPECT_EQ(sql("SELECT Rights0, Comment FROM TusrUserClasses WHERE ID = 1"), "13|Run the lines");
    }
    EXPECT_THAT(TakeFailure(), AllOf(Has("Error: Write Back User Class Dialog"), Has("\"Comment\"")));

    Press("Alt+F6");
    RenameToAnna();
    EXPECT_EQ(FirstUser(), "anna|346028557");
}

TEST_F(SharedFiles, FieldNamesCountInAnyLetterCase)
{
    for (const QString field : {"Name", "Code", "Password", "UserState"})
        Declare("TusrUsers", ' ' + field + ' ', ' ' + field.toLower() + ' ');
    for (const QString field : {"Name", "Rights0", "AutoLogOffTime"})
        Declare("TusrUserClasses", ' ' + field + ' ', ' ' + field.toUpper() + ' ');
    Open();
    Through("F9", "FUserClass", [this] { Press("X, Tab, Tab, Space, Ctrl+Tab, 7, Return"); });
    EXPECT_EQ(sql("SELECT Name, Rights0, AutoLogOffTime FROM TusrUserClasses WHERE ID = 1"), "x|22|7");

    Press("Alt+F6");
    RenameToAnna();
    EXPECT_EQ(FirstUser(), "anna|346028557");
    EXPECT_EQ(Column("UserState")[0], "Activated");
    TypeIntoCell(0, "Code", "4");
    EXPECT_EQ(FirstUser(), "anna|0");
    TypeIntoCell(0, "Password", "1234");
    EXPECT_THAT(FirstUser(), Not(testing::AnyOf("anna|0", "anna|1234")));

    sql("UPDATE TusrUsers SET Code = '5' WHERE ID = 1");
    TypeIntoCell(0, "Password", "5678");
    EXPECT_THAT(TakeFailure(), Has("changed the record in the meantime"));
}

TEST_F(SharedFiles, AWriteThatTheFileIgnoresIsAFailure)
{
    const QString before = Everything();
    sql("CREATE TRIGGER keep BEFORE DELETE ON TusrUsers WHEN old.ID = 3 BEGIN SELECT RAISE(IGNORE); END;"
        "CREATE TRIGGER mute BEFORE INSERT ON TcfgSettings BEGIN SELECT RAISE(IGNORE); END");
    Open();
    Press("Ctrl+Del");
    EXPECT_THAT(TakeFailure(), Has("refuses the change"));
    Through("Alt+X, C", "configuration", [this] { Press("Return"); });
    EXPECT_THAT(TakeFailure(), Has("refuses the change"));
    EXPECT_EQ(sql("SELECT Value FROM TcfgSettings"), "1");

    sql("ALTER TABLE TusrUsers RENAME TO people; CREATE VIEW TusrUsers AS SELECT * FROM people");
    Press("Alt+F6");
    RenameToAnna();
    EXPECT_THAT(TakeFailure(), Has("Error: Write Back User Dialog"));

    // A view may take writes, but a digest without its name would lock the user out.
    const QString writeThrough =
        "DROP TRIGGER IF EXISTS pass; CREATE TRIGGER pass INSTEAD OF UPDATE ON TusrUsers "
        "BEGIN UPDATE people SET Code = new.Code, Password = new.Password%1 "
        "WHERE ID = old.ID; END";
    sql(writeThrough.arg(""));
    RenameToAnna();
    EXPECT_THAT(TakeFailure(), Has("refuses the change: Name"));
    EXPECT_TRUE(Everything() == before);
    sql(writeThrough.arg(", Name = new.Name"));
    RenameToAnna();
    EXPECT_EQ(FirstUser(), "anna|346028557");
}

TEST_F(SharedFiles, ConfigurationPutsASettingRightThatIsNoNumber)
{
    for (const QString setting : {"'User_Server', 'MinimumPasswordLength'", "'GLOBAL', 'LCID'"}) {
        sql("DELETE FROM TcfgSettings WHERE Name <> 'AuthorizationMode';"
            "INSERT INTO TcfgSettings VALUES (" +
            setting + ", 'x')");
        Open();
        EXPECT_THAT(TakeFailure(), Has("not a number"));
        Through("Alt+X, C", "configuration", [this] { Press("Return"); });
        EXPECT_THAT(TakeMessages(), IsEmpty());
        ASSERT_EQ(NodesUnder("USR0").size(), 2);
        ClickNode("USRC1");
        EXPECT_TRUE(IsShown("tdbU"));
        EXPECT_EQ(Column("Password").value(0), "****");
    }
}
