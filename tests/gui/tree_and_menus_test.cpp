/*
 * Drives the user administration editor by tree, menu bar and keys, and checks which tools each
 * selection leaves enabled, what the grid and caption show and where the focus stays. The fixture
 * reads menus straight from the tools of the live editor window, so Open has to run before it.
 * Several tests also change the database through `sql` behind the editor's back, to see what it
 * reads anew and what it falls back to.
 */
#include "platform/forms/message_box.h"
#include "tests/support/studio_test.h"

#include <QMenu>

namespace {

class TreeAndMenus : public StudioTest {
protected:
    /// For the three record menus: the title, then New, Edit and Delete; a dash for what is disabled.
    QString Offered() const
    {
        QStringList menus;
        for (const QString name : {"mnuUserClass", "mnuUser", "mnuRightsClass"}) {
            const auto mark = [&](const QString& tool, QChar letter) {
                return Tool(name + tool).isEnabled() ? letter : '-';
            };
            // The title carries the plural of the menu's name: mnuUserClass gives mnuUserClasses,
            // mnuUser gives mnuUsers.
            menus << QString() + mark(name.endsWith('s') ? "es" : "s", 'T') + mark("New", 'N') +
                         mark("Edit", 'E') + mark("Delete", 'D');
        }
        return menus.join(' ');
    }

    // Texts keep their access key and, after a tab, their shortcut; a visible separator gives an
    // empty entry.
    QStringList Entries(const QString& band) const
    {
        QStringList entries;
        for (const QAction* tool : Editor().findChild<QMenu*>(band)->actions()) {
            if (tool->isVisible())
                entries << tool->text();
        }
        return entries;
    }
};

} // namespace

TEST_F(TreeAndMenus, SelectingANodeChangesMenusGridAndCaption)
{
    // The editor stays open from case to case: USR0 has to hide the grid that USRC2 showed, and
    // USRC0 has to bring it back without rows.
    const struct {
        const char *key, *caption, *offered;
        int users; // -1: the grid is hidden
    } cases[] = {{"USRC2", "User Administration - User Class: Shift Leaders", "T-ED TNE- ----", 2},
                 {"USR0", "User Administration", "---- ---- ----", -1},
                 {"USRR0", "User Administration - Rights Classes", "---- ---- TN--", -1},
                 {"USRR3", "User Administration - Rights Class: Service", "---- ---- T-ED", -1},
                 {"USRC0", "User Administration - User Classes", "TN-- T--- ----", 0}};
    Open();
    for (const auto& [key, caption, offered, users] : cases) {
        SCOPED_TRACE(key);
        ClickNode(key);
        EXPECT_EQ(Caption(), caption);
        EXPECT_EQ(Offered(), offered);
        EXPECT_EQ(IsShown("tdbU") ? Column("Name").size() : -1, users);
        EXPECT_EQ(Focus(), "projectTree");
    }

    // Three steps from USRC0 reach USRC3 only if Ctrl and Shift move the selection just as a plain
    // Down does.
    Press("Down, Ctrl+Down, Shift+Down");
    EXPECT_EQ(SelectedKey(), "USRC3");
    EXPECT_THAT(Column("Name"), ElementsAre("rweiss", "service"));
}

TEST_F(TreeAndMenus, AMenuOpensOnlyWithSomethingToDoAndShowsItsKeys)
{
    Open(com::German);
    ClickCell(1);
    Press("Alt+B");
    EXPECT_THAT(Entries("mnuUser"), ElementsAre("&Neu\tF8", "&Bearbeiten\tF9", "&Löschen\tStrg+Entf"));
    EXPECT_TRUE(Tool("mnuUserDelete").isEnabled());
    // Press sends to an open pop-up first, so F8 has to work from inside the menu.
    Press("F8");
    EXPECT_EQ(Column("Name").last(), "Benutzer1");
    EXPECT_THAT(Entries("mnuUser"), ElementsAre("&Neu", "&Bearbeiten", "&Löschen"));

    // Here the title of the user menu is enabled but none of its tools is ("T---"), so neither the
    // title nor a right click may open it.
    ClickNode("USRC0");
    ClickTitle("mnuUsers");
    EXPECT_FALSE(IsShown("mnuUser"));
    Click(Grid(), QPoint(300, 200), Qt::RightButton);
    EXPECT_FALSE(IsShown("mnuUser"));
    Choose("mnuUserClasses", "mnuUserClassNew");
    EXPECT_EQ(NodesUnder("USRC0").last(), "Benutzerklasse1");
}

TEST_F(TreeAndMenus, KeysOfDisabledToolsBeepAndOtherKeysDoNothing)
{
    Open();
    const QByteArray before = ReadFile(path);
    const int beeps = forms::BeepCount();
    Press("Del, Ctrl+Shift+Del, Ctrl+Alt+F6, Home, F8");
    EXPECT_EQ(forms::BeepCount(), beeps);
    Press("Down, F9, Ctrl+Del");
    EXPECT_EQ(forms::BeepCount(), beeps + 2);
    EXPECT_EQ(Focus(), "projectTree");
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(TreeAndMenus, AContextMenuActsOnItsOwnNodeAndLeavesTheMenusRight)
{
    // Without the question, D deletes at once.
    GiveSettings("RequestOnDelete=False");
    // Leaves USRR1 as the only rights class, so deleting it below empties the branch and the
    // selection has to move up to USRR0.
    sql("DELETE FROM TusrRightsClasses WHERE ID > 1");
    Open();

    // Another host may report a right click without a NodeClick before it.
    WhenOpens("mnuUserClass", [this] {
        EXPECT_THAT(Entries("mnuUserClass"), ElementsAre("User Class", "&New\tF8", "&Edit\tF9",
                                                         "&Delete\tCtrl+Del", "", "Show Editor"));
        Press("D");
    });
    EXPECT_FALSE(Studio().AddIn()->NodeMouseUp("Maintenance", "USRC3", "", 2, 0, 0, 0).Failed());
    EXPECT_THAT(NodesUnder("USRC0"), ElementsAre("Operators", "Shift Leaders", "Administrators"));
    // The heading, the separator and Show Editor belong to the context menu alone and are gone
    // once it closes.
    EXPECT_THAT(Entries("mnuUserClass"), ElementsAre("&New", "&Edit", "&Delete"));

    WhenOpens("mnuRightsClass", [this] { Press("D"); });
    ClickNode("USRR1", Qt::RightButton);
    EXPECT_EQ(SelectedKey(), "USRR0");
    EXPECT_EQ(Offered(), "---- ---- TN--");
}

TEST_F(TreeAndMenus, RefreshViewRebuildsTheBranchAndBringsTheEditorBack)
{
    Open();
    ClickNode("USRC2");
    sql("UPDATE TusrUserClasses SET Name = 'Leaders' WHERE ID = 2");
    // Becomes null when the window is destroyed. Settle delivers deferred deletes, so a null
    // pointer shows that the window was replaced and not just hidden.
    const QPointer<QWidget> oldWindow = &Editor();
    Choose("mnuExtras", "mnuExtraActualize");
    EXPECT_TRUE(oldWindow.isNull());
    EXPECT_EQ(Caption(), "User Administration - User Class: Leaders");
    EXPECT_TRUE(IsShown("tdbU"));

    sql("DELETE FROM TusrUserClasses WHERE ID = 2");
    // The selected class no longer exists, so the selection falls back to USR0 while the editor
    // stays.
    Press("Alt+X, V");
    EXPECT_EQ(SelectedKey(), "USR0");
    EXPECT_TRUE(IsShown("frmTabGrid"));
    EXPECT_EQ(Focus(), "projectTree");
}
