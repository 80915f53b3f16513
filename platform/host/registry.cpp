#include "platform/host/registry.h"

#include "platform/com/values.h"
#include "platform/host/ini_document.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace host::registry {

namespace {

QString SectionOf(RootKey root, const QString& keyPath)
{
    return (root == HKEY_CLASSES_ROOT ? "HKEY_CLASSES_ROOT\\" : "HKEY_LOCAL_MACHINE\\") + keyPath;
}

} // namespace

QString FilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/pelorin/registry.ini";
}

QVariant Read(RootKey root, const QString& keyPath, const QString& name)
{
    const std::optional<QString> stored = IniDocument(FilePath()).Value(SectionOf(root, keyPath), name);
    if (!stored)
        return {};

    // Texts stand in quotes and numbers bare. Whatever else was typed into the file is a text.
    const QString text = stored->trimmed();
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        return text.sliced(1, text.size() - 2);
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? QVariant(number) : QVariant(text);
}

void Write(RootKey root, const QString& keyPath, const QString& name, const QVariant& value)
{
    QDir().mkpath(QFileInfo(FilePath()).path());
    IniDocument document(FilePath());
    document.SetValue(SectionOf(root, keyPath), name,
                      com::IsText(value) ? '"' + value.toString() + '"'
                                         : QString::number(com::ToInt32(value)));
    document.Save();
}

void DeleteKey(RootKey root, const QString& keyPath)
{
    IniDocument document(FilePath());
    document.RemoveSection(SectionOf(root, keyPath));
    document.Save();
}

} // namespace host::registry
