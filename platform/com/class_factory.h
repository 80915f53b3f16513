#pragma once

#include "platform/com/unknown.h"

#include <functional>

namespace com {

/// Creates the objects of one class. A module hands its factories out through DllGetClassObject.
struct IClassFactory : virtual IUnknown {
    static constexpr QUuid iid{0x00000001, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

    virtual Result CreateInstance(const QUuid& interfaceId, void** object) noexcept = 0;
    /// Keeps the module loaded, or ends that.
    virtual void LockServer(bool lock) noexcept = 0;
};

/// The number of a module's live objects and locks. At 0 the module may be unloaded.
using ModuleUsage = std::atomic<int>;

/// A member of each object that needs its module's code.
class ModuleLock {
public:
    explicit ModuleLock(ModuleUsage& usage) : m_usage(usage) { ++m_usage; }
    ~ModuleLock() { --m_usage; }
    Q_DISABLE_COPY_MOVE(ModuleLock)

private:
    ModuleUsage& m_usage;
};

Ptr<IClassFactory> MakeClassFactory(ModuleUsage& usage, std::function<IUnknown*()> create);

// The four entry points of a module. Each gives 0 or an error number.
using DllRegisterServerFunction = qint32();
using DllUnregisterServerFunction = qint32();
using DllGetClassObjectFunction = qint32(const QUuid* classId, const QUuid* interfaceId, void** object);
using DllCanUnloadNowFunction = qint32();

/// The answers of DllCanUnloadNow.
enum UnloadAnswer : qint32 { MayUnload = 0, StillInUse = 1 };

} // namespace com
