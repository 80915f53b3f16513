/*
 * Exercises creating, editing and deleting users, mostly from the grid of the class USRC1 that
 * Open shows. Each test prepares rows through `sql`, works the grid or the dialog FUser with keys,
 * and then compares the stored record with what the grid displays. Several tests share one rule:
 * the stored password number depends on the login name and the code as well, so these have to be
 * entered before the password.
 */
#include "tests/support/studio_test.h"

#include <QAction>
#include <QComboBox>
#include <QMimeData>

namespace {

class UserCommands : public StudioTest {
protected:
    // Alt+F6 moves the focus from the tree to the grid; on the tree, F8, F9 and Ctrl+Del would act
    // on user classes instead.
    void OpenGrid()
    {
        Open();
        Press("Alt+F6");
    }
    // `work` runs while the dialog is open and has to close it, by Return, Esc or a button.
    void EditUser(std::function<void()> work) { Through("F9", "FUser", std::move(work)); }
    QString First(const QString& fields) { return sql("SELECT " + fields + " FROM TusrUsers WHERE ID = 1"); }
};

} // namespace

TEST_F(UserCommands, NewTakesTheFirstNameThatNoUserOfAnyClassHas)
{
    // User1 is taken as a full name in USRC2 and User2, in another case, as a login name in USRC3.
    // User03 and User3b are different names, so User3 is the first free one.
    sql("UPDATE TusrUsers SET FullName = 'User1' WHERE ID = 7; UPDATE TusrUsers SET Name = 'user2' WHERE ID "
        "= 9");
    sql("UPDATE TusrUsers SET Name = 'User03', FullName = 'User3b' WHERE ID = 10");
    OpenGrid();
    Press("Shift+Down, F8");
    // Shift+Down had marked rows; New has to drop the marks and go to the new row.
    EXPECT_THAT(Grid().SelBookmarks(), IsEmpty());
    EXPECT_EQ(sql("SELECT Name, FullName, Password, ParentID, UserState FROM TusrUsers WHERE ID = 12"),
              "User3|User3|0|1|1");
    EXPECT_EQ(Column("Name").at(Grid().Row()), "User3");
}

TEST_F(UserCommands, NewDoesWithoutAStateFieldButReportsAFailure)
{
    sql("ALTER TABLE TusrUsers DROP COLUMN UserState");
    OpenGrid();
    Press("F8");
    // Set up only now, because the first F8 has to succeed without the dropped column. The refused
    // second user must not appear in the grid, so User1 stays last.
    sql.Refuse("INSERT ON TusrUsers");
    Press("F8");
    EXPECT_THAT(TakeMessages(), ElementsAre(Has("refused")));
    EXPECT_EQ(Column("Name").last(), "User1");
}

TEST_F(UserCommands, TheDialogIsFilledInTabOrderAndLeavesTheRuntimesFieldsAlone)
{
    OpenGrid();
    EditUser([this] {
        // Written while the dialog is open. The values survive Return only if the dialog writes
        // back nothing but its own fields.
        sql("UPDATE TusrUsers SET FailedLogOns = 2, LastLogOn = '2020-01-01' WHERE ID = 1");
        Press("Ctrl+A");
        Type("anna");
        Press("Tab, Del, Tab, Tab");
        Type("42");
        Press("Tab, Down, Tab");
        Type("note");
        // The password comes last because the new name and code have just reset it, which is why
        // the box reads "(not initiated)".
        Press("Alt+P");
        EXPECT_EQ(TextOf("txtPassword"), "(not initiated)");
        Type("secret");
        EXPECT_EQ(TextOf("txtPassword"), "******");
        Press("Return");
    });
    // An emptied box is stored as one zero character, which hex() makes visible as 00.
    EXPECT_EQ(First("Name, hex(FullName), Password, Code, UserState, Comment, FailedLogOns, LastLogOn"),
              "anna|00|346028557|42|3|note|2|2020-01-01");
    EXPECT_EQ(Column("Name")[0], "anna");
    EXPECT_EQ(Focus(), "tdbU");
}

