#pragma once

// The studio's utility library, as add-ins use it.

#include "platform/host/registry.h"

namespace host {

class HostRegistryReader {
public:
    /// The stored number or text, or `defaultValue` when the value is not there.
    QVariant ReadValue(RootKey root, const QString& keyPath, const QString& name,
                       const QVariant& defaultValue = {}) const;
};

/// Single values of a settings file. What WriteValue stored, ReadString returns unchanged.
class HostIniFile {
public:
    QString ReadString(const QString& section, const QString& key, const QString& defaultText,
                       const QString& path) const;
    /// Creates what is missing and leaves every other line as it is. Throws when the write fails.
    void WriteValue(const QString& section, const QString& key, const QVariant& value,
                    const QString& path) const;
};

struct HostUtilities {
    static HostRegistryReader RegistryReader() { return {}; }
    static HostIniFile IniFile() { return {}; }
};

} // namespace host
