#pragma once

#include "platform/data/connection.h"

namespace studio {

/// Makes a project database with two languages and the texts of 128 rights, plus whatever `fill`
/// adds. The file appears whole or not at all, and an existing one is never overwritten.
void CreateProjectFile(const QString& path, const std::function<void(data::Connection&)>& fill = {});

/// Makes the project given by a path, or by a name, which is then registered.
void CreateProject(const QString& project, const std::function<void(data::Connection&)>& fill = {});

} // namespace studio
