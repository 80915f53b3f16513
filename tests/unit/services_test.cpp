/*
 * Tests the services between the database and the dialogs: keys of tree nodes, interface texts,
 * opening and closing recordsets, lookups, status counters and the list of languages. The fixture
 * chooses English and loads the texts before it opens the connection. Several services keep state
 * between calls, such as the counters and the current language, so the order of calls within a
 * test matters.
 */
#include "platform/host/registry.h"
#include "services/languages.h"
#include "services/record_utilities.h"
#include "services/ui_text_table.h"
#include "studio/installation.h"
#include "tests/support/project_test.h"

using namespace MZERavoRidadHirarchFunc;

namespace {

class Services : public ProjectTest {
protected:
    Services()
    {
        studio::ChooseUiLanguage(com::English);
        MResources::InitResources();
        ado.cnn.Open(path);
    }

    ADODesigner ado;
};

} // namespace

TEST(NodeKeys, AreTakenApartLeniently)
{
    using namespace MDivuzivTree;
    // The number is read whatever the prefix, so `usrc7` has an ID although its lower case makes
    // it a foreign key. 4294967297 is 2^32 + 1 and must give 0, not wrap round to 1.
    const struct {
        const char* key;
        qint32 id;
        qint32 helpContext;
    } cases[] = {{"USRC12", 12, 120024},   {"USRC0", 0, 120024}, {"USRC", 0, 120024},
                 {"USRR 2.5x", 2, 120030}, {"USR0", 0, 120001},  {"USRC4294967297", 0, 120024},
                 {"usrc7", 7, 0},          {"US", 0, 0}};
    for (const auto& [key, id, helpContext] : cases) {
        EXPECT_EQ(GetIDFromKey(key), id) << key;
        EXPECT_EQ(GetNodeHelpContext(key), helpContext) << key;
        EXPECT_EQ(IsOwnNodeKey(key), helpContext != 0) << key;
    }
}

TEST_F(Services, TextsFollowTheRegisteredLanguage)
{
    EXPECT_EQ(GetResString(222), "Activated, change password next time ");
    // An empty text is a valid entry, unlike a number that has none.
    EXPECT_EQ(GetResString(180), "");
    EXPECT_EQ(GetResString(902), "Resource 902 not found");
    // The first text under a number stays, and a later one is ignored.
    MResources::AddResource(10, {"Ja", "Yes"});
    EXPECT_EQ(GetResString(10), "OK");

    const auto cancelUnder = [](const QVariant& lcid) {
        host::registry::Write(host::HKEY_LOCAL_MACHINE, host::registry::productKey, "LCID", lcid);
        com::IgnoreErrors(MResources::InitResources);
        return GetResString(text::Cancel);
    };
    EXPECT_EQ(cancelUnder(1036), "Cancel");
    EXPECT_EQ(cancelUnder(1031), "Abbrechen");
    EXPECT_EQ(cancelUnder("x"), "Abbrechen");
}

TEST_F(Services, RecordsetsAreOpenedUnfilteredAndClosedDespiteAPendingChange)
{
    data::Recordset& texts = ado.Recordsets("IdxTexts");
    ASSERT_TRUE(OpenAndMoveLast(texts));
    texts.SetFilter("ParentID", 99);
    // The recordset is still open with a filter on it, which this call has to lift.
    ASSERT_TRUE(OpenAndMoveFirst(texts));
    texts["Name"].SetValue("pending");
    CloseRecordset(texts);
    // The prefix `rs` may be left out: both names lead to the same recordset.
    EXPECT_FALSE(ado.Recordsets("rsIdxTexts").IsOpen());
    EXPECT_EQ(sql("SELECT Name FROM TidxTexts WHERE ID = 1"), "Rights1");

    sql("DELETE FROM TusrUsers");
    EXPECT_FALSE(OpenAndMoveFirst(ado.rsUser));
}

