/*
 * Tests the editor window inside the studio: moving the focus, reading again on entry, clicks that
 * activate it, and keeping its layout. Entering the editor reads the users again and drops dragged
 * column widths, so several tests depend on what the grid shows before and after that moment. A
 * layout goes from a drag through the settings file, written on quitting, to the next start. SQL
 * run in between plays the other program that changes the project.
 */
#include "tests/support/studio_test.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>

namespace {

class EditorWindow : public StudioTest {
protected:
    int WidthOf(const QString& field) const
    {
        return Grid().RightSplit().columnWidth(Grid().ColumnIndex(field));
    }

    /// From 200 to 400 pixels, until the editor is activated again.
    void WidenFullName() { Drag(*Grid().RightSplit().horizontalHeader(), {199, 8}, {200, 0}); }
};

} // namespace

TEST_F(EditorWindow, AltF6AndTheTitleBarMoveBetweenTreeAndEditor)
{
    Open();
    Press("Alt+F6");
    EXPECT_EQ(Focus(), "tdbU");
    Press("Shift+Tab");
    EXPECT_EQ(Focus(), "cmbLanguage");
    Press("Shift+Alt+F6");
    EXPECT_EQ(Focus(), "cmbLanguage");
    Press("Alt+F6");
    EXPECT_EQ(Focus(), "projectTree");

    Click(Find("minimizeBox"));
    EXPECT_TRUE(IsShown("titleBar") && !IsShown("tdbU"));
    Press("Alt+F6, Alt+F6");
    EXPECT_EQ(Editor().WindowState(), forms::ChildWindow::Normal);

    Click(Find("closeBox"));
    EXPECT_FALSE(IsShown("frmTabGrid"));
    EXPECT_FALSE(QFile::exists(settingsPath));
    EXPECT_EQ(Focus(), "projectTree");
    Press("Alt+F6");
    EXPECT_EQ(Editor().size(), Find("editorArea").size());

    Click(Find("closeBox"));
    // Set up before the click, since the open context menu holds up the code after it.
    WhenOpens("mnuShowEditorHelper", [this] { Press("Down, Return"); });
    ClickNode("USR0", Qt::RightButton);
    EXPECT_TRUE(IsShown("frmTabGrid"));
}

TEST_F(EditorWindow, EnteringReadsTheUsersAgainAndKeepsTheEngineersPlace)
{
    sql("WITH RECURSIVE n(i) AS (VALUES (100) UNION ALL SELECT i + 1 FROM n WHERE i < 299)"
        "INSERT INTO TusrUsers (ID, ParentID, Name) SELECT i, 1, 'user' || i FROM n");
    Open();
    Press("Alt+F6, PgDown, PgDown, PgDown, Up, Shift+Up, Shift+Up");
    // The top row is remembered by its name, as the newcomer moves the row numbers below it by
    // one.
    const auto place = [this] {
        EXPECT_EQ(Grid().LeftSplit().rowAt(0), Grid().RightSplit().rowAt(0));
        return std::tuple(Grid().Bookmark(), Grid().SelBookmarks(),
                          Column("Name").at(Grid().RightSplit().rowAt(0)));
    };
    const auto before = place();
    // The newcomer, ID 50, comes after the six sample users and gets row 6. The top row must lie
    // below that for the insert to shift it.
    ASSERT_GT(Grid().RightSplit().rowAt(0), 6);

    Press("Alt+F6");
    sql("INSERT INTO TusrUsers (ID, ParentID, Name) VALUES (50, 1, 'newcomer')");
    EXPECT_FALSE(Column("Name").contains("newcomer"));
    Click(Find("sb"));
    EXPECT_TRUE(Column("Name").contains("newcomer"));
    EXPECT_EQ(place(), before);

    ClickNode("USRC2");
    EXPECT_EQ(Grid().Row(), 0);
    EXPECT_THAT(Grid().SelBookmarks(), IsEmpty());
}

