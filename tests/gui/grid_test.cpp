#include "tests/support/studio_test.h"

namespace {

// Digests, computed independently.
constexpr char annaSecret42[] = "346028557"; // login name, password and code together

class UserGrid : public StudioTest {
protected:
    UserGrid() { sql("UPDATE TusrUsers SET Name = 'anna', Code = '42', Password = 77 WHERE ID = 1"); }

    QString Anna(const QString& fields) { return sql("SELECT " + fields + " FROM TusrUsers WHERE ID = 1"); }
    QString CurrentField() const { return Grid().Columns(Grid().Col()).DataField.Text(); }
};

} // namespace

TEST_F(UserGrid, ShowsStatesAsWordsAndPasswordsAsAMask)
{
    sql("UPDATE TusrUsers SET UserState = 2, Comment = char(0) WHERE ID = 1;"
        "UPDATE TusrUsers SET UserState = 'on' WHERE ID = 2");
    Open();
    QStringList headings;
    for (const forms::Split* split : {&Grid().LeftSplit(), &Grid().RightSplit()}) {
        for (const int column : split->ShownColumns())
            headings << split->model()->headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_THAT(headings,
                ElementsAre("Login Name", "Full Name", "Password", "automated Code", "State", "Comment"));
    EXPECT_THAT(Column("Password"), ElementsAre("****", "****", "****", "****", "(not initiated)", "****"));
    EXPECT_THAT(Column("UserState"), ElementsAre("Activated", "#Error", "Activated", "Activated",
                                                 "Activated, change password next time ", "Deactivated"));
    EXPECT_EQ(Column("Comment")[0], "");
}

TEST_F(UserGrid, EveryWayOutOfACellStoresItInItsOwnRow)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"enter", [this] { Press("Return"); }},
        {"down", [this] { Press("Down"); }},
        {"select", [this] { Press("Shift+Down"); }},
        {"last row", [this] { Press("Ctrl+PgDown"); }},
        {"tab", [this] { Press("Tab"); }},
        {"click", [this] { ClickCell(3, "Name"); }},
        {"to the tree", [this] { Press("Alt+F6"); }},
        {"other class", [this] { ClickNode("USRC2"); }},
        {"close box", [this] { Click(Find("closeBox")); }},
        {"refresh", [this] { Choose("mnuExtras", "mnuExtraActualize"); }},
        {"class dialog", [this] { Through("Alt+C, E", "FUserClass", [this] { Press("Esc"); }); }},
        {"quit", [this] { Quit(); }},
        {"quit by the menu", [this] { Press("Alt+F, Q"); }},
        {"terminate", [this] {
             // The studio's menu bar keeps the focus, so no deactivation ends the edit.
             Press("Alt+F, Esc");
             EXPECT_FALSE(Studio().AddIn()->Terminate().Failed());
         }}};
    for (const auto& [way, leave] : ways) {
        Open();
        DoubleClickNode("USRC1");
        ClickCell(0, "FullName");
        Type(way);
        leave();
        EXPECT_EQ(sql(QString("SELECT ID, Password FROM TusrUsers WHERE FullName = '%1'").arg(way)), "1|77")
            << way;
    }
}

TEST_F(UserGrid, CellsAreEditedWithTheKeyboard)
{
    Open();
    Press("Alt+F6, Tab, Ins, End");
    Type(" jr.");
    Press("Return");
    QInputMethodEvent composed;
    composed.setCommitString("é");
    QApplication::sendEvent(&Grid(), &composed);
    Type("mil");
    EXPECT_EQ(TextOf("cellEditor"), "émil");
    Press("Esc, End, Del, Return, Left, Return, Up, Return");
    EXPECT_EQ(Anna("FullName, hex(Comment), UserState"), "Anna Berger jr.|00|0");
    EXPECT_EQ(Focus(), "tdbU");
}

TEST_F(UserGrid, CellsAreCopiedAndPastedUpToTheFirstLineBreak)
{
    Open();
    ClickCell(1, "FullName");
    Press("Ctrl+C, Up, Ctrl+V, Return");
    EXPECT_EQ(Anna("FullName"), "Jonas Müller");

    for (const char* nothing : {"", "\r\n"}) {
        Paste(nothing);
        EXPECT_FALSE(Grid().EditActive());
        Press("F2, Ctrl+V, Return");
        EXPECT_EQ(Anna("FullName"), "Jonas Müller");
    }

    ClickCell(0, "Password");
    Paste("secret\r\n");
    Press("Ctrl+A, Ctrl+C, Return, Ctrl+C, F2, Ctrl+A, Ctrl+C, Esc");
    EXPECT_EQ(Anna("Password"), annaSecret42);
    EXPECT_EQ(Clipboard(), "secret\r\n");

    ClickCell(1, "Name");
    Paste("anna\n");
    Press("Return");
    EXPECT_THAT(TakeMessages(), testing::Contains("Double Name"));
}

