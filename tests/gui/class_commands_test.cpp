/*
 * Tests how user classes and rights classes are created, edited and deleted in the studio. A test
 * prepares the project through SQL where it needs to, opens the studio and works by keys and
 * clicks; the outcome is compared with the stored rows, the tree and the messages. Work inside a
 * dialog is passed as a function, which runs while that dialog is open. Rights are stored as bits
 * in four signed 32-bit columns, 32 rights to a column, which explains the negative numbers
 * expected below.
 */
#include "platform/forms/message_box.h"
#include "tests/support/studio_test.h"

#include <QLabel>
#include <QListWidget>

namespace {

class Classes : public StudioTest {
protected:
    // F9 acts on the selected tree node, so a node of the matching kind of class must be selected
    // first.
    void EditUserClass(std::function<void()> work) { Through("F9", "FUserClass", std::move(work)); }
    void EditRightsClass(std::function<void()> work) { Through("F9", "FRightsClass", std::move(work)); }
    QString Operators(const QString& fields)
    {
        return sql("SELECT " + fields + " FROM TusrUserClasses WHERE ID = 1");
    }
    void UseLevels() { sql("UPDATE TcfgSettings SET Value = '0'"); }

    /// Opens the shown class's dialog again; it beeps when the stored checksum is wrong.
    bool ChecksumVerifies(const QString& dialog)
    {
        const int beeps = forms::BeepCount();
        Through("F9", dialog, [this] { Press("Esc"); });
        return forms::BeepCount() == beeps;
    }

    /// With the focus in the rights list.
    void Toggle(int right)
    {
        // Right n stands in row n - 1 as long as no right before it lacks its text row.
        Find<QListWidget>("lstRights").setCurrentRow(right - 1);
        Press("Space");
    }
};

} // namespace

TEST_F(Classes, NewFillsTheFirstGapInTheNumbering)
{
    // UserClass3 is taken here, so the three new classes get the numbers 1, 2 and 4. The
    // lower-case rightsclass1 counts as taken too, and the new rights class becomes RightsClass2.
    sql("UPDATE TusrUserClasses SET Name = 'UserClass3' WHERE ID = 2;"
        "UPDATE TusrRightsClasses SET Name = 'rightsclass1' WHERE ID = 1");
    Open();
    // Up leaves the first class for the branch node above it, which stays selected through the
    // inserts.
    Press("Up, F8");
    EXPECT_EQ(sql("SELECT c.Name, Checksum, t.Name, ParentID, L1031, L1033 FROM TusrUserClasses c "
                  "JOIN TidxTexts t ON t.ID = TextID WHERE c.ID = 5"),
              "UserClass1|792125085|UserClass1|1|UserClass1|null");

    // Without this group row a new class is still stored, but it gets no text row and its TextID
    // is null.
    sql("DELETE FROM TidxGroups WHERE Type = -40");
    Press("F8, F8");
    EXPECT_EQ(sql("SELECT Name, TextID FROM TusrUserClasses WHERE ID > 5"),
              "UserClass2|null; UserClass4|null");
    EXPECT_THAT(NodesUnder("USRC0").mid(4), ElementsAre("UserClass1", "UserClass2", "UserClass4"));
    EXPECT_EQ(SelectedKey(), "USRC0");

    ClickNode("USRR0");
    Press("Shift+F8");
    ClickNode("USRR4");
    EXPECT_EQ(Caption(), "User Administration - Rights Class: RightsClass2");
    EXPECT_TRUE(ChecksumVerifies("FRightsClass"));
}

TEST_F(Classes, AUserClassIsEditedByKeyboardAndTheTreeFollows)
{
    Open();
    EditUserClass([this] {
        Type("operators");
        Press("Tab");
        EXPECT_EQ(TextOf("txtRuntimeName(0)"), "Bediener");
        Type("Fahrer");
        Press("Tab, Space, End, Space");
        Toggle(32);
        Toggle(33);
        Press("Tab");
        Type("note");
        Press("Ctrl+Tab");
        Enter("txtAutoLogOff", "12 min");
        Press("Tab, Space, Tab, 7, Tab, 9, Return");
    });
    // Class 1 starts with 23 in Rights0, the rights 1, 2, 3 and 5. Space on the first row takes
    // right 1 away, leaving 22, and right 32 adds the sign bit: 22 - 2147483648 = -2147483626.
    // Right 33 is the lowest bit of Rights1, and End went to right 128, the sign bit of Rights3.
    EXPECT_EQ(Operators("Name, Comment, Rights0, Rights1, Rights2, Rights3"),
              "operators|note|-2147483626|1|0|-2147483648");
    EXPECT_EQ(Operators("AutoLogOffTime, PermitDelete, RenewPassword, InvalidateAfterFailedLogOns"),
              "12|0|7|9");
    EXPECT_EQ(Operators("Checksum"), "-977680552");
    EXPECT_EQ(sql("SELECT Name, L1031, L1033 FROM TidxTexts WHERE ID = 129"), "operators|Fahrer|Operators");
    EXPECT_EQ(NodesUnder("USRC0")[0], "operators");
    EXPECT_EQ(Caption(), "User Administration - User Class: operators");
    EXPECT_EQ(Focus(), "projectTree");
}

