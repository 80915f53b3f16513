/*
 * Tests the options, statistic, configuration, report and help of the editor. Options and
 * Configure open their dialog by keys and do the given work in it; ChangeEveryOption and
 * TakeHelpTopic act on a window that is open already. Changes made through SQL or the registry
 * come before the command that has to notice them. Results are read from the grid, the tree, the
 * settings file, the opened windows and the messages.
 */
#include "platform/host/components.h"
#include "platform/host/registry.h"
#include "studio/components.h"
#include "tests/support/studio_test.h"

#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>

namespace {

class Extras : public StudioTest {
protected:
    void Options(std::function<void()> work) { Through("Alt+X, O", "FConfigEditor", std::move(work)); }
    void Configure(const QString& keys)
    {
        Through("Alt+X, C", "configuration", [=, this] { Press(keys); });
    }

    QStringList ShownFields() const
    {
        QStringList fields;
        for (const int column : Grid().RightSplit().ShownColumns())
            fields << Grid().Columns(column).DataField.Text();
        return fields;
    }

    // Leaves the dialog open with both pages changed, so that a caller can end it with Esc or with
    // OK and compare the two.
    void ChangeEveryOption()
    {
        Press("Alt+D, Alt+B");
        WhenOpens("cdl", [this] {
            Find<QFontDialog>("cdl").setCurrentFont(QFont("Liberation Serif", 14, QFont::Bold));
            Press("Return");
        });
        Click(Find("cmdEditorFont"));

        Press("Ctrl+Tab");
        EXPECT_EQ(Focus(), "lstUserColExist");
        auto& displayed = Find<QListWidget>("lstUserColChoosed");
        for (const char* button : {"btnAdd", "btnDel", "btnUp", "btnDn"})
            Click(Find(button));
        EXPECT_EQ(displayed.count(), 5);
        DoubleClick(*displayed.viewport(), displayed.visualItemRect(displayed.item(1)).center());
        Click(Find("btnDel"));
        Click(Find("btnUp"));
        Click(Find("btnUp"));
        Press("Alt+E, End");
        Click(Find("btnAdd"));
    }

    /// The heading of the help topic that has just opened. Closes the viewer, which shows that it
    /// takes keys even above a modal dialog.
    QString TakeHelpTopic()
    {
        const QString page = Find("helpViewer").findChild<QTextBrowser*>()->toPlainText();
        Press("Esc");
        EXPECT_FALSE(IsShown("helpViewer"));
        return page.trimmed().section('\n', 0, 0);
    }
};

} // namespace

TEST_F(Extras, OptionsTakeEffectOnOkOnlyAndSurviveARestart)
{
    Open();
    const QStringList defaultFields = ShownFields();
    Options([this] {
        ChangeEveryOption();
        Press("Esc");
    });
    EXPECT_EQ(ShownFields(), defaultFields);
    EXPECT_EQ(Grid().font().pointSize(), 8);
    EXPECT_TRUE(IsShown("sb"));

    const int gridHeight = Grid().geometry().bottom();
    Options([this] {
        ChangeEveryOption();
        Click(Find("cmdOk"));
    });
    // Round 0 sees the options at work, round 1 sees them read from the settings file after a
    // restart.
    for (int round = 0; round < 2; ++round) {
        ClickCell(0, "FullName");
        EXPECT_THAT(ShownFields(), ElementsAre("UserState", "FullName", "Comment", "Code"));
        const QFont font = Grid().RightSplit().font();
        EXPECT_EQ(std::tuple(font.family(), font.pointSize(), font.bold()),
                  std::tuple("Liberation Serif", 14, true));
        EXPECT_FALSE(IsShown("sb"));
        EXPECT_EQ(Grid().geometry().bottom(), gridHeight + 17);
        Restart();
    }
    // The statistic is shown in the status bar, which the options have switched off.
    EXPECT_FALSE(Tool("mnuExtraStatistic").isEnabled());
    // The options also switched off the question before a deletion, so the class goes at once and
    // 3 of 4 remain.
    Press("Ctrl+Del");
    EXPECT_EQ(NodesUnder("USRC0").size(), 3);
}

TEST_F(Extras, WithSaveOnExitOffOnlyThatKeyIsWritten)
{
    GiveSettings("Me.Width=9000");
    Open();
    Options([this] { Press("Space, Alt+B, Return"); });
    Quit();
    // The option switched with Alt+B is missing here, because turning SaveOnExit off keeps the
    // other values from being written.
    EXPECT_EQ(ReadFile(settingsPath), "[USERADMIN_FRMTABGRID]\nMe.Width=9000\nSaveOnExit=False\n");
}

TEST_F(Extras, StatisticCountsTheWholeProjectAsItIsNow)
{
    Open();
    // The class goes after the tree was filled, so the 2 below has to be counted in the project.
    // The 11 users are those of all classes, not the 6 of the selected one.
    sql("DELETE FROM TusrRightsClasses WHERE ID = 1");
    Choose("mnuExtras", "mnuExtraStatistic");
    QStringList panels;
    for (const QLabel* panel : Find("sb").findChildren<QLabel*>())
        panels << panel->text();
    EXPECT_THAT(panels, ElementsAre("Func: Statistic", "User Classes: 4", "User: 11", "Rights Classes: 2"));
}

