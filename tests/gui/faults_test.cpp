/*
 * Tests what the studio does when files, tables, rows or the disk fail under it. The fault is made
 * on purpose: another connection locks or deletes, a copy of the project is damaged, file sizes
 * are limited, or a child process is killed. Around it the studio is used by keys and clicks as in
 * ordinary work. The checks ask that the fault is reported, that stored data stays whole, and,
 * where work can go on, that it does.
 */
#include "platform/forms/message_box.h"
#include "tests/support/studio_test.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <random>

namespace {

class Faults : public StudioTest {
protected:
    /// Goes through every node and command, whatever comes of it.
    void ClickThrough()
    {
        answerKeys = "Return";
        Press("Home");
        for (int node = 0; node < 4; ++node) {
            Press("Down, F8, F9, Alt+F6");
            // Where the fault keeps the grid from taking the focus, these keys would go elsewhere.
            if (Focus() == "tdbU")
                Press("X, Return, F8, F9, Shift+Down, Ctrl+Del, Alt+X, S");
            ClickNode(SelectedKey());
        }
        DoubleClickNode("USR0");
        Quit();
        // The dialogs opened unasked here, and were closed.
        EXPECT_THAT(TakeProblems().filter("does not fit"), IsEmpty());
    }

    // The same seed gives the same damage on each run. Places may repeat, so changes is an upper
    // limit. The bytes must not be empty, as their number is the divisor.
    static QByteArray Scrambled(QByteArray bytes, unsigned seed, int changes)
    {
        std::mt19937 random(seed);
        while (changes-- > 0)
            bytes[qsizetype(random() % bytes.size())] = char(random());
        return bytes;
    }
};

} // namespace

