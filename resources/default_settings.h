#pragma once

#include <QByteArray>
#include <QString>

namespace resources {

/// The name of the editor window's default settings, and of its section in the settings file.
inline constexpr char editorSettingsName[] = "USERADMIN_FRMTABGRID";

/// The bytes of a built-in resource; throws when there is none. The type "INITS" holds default
/// settings as lines of "path=value" that end in CR LF.
QByteArray LoadResData(const QString& name, const QString& type);

} // namespace resources
