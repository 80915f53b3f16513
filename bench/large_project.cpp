// The add-in in the studio against bare SQLite on the same file. Times differ between machines, so
// the limits are ratios of medians from one run.

#include "studio/new_project.h"
#include "tests/support/other_program.h"
#include "tests/support/sandbox.h"
#include "tests/support/studio_driver.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int largeClassSize = 250'000;
constexpr int deletionStride = 25; // every 25th user, which makes 10,000
constexpr int repetitions = 15;
constexpr char smallClass[] = "USRC1";
constexpr char largeClass[] = "USRC2";

void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(std::string("the benchmark expected ") + what);
}

double SecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

double ResidentMegabytes()
{
    const QByteArray status = ReadFile("/proc/self/status");
    return status.mid(status.indexOf("VmRSS:")).simplified().split(' ').at(1).toDouble() * 1024 / 1e6;
}

QString Numbers(int count)
{
    return QString("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
        .arg(count);
}

QString MakeProject(const QString& path, int classes)
{
    studio::CreateProjectFile(path);
    OtherProgram{path}(Numbers(classes) + "INSERT INTO TusrUserClasses (Name) SELECT 'Class ' || i FROM n");
    return path;
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// The project with the large class, open in the studio and in a bare connection.
/// Each measurement gives its seconds and leaves the file as it found it.
class LargeProject : public StudioDriver {
public:
    explicit LargeProject(const QString& path) : m_sql(MakeProject(path, 2))
    {
        // Names that New would choose too, which is the hardest case for it.
        AddUsers(2, largeClassSize, "User");
        AddUsers(1, 100, "Guest");
        m_sql(
            QString("CREATE TEMP TABLE doomed AS SELECT * FROM TusrUsers WHERE ParentID = 2 AND ID % %1 = 0")
                .arg(deletionStride));
        answerKeys = "Tab, Space";
        Start(path);
    }

    double AddedMegabytes()
    {
        ClickNode(smallClass);
        malloc_trim(0);
        const double before = ResidentMegabytes();
        ClickNode(largeClass);
        Press("Alt+F6");
        return ResidentMegabytes() - before;
    }

    double BareScan()
    {
        return SecondsOf([this] {
            const Statement scan = Prepare("SELECT * FROM TusrUsers WHERE ParentID = 2");
            const int columns = sqlite3_column_count(scan.get());
            while (sqlite3_step(scan.get()) == SQLITE_ROW) {
                for (int column = 0; column < columns; ++column) {
                    sqlite3_value* value = sqlite3_column_value(scan.get(), column);
                    if (sqlite3_value_type(value) == SQLITE_TEXT)
                        benchmark::DoNotOptimize(sqlite3_value_text(value));
                    else
                        benchmark::DoNotOptimize(sqlite3_value_int64(value));
                }
            }
        });
    }

    double BareDelete()
    {
        const double seconds = SecondsOf([this] {
            m_sql("BEGIN");
            const Statement erase = Prepare("DELETE FROM TusrUsers WHERE ID = ?");
            for (int id = deletionStride; id <= largeClassSize; id += deletionStride) {
                sqlite3_bind_int(erase.get(), 1, id);
                sqlite3_step(erase.get());
                sqlite3_reset(erase.get());
            }
            m_sql("COMMIT");
        });
        RestoreDeleted();
        return seconds;
    }

    double ClickClass()
    {
        ClickNode(smallClass);
        const double seconds = UntilPainted([this] { ClickNode(largeClass); });
        Require(RowCount() == largeClassSize, "all users in the grid");
        return seconds;
    }

    double CommitComment(const QString& classKey)
    {
        ClickNode(classKey);
        ClickCell(3, "Comment");
        const QString comment = "note " + QString::number(++m_comments);
        Type(comment);
        const double seconds = UntilPainted([this] { Press("Return"); });
        Require(m_sql(QString("SELECT Comment FROM TusrUsers WHERE ID = %1").arg(*Grid().Bookmark())) ==
                    comment,
                "the comment in the file");
        return seconds;
    }

    double NewUser()
    {
        ClickNode(largeClass);
        Press("Alt+F6");
        const double seconds = UntilPainted([this] { Press("F8"); });
        Require(Grid().Row() == largeClassSize, "the new user as the current row");
        m_sql("DELETE FROM TusrUsers WHERE Name = 'User250001'");
        return seconds;
    }

    double DeleteSelected()
    {
        ClickNode(largeClass);
        Press("Alt+F6");
        for (int id = deletionStride; id <= largeClassSize; id += deletionStride)
            Grid().AddSelBookmark(id);
        const double seconds = UntilPainted([this] { Press("Ctrl+Del"); });
        Require(RowCount() == largeClassSize - largeClassSize / deletionStride, "the users gone");
        RestoreDeleted();
        return seconds;
    }

private:
    void AddUsers(int classId, int count, const QString& baseName)
    {
        m_sql(Numbers(count) +
              QString("INSERT INTO TusrUsers (ParentID, Name, FullName, Comment, Code, Password) "
                      "SELECT %1, '%2' || i, 'Firstname Lastname ' || i, 'Line ' || (i % 40), "
                      "100000 + i, i * 7919 FROM n")
                  .arg(classId)
                  .arg(baseName));
    }

    Statement Prepare(const char* text)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_sql.Handle(), text, -1, &statement, nullptr);
        Require(statement, "its SQL to be valid");
        return {statement, sqlite3_finalize};
    }

    void RestoreDeleted() { m_sql("INSERT INTO TusrUsers SELECT * FROM doomed"); }
    int RowCount() const { return Grid().RightSplit().model()->rowCount(); }

    double UntilPainted(const std::function<void()>& action)
    {
        return SecondsOf([&] {
            action();
            Grid().repaint();
        });
    }

    OtherProgram m_sql;
    int m_comments = 0;
};

