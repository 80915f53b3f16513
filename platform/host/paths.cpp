#include "platform/host/paths.h"

#include "platform/com/values.h"
#include "platform/host/utilities.h"

namespace host {

QString JoinPath(const QString& folder, const QString& relativePath)
{
    if (folder.startsWith('/'))
        return folder + '/' + QString(relativePath).replace('\\', '/');
    return folder + '\\' + relativePath;
}

QString FolderPrefix(const QString& path)
{
    return path.left(std::max(path.lastIndexOf('\\'), path.lastIndexOf('/')) + 1);
}

bool IsDatabasePath(const QString& project)
{
    QStringView name = project;
    while (name.endsWith(' '))
        name.chop(1);
    return name.endsWith(u".pxs", Qt::CaseInsensitive);
}

QString ProjectDatabasePath(const QString& project)
{
    if (IsDatabasePath(project))
        return project;
    const QVariant folder = HostUtilities::RegistryReader().ReadValue(
        HKEY_LOCAL_MACHINE, registry::projectsKey + project, "Path", QString());
    return JoinPath(com::ToText(folder), project + ".pxs");
}

} // namespace host
