#pragma once

// Finding and creating classes: those that the running program offers itself, and those of the
// modules that the registry names.

#include "platform/com/class_factory.h"
#include "platform/com/dispatch.h"

namespace host {

/// A loadable module with the four Dll… entry points. As with Qt's own plug-ins its code stays
/// mapped once loaded, because Qt keeps pointers to the types and literals in it.
class Module {
public:
    explicit Module(QString path);

    void RegisterServer() const;
    void UnregisterServer() const;
    com::Ptr<com::IClassFactory> GetClassObject(const QUuid& classId) const;
    bool CanUnloadNow() const;

private:
    template <class Function>
    Function* EntryPoint(const char* name) const;
    void Check(qint32 status, const char* call) const;

    QString m_path;
};

/// The full path of the file that holds the code or data at `address`.
QString ModuleFileName(const void* address);

/// What the registry says of a module's class.
struct ClassRegistration {
    QUuid classId;
    QString progId;
    QUuid typeLibraryId;
};
void RegisterClass(const ClassRegistration& registration, const QString& modulePath);
void UnregisterClass(const ClassRegistration& registration);
QUuid ClassIdFromProgId(const QString& progId);

/// Offers a class of the running program under an identifier, until it is revoked.
void RegisterComponent(const QString& progId, com::Ptr<com::IClassFactory> factory);
void RevokeComponent(const QString& progId);

/// Creates an object of a registered module's class, through that module's factory.
com::Ptr<com::IUnknown> CreateInstance(const QUuid& classId);
/// Creates an object by its identifier, for calls by name.
com::Ptr<com::IDispatch> CreateObject(const QString& progId);

} // namespace host
