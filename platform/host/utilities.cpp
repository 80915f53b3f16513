#include "platform/host/utilities.h"

#include "platform/com/values.h"
#include "platform/host/ini_document.h"

namespace host {

QVariant HostRegistryReader::ReadValue(RootKey root, const QString& keyPath, const QString& name,
                                       const QVariant& defaultValue) const
{
    const QVariant stored = registry::Read(root, keyPath, name);
    return stored.isValid() ? stored : defaultValue;
}

QString HostIniFile::ReadString(const QString& section, const QString& key, const QString& defaultText,
                                const QString& path) const
{
    return IniDocument(path).Value(section, key).value_or(defaultText);
}

void HostIniFile::WriteValue(const QString& section, const QString& key, const QVariant& value,
                             const QString& path) const
{
    IniDocument document(path);
    document.SetValue(section, key, com::ToText(value));
    document.Save();
}

} // namespace host
