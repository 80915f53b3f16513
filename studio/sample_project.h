#pragma once

#include "platform/data/connection.h"

namespace studio {

inline constexpr char sampleProjectName[] = "Plant";

/// Adds the sample's classes, users and rights texts to a new project.
void FillSampleProject(data::Connection& connection);

/// Makes and registers the sample when it is not there. One that exists is left alone.
void ProvideSampleProject();

} // namespace studio