TEST_F(Faults, AKillDuringTheDeletionOfALargeClassLeavesItWhole)
{
    // The child process is this test again. It dies once SQLite has begun to overwrite the file.
    if (const QString victim = qEnvironmentVariable("PELORIN_TEST_VICTIM"); !victim.isEmpty()) {
        const auto dieHalfway = [](sqlite3* database, char**, const void*) {
            // With a cache of 20 pages SQLite has to write changed pages to the file before the
            // commit, which is what lets a kill at row 15,000 leave the file half changed.
            sqlite3_exec(database, "PRAGMA cache_size = 20", nullptr, nullptr, nullptr);
            sqlite3_update_hook(
                database,
                [](void*, int, const char*, const char*, sqlite3_int64 row) {
                    if (row == 15'000)
                        raise(SIGKILL);
                },
                nullptr);
            return SQLITE_OK;
        };
        // SQLite calls this for the connections opened from now on, so it must come before Start.
        // The plus turns the lambda into a plain function pointer for the cast.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(+dieHalfway));
        Start(victim);
        answerKeys = confirm;
        Press("Ctrl+Del");
        FAIL() << "still alive";
    }

    sql("WITH RECURSIVE n(i) AS (VALUES (100) UNION ALL SELECT i + 1 FROM n WHERE i < 20099)"
        "INSERT INTO TusrUsers (ID, ParentID, Name) SELECT i, 1, 'user' || i FROM n");
    const QByteArray before = ReadFile(path);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PELORIN_TEST_VICTIM", path);
    environment.insert("TMPDIR", sandbox.Path(""));
    child.setProcessEnvironment(environment);
    child.start(QApplication::applicationFilePath(), {"--gtest_filter=Faults.AKill*"});
    child.waitForFinished(-1);
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
    ASSERT_FALSE(ReadFile(path) == before) << "the kill came too early to prove anything";

    // The first access rolls the unfinished transaction back from SQLite's journal, so 20,000 + 6
    // users and the text of the class are there again.
    Open();
    EXPECT_EQ(Column("Name").size(), 20'006);
    EXPECT_EQ(sql("PRAGMA integrity_check; SELECT count(*) FROM TidxTexts WHERE ID = 129"), "ok; 1");
}

TEST_F(Faults, ALockedFileIsReportedAndWorkGoesOnAfterwards)
{
    Open();
    // IMMEDIATE keeps others from writing but not from reading, so the cell can go back to its
    // stored text.
    sql("BEGIN IMMEDIATE");
    TypeIntoCell(2, "Comment", "lost");
    const std::vector<Message> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_THAT(boxes[0].text, Has("changes are aborted"));
    EXPECT_THAT(boxes[0].reason, Has("locked by another program"));
    EXPECT_EQ(Column("Comment").at(Grid().Row()), "Line 2");

    // EXCLUSIVE shuts out readers as well, so here the grid cannot even be filled.
    sql("COMMIT; BEGIN EXCLUSIVE");
    ClickNode("USRC2");
    EXPECT_THAT(Find<QLabel>("gridNotice").text(), Has("locked by another program"));

    sql("COMMIT");
    Press("Alt+F6");
    EXPECT_FALSE(IsShown("gridNotice"));
    TypeIntoCell(1, "Comment", "saved");
    EXPECT_EQ(sql("SELECT ID FROM TusrUsers WHERE Comment IN ('saved', 'lost')"), "8");
}

TEST_F(Faults, WritesThatFailAsOnAFullDiskAreReportedAndLoseNothing)
{
    GiveSettings("RequestOnDelete=False");
    Open();
    const QByteArray project = ReadFile(path);
    const QByteArray settings = ReadFile(settingsPath);
    {
        // No file of this process may grow beyond a few bytes.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered, as a process without privileges cannot raise the hard
        // one again. The signal must be ignored first, or a write beyond 16 bytes would end the
        // process instead of failing.
        const rlimit full{16, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const auto makeRoom = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });

        TypeIntoCell(0, "Comment", "lost");
        // In turn: a new user, the deletion of the marked users, the deletion of the class, and
        // saving the settings. With the edited cell that makes the five messages.
        Press("F8, Shift+Down, Shift+Down, Ctrl+Del, Alt+F6, Ctrl+Del, Alt+X, V");
    }
    EXPECT_THAT(TakeMessages(), ElementsAre(Has("changes are aborted"), Has("disk"), Has("disk"), Has("disk"),
                                            Has("PXEditors.ini cannot be written")));
    EXPECT_EQ(Column("Name").size(), 6);
    EXPECT_EQ(ReadFile(path), project);
    EXPECT_EQ(ReadFile(settingsPath), settings);
}

TEST_F(Faults, AUserDeletedByAnotherProgramTakesNoOtherUserWithIt)
{
    Open();
    ClickCell(1, "Comment");
    Type("lost");
    sql("DELETE FROM TusrUsers WHERE ID = 2");
    // F9 first has to store the edited cell, whose user is gone. The next F9 opens the dialog of
    // user 1, who is deleted while it is open.
    Press("F9");
    EXPECT_THAT(TakeMessages(), ElementsAre(Has("changes are aborted")));

    Through("F9", "FUser", [this] {
        Enter("txtComment", "lost");
        sql("DELETE FROM TusrUsers WHERE ID = 1");
        Press("Return");
    });
    EXPECT_THAT(TakeMessages(), ElementsAre("Error: Write Back User Dialog"));
    EXPECT_THAT(Column("Name"), ElementsAre("eyilmaz", "pnowak", "lrossi", "tschulz"));
    EXPECT_EQ(sql("SELECT count(*) FROM TusrUsers WHERE Comment = 'lost'"), "0");
}

TEST_F(Faults, AClassDeletedByAnotherProgramLeavesTheTreeAndGetsNoUsers)
{
    Open();
    sql("DELETE FROM TusrUsers WHERE ParentID = 1; DELETE FROM TusrUserClasses WHERE ID = 1");
    Press("Alt+F6, F8, Alt+F6, F9");
    EXPECT_THAT(TakeMessages(), ElementsAre(Has("Another program has deleted")));
    EXPECT_EQ(sql("SELECT count(*) FROM TusrUsers WHERE ParentID = 1"), "0");

    Through("F9", "FUserClass", [this] {
        // By now the selection has moved to class 2, which goes while its own dialog is open.
        sql("DELETE FROM TusrUserClasses WHERE ID = 2");
        Press("X, Return");
    });
    EXPECT_THAT(TakeMessages(), ElementsAre("Error: Write Back User Class Dialog"));
    EXPECT_THAT(NodesUnder("USRC0"), ElementsAre("Maintenance", "Administrators"));
    EXPECT_EQ(Caption(), "User Administration - User Class: Maintenance");
}

TEST_F(Faults, AMissingTableIsNamedAndTheHalfOpenedEditorSurvives)
{
    const QString copy = sandbox.Path("copy.pxs");
    for (const QString table : {"TusrUserClasses", "TusrUsers", "TusrRightsClasses", "TidxGroups",
                                "TidxTexts", "TcfgLanguages", "TcfgSettings"}) {
        SCOPED_TRACE(table.toStdString());
        GiveSettings("Me.Width=9000");
        WriteFile(copy, ReadFile(path));
        OtherProgram{copy}("DROP TABLE " + table);
        Start(copy);
        ClickThrough();
        EXPECT_THAT(TakeMessages(), testing::Contains(Has("no such table: " + table)));
        EXPECT_THAT(ReadFile(settingsPath), Has("Me.Width=9000\n"));
    }
}

TEST_F(Faults, DamagedProjectFilesAreClickedThrough)
{
    const QByteArray whole = ReadFile(path);
    const QString copy = sandbox.Path("copy.pxs");
    // 50 bytes do not even hold SQLite's header of 100, while half the file has the header and
    // lacks pages.
    for (const qsizetype size : {qsizetype(50), whole.size() / 2}) {
        WriteFile(copy, whole.left(size));
        Start(copy);
        ClickThrough();
        EXPECT_THAT(TakeMessages(), AllOf(Not(IsEmpty()), testing::Each(Has("database"))));
        EXPECT_EQ(ReadFile(copy), whole.left(size));
    }
    int reported = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        WriteFile(copy, Scrambled(whole, seed, 15 * int(seed)));
        Start(copy);
        ClickThrough();
        reported += !TakeMessages().filter("database").isEmpty();
    }
    // Changed bytes may lie where nothing is read, so a seed without a message is no failure;
    // getting through all ten without a crash is the larger part.
    EXPECT_GT(reported, 0);
}

