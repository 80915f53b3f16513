/*
 * Turns the program's arguments into a CommandLine, or throws one line of text that ends by
 * pointing to --help. The parser separates options from positional arguments, then the values are
 * checked in turn, and the first bad one ends the work.
 */
#include "studio/command_line.h"

#include "platform/com/error.h"
#include "platform/host/paths.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace studio {

namespace {

[[noreturn]] void Refuse(const QString& reason)
{
    throw com::Error(com::InvalidArgument, reason + " See --help.");
}

QString ProjectFrom(const QString& argument)
{
    // A path is made absolute at once, so a later change of the working directory cannot redirect
    // it.
    if (host::IsDatabasePath(argument))
        return QFileInfo(argument).absoluteFilePath();
    // What remains must be a bare name: "Demo" passes, while a blank text and "../Demo" are
    // refused.
    if (argument.trimmed().isEmpty() || argument.startsWith('.') || !host::FolderPrefix(argument).isEmpty())
        Refuse("'" + argument + "' is neither a project's name nor a path ending in .pxs.");
    return argument;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions({{"lang", "", "de|en"}, {"new", ""}, {"screenshot", "", "FILE"}, {{"h", "help"}, ""}});
    // parse() reports a bad option by returning false, where process() would print a message and
    // end the program itself.
    if (!parser.parse(arguments))
        Refuse(parser.errorText());

    CommandLine line;
    line.help = parser.isSet("help");
    line.createProject = parser.isSet("new");
    line.screenshotFile = parser.value("screenshot");
    // With the file name forgotten, the project would be taken for it and overwritten.
    if (parser.isSet("screenshot") && !line.screenshotFile.endsWith(".png", Qt::CaseInsensitive))
        Refuse("--screenshot needs a file name ending in .png.");

    // The parser has already dropped the program's name, so one project gives a list of one.
    const QStringList projects = parser.positionalArguments();
    if (projects.size() > 1)
        Refuse("Only one project can be opened.");
    if (!projects.isEmpty())
        line.project = ProjectFrom(projects.first());
    else if (line.createProject)
        Refuse("--new needs a project's name or a path ending in .pxs.");

    // Without --lang the language stays empty, which a caller can tell from an explicit choice.
    // The comparison is exact: "DE" is refused.
    if (parser.isSet("lang")) {
        const QString language = parser.value("lang");
        if (language != "de" && language != "en")
            Refuse("--lang takes 'de' or 'en', not '" + language + "'.");
        line.language = language == "de" ? com::German : com::English;
    }
    return line;
}

QString Usage()
{
    return R"(Usage: pelorin-studio [PROJECT] [--lang de|en] [--new] [--screenshot FILE]

Opens a project with the user administration add-in.

  PROJECT            a registered name or a path ending in .pxs; without it, the sample project
  --lang de|en       sets the language of the user interface, for later starts too
  --new              creates PROJECT; an existing file is never overwritten
  --screenshot FILE  draws the studio into a .png file and ends; needs no display
  -h, --help         shows this text
)";
}

} // namespace studio
