#pragma once

// The authorization level that another program of the studio sets through CToolbox, per thread.

#include <QtGlobal>

namespace MAuthorization {

extern thread_local qint16 ExternalAuthorizationLevel;
extern thread_local bool OverwriteInternalAuthorization;

/// Whether the editor offers its Options and Report commands.
bool IsEditingAllowed();

} // namespace MAuthorization
