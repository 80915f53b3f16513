// What the module exports. No exception leaves these functions.

#include "addin/connect.h"
#include "addin/toolbox.h"
#include "platform/host/components.h"

namespace {

struct PublicClass {
    host::ClassRegistration registration;
    com::IUnknown* (*create)();
};

template <class Class>
PublicClass Publish(const QUuid& classId)
{
    const QString progId = QString("%1.%2").arg(typeLibrary::name, Class::staticMetaObject.className());
    return {{classId, progId, typeLibrary::id}, []() -> com::IUnknown* { return new Class; }};
}

std::array<PublicClass, 2> PublicClasses()
{
    return {Publish<Connect>(typeLibrary::CLSID_Connect), Publish<CToolbox>(typeLibrary::CLSID_CToolbox)};
}

} // namespace

extern "C" {

qint32 DllRegisterServer()
{
    const com::Result result = com::Attempt([] {
        for (const PublicClass& publicClass : PublicClasses())
            host::RegisterClass(publicClass.registration, host::ModuleFileName(&moduleUsage));
    });
    return result.number;
}

qint32 DllUnregisterServer()
{
    const com::Result result = com::Attempt([] {
        for (const PublicClass& publicClass : PublicClasses())
            host::UnregisterClass(publicClass.registration);
    });
    return result.number;
}

qint32 DllGetClassObject(const QUuid* classId, const QUuid* interfaceId, void** object)
{
    *object = nullptr;
    for (const PublicClass& publicClass : PublicClasses()) {
        if (publicClass.registration.classId == *classId) {
            *object = com::MakeClassFactory(moduleUsage, publicClass.create)->QueryInterface(*interfaceId);
            return *object ? 0 : com::NoInterface;
        }
    }
    return com::ClassNotAvailable;
}

qint32 DllCanUnloadNow()
{
    return moduleUsage == 0 ? com::MayUnload : com::StillInUse;
}

} // extern "C"
