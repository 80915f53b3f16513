#include "platform/forms/clipboard.h"
#include "resources/type_library.h"
#include "studio/installation.h"
#include "tests/support/studio_test.h"

#include <QClipboard>

using StartUp = StudioTest;

TEST_F(StartUp, ShowsTheBranchAndTheFirstClassInEachLanguage)
{
    QApplication::clipboard()->setText("copied");
    Open(com::German);
    EXPECT_THAT(NodesUnder(""), ElementsAre("Benutzerverwaltung"));
    EXPECT_THAT(NodesUnder("USR0"), ElementsAre("Benutzerklassen", "Berechtigungsklassen"));
    EXPECT_EQ(Caption(), "Benutzerverwaltung - Benutzerklasse: Operators");

    Restart();
    EXPECT_THAT(NodesUnder(""), ElementsAre("User Administration"));
    EXPECT_THAT(NodesUnder("USRC0"),
                ElementsAre("Operators", "Shift Leaders", "Maintenance", "Administrators"));
    EXPECT_THAT(NodesUnder("USRR0"), ElementsAre("View Only", "Production", "Service"));
    EXPECT_TRUE(IsShown("tdbU"));
    EXPECT_EQ(Focus(), "projectTree");
    EXPECT_EQ(forms::clipboard::Image().depth(), 24);
    EXPECT_EQ(QApplication::clipboard()->text(), "copied");
}

TEST_F(StartUp, TheModuleMayBeUnloadedOnlyWhenItsLastObjectHasGone)
{
    Open();
    const host::Module module = studio::AddInModule();
    auto toolbox = com::Query<_CToolbox>(host::CreateInstance(typeLibrary::CLSID_CToolbox).get());
    toolbox->SetExternalAuthorizationLevel(5);
    Quit();
    EXPECT_THAT(NodesUnder(""), IsEmpty());
    EXPECT_FALSE(module.CanUnloadNow());

    module.GetClassObject(typeLibrary::CLSID_Connect)->LockServer(true);
    toolbox = {};
    EXPECT_FALSE(module.CanUnloadNow());
    module.GetClassObject(typeLibrary::CLSID_Connect)->LockServer(false);
    EXPECT_TRUE(module.CanUnloadNow());
    for (const QWidget* widget : QApplication::allWidgets())
        EXPECT_NE(widget->objectName(), "frmTabGrid");

    EXPECT_EQ(ERROR_OF(module.GetClassObject(QUuid())), com::ClassNotAvailable);
    module.UnregisterServer();
    EXPECT_EQ(ERROR_OF(studio::CreateAddIn()), com::CannotCreateObject);
}

TEST_F(StartUp, MembersAreCalledByNameAndFailAsResults)
{
    Open();
    const auto running = com::Query<com::IDispatch>(Studio().AddIn());
    QVariantList altF6{"", "USRC1", "", 117, 4};
    EXPECT_FALSE(running->Invoke("nodekeydown", altF6).Failed());
    EXPECT_EQ(altF6[3], 0);
    EXPECT_EQ(running->Invoke("OpenEditor", altF6).number, com::NoSuchMember);

    const auto fresh = host::CreateObject("ZERavoRidadEditor.Connect");
    EXPECT_GE(fresh->TypeInfo().indexOfMethod("NodeClick(QString,QString,QString)"), 0);
    QVariantList message{"sender", "message", 1};
    QVariant answer = "unset";
    EXPECT_FALSE(fresh->Invoke("GetMessage", message, &answer).Failed());
    EXPECT_EQ(answer, QVariant());

    const QVariant nothing = QVariant::fromValue<com::IUnknown*>(nullptr);
    QVariantList withoutHost{"Plant", "", nothing, nothing};
    EXPECT_EQ(fresh->Invoke("Initialize", withoutHost).number, com::NoInterface);
}

TEST_F(StartUp, AnEmptyProjectNameLeavesTheAddInInert)
{
    Start("");
    EXPECT_THAT(NodesUnder(""), IsEmpty());
    Quit();
}

TEST_F(StartUp, AMissingDatabaseIsReportedOnceAndTheNextClickTriesAgain)
{
    studio::RegisterProject("Late", sandbox.Path(""));
    Start("Late");
    const std::vector<Message> boxes = TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "ConnectToDataBase");
    EXPECT_THAT(boxes[0].text, Has("-2147024894   The project database was not found"));
    Press("F8, Alt+F6");

    QFile::copy(path, sandbox.Path("Late.pxs"));
    DoubleClickNode("USR0");
    EXPECT_THAT(NodesUnder("USR0"), ElementsAre("User Classes", "Rights Classes"));
    EXPECT_TRUE(IsShown("frmTabGrid"));
}

TEST_F(StartUp, AfterAFailedLoadRefreshViewTriesAgain)
{
    sql("UPDATE TcfgSettings SET Value = 'lists'");
    Open();
    Choose("mnuExtras", "mnuExtraActualize");
    EXPECT_THAT(TakeMessages(), ElementsAre(Has("AuthorizationMode"), Has("AuthorizationMode")));

    sql("UPDATE TcfgSettings SET Value = '1'");
    Choose("mnuExtras", "mnuExtraActualize");
    EXPECT_EQ(NodesUnder("USRR0").size(), 3);
}

TEST_F(StartUp, ClosingTheStudioUnderAContextMenuWaitsForTheMenu)
{
    Open();
    WhenOpens("mnuUser", [this] { Studio().close(); });
    ClickCell(0, "Name", Qt::RightButton);
    EXPECT_FALSE(Studio().isVisible());
    EXPECT_TRUE(studio::AddInModule().CanUnloadNow());
}
