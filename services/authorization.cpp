#include "services/authorization.h"

namespace MAuthorization {

thread_local qint16 ExternalAuthorizationLevel = 0;
thread_local bool OverwriteInternalAuthorization = false;

bool IsEditingAllowed()
{
    constexpr qint16 lowestEditingLevel = 3;
    return ExternalAuthorizationLevel >= lowestEditingLevel || !OverwriteInternalAuthorization;
}

} // namespace MAuthorization
