#pragma once

#include "platform/com/ui_language.h"

#include <QStringList>

#include <optional>

namespace studio {

struct CommandLine {
    QString project; ///< a name or an absolute path; empty for the sample
    std::optional<com::UiLanguage> language;
    bool createProject = false;
    QString screenshotFile;
    bool help = false;
};

/// `arguments` begin with the program's name. A bad one throws an error with a one-line description.
CommandLine ParseCommandLine(const QStringList& arguments);

QString Usage();

} // namespace studio