TEST_F(EditorWindow, AClickThatActivatesMeansTheCellThatWasDrawnUnderIt)
{
    const std::pair<const char*, std::function<void(QPoint)>> clicks[] = {
        {"click", [this](QPoint at) { Click(Grid(), at); }},
        {"double click", [this](QPoint at) { DoubleClick(Grid(), at); }},
        {"right click",
         [this](QPoint at) {
             WhenOpens("mnuUser", [this] { Press("Esc"); });
             Click(Grid(), at, Qt::RightButton);
         }},
        {"click from another window", [this](QPoint at) {
             // The window manager activates the studio first, and passes the click on afterwards.
             QApplication::setActiveWindow(&Studio());
             Click(Grid(), at);
         }}};
    Open();
    for (const auto& [way, click] : clicks) {
        SCOPED_TRACE(way);
        // User 0 sorts first, so the grid as drawn has jmueller, ID 2, in row 2. After the
        // deletion that row number belongs to the next user, and jmueller is in row 1.
        sql("UPDATE TusrUsers SET Password = 0; INSERT INTO TusrUsers (ID, ParentID, Name) VALUES (0, 1, "
            "'x')");
        ClickNode("USRC1");
        ClickCell(0, "Name");
        // The wide column pushes Password 200 pixels to the right, and activation undoes that. The
        // click must be matched with the columns as drawn, not as they are after reading.
        WidenFullName();
        const QPoint at = CellPoint(2, "Password");
        if (QString(way).endsWith("window"))
            QApplication::setActiveWindow(nullptr);
        else
            Press("Alt+F6");
        sql("DELETE FROM TusrUsers WHERE ID = 0");

        click(at);
        EXPECT_EQ(WidthOf("FullName"), 200);
        Type("geheim99");
        Press("Return");
        EXPECT_EQ(sql("SELECT Name, Code FROM TusrUsers WHERE Password <> 0"), "jmueller|4712");
    }
}

TEST_F(EditorWindow, AClickThatActivatesFollowsItsRecordOrDoesNothing)
{
    Open();
    sql("DELETE FROM TusrUsers WHERE ID = 1");
    WhenOpens("FUser", [this] {
        EXPECT_EQ(TextOf("txtLogInName"), "tschulz");
        Press("Esc");
    });
    // Row 5 was tschulz when drawn; with user 1 gone the same record is in row 4.
    DoubleClick(Grid(), CellPoint(5));

    for (const QString field : {"", "Password"}) {
        ClickNode("USRC1");
        // Selecting the class has just filled the grid, so row 0 is the user deleted here, and the
        // double click has no record to follow.
        sql("DELETE FROM TusrUsers WHERE ID = (SELECT min(ID) FROM TusrUsers)");
        const QString before = sql("SELECT * FROM TusrUsers");
        DoubleClick(Grid(), CellPoint(0, field));
        EXPECT_THAT(Grid().SelBookmarks(), IsEmpty());
        Type("geheim99");
        Press("Return");
        EXPECT_EQ(sql("SELECT * FROM TusrUsers"), before);
    }
    // Had the click made row 0 current, Down would go on to row 1.
    Press("Down");
    EXPECT_EQ(Grid().Row(), 0);
}

TEST_F(EditorWindow, EveryWayOfQuittingSavesTheDraggedWidths)
{
    for (const char* keys : {"Ctrl+Q", "Alt+F, Q", "Alt+F, Esc, Esc, Ctrl+Q"}) {
        QFile::remove(settingsPath);
        Open();
        Press("Alt+F6");
        WidenFullName();
        Press(keys);
        // 400 pixels are stored as 400 * 15 = 6000.
        EXPECT_THAT(ReadFile(settingsPath), Has("(\"FullName\").Width=6000\n")) << keys;
    }
}

