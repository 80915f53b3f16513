#include "platform/host/paths.h"
#include "studio/command_line.h"
#include "studio/installation.h"
#include "studio/new_project.h"
#include "studio/sample_project.h"
#include "studio/studio_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

using namespace studio;

namespace {

enum ExitCode { Success = 0, Failure = 1, BadArgument = 2 };

void PrintError(const QString& text)
{
    std::fprintf(stderr, "pelorin-studio: %s\n", qPrintable(text.simplified()));
}

/// Without this Qt would abort with a page of advice about platform plug-ins.
void ChooseDisplay(const CommandLine& line)
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return;
    }
    if (line.screenshotFile.isEmpty())
        throw com::Error(com::InvalidArgument, "There is no display. --screenshot FILE works without one.");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns when there is no runtime folder, which a machine without a desktop seldom has.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
}

QString PrepareProject(const CommandLine& line)
{
    // That the sample cannot be made matters only to somebody who wants to see it.
    const com::Result sample = com::Attempt(ProvideSampleProject);
    if (line.project.isEmpty()) {
        sample.ThrowIfFailed();
        return sampleProjectName;
    }

    const QString project = RegisteredSpelling(line.project);
    if (line.createProject)
        CreateProject(project);
    if (!host::IsDatabasePath(project) && !RegisteredProjectFolder(project)) {
        throw com::Error(com::InvalidArgument, com::Localized("Das Projekt '%1' ist nicht registriert.",
                                                              "The project '%1' is not registered.")
                                                   .arg(project));
    }
    return project;
}

/// Nobody is there to answer a message box, so its text is printed and the run counts as failed.
ExitCode TakeScreenshot(StudioWindow& window, const QString& file)
{
    ExitCode code = Success;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&code] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            PrintError(box->text());
            code = Failure;
            box->reject();
        }
    });
    watcher.start(20);

    window.resize(StudioWindow::preferredSize);
    window.Start();
    QApplication::processEvents();
    if (!window.grab().save(file)) {
        PrintError(com::Localized("%1 kann nicht geschrieben werden.", "%1 cannot be written.").arg(file));
        code = Failure;
    }
    window.close();
    return code;
}

int Run(const CommandLine& line, char* programName)
{
    ChooseDisplay(line);
    int argumentCount = 1;
    QApplication application(argumentCount, &programName);
    QApplication::setApplicationName("Pelorin Studio");

    ChooseUiLanguage(line.language);
    const QString project = PrepareProject(line);
    Install();

    StudioWindow window(project);
    window.show();
    if (!line.screenshotFile.isEmpty())
        return TakeScreenshot(window, line.screenshotFile);
    QTimer::singleShot(0, &window, &StudioWindow::Start);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    int code = Success;
    const com::Result result = com::Attempt([&] {
        const CommandLine line = ParseCommandLine(arguments);
        if (line.help)
            std::fputs(qPrintable(Usage()), stdout);
        else
            code = Run(line, argv[0]);
    });
    if (!result.Failed())
        return code;
    PrintError(result.description);
    return result.number == com::InvalidArgument ? BadArgument : Failure;
}
