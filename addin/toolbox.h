#pragma once

#include "addin/module_usage.h"
#include "platform/com/dispatch.h"
#include "resources/type_library.h"

/// Lets another program of the studio restrict the editor.
class CToolbox : public com::AutomationObject<_CToolbox> {
    Q_OBJECT

public:
    Q_INVOKABLE void SetExternalAuthorizationLevel(short Level, bool OverwriteInternal = false) override;

private:
    com::ModuleLock m_lock{moduleUsage};
};
