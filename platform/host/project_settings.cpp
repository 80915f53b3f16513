#include "platform/host/project_settings.h"

#include "platform/com/values.h"
#include "platform/data/recordset.h"
#include "platform/host/paths.h"

namespace host {

namespace {

QString KeyOf(const QString& section, const QString& name)
{
    return section + '\n' + name;
}

} // namespace

qint32 HostProjectSettings::OpenProject(const QString& project)
{
    data::Connection connection;
    const com::Result opened = com::Attempt([&] { connection.Open(ProjectDatabasePath(project)); });
    if (opened.number == data::FileNotFound || opened.number == data::NotADatabase)
        return 0;
    opened.ThrowIfFailed();

    data::Recordset rows(connection, {{R"(SELECT * FROM "TcfgSettings")"}});
    rows.Open();
    com::KeyedCollection<QVariant> settings;
    for (; rows.HasRecord(); rows.MoveNext()) {
        const QString key =
            KeyOf(data::ShownText(rows["Section"].Value()), data::ShownText(rows["Name"].Value()));
        settings.Add(key, rows["Value"].Value());
    }
    m_projects[++m_lastHandle] = std::move(settings);
    return m_lastHandle;
}

void HostProjectSettings::CloseProject(qint32 handle)
{
    m_projects.erase(handle);
}

QVariant HostProjectSettings::GetValue(qint32 handle, const QString& section, const QString& key,
                                       qint16 defaultValue) const
{
    const auto project = m_projects.find(handle);
    const QVariant* stored =
        project == m_projects.end() ? nullptr : project->second.Find(KeyOf(section, key));
    return stored && stored->isValid() ? *stored : QVariant(defaultValue);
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
    try {
        return com::ToInt32(
            m_settings.GetValue(m_handle, setting.section, setting.key, setting.defaultValue));
    } catch (const com::Error& error) {
        throw com::Error(error.Number(), QString("%1: %2").arg(setting.key, error.Description()));
    }
}

} // namespace host
