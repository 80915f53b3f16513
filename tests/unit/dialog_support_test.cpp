/*
 * Pins down the helpers behind the dialogs: a hash, numbers read from names, record checksums,
 * captions chosen by a control's tag, and typed text converted to field values. The first two
 * tests call plain functions; the others use the fixture's project, where `sql` looks at the file
 * without going through a recordset. Captions need the language chosen and the resources loaded
 * beforehand.
 */
#include "dialogs/digest.h"
#include "dialogs/field_binding.h"
#include "dialogs/rights_list.h"
#include "platform/forms/message_box.h"
#include "services/ui_text_table.h"
#include "studio/installation.h"
#include "tests/support/project_test.h"

using namespace MDialogs;
using DialogSupport = ProjectTest;

TEST(Digest, IsAStoredFormat)
{
    EXPECT_EQ(Digest(u""), 0);
    EXPECT_EQ(Digest(u"A"), -1862268783);
    EXPECT_EQ(Digest(u"UserClass10000"), 792125085);
    EXPECT_EQ(Digest(u"annasecret42"), 346028557);
    EXPECT_EQ(Digest(u"Grüße€"), -1567159164);
    // An OR is 0 when both operands are, so a bit number on either side of the range must give no
    // bit.
    EXPECT_EQ(BitValue(32) | BitValue(-1), 0);
}

TEST(RightsList, ARightsNumberEndsItsName)
{
    // The minus in `R-7` is not part of the number, and in `A1.2.3` the second point ends it.
    const std::pair<const char*, double> cases[] = {{"Rights12", 12}, {"Rights1,5", 1.5}, {"A1.2.3", 1.2},
                                                    {"R.5", 0.5},     {"R-7", 7},         {"Operator", 0},
                                                    {"", 0},          {"128", 128}};
    for (const auto& [name, number] : cases)
        EXPECT_DOUBLE_EQ(GetTrailingNumber(name), number) << name;
}

TEST_F(DialogSupport, TheSamplesChecksumsAreValid)
{
    ADODesigner ado;
    ado.cnn.Open(path);
    // A bad checksum shows itself here by a beep, so the count is taken before the loop and
    // compared after it.
    const int beeps = forms::BeepCount();
    for (data::Recordset* classes : {&ado.rsUserClasses, &ado.rsRightsClasses}) {
        for (classes->Open(); classes->HasRecord(); classes->MoveNext())
            TestChecksum(*classes);
    }
    EXPECT_EQ(forms::BeepCount(), beeps);
}

TEST_F(DialogSupport, TheLastCaptionTokenWins)
{
    studio::ChooseUiLanguage(com::English);
    MResources::InitResources();
    // `C 1 0` is read as 10, while a blank before the C or an exponent leaves the built caption. A
    // bare C asks for resource 0.
    const std::pair<const char*, const char*> cases[] = {
        {"c11", "Cancel"}, {"X5,C10", "OK"}, {"C10,,C11", "Cancel"}, {"C 1 0", "OK"},
        {" C10", "built"}, {"A10", "built"}, {"C9e99", "built"},     {"C", "Resource 0 not found"}};
    for (const auto& [tag, caption] : cases) {
        QCheckBox box("built");
        SetTag(box, tag);
        SetControlTexts(box);
        EXPECT_EQ(box.text(), caption) << tag;
    }
}

TEST_F(DialogSupport, TextBoxesConvertByTheFieldsType)
{
    sql("CREATE TABLE t (ID INTEGER PRIMARY KEY, i INTEGER, f FLOAT, d DOUBLE, t TEXT, o DATETIME);"
        "INSERT INTO t (o) VALUES ('2020')");
    data::Connection connection;
    connection.Open(path);
    data::Recordset rs(connection, {{"SELECT * FROM t"}, data::LockType::Optimistic, "t"});
    rs.Open();

    const struct {
        const char *field, *typed, *shown;
    } cases[] = {{"i", "12 min", "12"},     {"i", "abc", "0"},     {"i", "1,5", "1"},
                 {"i", "-7", "-7"},         {"d", "1,5", "1.5"},   {"f", "0.1", "0.1"},
                 {"d", "1.234,5", "1.234"}, {"o", "2020", "2020"}, {"t", "", ""}};
    for (const auto& [field, typed, shown] : cases) {
        QLineEdit box(typed);
        TextBoxToField(rs[field], box);
        rs.Update();
        FieldToTextBox(rs[field], box);
        EXPECT_EQ(box.text(), shown) << typed;
    }
    // An empty box is stored as one zero character, hex 00, though it reads back as empty.
    EXPECT_EQ(sql("SELECT hex(t) FROM t"), "00");
}
