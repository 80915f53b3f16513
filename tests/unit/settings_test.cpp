/*
 * Tests how settings travel between the built-in defaults, the settings file and the controls of a
 * window. `inits` starts with the defaults; LoadInits lays the file's values over them and
 * SaveInits writes them out, while SetInitToMotherObject and GetInitFromControl exchange them with
 * the controls. Reading an unknown path gives `missing`, which tells it from an empty value.
 */
#include "platform/forms/grid/grid.h"
#include "resources/default_settings.h"
#include "services/column_order.h"
#include "tests/support/project_test.h"

#include <QLocale>
#include <QScopeGuard>

namespace {

class Settings : public ProjectTest {
protected:
    Settings() { inits.LoadDefaultInit(resources::editorSettingsName); }

    QVariant Read(const SettingPath& key) { return inits.ReadAValueFromCInits(key, "missing"); }

    CInit inits;
};

} // namespace

TEST_F(Settings, ValuesAreTypedByTheirText)
{
    // `2,4,10` is read as the number 2.4. A leading comma keeps such a list a text, and the saved
    // column orders begin with one.
    const std::pair<const char*, QVariant> cases[] = {
        {"  True", true}, {"FALSE", false},   {"True ", "True "}, {"tRUE", "tRUE"}, {"8,25", 8.25},
        {"8.25", 8.25},   {"1.234,5", 1.234}, {"2,4,10", 2.4},    {",2,4", ",2,4"}, {"-30", "-30"},
        {"", ""}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(CInit::ParseValue(text), value) << text;
        // QVariant can find numbers of different types equal, so the type is compared as well.
        EXPECT_EQ(CInit::ParseValue(text).typeId(), value.typeId()) << text;
    }
}

TEST_F(Settings, PathsIgnoreLetterCase)
{
    inits.WriteAValueToCInits("ME.WIDTH", 7000);
    EXPECT_EQ(Read("Me.Width"), 7000);
    // Me has no value of its own but exists as the parent of others, so it is empty, not missing.
    EXPECT_EQ(Read("Me"), "");
    EXPECT_TRUE(inits.ParamExist(R"(tdbU.splits(1).Columns("FullName").AllowSizing)"));
    EXPECT_FALSE(inits.ParamExist("tdbU.Splits(2)"));

    inits.DeleteAValueInCInits("me.font");
    EXPECT_EQ(Read("Me.Font.Size"), "missing");
    EXPECT_EQ(ERROR_OF(inits.DeleteAValueInCInits("Me.Font.Size")), 0);
    EXPECT_EQ(ERROR_OF(inits.DeleteAValueInCInits("Me.Font")), com::NoSuchElement);
    EXPECT_EQ(ERROR_OF(inits.LoadDefaultInit("OTHER")), com::ResourceNotFound);
}

TEST_F(Settings, RoundTripUnderADecimalCommaLeavesForeignLinesAlone)
{
    QLocale::setDefault(QLocale(QLocale::German));
    // The default locale belongs to the whole process and would carry over into later tests.
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const QByteArray foreign = "[OTHER_EDITOR]\nMe.Width=1\n\n[USERADMIN_FRMTABGRID]\nUnknown=kept\n";
    WriteFile(settingsPath, foreign + "me.width=12345.5\n");

    inits.LoadInits(settingsPath);
    inits.SaveInits();
    const QByteArray saved = ReadFile(settingsPath);
    EXPECT_TRUE(saved.startsWith(foreign + "Me.Width=12345,5\nMe.WindowState=2\n"));
    EXPECT_THAT(saved, Has("\ntdbU.Splits(1).Columns(\"Comment\").Width=915,0237\n"));
    EXPECT_THAT(saved, Has("\nTDBUColOrders=,2,4,10,6,8,3,5,0,1,7,9\nsb.Visible=True\n"));
    // These are 43 settings and two foreign lines. Keeping `me.width` beside `Me.Width` would make
    // one more.
    EXPECT_EQ(saved.count('='), 43 + 2);

    inits.WriteAValueToCInits("Me.Width", 1);
    inits.LoadInits(settingsPath);
    EXPECT_EQ(Read("Me.Width"), 12345.5);
}

TEST_F(Settings, PathsThroughAMissingColumnAreSkippedAndOthersFail)
{
    QWidget window;
    auto* grid = new forms::Grid(&window);
    grid->setObjectName("tdbU");
    grid->AddColumn().DataField = "Comment";
    inits.Motherobject = &window;

    inits.SetInitToMotherObject();
    EXPECT_EQ(grid->Font().Size(), 8);
    // The setting is 915.0237; its fraction is lost on the way to the column.
    EXPECT_EQ(grid->RightSplit().Columns()[0]->Width(), 915);
    EXPECT_TRUE(grid->RightSplit().Columns()[0]->IsShown());

    inits.GetInitFromControl("tdbU");
    // The path stays known but loses its value, since the grid has no column Code.
    EXPECT_EQ(Read(R"(tdbU.Splits(1).Columns("Code").Width)"), QVariant());
    EXPECT_EQ(ERROR_OF(inits.SetInitToControl("sb")), com::NoSuchMember);
}

TEST_F(Settings, ColumnOrderSkipsWhatItCannotUse)
{
    // Each entry after the first comma names the column for the next position. In `,2,,x,5` the x
    // counts as column 0: 2 goes to the front, 0 to the third place and 5 to the fourth, which
    // gives 2,1,0,5,3,4. A column out of range, such as 99, is skipped but uses up its position.
    const std::pair<const char*, const char*> cases[] = {
        {",2,4,0,5,1,3", ",2,4,0,5,1,3"}, {"", ",0,1,2,3,4,5"},
        {",5,0", ",5,0,1,2,3,4"},         {"5,3", ",3,0,1,2,4,5"},
        {",2,,x,5", ",2,1,0,5,3,4"},      {",2.5,3.5", ",2,4,0,1,3,5"},
        {",99,-1,5", ",0,1,5,2,3,4"},     {",0,1,2,3,4,5,0", ",0,1,2,3,4,5"}};
    for (const auto& [stored, saved] : cases) {
        forms::Grid grid(nullptr);
        for (int i = 0; i < 6; ++i)
            grid.AddColumn();
        inits.WriteAValueToCInits("Order", stored);
        MDivuzivGrid::LoadColumnOrder("Order", grid.RightSplit().Columns(), inits);
        MDivuzivGrid::SaveColumnOrder("Order", grid.RightSplit().Columns(), inits);
        EXPECT_EQ(Read("Order"), saved) << stored;
    }
}
