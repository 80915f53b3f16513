#include "platform/host/components.h"

#include "platform/com/ui_language.h"
#include "platform/host/registry.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace host {

namespace {

QHash<QString, com::Ptr<com::IClassFactory>>& Components()
{
    static QHash<QString, com::Ptr<com::IClassFactory>> components;
    return components;
}

QString ClassKey(const QUuid& classId)
{
    return "CLSID\\" + classId.toString();
}

QString RegisteredText(const QString& keyPath, const QString& name)
{
    const QVariant value = registry::Read(HKEY_CLASSES_ROOT, keyPath, name);
    if (!value.isValid()) {
        throw com::Error(com::CannotCreateObject,
                         com::Localized("%1 ist nicht registriert.", "%1 is not registered.").arg(keyPath));
    }
    return value.toString();
}

com::Ptr<com::IUnknown> CreateWith(const com::Ptr<com::IClassFactory>& factory)
{
    void* object = nullptr;
    factory->CreateInstance(com::IUnknown::iid, &object).ThrowIfFailed();
    return com::Ptr<com::IUnknown>::Adopt(object);
}

} // namespace

Module::Module(QString path) : m_path(std::move(path)) {}

template <class Function>
Function* Module::EntryPoint(const char* name) const
{
    QLibrary library(m_path);
    const QFunctionPointer function = library.resolve(name);
    if (!function)
        throw com::Error(com::CannotCreateObject, library.errorString());
    return reinterpret_cast<Function*>(function);
}

void Module::Check(qint32 status, const char* call) const
{
    if (status != 0)
        throw com::Error(status,
                         com::Localized("%1 von %2 ist gescheitert.", "%1 of %2 failed.").arg(call, m_path));
}

void Module::RegisterServer() const
{
    Check(EntryPoint<com::DllRegisterServerFunction>("DllRegisterServer")(), "DllRegisterServer");
}

void Module::UnregisterServer() const
{
    Check(EntryPoint<com::DllUnregisterServerFunction>("DllUnregisterServer")(), "DllUnregisterServer");
}

com::Ptr<com::IClassFactory> Module::GetClassObject(const QUuid& classId) const
{
    void* factory = nullptr;
    auto* const getClassObject = EntryPoint<com::DllGetClassObjectFunction>("DllGetClassObject");
    Check(getClassObject(&classId, &com::IClassFactory::iid, &factory), "DllGetClassObject");
    return com::Ptr<com::IClassFactory>::Adopt(factory);
}

bool Module::CanUnloadNow() const
{
    return EntryPoint<com::DllCanUnloadNowFunction>("DllCanUnloadNow")() == com::MayUnload;
}

QString ModuleFileName(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
}

void RegisterClass(const ClassRegistration& registration, const QString& modulePath)
{
    const QString key = ClassKey(registration.classId);
    registry::Write(HKEY_CLASSES_ROOT, key, "InprocServer", modulePath);
    registry::Write(HKEY_CLASSES_ROOT, key, "ProgID", registration.progId);
    registry::Write(HKEY_CLASSES_ROOT, key, "TypeLib", registration.typeLibraryId.toString());
    registry::Write(HKEY_CLASSES_ROOT, registration.progId, "CLSID", registration.classId.toString());
}

void UnregisterClass(const ClassRegistration& registration)
{
    registry::DeleteKey(HKEY_CLASSES_ROOT, registration.progId);
    registry::DeleteKey(HKEY_CLASSES_ROOT, ClassKey(registration.classId));
}

QUuid ClassIdFromProgId(const QString& progId)
{
    return QUuid(RegisteredText(progId, "CLSID"));
}

void RegisterComponent(const QString& progId, com::Ptr<com::IClassFactory> factory)
{
    Components().insert(progId, factory);
}

void RevokeComponent(const QString& progId)
{
    Components().remove(progId);
}

com::Ptr<com::IUnknown> CreateInstance(const QUuid& classId)
{
    return CreateWith(Module(RegisteredText(ClassKey(classId), "InprocServer")).GetClassObject(classId));
}

com::Ptr<com::IDispatch> CreateObject(const QString& progId)
{
    const com::Ptr<com::IClassFactory> factory = Components().value(progId);
    const auto object = factory ? CreateWith(factory) : CreateInstance(ClassIdFromProgId(progId));
    return com::Query<com::IDispatch>(object.get());
}

} // namespace host
