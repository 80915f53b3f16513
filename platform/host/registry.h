#pragma once

// The registry: a text file in the user's configuration folder, with one section for each key.

#include <QString>
#include <QVariant>

namespace host {

enum RootKey : quint32 { HKEY_CLASSES_ROOT = 0x80000000, HKEY_LOCAL_MACHINE = 0x80000002 };

namespace registry {

// The studio's keys under HKEY_LOCAL_MACHINE, and the values that they hold.
inline constexpr char companyKey[] = R"(SOFTWARE\KELMORA GmbH)";                        ///< "Common"
inline constexpr char productKey[] = R"(SOFTWARE\KELMORA GmbH\Pelorin\4.0)";            ///< "LCID"
inline constexpr char projectsKey[] = R"(SOFTWARE\KELMORA GmbH\Pelorin\4.0\Projects\)"; ///< name, "Path"

QString FilePath();
/// A number or a text, as it was stored; invalid when the value is not there.
QVariant Read(RootKey root, const QString& keyPath, const QString& name);
void Write(RootKey root, const QString& keyPath, const QString& name, const QVariant& value);
void DeleteKey(RootKey root, const QString& keyPath);

} // namespace registry

} // namespace host
