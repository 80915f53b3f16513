#include "platform/host/project_settings.h"

#include "platform/com/values.h"
#include "platform/data/recordset.h"
#include "platform/host/paths.h"

namespace host {

namespace {

QVariant StoredValue(data::Connection& connection, const QString& section, const QString& key,
                     qint16 defaultValue)
{
    const data::Query setting{R"(SELECT "Value" FROM "TcfgSettings"
                                 WHERE same_name("Section", ?) AND same_name("Name", ?) AND "Value" IS NOT NULL)",
                              {section, key}};
    data::Recordset rows(connection, {setting});
    rows.Open();
    return rows.HasRecord() ? rows["Value"].Value() : defaultValue;
}

/// What `read` gives, as a number. An error names the setting.
qint32 NumberOf(const ProjectSetting& setting, const std::function<QVariant()>& read)
{
    try {
        return com::ToInt32(read());
    } catch (const com::Error& error) {
        throw com::Error(error.Number(), QString("%1: %2").arg(setting.key, error.Description()));
    }
}

} // namespace

qint32 HostProjectSettings::OpenProject(const QString& project)
{
    auto connection = std::make_unique<data::Connection>();
    const com::Result opened = com::Attempt([&] { connection->Open(ProjectDatabasePath(project)); });
    if (opened.number == data::FileNotFound || opened.number == data::NotADatabase)
        return 0;
    opened.ThrowIfFailed();
    m_projects[++m_lastHandle] = std::move(connection);
    return m_lastHandle;
}

void HostProjectSettings::CloseProject(qint32 handle)
{
    m_projects.erase(handle);
}

QVariant HostProjectSettings::GetValue(qint32 handle, const QString& section, const QString& key,
                                       qint16 defaultValue) const
{
    if (!m_projects.contains(handle))
        return defaultValue;
    return StoredValue(*m_projects.at(handle), section, key, defaultValue);
}

qint32 ReadSetting(data::Connection& connection, const ProjectSetting& setting)
{
    return NumberOf(
        setting, [&] { return StoredValue(connection, setting.section, setting.key, setting.defaultValue); });
}

OpenedProjectSettings::~OpenedProjectSettings()
{
    if (m_handle != 0)
        m_settings.CloseProject(m_handle);
}

qint32 OpenedProjectSettings::Number(const ProjectSetting& setting) const
{
    if (m_handle == 0)
        return setting.defaultValue;
    return NumberOf(setting, [&] {
        return m_settings.GetValue(m_handle, setting.section, setting.key, setting.defaultValue);
    });
}

} // namespace host