TEST_F(UserGrid, APasswordIsStoredOnlyAsItsDigest)
{
    Open();
    ClickCell(0, "Password");
    Type("secret");
    EXPECT_EQ(TextOf("cellEditor"), "******");
    Press("Return");
    EXPECT_EQ(Anna("Password"), annaSecret42);

    Press("Ins, Return, Alt+Down, Return, Ins, Ctrl+Del, Return");
    Type("abc");
    Press("Tab");
    EXPECT_EQ(CurrentField(), "Password") << "a second attempt would be typed into the code, in the clear";
    EXPECT_THAT(TakeMessages(), ElementsAre("The Password must be at least 4 Characters long"));
    EXPECT_EQ(Anna("Password"), annaSecret42);
    Type("abcd");
    Press("Return");
    EXPECT_THAT(TakeMessages(), IsEmpty()) << "the minimum length itself is enough";
    EXPECT_NE(Anna("Password"), annaSecret42);

    for (const char* clearing : {"Del, Return", "Space, Space, Return", "Alt+Down, Down, Return"}) {
        Type("secret");
        Press("Return");
        Press(clearing);
        EXPECT_EQ(Anna("Password"), "0") << clearing;
    }
    Quit();
    EXPECT_FALSE((ReadFile(path) + ReadFile(settingsPath)).contains("secret"));
}

TEST_F(UserGrid, APasswordIsNotStoredForALoginNameThatHasChangedMeanwhile)
{
    Open();
    ClickCell(0, "Password");
    sql("UPDATE TusrUsers SET Name = 'berta' WHERE ID = 1");
    Type("secret");
    Press("Return");
    EXPECT_THAT(TakeMessages(), ElementsAre(Has("changes are aborted")));
    EXPECT_EQ(Anna("Password"), "77");
}

TEST_F(UserGrid, ChangingTheLoginNameOrTheCodeRemovesThePassword)
{
    sql("UPDATE TusrUsers SET Code = char(0) WHERE ID = 3");
    Open();
    TypeIntoCell(0, "Name", "Anna");
    TypeIntoCell(1, "Code", "1");
    ClickCell(2, "Code");
    Press("F2, X, Backspace, Return");
    TypeIntoCell(3, "Name", "pnowak");
    EXPECT_EQ(sql("SELECT Password <> 0 FROM TusrUsers WHERE ID <= 4"), "0; 0; 1; 1");
    EXPECT_EQ(Column("Password")[0], "(not initiated)");
}

TEST_F(UserGrid, ADuplicateNameIsReportedOnceAndTheRowRestored)
{
    const QString before = sql("SELECT * FROM TusrUsers");
    const auto reported =
        ElementsAre("Error: 6160  changes are aborted (original value restored)", "Double Name");
    Open();
    TypeIntoCell(2, "Name", "MKELLER");
    EXPECT_THAT(TakeMessages(), reported);
    EXPECT_EQ(Grid().Row(), 0);
    EXPECT_EQ(Focus(), "tdbU");

    ClickCell(2, "Name");
    Type("anna");
    Through("F9", "FUser", [this] {
        EXPECT_EQ(TextOf("txtLogInName"), "eyilmaz");
        Press("Esc");
    });
    EXPECT_THAT(TakeMessages(), reported);

    Type("anna");
    ClickNode("USRC2");
    EXPECT_THAT(TakeMessages(), reported);
    EXPECT_THAT(Column("Name"), ElementsAre("mkeller", "dokafor"));
    EXPECT_EQ(Focus(), "projectTree");

    Press("Alt+F6");
    Type("anna");
    Click(Find("closeBox"));
    EXPECT_THAT(TakeMessages(), reported);
    EXPECT_EQ(Focus(), "projectTree");
    EXPECT_EQ(sql("SELECT * FROM TusrUsers"), before);
}

TEST_F(UserGrid, RowsAreSelectedWithShiftAndTheRecordSelectors)
{
    Open();
    Press("Alt+F6, Shift+Up, Shift+Down, Shift+Down, Shift+Down");
    EXPECT_THAT(Grid().SelBookmarks(), ElementsAre(1, 2, 3));
    EXPECT_EQ(Grid().Row(), 3);
    Press("Del, Backspace");
    EXPECT_FALSE(Grid().EditActive());

    ClickCell(1, "Password");
    EXPECT_THAT(Grid().SelBookmarks(), IsEmpty());
    for (const int row : {4, 0, 2, 0})
        ClickCell(row);
    Press("Shift+Right, Shift+Right");
    EXPECT_EQ(CurrentField(), "UserState");
    Press("Shift+Right, Shift+Right, Shift+Left, Ctrl+Shift+Del, Ctrl+PgDown, Shift+Down");
    EXPECT_EQ(CurrentField(), "UserState");
    EXPECT_THAT(Grid().SelBookmarks(), ElementsAre(5, 3, 6));
    EXPECT_EQ(Grid().Row(), 5);
}

TEST_F(UserGrid, TheMouseReachesTheUserDialog)
{
    const auto expectDialogOf = [this](const char* user) {
        WhenOpens("FUser", [=, this] {
            EXPECT_EQ(TextOf("txtLogInName"), user);
            Press("Esc");
        });
    };
    Open();
    DoubleClick(Grid(), CellPoint(1, "FullName"));
    EXPECT_EQ(Focus(), "cellEditor");

    expectDialogOf("eyilmaz");
    DoubleClick(Grid(), CellPoint(2));

    WhenOpens("mnuUser", [this] { Press("E"); });
    expectDialogOf("pnowak");
    ClickCell(3, "Comment", Qt::RightButton);
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_THAT(Grid().SelBookmarks(), IsEmpty()) << "Delete would have taken a user who was not pointed at";
}