TEST_F(Classes, TurningThePageSelectsTheTextOfTheBoxThatGetsTheFocus)
{
    Open();
    // Typing replaces the old number only if it is selected. The second round begins with 15
    // stored, and End drops the selection, so coming back to the page has to select the text
    // again.
    for (const char* keys : {"Ctrl+Tab", "Ctrl+Tab, End, Ctrl+Tab, Ctrl+Tab"}) {
        EditUserClass([&] {
            Press(keys);
            Press("1, 5, Return");
        });
        EXPECT_EQ(Operators("AutoLogOffTime"), "15") << keys;
    }
}

TEST_F(Classes, TheRuntimeNameFollowsTheNameUntilItHasATextOfItsOwn)
{
    GiveSettings("CurrentLCID=1033");
    Open();
    // The English text equals the class name at first and so follows it to Crew. Staff differs
    // from the name, and from then on a new name leaves it alone.
    EditUserClass([this] {
        Enter("txtName(0)", "Crew");
        EXPECT_EQ(TextOf("txtRuntimeName(0)"), "Crew");
        Enter("txtRuntimeName(0)", "Staff");
        Enter("txtName(0)", "Team");
        Press("Return");
    });
    EXPECT_EQ(sql("SELECT Name, L1031, L1033 FROM TidxTexts WHERE ID = 129"), "Team|Bediener|Staff");
}

TEST_F(Classes, RightsWithoutATextRowAreKept)
{
    // 128 rights less the deleted one make 127 rows. Right1 ends in the number of a right that has
    // a row already, and adds none.
    sql("DELETE FROM TidxTexts WHERE Name = 'Rights2';"
        "UPDATE TidxGroups SET Type = -110 WHERE Type = -41; INSERT INTO TidxGroups (Type) VALUES (-41);"
        "UPDATE TidxTexts SET Name = 'ALongerName3', L1031 = NULL WHERE Name = 'Rights3';"
        "INSERT INTO TidxTexts (Name, ParentID) VALUES ('Right1', 2);"
        "UPDATE TusrUserClasses SET Checksum = 1 WHERE ID = 1");
    Open();
    EXPECT_FALSE(ChecksumVerifies("FUserClass"));
    EditUserClass([this] {
        const auto& list = Find<QListWidget>("lstRights");
        EXPECT_EQ(list.count(), 127);
        EXPECT_EQ(list.item(0)->text(), "Rights1   \tProzessbilder ansehen");
        EXPECT_EQ(list.item(1)->text(), "ALongerName3\t");
        Press("Tab, Tab, Space, Return");
    });
    // 23 - 1 = 22 still contains the 2 that stands for right 2, although the list has no row for
    // it.
    EXPECT_EQ(Operators("Rights0"), "22");
    EXPECT_TRUE(ChecksumVerifies("FUserClass"));
}

TEST_F(Classes, InLevelModeTheChecksumCoversWhatIsStored)
{
    UseLevels();
    // A column that level mode does not use holds a value here. Saving must clear it and compute
    // the checksum from the cleared row, or the next opening beeps.
    sql("UPDATE TusrUserClasses SET Rights2 = 5 WHERE ID = 1");
    Open();
    EXPECT_THAT(NodesUnder("USR0"), ElementsAre("User Classes"));
    EXPECT_FALSE(Tool("mnuRightsClasses").isVisible());

    EditUserClass([this] {
        EXPECT_EQ(Find("FUserClass").height(), 3075 / 15);
        EXPECT_FALSE(IsShown("lstRights"));
        EXPECT_EQ(TextOf("txtAuthorization"), "23");
        Enter("txtName(1)", "");
        Enter("txtAuthorization", "6.5x");
        Press("Return");
    });
    // An empty name is stored as a single zero byte, which hex() makes visible. Of "6.5x" the
    // level 6 is stored.
    EXPECT_EQ(Operators("hex(Name), Rights0, Rights1, Rights2, Rights3"), "00|6|0|0|0");
    EXPECT_EQ(NodesUnder("USRC0")[0], "");
    EXPECT_TRUE(ChecksumVerifies("FUserClass"));
}

TEST_F(Classes, NoLabelOfTheUserClassDialogIsClipped)
{
    for (const com::UiLanguage language : {com::German, com::English}) {
        Open(language);
        EditUserClass([&] {
            const QWidget& dialog = Find("FUserClass");
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
            EXPECT_EQ(Find("txtName(0)").mapTo(&Find("tab"), QPoint()), QPoint(1890, 450) / 15);
            Press("Ctrl+Tab");
            EXPECT_EQ(Find<QLabel>("lblAutoLogOff").text().startsWith("Automatic"), language == com::English);
            Press("Esc");
        });
    }
}

