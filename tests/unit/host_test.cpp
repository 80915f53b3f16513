/*
 * Exercises what the add-in takes from its surroundings: numbers in text, the folder registered
 * for a project, lines in INI files and settings kept in a project database. The INI tests write
 * raw bytes, change them through HostIniFile and compare the whole file, so a change to a
 * neighbouring line shows up. Names are resolved through the registered folder, so a project is
 * registered before it is looked up.
 */
#include "platform/com/values.h"
#include "platform/data/errors.h"
#include "platform/host/paths.h"
#include "platform/host/project_settings.h"
#include "platform/host/utilities.h"
#include "studio/installation.h"
#include "tests/support/project_test.h"

#include <QStringEncoder>

using Host = ProjectTest;

TEST(Values, LeadingNumberReadsTheLongestBeginning)
{
    // Blanks and tabs inside a number are skipped. `2D-1` is 2 times a tenth, and `&O178` stops at
    // the 8, which is no octal digit: 1 * 8 + 7 = 15.
    const std::pair<const char*, double> cases[] = {
        {"12 min", 12}, {" 1 2\t3", 123}, {"-7x", -7},   {"1,5", 1}, {"1.2.3", 1.2},
        {".5", 0.5},    {"2e2", 200},     {"2D-1", 0.2}, {"3e", 3},  {"&HFFg", 255},
        {"&O178", 15},  {"abc", 0},       {"", 0},       {"-", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_DOUBLE_EQ(com::LeadingNumber(QString(text), com::NumberSyntax::Typed), number) << text;
    // Without the typed syntax a D is no exponent, so the number ends after the 2.
    EXPECT_EQ(com::LeadingNumber(u"2D1"), 2);
    EXPECT_EQ(ERROR_OF(com::ToInt32(com::LeadingNumber(u"1e999"))), com::Overflow);
}

TEST_F(Host, ProjectPathFollowsTheRegisteredFolder)
{
    studio::RegisterProject("Plant", R"(D:\Projects\Plant)");
    studio::RegisterProject("Mill [2]", "/srv/a \"b\"");
    EXPECT_EQ(host::ProjectDatabasePath("Plant"), R"(D:\Projects\Plant\Plant.pxs)");
    EXPECT_EQ(host::ProjectDatabasePath("Mill [2]"), "/srv/a \"b\"/Mill [2].pxs");
    // An unregistered project has an empty folder, but the separator and file name are still
    // added.
    EXPECT_EQ(host::ProjectDatabasePath("Unknown"), R"(\Unknown.pxs)");
    EXPECT_EQ(host::ProjectDatabasePath("Plant.PXS  "), "Plant.PXS  ");
    EXPECT_EQ(host::FolderPrefix(R"(C:\Projects/a\Plant.pxs)"), R"(C:\Projects/a\)");
}

TEST_F(Host, IniFileChangesOneLineAndKeepsTheRest)
{
    const host::HostIniFile ini;
    // The bytes FC and DF are not UTF-8 here. They must survive beside the UTF-8 value written
    // below and still be read as ü and ß.
    WriteFile(settingsPath,
              "; note\r\n[Other]\r\nkey=Gr\xFC\xDF\r\n\r\n[mine]\r\nKEY = old\r\n\r\n[Last]\r\nx=1");
    const QString awkward = " \"Grüße\", ,2,4 = ; ";
    ini.WriteValue("Mine", "Key", "new", settingsPath);
    ini.WriteValue("Mine", "a.B(\"c\")", awkward, settingsPath);
    ini.WriteValue("Last", "y", "2", settingsPath);

    EXPECT_EQ(ReadFile(settingsPath),
              "; note\r\n[Other]\r\nkey=Gr\xFC\xDF\r\n\r\n[mine]\r\nKey=new\r\na.B(\"c\")=" +
                  awkward.toUtf8() + "\r\n\r\n[Last]\r\nx=1\r\ny=2\r\n");
    EXPECT_EQ(ini.ReadString("MINE", "A.b(\"C\")", "", settingsPath), awkward);
    EXPECT_EQ(ini.ReadString("Other", "key", "", settingsPath), "Grüß");
    EXPECT_EQ(ini.ReadString("Other", "x", "default", settingsPath), "default");

    EXPECT_EQ(ERROR_OF(ini.WriteValue("S", "k", "v", sandbox.Path("no/such.ini"))), com::FileAccessError);
    // Written as it stands, the line break would start a new section.
    EXPECT_EQ(ERROR_OF(ini.WriteValue("S", "k", "v\n[Other]", settingsPath)), com::InvalidArgument);
}

TEST_F(Host, AnIniFileInUtf16StaysSo)
{
    const host::HostIniFile ini;
    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        const auto encoded = [=](const QString& text) -> QByteArray {
            return QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(text);
        };
        // U+010A contains the byte 0A, so a search for line ends byte by byte would cut this value
        // in two.
        WriteFile(settingsPath, encoded("[Other]\r\nkey=Grüß \u010A\r\n"));
        ini.WriteValue("Mine", "Key", "€", settingsPath);
        EXPECT_EQ(ReadFile(settingsPath), encoded("[Other]\r\nkey=Grüß \u010A\r\n\r\n[Mine]\r\nKey=€\r\n"));
        EXPECT_EQ(ini.ReadString("Other", "key", "", settingsPath), "Grüß \u010A");
    }
}

TEST_F(Host, ProjectSettingsAreFoundByNameOrPathAndNeverGuessed)
{
    studio::RegisterProject("Plant", sandbox.Path(""));
    sql("INSERT INTO TcfgSettings VALUES ('Other', 'Logo', x'0102')");
    for (const QString& project : {QString("Plant"), path}) {
        const host::OpenedProjectSettings settings(project);
        EXPECT_EQ(settings.Number(host::authorizationMode), 1);
        EXPECT_EQ(settings.Number(host::minimumPasswordLength), 4);
    }
    EXPECT_EQ(host::HostProjectSettings().OpenProject("Unknown"), 0);

    // The lock must surface as an error, not as the 0 that an unknown project gives.
    sql("BEGIN EXCLUSIVE");
    EXPECT_EQ(ERROR_OF(host::HostProjectSettings().OpenProject(path)), data::Locked);
}
