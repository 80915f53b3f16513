// The members of CInit that carry values between the tree and the window's properties.

#include "platform/com/dispatch.h"
#include "platform/com/values.h"
#include "services/settings_store.h"

#include <QWidget>

namespace {

/// A path through something like `Columns("Code")` may name what this project does not have, so its
/// errors are ignored. An error in any other path is a fault of the program.
bool HasArgument(const SettingPath& path)
{
    return path.contains('(');
}

/// Follows one component: `Font`, `Splits(1)` or `Columns("Code")`.
QObject& Follow(QObject& object, const QString& component)
{
    QVariant member;
    if (HasArgument(component)) {
        const QVariant argument = CInit::ParseValue(component.section('(', 1).chopped(1));
        const QString text = argument.toString();
        QVariantList arguments{com::IsText(argument) ? QVariant(text.mid(1, text.size() - 2))
                                                     : QVariant::fromValue(com::ToInt16(argument))};
        member = com::CallMethod(object, component.section('(', 0, 0), arguments);
    } else {
        member = com::GetProperty(object, component);
    }
    auto* next = member.value<QObject*>();
    if (!next)
        throw com::Error(com::ObjectNotSet, component + " is not an object.");
    return *next;
}

/// The object that has the path's last component as a property.
QObject& OwnerOf(QObject& start, const SettingPath& path)
{
    QStringList components = path.split('.');
    components.removeLast();
    if (components.value(0).toLower() == "me")
        components.removeFirst();

    QObject* object = &start;
    for (const QString& component : components)
        object = &Follow(*object, component);
    return *object;
}

} // namespace

void CInit::SetPropertyByPath(QObject& object, const SettingPath& path, const QVariant& value)
{
    com::SetProperty(OwnerOf(object, path), path.section('.', -1),
                     com::IsText(value) ? value : QVariant(com::ToInt32(value)));
}

QVariant CInit::GetPropertyByPath(QObject& object, const SettingPath& path)
{
    return com::GetProperty(OwnerOf(object, path), path.section('.', -1));
}

void CInit::SetInitToControl(const SettingPath& Name)
{
    CInitItem* item = FindItem(Name);
    if (!item)
        return;
    ForEachLeaf(*item, Name, [this](const SettingPath& path, CInitItem& leaf) {
        const auto apply = [&] { SetPropertyByPath(*Motherobject, path, leaf.val); };
        com::Result result = com::Attempt(apply);
        if (result.Failed()) {
            leaf.val = m_defaults.value(path.toCaseFolded(), leaf.val);
            result = com::Attempt(apply);
        }
        if (!HasArgument(path))
            result.ThrowIfFailed();
    });
}

void CInit::GetInitFromControl(const SettingPath& Name)
{
    CInitItem* item = FindItem(Name);
    if (!item)
        return;
    ForEachLeaf(*item, Name, [this](const SettingPath& path, CInitItem& leaf) {
        const com::Result result = com::Attempt([&] { leaf.val = GetPropertyByPath(*Motherobject, path); });
        if (!HasArgument(path))
            result.ThrowIfFailed();
        if (result.Failed())
            leaf.val = {};
    });
}

void CInit::SetInitToMotherObject()
{
    // A member of a control array has its index in its name, as in "txtName(0)".
    for (const QWidget* control : Motherobject->findChildren<QWidget*>())
        com::IgnoreErrors([&] { SetInitToControl(control->objectName()); });
}
