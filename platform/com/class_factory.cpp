#include "platform/com/class_factory.h"

namespace com {

namespace {

class ClassFactory : public Object<IClassFactory> {
public:
    ClassFactory(ModuleUsage& usage, std::function<IUnknown*()> create)
        : m_lock(usage), m_usage(usage), m_create(std::move(create))
    {
    }

    Result CreateInstance(const QUuid& interfaceId, void** object) noexcept override
    {
        *object = nullptr;
        return Attempt([&] {
            *object = Ptr<IUnknown>(m_create())->QueryInterface(interfaceId);
            if (!*object)
                throw Error(NoInterface,
                            "The class does not offer the interface " + interfaceId.toString() + ".");
        });
    }

    void LockServer(bool lock) noexcept override { m_usage += lock ? 1 : -1; }

private:
    ModuleLock m_lock;
    ModuleUsage& m_usage;
    std::function<IUnknown*()> m_create;
};

} // namespace

Ptr<IClassFactory> MakeClassFactory(ModuleUsage& usage, std::function<IUnknown*()> create)
{
    return Ptr<IClassFactory>(new ClassFactory(usage, std::move(create)));
}

} // namespace com