TEST_F(Services, LookupKeepsTheFirstRowUnderEachKey)
{
    // Four rows match. ID 1 has no key and drops out, and ID 3 repeats the key of ID 2 in other
    // letter case, so two entries remain and ÖL leads to 2.
    sql("UPDATE TusrUsers SET FullName = CASE ID WHEN 1 THEN NULL WHEN 2 THEN 'Öl' WHEN 3 THEN 'öL' ELSE "
        "FullName END,"
        "                     Comment = 'it''s' WHERE ID <= 4");
    const LookupCollection ids =
        GetLookupCollection(ado.cnn, tables::users, "Comment", "it's", "FullName", "ID");
    EXPECT_EQ(ids.Count(), 2);
    EXPECT_EQ(*ids.Find("ÖL"), 2);
    EXPECT_EQ(GetLookupCollection(ado.cnn, "NoSuchTable", {}, {}, "Name", "ID").Count(), 0);
}

TEST_F(Services, StatusCountersLastBetweenCalls)
{
    forms::StatusBar sb(4, nullptr);
    const auto show = [&](CountMode mode, qint32 classes, qint32 users, qint32 rights) {
        // `users` also serves as output: ReadBack puts the running total of 1005 into it, while
        // Add leaves the 5 alone.
        ShowStatusCounts(sb, "F", classes, users, rights, mode);
        return sb.Panel(1).text() + '|' + sb.Panel(3).text() + '|' + QString::number(users);
    };
    EXPECT_EQ(show(CountMode::Set, 3, 1000, 2), "Func: F|User: 1000|1000");
    EXPECT_EQ(show(CountMode::Add, 0, 5, 0), "Func: F|User: 1005|5");
    EXPECT_EQ(show(CountMode::ReadBack, 0, 0, 0), "Func: F|User: 1005|1005");
    EXPECT_EQ(ERROR_OF(show(CountMode::Add, 0, std::numeric_limits<qint32>::max(), 0)), com::Overflow);
    EXPECT_EQ(show(CountMode::Reset, 1, 1, 1), "Func: |User: 0|1");
}

TEST_F(Services, LanguagesAreListedOnceEachAndFollowTheSelector)
{
    // 1031 must not appear a second time, and the NULL row is passed over. A language without a
    // text column, such as 9999, gets the column index -1.
    sql("INSERT INTO TcfgLanguages VALUES (1031, 0, ''), (NULL, 0, ''), (9999, NULL, NULL),"
        "    (1041, 7, 'Courier New                      10   0 128  -1   0   1 700')");
    CDBLanguages languages;
    languages.Init(ado.rsIdxTexts, ado.rscfgLanguages);

    QStringList listed;
    for (const CDBLanguage& language : languages)
        listed << language.HeaderString + ' ' + QString::number(language.ColIndex);
    EXPECT_THAT(listed, ElementsAre("German (Germany) 3", "English (United States) 4", "L9999 -1",
                                    "Japanese (Japan) -1"));
    // The blanks that pad the font name are cut off, and -1 counts as true just as 1 does.
    const forms::Font& font = *languages.Item("L1041").Font;
    EXPECT_EQ(
        std::tuple(font.Name(), font.Size(), font.Bold(), font.Charset(), font.Italic(), font.Underline()),
        std::tuple("Courier New", 10, true, 128, true, true));
    EXPECT_EQ(ERROR_OF(languages.Item(5)), com::NoSuchElement);

    std::vector<std::pair<int, int>> changes;
    QObject::connect(&languages, &CDBLanguages::LanguageChanged,
                     [&](const CDBLanguage* now, const CDBLanguage* before) {
                         changes.emplace_back(before ? before->LCID : 0, now->LCID);
                     });
    QComboBox selector;
    // 1036 is not in the list, so the first language is chosen, and the signal reports 1031 with
    // nothing before it. The later call without an LCID keeps 1033 and signals again, with the
    // same language on both sides.
    languages.InitLanguageComboBox(selector, 1036);
    selector.setCurrentIndex(1);
    languages.InitLanguageComboBox(selector);
    EXPECT_THAT(changes, ElementsAre(std::pair(0, 1031), std::pair(1031, 1033), std::pair(1033, 1033)));
    EXPECT_EQ(languages.actualLCID, 1033);
}
