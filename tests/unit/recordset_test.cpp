/*
 * Tests recordsets and connections against a real database file. A recordset holds rows it has
 * read, while `sql` reads or changes the same file behind its back; the tests play the two against
 * each other to see which writes go through, which are refused and what a resync brings in. Tests
 * on the Recordset fixture start with the users loaded, those on Connection open files of their
 * own.
 */
#include "platform/data/transaction.h"
#include "services/data_environment.h"
#include "tests/support/project_test.h"

#include <QDir>

namespace {

class Recordset : public ProjectTest {
protected:
    Recordset()
    {
        ado.cnn.Open(path);
        users.Open();
    }

    ADODesigner ado;
    data::Recordset& users = ado.rsUser;
};

using Connection = ProjectTest;

} // namespace

TEST_F(Recordset, FindsFiltersAndStepsOverDeletedRecords)
{
    users.SetFilter("ParentID", 3);
    EXPECT_EQ(users.RecordCount(), 2);
    EXPECT_EQ(users["Name"].Value(), "rweiss");
    // Find looks among the filtered rows, so it misses ID 1, and a miss leaves no current record.
    EXPECT_FALSE(users.Find("ID", 1));
    EXPECT_EQ(ERROR_OF(users["Name"].Value()), data::NoCurrentRecord);

    users.ClearFilter();
    ASSERT_TRUE(users.Find("Name", "jmueller"));
    users.Delete();
    users.MoveFirst();
    users.MoveNext();
    EXPECT_EQ(users["Name"].Value(), "eyilmaz");
    // Positions count from 0 and leave out the deleted row.
    EXPECT_EQ(users.Position(), 1);
    EXPECT_EQ(sql("SELECT count(*) FROM TusrUsers"), QString::number(users.RecordCount()));

    ado.rsIdxGroups.Open();
    EXPECT_EQ(ERROR_OF(ado.rsIdxGroups.Delete()), data::NotUpdatable);
}

TEST_F(Recordset, WritesOnlyWhatChangedAndNoticesAnotherProgramsChange)
{
    sql("UPDATE TusrUsers SET FailedLogOns = 2, Name = 'ABERGER' WHERE ID = 1");
    // FailedLogOns is given the 0 that was loaded, so it is not written and the 2 in the file
    // stays. The new Name is no conflict, because this update does not touch it.
    users.Update({{"Comment", "mine"}, {"FailedLogOns", 0}});
    EXPECT_EQ(sql("SELECT Name, Comment, FailedLogOns FROM TusrUsers WHERE ID = 1"), "ABERGER|mine|2");

    sql("UPDATE TusrUsers SET Name = 'Aberger' WHERE ID = 1");
    // Name is written this time, so its change in the file counts, and Comment is dropped along
    // with it.
    EXPECT_EQ(ERROR_OF(users.Update({{"Name", "anna"}, {"Comment", "lost"}})), data::WriteConflict);
    EXPECT_EQ(sql("SELECT Name, Comment FROM TusrUsers WHERE ID = 1"), "Aberger|mine");

    sql("DELETE FROM TusrUsers WHERE ID = 1");
    EXPECT_EQ(ERROR_OF(users.Update({{"Comment", "gone"}})), data::RecordDeleted);
    users.ResyncRecord();
    EXPECT_FALSE(users.HasRecord());

    for (data::Recordset* classes : {&ado.rsUserClasses, &ado.rsRightsClasses})
        classes->Open();
    // In the class tables, a change to a column that the update does not write is a conflict too.
    sql("UPDATE TusrUserClasses SET Rights3 = 1; UPDATE TusrRightsClasses SET Name = Name || '!'");
    EXPECT_EQ(ERROR_OF(ado.rsUserClasses.Update({{"Name", "mine"}})), data::WriteConflict);
    EXPECT_EQ(ERROR_OF(ado.rsRightsClasses.Update({{"Checksum", 1}})), data::WriteConflict);
}

TEST_F(Recordset, NamesAreUniqueInEveryLetterCase)
{
    users.AddNew({{"Name", "Müller"}});
    EXPECT_EQ(users["UserState"].Value(), 1);
    EXPECT_EQ(ERROR_OF(users.AddNew({{"Name", "MÜLLER"}})), qint32(0x80040E21));
    // The refused AddNew leaves Müller current, and a row may change the letter case of its own
    // name.
    EXPECT_EQ(ERROR_OF(users.Update({{"Name", "MÜLLER"}})), 0);
    users.MoveFirst();
    EXPECT_EQ(ERROR_OF(users.Update({{"Name", "müller"}})), data::DuplicateName);
}

