#pragma once

// What an installer would put into the registry. The studio sees to it at every start.

#include "platform/com/ui_language.h"
#include "platform/host/components.h"
#include "platform/host/extensibility.h"

#include <optional>

namespace studio {

/// Registers `language` as the UI language and switches the studio's and Qt's texts to it. Without
/// one the registered language stays or, at the first start, follows the system's locale.
void ChooseUiLanguage(std::optional<com::UiLanguage> language);

/// Registers the add-in and the help files, which lie beside the program, and the two components.
void Install();

host::Module AddInModule();
/// Creates the registered add-in's object by its class id.
com::Ptr<host::CPX4Extensibility> CreateAddIn();

/// The folder of a registered project, or none.
std::optional<QString> RegisteredProjectFolder(const QString& name);
/// The registry ignores letter case, but file names do not. This gives the name as it was registered.
QString RegisteredSpelling(const QString& name);
void RegisterProject(const QString& name, const QString& folder);
/// Where a project that is made by name comes to lie.
QString DefaultProjectFolder(const QString& name);

} // namespace studio
