#include "services/settings_store.h"

#include "platform/com/error.h"
#include "platform/com/values.h"
#include "platform/host/utilities.h"
#include "resources/default_settings.h"

namespace {

QStringList ComponentsOf(const SettingPath& path)
{
    return path.split('.', Qt::SkipEmptyParts);
}

/// Whether a value from the file can stand in for a default of that kind.
bool IsUsable(const QVariant& value, const QVariant& defaultValue)
{
    if (com::IsText(defaultValue))
        return true;
    if (com::IsBoolean(defaultValue))
        return !com::IsText(value) || value == "-1";
    return !com::IsBoolean(value) && !com::Attempt([&] { com::ToInt32(value); }).Failed();
}

} // namespace

// The tree

void CInit::LoadDefaultInit(const QString& Name)
{
    m_section = Name;
    for (const QString& line : QString::fromLatin1(resources::LoadResData(Name, "INITS")).split("\r\n")) {
        const QStringList pieces = line.split('=');
        if (pieces.size() == 2 && !pieces[0].isEmpty())
            WriteAValueToCInits(pieces[0], ParseValue(pieces[1]));
    }
}

void CInit::WriteAValueToCInits(const SettingPath& key, const QVariant& val)
{
    CInitItem* item = nullptr;
    for (const QString& component : ComponentsOf(key))
        item = &(item ? item->itms : m_root).Add(component);
    if (item)
        item->val = val;
}

CInitItem* CInit::FindItem(const SettingPath& path)
{
    CInitItem* item = nullptr;
    for (const QString& component : ComponentsOf(path)) {
        item = (item ? item->itms : m_root).Item(component);
        if (!item)
            break;
    }
    return item;
}

QVariant CInit::ReadAValueFromCInits(const SettingPath& key, const QVariant& DefaultVal)
{
    const CInitItem* item = FindItem(key);
    return item ? item->val : DefaultVal;
}

void CInit::DeleteAValueInCInits(const SettingPath& key)
{
    QStringList components = ComponentsOf(key);
    const QString last = components.isEmpty() ? QString() : components.takeLast();
    if (components.isEmpty())
        m_root.Delete(last);
    else if (CInitItem* parent = FindItem(components.join('.')))
        parent->itms.Delete(last);
}

bool CInit::ParamExist(const SettingPath& key)
{
    return FindItem(key) != nullptr;
}

bool CInit::IsOn(const SettingPath& key)
{
    return com::ToDouble(ReadAValueFromCInits(key, true)) == com::ToDouble(true);
}

void CInit::ForEachLeaf(CInitItem& item, const SettingPath& path, const LeafVisitor& visit)
{
    if (item.itms.Count() == 0)
        visit(path, item);
    for (CInitItem& child : item.itms)
        ForEachLeaf(child, path + '.' + child.Name, visit);
}

QVariant CInit::ParseValue(QString text)
{
    while (text.startsWith(' '))
        text.remove(0, 1);
    if (text == "False" || text == "FALSE" || text == "false")
        return false;
    if (text == "True" || text == "TRUE" || text == "true")
        return true;
    if (!text.isEmpty() && text.front() >= '0' && text.front() <= '9')
        return com::LeadingNumber(text.replace(',', '.'));
    return text;
}

QString CInit::FormatValue(const QVariant& value)
{
    return value.isValid() ? com::ToText(value) : QString();
}

// The file

void CInit::LoadInits(const QString& path)
{
    m_filePath = path;
    LoadItemsFromIni(m_root, {});
}

void CInit::LoadItemsFromIni(CInitItems& level, const QString& prefix)
{
    for (CInitItem& item : level) {
        ForEachLeaf(item, prefix + item.Name, [this](const SettingPath& key, CInitItem& leaf) {
            const QString defaultText = FormatValue(leaf.val);
            const QVariant stored = ParseValue(ReadIniValue(key, defaultText));
            const QVariant defaultValue = ParseValue(defaultText);
            m_defaults[key.toCaseFolded()] = defaultValue;
            leaf.val = IsUsable(stored, leaf.val) ? stored : defaultValue;
        });
    }
}

QString CInit::ReadIniValue(const SettingPath& key, const QString& defaultText) const
{
    return host::HostUtilities::IniFile().ReadString(m_section, key, defaultText, m_filePath);
}

void CInit::SaveInits(const QString& path)
{
    if (!path.isEmpty())
        m_filePath = path;
    SaveItemsToIni(m_root, {});
}

void CInit::SaveItemsToIni(CInitItems& level, const QString& prefix)
{
    for (CInitItem& item : level) {
        ForEachLeaf(item, prefix + item.Name, [this](const SettingPath& key, CInitItem& leaf) {
            WriteToIni(key, FormatValue(leaf.val));
        });
    }
}

void CInit::WriteToIni(const QString& Entry, const QVariant& val)
{
    host::HostUtilities::IniFile().WriteValue(m_section, Entry, val, m_filePath);
}