TEST_F(Extras, ConfigurationChangesTheMaskAndAModeChangeRebuildsTheBranch)
{
    Open();
    // Becomes null if the editor is destroyed, which tells a changed mask from a rebuilt window.
    const QPointer<QWidget> window = &Editor();
    Configure("Alt+A, Esc");
    Configure("Alt+M, 6, Return");
    EXPECT_EQ(Column("Password")[0], "******");
    EXPECT_FALSE(window.isNull());

    // Levels have no rights classes, so that branch goes; the change back brings its three nodes
    // again.
    Configure("Alt+A, Return");
    EXPECT_THAT(NodesUnder("USR0"), ElementsAre("User Classes"));
    EXPECT_TRUE(IsShown("tdbU"));
    Configure("Alt+R, Return");
    EXPECT_EQ(NodesUnder("USRR0").size(), 3);
    EXPECT_EQ(sql("SELECT Name, Value FROM TcfgSettings"), "AuthorizationMode|1; MinimumPasswordLength|6");
}

TEST_F(Extras, TheReportListsRightsAndUsersButNoSecret)
{
    // The sign bit of the fourth rights column is right 3 * 32 + 32 = 128. The name has to come
    // out as typed and not as markup.
    sql("UPDATE TusrUsers SET Name = '<b>anna', Password = 987654 WHERE ID = 1;"
        "UPDATE TusrRightsClasses SET Rights3 = -2147483648 WHERE ID = 1");
    Open();
    QStringList lines;
    Through("Alt+X, R", "report", [&] {
        // The iterator walks the tree depth first, so a class is followed by its own rights and
        // users in the joined text.
        for (QTreeWidgetItemIterator line(Find("report").findChild<QTreeWidget*>()); *line; ++line)
            lines << (*line)->text(0) + '|' + (*line)->text(1);
        Press("Esc");
    });
    const QString report = lines.join('\n');
    EXPECT_THAT(report, Has("Operators|Run the lines\nRights|4\n1|View process screens"));
    EXPECT_THAT(report, Has("5|Load recipes\nUsers|6\n<b>anna|Anna Berger"));
    EXPECT_THAT(report, Has("View Only|\nRights|2\n1|View process screens\n128|Right 128"));
    EXPECT_FALSE(report.contains("987654") || report.contains("4711"));
}

TEST_F(Extras, AMissingOrFailingComponentIsReportedAndTheLaterStepsRun)
{
    Open();
    sql.Refuse("INSERT ON TcfgSettings");
    Configure("Return");
    EXPECT_THAT(TakeMessages(), ElementsAre(Has("refused")));

    host::RevokeComponent(studio::ReportComponent::progId);
    host::RevokeComponent(studio::ConfigurationComponent::progId);
    // The mode is changed behind the studio's back. The rights branch can disappear only if the
    // tree is still rebuilt after the missing configuration component was reported.
    sql("UPDATE TcfgSettings SET Value = '0'");
    Press("Alt+X, R, Alt+X, C");
    const std::vector<Message> notices = TakeMessageBoxes();
    ASSERT_EQ(notices.size(), 2U);
    EXPECT_EQ(notices[0].text, "The Report functionality is not available.");
    EXPECT_EQ(notices[1].text, "The Configuration Component is not available.");
    EXPECT_TRUE(notices[0].information && notices[1].information);
    EXPECT_THAT(NodesUnder("USR0"), ElementsAre("User Classes"));
}

TEST_F(Extras, ALowExternalLevelDisablesOptionsAndReport)
{
    // Level 2 disables the two commands and 3 does not, a negative level disables them as well,
    // and level 2 without the second argument restricts nothing.
    const std::pair<QVariantList, bool> cases[] = {
        {{2, true}, false}, {{3, true}, true}, {{-1, true}, false}, {{2}, true}};
    Open();
    for (auto [arguments, allowed] : cases) {
        const auto toolbox = host::CreateObject("ZERavoRidadEditor.CToolbox");
        EXPECT_FALSE(toolbox->Invoke("SetExternalAuthorizationLevel", arguments).Failed());
        ClickNode("USRC1");
        EXPECT_EQ(Tool("mnuExtraOptions").isEnabled(), allowed);
        EXPECT_EQ(Tool("mnuExtraReport").isEnabled(), allowed);
        EXPECT_TRUE(Tool("mnuExtraConfig").isEnabled());
    }
}

TEST_F(Extras, HelpOpensTheTopicOfWhereTheEngineerIs)
{
    Open(com::German);
    Press("F1");
    EXPECT_EQ(TakeHelpTopic(), "Benutzerklassen");
    short f1 = 112, shift = 0;
    EXPECT_FALSE(Studio().AddIn()->NodeKeyDown("", "XYZ1", "", f1, shift).Failed());
    Settle();
    EXPECT_EQ(TakeHelpTopic(), "Benutzerverwaltung");

    Restart();
    Press("Alt+F6, F1");
    EXPECT_EQ(TakeHelpTopic(), "The editor");
    Through("F9", "FUser", [this] {
        Press("Alt+P");
        // The help button must not count as the place: the topic is that of the password box,
        // where Alt+P put the focus.
        Click(Find("cmdHelp"));
        EXPECT_EQ(TakeHelpTopic(), "Password");
        Press("Alt+S, F1");
        EXPECT_EQ(TakeHelpTopic(), "Users");
        Press("Esc");
    });

    // Points the search for help to a folder without the help file, so the message must name the
    // file looked for.
    host::registry::Write(host::HKEY_LOCAL_MACHINE, host::registry::companyKey, "Common",
                          sandbox.Path("config"));
    Restart();
    Press("F1");
    EXPECT_THAT(TakeMessages(), ElementsAre(Has("config/helpfiles/UserAdmin.en.html")));
}
