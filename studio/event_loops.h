#pragma once

// The add-in's menus, dialogs and message boxes run event loops of their own inside its calls.
// Whatever the studio must not do inside such a call has to wait for those loops to end.

#include <QObject>

#include <functional>

namespace studio {

/// How many event loops are running, one inside the other.
int LoopLevel();

/// Runs `action` from the event loop, once no more than `level` loops are running.
void RunAtLoopLevel(int level, QObject& context, std::function<void()> action);

} // namespace studio