double OpenEditor(StudioDriver& driver, const QString& project, int classes)
{
    driver.Launch(project);
    const double seconds = SecondsOf([&] {
        driver.Studio().Start();
        driver.Settle();
    });
    Require(driver.NodesUnder("USRC0").size() == classes, "all classes in the tree");
    return seconds;
}

struct Verdict {
    const char* name;
    double value;
    double limit;
    const char* unit;
};

/// Measures a case and its baseline in turns, so that a machine whose speed drifts slows both alike.
class Comparison : benchmark::ConsoleReporter {
public:
    using Measurement = std::function<double()>;

    static Verdict Of(const char* name, const Measurement& measured, double limit, const char* unit,
                      const Measurement& baseline)
    {
        const auto body = [&](benchmark::State& state) {
            while (state.KeepRunning()) {
                state.counters["baseline"] = baseline();
                state.SetIterationTime(measured());
            }
        };
        benchmark::RegisterBenchmark(name, body)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(repetitions)
            ->Unit(benchmark::kSecond);
        Comparison medians;
        benchmark::RunSpecifiedBenchmarks(&medians);
        benchmark::ClearRegisteredBenchmarks();
        std::printf("%-36s %7.1f ms against %7.1f ms\n", name, 1000 * medians.m_measured,
                    1000 * medians.m_baseline);
        return {name, medians.m_measured / medians.m_baseline, limit, unit};
    }

private:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                m_measured = run.GetAdjustedRealTime();
                m_baseline = run.counters.at("baseline");
            }
        }
    }

    double m_measured = 0;
    double m_baseline = 0;
};

std::vector<Verdict> MeasureUsers(const Sandbox& sandbox)
{
    LargeProject project(sandbox.Path("users.pxs"));
    const auto scan = [&] { return project.BareScan(); };
    return {
        {"memory added by the click", project.AddedMegabytes(), 100, "MB"},
        Comparison::Of(
            "click on the class until painted", [&] { return project.ClickClass(); }, 1.5, "x a bare scan",
            scan),
        Comparison::Of(
            "commit one comment cell", [&] { return project.CommitComment(largeClass); }, 2,
            "x the same among 100 users", [&] { return project.CommitComment(smallClass); }),
        Comparison::Of(
            "New user until painted", [&] { return project.NewUser(); }, 4, "x a bare scan", scan),
        Comparison::Of(
            "delete 10,000 users until painted", [&] { return project.DeleteSelected(); }, 2,
            "x a bare delete and scan", [&] { return project.BareDelete() + scan(); }),
    };
}

Verdict MeasureClasses(const Sandbox& sandbox)
{
    StudioDriver driver;
    const auto opening = [&](int classes) {
        const QString project = MakeProject(sandbox.Path(QString("classes%1.pxs").arg(classes)), classes);
        return [&driver, project, classes] { return OpenEditor(driver, project, classes); };
    };
    return Comparison::Of("open the editor with 5,000 classes", opening(5000), 12, "x the same with 500",
                          opening(500));
}

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenDisplay();
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    const Sandbox sandbox;

    std::vector<Verdict> verdicts = MeasureUsers(sandbox);
    verdicts.push_back(MeasureClasses(sandbox));

    std::printf("\n%-36s %9s %6s\n", "case", "measured", "limit");
    bool allWithin = true;
    for (const auto& [name, value, limit, unit] : verdicts) {
        std::printf("%-36s %9.2f %6g %-28s %s\n", name, value, limit, unit, value <= limit ? "ok" : "OVER");
        allWithin &= value <= limit;
    }
    return allWithin ? 0 : 1;
}