TEST_F(EditorWindow, LayoutAndLanguageComeBackAfterRestartsWithoutDrifting)
{
    Open();
    EXPECT_EQ(Find<QComboBox>("cmbLanguage").currentText(), "German (Germany)");
    DoubleClick(Find("titleBar"));
    Drag(Find("titleBar"), {100, 10}, {37, 53});
    Drag(Editor(), Editor().rect().bottomRight(), {301, 202});
    // The window starts in the corner with 400 x 200 pixels; the drags add (37, 53) to its place
    // and (301, 202) to its size.
    const QRect placed(37, 53, 701, 402);
    EXPECT_EQ(Editor().geometry(), placed);
    Drag(*Grid().RightSplit().horizontalHeader(), {199, 8}, {-77, 0});
    Press("Shift+Tab, Down");

    // Two restarts, so that a small error in saving or loading would add up.
    for (int restart = 0; restart < 2; ++restart) {
        Restart();
        EXPECT_EQ(Editor().geometry(), placed);
        EXPECT_EQ(WidthOf("FullName"), 123);
        EXPECT_EQ(Find<QComboBox>("cmbLanguage").currentText(), "English (United States)");
    }

    Click(Find("maximizeBox"));
    Restart();
    EXPECT_EQ(Editor().size(), Find("editorArea").size());
    Click(Find("maximizeBox"));
    EXPECT_EQ(Editor().geometry(), placed);
}

TEST_F(EditorWindow, AnUnusableSettingKeepsItsDefaultAndTheOthersApply)
{
    sql("INSERT INTO TcfgSettings VALUES ('GLOBAL', 'LCID', '1033')");
    GiveSettings(
        "Me.WindowState=0\nMe.Width=abc\nMe.Height=36000\nMe.PosLeft=-20\nMe.PosTop=7\nCurrentLCID=x\n"
        "Me.Font.Size=0\nRequestOnDelete=maybe\nsb.Visible=False\n"
        "tdbU.Splits(1).Columns(\"Code\").Width=-5");
    Open();
    // The width abc and the left edge -20 are refused, which leaves 400 and 0, while the height
    // 36000 / 15 gives 2400. The top edge, 7, is taken as pixels.
    EXPECT_EQ(Editor().geometry(), QRect(0, 7, 400, 2400));
    EXPECT_EQ(Editor().Font().Size(), 8);
    EXPECT_EQ(WidthOf("Code"), 200);
    EXPECT_EQ(Find<QComboBox>("cmbLanguage").currentData(), 1033);
    EXPECT_FALSE(IsShown("sb"));
    Press("Ctrl+Del");
    EXPECT_EQ(TakeMessages().size(), 1);
}

TEST_F(EditorWindow, ControlsFollowTheWindowAndTheSplitterStaysInsideTheGrid)
{
    Open();
    Studio().resize(900, 500);
    Settle();
    const QWidget& abr = Find("abr");
    const int menuHeight = Find("mnuMain").height();
    EXPECT_EQ(abr.width(), Find("editorArea").width());
    EXPECT_EQ(Grid().geometry(), QRect(0, menuHeight + 28, abr.width(), abr.height() - menuHeight - 49));
    EXPECT_EQ(Find("sb").geometry(), QRect(0, abr.height() - 17, abr.width(), 17));

    QWidget& bar = Find("pctUserTabSplit");
    const auto dragTo = [&](int by, Qt::MouseButton button = Qt::LeftButton) {
        Drag(bar, {0, 50}, {by, 0}, button);
        EXPECT_EQ(bar.x(), Grid().LeftSplit().width() + 2);
        return Grid().LeftSplit().width();
    };
    // The right button must not move the bar from its 133. Then 133 + 50 = 183, and the far drags
    // stop at 0 and at 4 pixels short of the grid's width.
    EXPECT_EQ(dragTo(50, Qt::RightButton), 133);
    EXPECT_EQ(dragTo(50), 183);
    EXPECT_EQ(dragTo(-250), 0);
    EXPECT_EQ(dragTo(900), Grid().width() - 4);
}
