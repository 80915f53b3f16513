#pragma once

// Calls by name, over Qt's meta-object system. Names compare without regard to case, and a
// derived class's member hides a base's. Values are converted as values.h says.

#include "platform/com/unknown.h"

#include <QObject>
#include <QVariant>

namespace com {

/// Reads a Q_PROPERTY or, failing that, finds the child object of that name.
QVariant GetProperty(QObject& object, const QString& name);
void SetProperty(QObject& object, const QString& name, const QVariant& value);
/// Calls a Q_INVOKABLE. What it writes to a reference parameter comes back in `arguments`.
QVariant CallMethod(QObject& object, const QString& name, QVariantList& arguments);

/// For callers that know an object's members only by name.
struct IDispatch : virtual IUnknown {
    static constexpr QUuid iid{0x00020400, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

    /// The type description: the members' names, parameters and types.
    virtual const QMetaObject& TypeInfo() const noexcept = 0;
    virtual Result Invoke(const QString& member, QVariantList& arguments,
                          QVariant* value = nullptr) noexcept = 0;
};

/// A reference-counted object whose Q_INVOKABLE members can be called through IDispatch.
template <class... Interfaces>
class AutomationObject : public QObject, public Object<IDispatch, Interfaces...> {
public:
    const QMetaObject& TypeInfo() const noexcept override { return *metaObject(); }

    Result Invoke(const QString& member, QVariantList& arguments, QVariant* value = nullptr) noexcept override
    {
        return Attempt([&] {
            const QVariant returned = CallMethod(*this, member, arguments);
            if (value)
                *value = returned;
        });
    }
};

} // namespace com
