#include "platform/com/dispatch.h"

#include "platform/com/keyed_collection.h"
#include "platform/com/values.h"

#include <QMetaMethod>
#include <QMetaProperty>

#include <vector>

namespace com {

namespace {

[[noreturn]] void ThrowNoSuchMember(const QObject& object, const QString& name)
{
    throw Error(NoSuchMember,
                QString("%1 has no member \"%2\".").arg(object.metaObject()->className(), name));
}

QVariant ConvertTo(QMetaType type, const QVariant& value)
{
    if (value.metaType() == type)
        return value;
    switch (type.id()) {
    case QMetaType::Bool:
        return ToBoolean(value);
    case QMetaType::Short:
        return QVariant::fromValue(ToInt16(value));
    case QMetaType::Int:
        return ToInt32(value);
    case QMetaType::Float:
        return float(ToDouble(value));
    case QMetaType::Double:
        return ToDouble(value);
    case QMetaType::QString:
        return ToText(value);
    default:
        throw Error(TypeMismatch, QString("A value of the type %1 is expected.").arg(type.name()));
    }
}

QMetaProperty FindProperty(const QObject& object, const QString& name)
{
    const QMetaObject& type = *object.metaObject();
    for (int i = type.propertyCount() - 1; i >= 0; --i) {
        if (SameName(QString(type.property(i).name()), name))
            return type.property(i);
    }
    return {};
}

QMetaMethod FindMethod(const QObject& object, const QString& name, qsizetype argumentCount)
{
    const QMetaObject& type = *object.metaObject();
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type.method(i);
        if (method.methodType() == QMetaMethod::Method && method.parameterCount() == argumentCount &&
            SameName(QString(method.name()), name))
            return method;
    }
    ThrowNoSuchMember(object, name);
}

QMetaType ParameterType(const QMetaMethod& method, int index)
{
    const QByteArray name = method.parameterTypeName(index);
    return name.endsWith('&') ? QMetaType::fromName(name.chopped(1)) : method.parameterMetaType(index);
}

/// Makes `value` hold a `type` and gives the address that a meta call expects for it.
void* Prepare(QVariant& value, QMetaType type)
{
    if (type.id() == QMetaType::QVariant)
        return &value;
    value = ConvertTo(type, value);
    return value.data();
}

} // namespace

QVariant GetProperty(QObject& object, const QString& name)
{
    if (const QMetaProperty property = FindProperty(object, name); property.isValid())
        return property.read(&object);
    for (QObject* child : object.findChildren<QObject*>()) {
        if (SameName(child->objectName(), name))
            return QVariant::fromValue(child);
    }
    ThrowNoSuchMember(object, name);
}

void SetProperty(QObject& object, const QString& name, const QVariant& value)
{
    const QMetaProperty property = FindProperty(object, name);
    if (!property.isWritable())
        ThrowNoSuchMember(object, name);

    // QMetaProperty::write would take a setter's exception through Qt's own code.
    QVariant converted = value;
    void* arguments[] = {Prepare(converted, property.metaType())};
    object.qt_metacall(QMetaObject::WriteProperty, property.propertyIndex(), arguments);
}

QVariant CallMethod(QObject& object, const QString& name, QVariantList& arguments)
{
    const QMetaMethod method = FindMethod(object, name, arguments.size());

    QVariant returned;
    std::vector<void*> addresses{nullptr};
    if (method.returnType() == QMetaType::QVariant) {
        addresses[0] = &returned;
    } else if (method.returnType() != QMetaType::Void) {
        returned = QVariant(method.returnMetaType());
        addresses[0] = returned.data();
    }
    for (int i = 0; i < arguments.size(); ++i)
        addresses.push_back(Prepare(arguments[i], ParameterType(method, i)));

    object.qt_metacall(QMetaObject::InvokeMetaMethod, method.methodIndex(), addresses.data());

    if (returned.metaType() != QMetaType::fromType<Result>())
        return returned;
    returned.value<Result>().ThrowIfFailed();
    return 0;
}

} // namespace com
