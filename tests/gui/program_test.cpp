// The built program, started from outside and without a display.

#include "tests/support/project_test.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>

namespace {

class Program : public ProjectTest {
protected:
    /// Gives the exit code and leaves what was printed in `output`.
    int Run(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environment.remove(display);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setWorkingDirectory(sandbox.Path(""));
        process.start(QCoreApplication::applicationDirPath() + "/pelorin-studio", arguments);
        process.waitForFinished(-1);
        output = process.readAll();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    int Draw(const QStringList& arguments)
    {
        return Run(arguments + QStringList{"--screenshot", "studio.png"});
    }

    QString output;
};

} // namespace

TEST_F(Program, TheFirstStartMakesTheSampleAndLaterOnesLeaveItAlone)
{
    EXPECT_EQ(Draw({"--lang", "de"}), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(QImage(sandbox.Path("studio.png")).size(), QSize(1280, 800));

    const OtherProgram sample(sandbox.Path("data/pelorin/Plant/Plant.pxs"));
    sample("DELETE FROM TusrUsers");
    EXPECT_EQ(Draw({}), 0);
    EXPECT_EQ(sample("SELECT count(*) FROM TusrUsers"), "0");
    EXPECT_THAT(ReadFile(sandbox.Path("config/pelorin/registry.ini")), Has("\nLCID=1031\n"));
}

TEST_F(Program, NewMakesAProjectThatOpensByName)
{
    EXPECT_EQ(Draw({"Mill", "--new"}), 0);
    EXPECT_EQ(Draw({"mill"}), 0);
    EXPECT_EQ(OtherProgram(sandbox.Path("data/pelorin/Mill/Mill.pxs"))(
                  "PRAGMA journal_mode; SELECT LCID FROM TcfgLanguages; SELECT Type FROM TidxGroups;"
                  "SELECT count(*) FROM TidxTexts; SELECT count(*) FROM TusrUserClasses; SELECT Value FROM "
                  "TcfgSettings"),
              "delete; 1031; 1033; -40; -41; 128; 0; 1");
}

TEST_F(Program, ABadArgumentGetsOneClearLine)
{
    const QByteArray before = ReadFile(path);
    OtherProgram{sandbox.Path("foreign.pxs")}("CREATE TABLE other (x)");
    const std::pair<QStringList, const char*> cases[] = {{{"--lang", "fr"}, "'de' or 'en'"},
                                                         {{"--colour"}, "Unknown option"},
                                                         {{"a.pxs", "b.pxs"}, "one project"},
                                                         {{"../Mill", "--new"}, "neither"},
                                                         {{"--new"}, "--new needs"},
                                                         {{"Unknown"}, "not registered"},
                                                         {{"missing.pxs"}, "not found"},
                                                         {{"foreign.pxs"}, "not a project database"},
                                                         {{"Plant.pxs", "--new"}, "already exists"}};
    for (const auto& [arguments, reason] : cases) {
        EXPECT_GT(Draw(arguments), 0) << reason;
        EXPECT_THAT(output, Has(reason));
        EXPECT_EQ(output.count('\n'), 1) << reason;
    }
    EXPECT_GT(Run({"--screenshot", "Plant.pxs"}), 0);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_THAT(output, Has("--screenshot FILE"));
}