TEST_F(Faults, DamagedSettingsFilesCostOnlyTheirOwnValues)
{
    Open();
    Quit();
    const QByteArray whole = ReadFile(settingsPath);
    for (unsigned seed = 0; seed <= 6; ++seed) {
        WriteFile(settingsPath, seed == 0 ? whole.left(333) : Scrambled(whole, seed, 40));
        Open();
        Press("Alt+F6, Right, Down");
        // value() gives an empty string for a row out of range, so a wrong row fails the check and
        // does not end the program.
        EXPECT_EQ(Column("Name").value(Grid().Row()), "jmueller") << seed;
        Quit();
    }
}

TEST_F(Faults, AwkwardNamesAndPathsAreShownAndStoredAsTheyAre)
{
    // Has what could be taken for markup, the end of an SQL string, an SQL comment, a menu
    // mnemonic, a QString placeholder or a bound parameter, and a character that needs two UTF-16
    // units.
    const QString name = "<b>O'Neil\"; --&x %1 ? \U0001F3ED";
    const QString folder = sandbox.Path(QString(name).remove('/'));
    QDir().mkpath(folder);
    QFile::copy(path, folder + "/a;b.pxs");
    Start(folder + "/a;b.pxs");

    Through("F9", "FUserClass", [&] {
        Type(name);
        Press("Return");
    });
    TypeIntoCell(0, "Name", name);
    Choose("mnuExtras", "mnuExtraActualize");
    EXPECT_EQ(NodesUnder("USRC0")[0], name);
    EXPECT_EQ(Caption(), "User Administration - User Class: " + name);
    EXPECT_EQ(Column("Name")[0], name);
    EXPECT_EQ(OtherProgram(folder + "/a;b.pxs")(
                  "SELECT c.Name, u.Name FROM TusrUserClasses c JOIN TusrUsers u USING (ID) WHERE ID = 1"),
              name + '|' + name);
    EXPECT_TRUE(QFile::exists(folder + "/PXEditors.ini"));
}

TEST_F(Faults, AMessageBoxIsWholeAndOnTheScreenWhateverItsTexts)
{
    const QString longPath = "Not found: " + QString("/a_folder_of_the_plant").repeated(12) + "/Plant.pxs";
    const QString longName = "Not found: " + QString(250, 'W') + ".pxs";
    const QString sentences = QString("The project refuses the change. ").repeated(12);
    const std::pair<QString, QString> cases[] = {{"No", ""},        {longPath, ""},       {longName, ""},
                                                 {sentences, ""},   {"No", longPath},     {"No", longName},
                                                 {"No", sentences}, {longName, longName}, {longName, "Why"}};
    Open();
    for (const auto& [prompt, reason] : cases) {
        // Queued before MsgBox blocks, and run by the event loop of the box, when the box is the
        // active modal widget.
        QTimer::singleShot(0, this, [this] {
            const int width = QApplication::activeModalWidget()->width();
            EXPECT_GE(width, 240) << "no room for the title";
            EXPECT_LE(width, Studio().screen()->size().width());
        });
        forms::MsgBox(prompt, forms::InformationIcon, {}, reason);
        // Zero-width spaces that let a long text wrap do not count as a difference.
        EXPECT_EQ(TakeMessages().join("").remove(u'\u200B'), prompt);
    }
}
