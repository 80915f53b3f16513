#include "addin/toolbox.h"

#include "services/authorization.h"

void CToolbox::SetExternalAuthorizationLevel(short Level, bool OverwriteInternal)
{
    MAuthorization::ExternalAuthorizationLevel = Level;
    MAuthorization::OverwriteInternalAuthorization = OverwriteInternal;
}
