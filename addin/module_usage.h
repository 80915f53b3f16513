#pragma once

#include "platform/com/class_factory.h"

/// The add-in's live objects and locks, for DllCanUnloadNow.
inline com::ModuleUsage moduleUsage = 0;
