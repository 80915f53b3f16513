#include "studio/components.h"

#include "platform/forms/window_system.h"
#include "platform/host/components.h"

#include <QWidget>

namespace studio {

namespace {

template <class Component>
void Register()
{
    // The studio is never unloaded, so nobody asks for this count.
    static com::ModuleUsage usage;
    host::RegisterComponent(Component::progId, com::MakeClassFactory(usage, [] { return new Component; }));
}

} // namespace

void RegisterComponents()
{
    Register<ConfigurationComponent>();
    Register<ReportComponent>();
}

QWidget* DialogParent(int ownerWindow)
{
    const QWidget* owner = forms::WindowOf(ownerWindow);
    return owner ? owner->window() : nullptr;
}

} // namespace studio