TEST_F(Classes, ATakenNameKeepsTheDialogOpenAndCancelWritesNothing)
{
    Open();
    const QByteArray before = ReadFile(path);
    EditUserClass([this] {
        // The name is taken in another case, so Return is refused; the edits made after that have
        // to vanish with Esc.
        Type("MAINTENANCE");
        Press("Return, Tab, X, Tab, Space, Esc");
    });
    ClickNode("USRR1");
    EditRightsClass([this] {
        Enter("txtName", "service");
        Press("Return");
        Find("FRightsClass").close();
    });
    EXPECT_THAT(TakeMessages(), ElementsAre("Double Name", "Double Name"));
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(Classes, WithoutRightsTextsTheDialogsDoNotOpen)
{
    sql("DELETE FROM TidxTexts WHERE ParentID = 2");
    Open();
    Press("F9");
    ClickNode("USRR1");
    Press("F9");
    EXPECT_THAT(TakeMessages(),
                ElementsAre("The project has no rights texts.380", "Error: Initialize User Class Dialog",
                            "Error: Initialize Rights Class Dialog"));
}

TEST_F(Classes, DeleteTakesUsersTextRowAndNodeAlong)
{
    const QString before = Everything();
    Open();
    Press("Ctrl+Del");
    const std::vector<Message> asked = TakeMessageBoxes();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].text, "You really want to delete the selected User Class and all included Users?");
    EXPECT_EQ(Everything(), before);

    answerKeys = confirm;
    Press("Ctrl+Del");
    EXPECT_EQ(TakeMessages().size(), 1);
    // Six of the eleven users belonged to class 1, so the five from ID 7 on remain.
    EXPECT_EQ(sql("SELECT min(ID) FROM TusrUserClasses; SELECT min(ID), count(*) FROM TusrUsers;"
                  "SELECT min(ID) FROM TidxTexts WHERE ParentID = 1"),
              "2; 7|5; 130");
    EXPECT_EQ(SelectedKey(), "USRC2");
    EXPECT_THAT(Column("Name"), ElementsAre("mkeller", "dokafor"));
}

TEST_F(Classes, AFailureHalfwayLeavesNothingBehind)
{
    GiveSettings("RequestOnDelete=False");
    for (const char* write : {"INSERT", "UPDATE", "DELETE"})
        sql.Refuse(QString(write) + " ON TusrUserClasses");
    const QString before = Everything();
    const auto rename = [this] { Press("X, Tab, Y, Return"); };
    Open();
    Press("Up, F8, Down, Ctrl+Del");
    EXPECT_EQ(Column("Name").size(), 6);
    EditUserClass(rename);

    // Now the class row can be written and the text row cannot, so a failed rename must not leave
    // one of the two changed.
    sql("DROP TRIGGER \"UPDATE ON TusrUserClasses\"");
    sql.Refuse("UPDATE ON TidxTexts");
    EditUserClass(rename);

    const char* const writeBackFailed = "Error: Write Back User Class Dialog";
    EXPECT_THAT(TakeMessages(),
                ElementsAre(Has("refused"), Has("refused"), writeBackFailed, writeBackFailed));
    EXPECT_EQ(Everything(), before);
    EXPECT_THAT(NodesUnder("USRC0"),
                ElementsAre("Operators", "Shift Leaders", "Maintenance", "Administrators"));
}

TEST_F(Classes, ARightsClassIsEditedAndDeleted)
{
    Open();
    ClickNode("USRR1");
    // Changed after the node was selected: the 4 survives only if the dialog reads the row when it
    // opens.
    sql("UPDATE TusrRightsClasses SET Rights1 = 4 WHERE ID = 1");
    EditRightsClass([this] {
        Enter("txtName", "Guests");
        Press("Tab");
        Toggle(32);
        Toggle(128);
        Press("Return");
    });
    // Right 1 together with the sign bit for right 32 is 1 - 2147483648 = -2147483647; right 128
    // is the sign bit of the last rights column.
    EXPECT_EQ(sql("SELECT * FROM TusrRightsClasses WHERE ID = 1"),
              "1|Guests|-2147483647|4|0|-2147483648|59033262");

    sql.Refuse("UPDATE ON TusrRightsClasses");
    EditRightsClass([this] { Press("X, Return"); });
    EXPECT_THAT(TakeMessages(),
                ElementsAre(Has("refused-2147217873"), "Error: Write Back Rights Class Dialog"));
    EXPECT_EQ(NodesUnder("USRR0")[0], "Guests");

    Press("Ctrl+Del");
    EXPECT_EQ(TakeMessages().size(), 1);
    EXPECT_EQ(sql("SELECT count(*) FROM TusrRightsClasses"), "3") << "the question was cancelled";

    answerKeys = confirm;
    Choose("mnuRightsClasses", "mnuRightsClassDelete");
    EXPECT_THAT(TakeMessages(), ElementsAre("You really want to delete the selected Rights Class?"));
    EXPECT_EQ(sql("SELECT ID FROM TusrRightsClasses ORDER BY ID"), "2; 3");
    EXPECT_EQ(Caption(), "User Administration - Rights Class: Production");
}
