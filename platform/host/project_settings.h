#pragma once

#include "platform/data/connection.h"

#include <QVariant>

#include <map>

namespace host {

/// Reads the settings that the studio keeps in a project's table TcfgSettings.
class HostProjectSettings {
public:
    /// `project` is a registered name or a database path. Gives 0 when there is no such project.
    /// A project that is there but locked or damaged throws: its settings are not the defaults.
    qint32 OpenProject(const QString& project);
    void CloseProject(qint32 handle);
    /// The stored setting or, when there is none, `defaultValue`.
    QVariant GetValue(qint32 handle, const QString& section, const QString& key, qint16 defaultValue) const;

private:
    std::map<qint32, std::unique_ptr<data::Connection>> m_projects;
    qint32 m_lastHandle = 0;
};

/// A project setting that the studio and its add-ins share.
struct ProjectSetting {
    const char* section;
    const char* key;
    qint16 defaultValue;
};

inline constexpr ProjectSetting authorizationMode{"User_Server", "AuthorizationMode", 0};
inline constexpr ProjectSetting minimumPasswordLength{"User_Server", "MinimumPasswordLength", 4};
inline constexpr ProjectSetting developerLanguage{"GLOBAL", "LCID", 1031};

/// A setting as `connection` sees it, so also inside that connection's transaction. Throws when
/// what is stored is not a number.
qint32 ReadSetting(data::Connection& connection, const ProjectSetting& setting);

/// The settings of one project for the length of a scope; the defaults when it cannot be opened.
class OpenedProjectSettings {
public:
    explicit OpenedProjectSettings(const QString& project) : m_handle(m_settings.OpenProject(project)) {}
    ~OpenedProjectSettings();
    Q_DISABLE_COPY_MOVE(OpenedProjectSettings)

    /// Throws when what is stored is not a number.
    qint32 Number(const ProjectSetting& setting) const;

private:
    HostProjectSettings m_settings;
    qint32 m_handle;
};

} // namespace host