TEST_F(Recordset, FieldsTakeTheirTypesFromTheFile)
{
    sql(R"(CREATE TABLE "odd ""table" ("a b" SMALLINT, ID INTEGER PRIMARY KEY, f FLOAT, d DOUBLE, b BOOLEAN, t TEXT))");
    const QString table = "odd \"table";
    data::Recordset rs(ado.cnn, {ADODesigner::AllRowsOf(table), data::LockType::Optimistic, table});
    rs.Open();
    const QString longText(200'000, u'ü');
    // Halves round to the even neighbour: 2.5 is stored as 2 and 3.5 as 4. The boolean given 2 is
    // stored as 1.
    rs.AddNew({{"a b", 2.5}, {"f", 0.1}, {"d", 0.1}, {"b", 2}, {"t", QString(QChar::Null)}});
    rs.AddNew({{"a b", 3.5}, {"t", longText}});
    EXPECT_EQ(ERROR_OF(rs["a b"].SetValue(32768)), com::Overflow);
    // The cast makes length() count bytes; on a text it would stop at the zero character. Each ü
    // takes two bytes, hence 400000.
    EXPECT_EQ(sql(R"(SELECT "a b", b, length(CAST(t AS BLOB)) FROM "odd ""table")"), "2|1|1; 4|null|400000");

    rs.Resync();
    EXPECT_TRUE(rs["t"].Value() == longText);
    rs.MoveFirst();
    std::vector<int> types;
    for (const data::Field& field : rs.Fields())
        types.push_back(int(field.Type()));
    EXPECT_THAT(types, ElementsAre(2, 3, 4, 5, 11, 202));
    EXPECT_EQ(rs["t"].Value(), QString(QChar::Null));

    // SQLite keeps values that do not fit the declared type, so the check has to come on reading:
    // 70000 is beyond a SMALLINT, whose largest value is 32767.
    sql(R"(UPDATE "odd ""table" SET "a b" = 70000, d = 'text', t = x'00ff')");
    rs.Resync();
    for (const char* field : {"a b", "d", "t"})
        EXPECT_EQ(ERROR_OF(rs[field].Value()), com::TypeMismatch) << field;
}

TEST(FieldInfo, OtherTypeNamesFollowSQLitesAffinity)
{
    using enum data::FieldType;
    // NCHAR and CHARACTER VARYING are text for the CHAR in them, UNSIGNED BIG INT is a number for
    // its INT.
    const std::pair<const char*, data::FieldType> cases[] = {{"char(50)", Text},
                                                             {"NCHAR", Text},
                                                             {"CHARACTER VARYING(9)", Text},
                                                             {"CLOB", Text},
                                                             {"LONGTEXT", Text},
                                                             {"BIGINT", Int32},
                                                             {"UNSIGNED BIG INT", Int32},
                                                             {"FLOAT8", Double},
                                                             {"DOUBLE PRECISION", Double},
                                                             {"NUMERIC", Other},
                                                             {"BLOB", Other},
                                                             {"", Other}};
    for (const auto& [declared, type] : cases)
        EXPECT_EQ(data::FieldInfo("field", declared).type, type) << declared;
}

TEST_F(Recordset, RollbackRestoresTheFileAndTheRows)
{
    const QString before = sql("SELECT * FROM TusrUsers");
    {
        // Nothing commits the transaction, so the end of its scope rolls the work back.
        const data::Transaction transaction(ado.cnn);
        users.Update({{"Comment", "changed"}});
        users.MoveNext();
        users.Delete();
        users.AddNew({{"Name", "added"}});
    }
    EXPECT_EQ(sql("SELECT * FROM TusrUsers"), before);
    EXPECT_EQ(users.RecordCount(), 11);
    EXPECT_TRUE(users.Find("Name", "jmueller"));
    users.MoveFirst();
    EXPECT_EQ(users["Comment"].Value(), "Line 1");

    users.AddNew({{"Name", "takes the ID again"}});
    // The row added and rolled back above had taken ID 12. The ID is free again, and its new owner
    // is the twelfth row, at position 11.
    EXPECT_EQ(users.PositionOf(12), 11);
}

TEST_F(Connection, RefusedFilesGetAClearErrorAndStayUntouched)
{
    // SQLite would take an empty file for a new database, so that case needs a refusal of its own.
    // The last content is the beginning of a real project, cut off after 3000 bytes.
    const struct {
        QByteArray content;
        const char* description;
    } cases[] = {
        {QByteArray("\0\1\0\0Standard Jet DB\0", 20).leftJustified(4096, 0), "Jet format is not supported"},
        {QByteArray(4096, 'x'), "not a project database"},
        {"", "not a project database"},
        {ReadFile(path).left(3000), "malformed"}};
    const QString refused = sandbox.Path("refused.pxs");
    data::Connection connection;
    for (const auto& [content, description] : cases) {
        WriteFile(refused, content);
        EXPECT_THAT(com::Attempt([&] { connection.Open(refused); }).description, Has(description));
        EXPECT_FALSE(connection.IsOpen());
        EXPECT_EQ(ReadFile(refused), content);
    }

    // SQLite creates a missing file by default, which must not happen here.
    EXPECT_EQ(ERROR_OF(connection.Open(sandbox.Path("missing.pxs"))), data::FileNotFound);
    EXPECT_FALSE(QFile::exists(sandbox.Path("missing.pxs")));
}

TEST_F(Connection, APathIsOnlyEverAFileName)
{
    // The name must begin with `file:` to look like a URI, so it is opened relative to the
    // sandbox. If it were parsed, the parts after the semicolon or question mark would become
    // options and the copied file would not be found.
    const QString home = QDir::currentPath();
    QDir::setCurrent(sandbox.Path(""));
    const QString name = "file:a;Mode=Read?mode=memory.pxs";
    QFile::copy(path, name);
    data::Connection connection;
    connection.Open(name);
    QDir::setCurrent(home);
    EXPECT_TRUE(connection.Exists({"SELECT 1 FROM TusrUsers"}));
}