TEST_F(UserCommands, GridAndDialogAgreeOnTheDigestForAnEmptyCode)
{
    // For the name anna, secret42 without a code has to give the same number as secret with the
    // code 42 in the test above. The stored char(0) therefore counts as no code, not as one more
    // character.
    sql("UPDATE TusrUsers SET Name = 'anna', Code = char(0) WHERE ID = 1");
    Open();
    TypeIntoCell(0, "Password", "secret42");
    EXPECT_EQ(First("Password"), "346028557");

    // No part of "(not initiated)" may get into the password, and a look at the help loses no part of it.
    for (const char* keys : {"End", "Ctrl+Backspace"}) {
        // The expected number is already stored when a round begins. Clearing it first keeps a
        // dialog that writes nothing from passing.
        Press("Del, Return");
        EditUser([&] {
            Click(Find("txtPassword"));
            Press(keys);
            Type("secr");
            Press("F1, Esc");
            Type("et42");
            Press("Return");
        });
        EXPECT_EQ(First("Password"), "346028557") << keys;
    }
}

TEST_F(UserCommands, ThePasswordChangesOnlyWhenItOrWhatItDependsOnIsTouched)
{
    // The list has no entry for state 2, so the box shows none (index -1), and the 2 still has to
    // survive Return.
    sql("UPDATE TusrUsers SET UserState = 2 WHERE ID = 1");
    // Passing through the password box or leaving by Esc keeps 77. An emptied password gives 0,
    // and so does a name or code changed after the password, since the number no longer fits them.
    const struct {
        const char *keys, *stored;
    } cases[] = {{"Tab, Tab, Tab, Return", "77|2"},
                 {"Alt+P, A, B, C, D, Esc", "77|2"},
                 {"Alt+P, Del, Return", "0|2"},
                 {"Alt+P, A, B, C, D, Tab, 1, Return", "0|2"},
                 {"X, Return", "0|2"}};
    Open();
    for (const auto& [keys, stored] : cases) {
        sql("UPDATE TusrUsers SET Password = 77 WHERE ID = 1");
        ClickNode("USRC1");
        Press("Alt+F6");
        EditUser([this, keys = keys] {
            // Four stars appear for the two digits of 77, so the box does not reveal the length of
            // what is stored.
            EXPECT_EQ(TextOf("txtPassword"), "****");
            EXPECT_EQ(Find<QComboBox>("cmbUserState").currentIndex(), -1);
            Press(keys);
        });
        EXPECT_EQ(First("Password, UserState"), stored) << keys;
    }
}

