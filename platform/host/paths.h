#pragma once

#include <QString>

namespace host {

/// Joins with a backslash, except onto a folder that begins with "/": there "/" is used throughout.
QString JoinPath(const QString& folder, const QString& relativePath);

/// `path` up to and including its last backslash or slash; empty when it has neither.
QString FolderPrefix(const QString& path);

/// Whether `project` is the path of a project database rather than a project's name.
bool IsDatabasePath(const QString& project);

/// The database of a project given by its path or by its registered name.
QString ProjectDatabasePath(const QString& project);

} // namespace host