TEST_F(UserCommands, BoxesTakePastedOrDroppedTextUpToItsFirstLineBreak)
{
    // The events go straight to the focused box. `dragged` has to outlive both, which it does
    // because sendEvent returns only after the box has handled the event.
    const auto drop = [this](const QString& text) {
        QMimeData dragged;
        dragged.setText(text);
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QDropEvent release({5, 5}, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(&Find(Focus()), &enter);
        QApplication::sendEvent(&Find(Focus()), &release);
    };
    const auto pasteByMenu = [this](const QString& text) {
        QApplication::clipboard()->setText(text);
        Click(Find(Focus()), {}, Qt::RightButton);
        Press("P");
    };
    const std::function<void(const QString&)> ways[] = {[this](const QString& text) { Paste(text); },
                                                        pasteByMenu, drop};
    for (const auto& insert : ways) {
        // The comment already holds a line break. Nobody touches its box, so "a\nb" has to come
        // back whole.
        sql("UPDATE TusrUsers SET Name = 'x', Password = 77, Comment = 'a' || char(10) || 'b' WHERE ID = 1");
        OpenGrid();
        EditUser([&] {
            // U+2028 and a lone \r count as line breaks too: the full name keeps its outer spaces
            // but loses Berta, and "42\r43" becomes 42.
            for (const auto& [box, text] : {std::pair{"txtLogInName", "anna\r\n"},
                                            {"txtName", " Anna B. \u2028Berta"},
                                            {"txtCode", "42\r43"}}) {
                Enter(box, "");
                insert(text);
            }
            Press("Alt+P");
            insert("secret\nmore");
            Press("Return");
        });
        EXPECT_EQ(First("Name, FullName, Code, Password, Comment"), "anna| Anna B. |42|346028557|a\nb");
    }
}

TEST_F(UserCommands, NeitherThePasswordNorItsStandInCanBeCopied)
{
    OpenGrid();
    QApplication::clipboard()->setText("copied");
    EditUser([this] {
        // Three contents of the box: what it shows on opening, what it shows after the login name
        // changed, and a password just typed.
        for (const char* keys : {"Alt+P", "Alt+L, X, Alt+P", "A, B, C, D"}) {
            Press(keys);
            Press("Ctrl+A, Ctrl+C");
            Click(Find("txtPassword"), {}, Qt::RightButton);
            for (const QAction* action : QApplication::activePopupWidget()->actions())
                EXPECT_FALSE(action->text().startsWith("&Copy") && action->isEnabled());
            // The first Esc closes only the context menu, which would otherwise receive the keys
            // that follow.
            Press("Esc, Ctrl+A, Ctrl+X");
            EXPECT_EQ(Clipboard(), "copied") << keys;
        }
        Press("Esc");
    });
}

TEST_F(UserCommands, AShortPasswordOrATakenNameKeepsTheDialogOpen)
{
    const QString before = First("*");
    OpenGrid();
    // Each refused Return has to leave the dialog open, or the next box would not be found.
    // MKeller differs only in case from a user of USRC2 and still counts as taken.
    EditUser([this] {
        Enter("txtPassword", "abc");
        Press("Return");
        Enter("txtLogInName", "MKeller");
        Press("Return");
        Click(Find("cmdCancel"));
    });
    EXPECT_THAT(TakeMessages(),
                ElementsAre("The Password must be at least 4 Characters long", "This Login Name is in use"));
    EXPECT_EQ(First("*"), before);
}

TEST_F(UserCommands, AFailedFillOrWriteBackIsReportedAndTheStoredValuesShown)
{
    sql("UPDATE TusrUsers SET Password = NULL WHERE ID = 2");
    OpenGrid();
    EditUser([this] {
        Enter("txtComment", "mine");
        // The same field now differs in the database from what the dialog read, so writing back
        // has to fail rather than overwrite it.
        sql("UPDATE TusrUsers SET Comment = 'theirs' WHERE ID = 1");
        Press("Return");
    });
    EXPECT_EQ(Column("Comment")[0], "theirs");
    Press("Down, F9");
    EXPECT_THAT(TakeMessages(),
                ElementsAre("Error: Write Back User Dialog", "Error: Initialize User Dialog"));
}

TEST_F(UserCommands, DeleteAsksAndRemovesExactlyTheSelectedUsers)
{
    Open();
    // Clicks on the record selectors add up without Ctrl. Rows count from 0 and IDs from 1, so
    // rows 4, 0, 2 give the bookmarks 5, 1, 3 in the order clicked.
    for (const int row : {4, 0, 2})
        ClickCell(row);
    Press("Ctrl+Del");
    EXPECT_THAT(TakeMessages(), ElementsAre("You really want to delete the selected Users?"));
    EXPECT_THAT(Grid().SelBookmarks(), ElementsAre(5, 1, 3));

    // One of the marked users is already gone when the deletion runs; the others still have to be
    // removed without an error.
    sql("DELETE FROM TusrUsers WHERE ID = 1");
    answerKeys = confirm;
    Press("Ctrl+Del");
    EXPECT_EQ(TakeMessages().size(), 1);
    EXPECT_EQ(sql("SELECT ID FROM TusrUsers WHERE ParentID = 1"), "2; 4; 6");
    EXPECT_THAT(Column("Name"), ElementsAre("jmueller", "pnowak", "tschulz"));
    EXPECT_THAT(Grid().SelBookmarks(), IsEmpty());
    EXPECT_EQ(Focus(), "tdbU");
}

TEST_F(UserCommands, WhenOneDeletionFailsThoseBeforeItStay)
{
    GiveSettings("RequestOnDelete=False");
    // Users 1 and 2 are deleted, 3 is refused, and the deletion stops there: nothing is rolled
    // back, and four rows remain.
    sql.Refuse("DELETE ON TusrUsers WHEN old.ID = 3");
    OpenGrid();
    Press("Shift+Down, Shift+Down, Shift+Down, Shift+Down, Ctrl+Del");
    EXPECT_THAT(TakeMessages(), ElementsAre(Has("refused")));
    EXPECT_EQ(sql("SELECT ID FROM TusrUsers WHERE ParentID = 1"), "3; 4; 5; 6");
    EXPECT_EQ(Column("Name").size(), 4);
}
