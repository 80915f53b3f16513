#include "studio/installation.h"

#include "platform/host/registry.h"
#include "studio/components.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace studio {

namespace {

namespace registry = host::registry;
constexpr host::RootKey machine = host::HKEY_LOCAL_MACHINE;
constexpr char addInName[] = "ZERavoRidadEditor";

/// Qt's own texts: the buttons of message boxes, the font dialog, the names of keys.
void TranslateQt()
{
    delete qApp->findChild<QTranslator*>("qtTexts");
    auto* translator = new QTranslator(qApp);
    translator->setObjectName("qtTexts");
    if (translator->load("qtbase_" + com::UiLanguageCode(),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace

void ChooseUiLanguage(std::optional<com::UiLanguage> language)
{
    if (!language && !registry::Read(machine, registry::productKey, "LCID").isValid())
        language = QLocale::system().uiLanguages().value(0).startsWith("de") ? com::German : com::English;
    if (language)
        registry::Write(machine, registry::productKey, "LCID", qint32(*language));

    // As in the add-in, any LCID but the English one means German.
    const bool english = registry::Read(machine, registry::productKey, "LCID").toInt() == com::English;
    com::SetUiLanguage(english ? com::English : com::German);
    TranslateQt();
}

void Install()
{
    // A common folder that somebody has chosen stays, as long as it is there.
    const QString common = registry::Read(machine, registry::companyKey, "Common").toString();
    if (common.isEmpty() || !QDir(common).exists())
        registry::Write(machine, registry::companyKey, "Common", QCoreApplication::applicationDirPath());
    AddInModule().RegisterServer();
    RegisterComponents();
}

host::Module AddInModule()
{
    return host::Module(QCoreApplication::applicationDirPath() + '/' + addInName + ".so");
}

com::Ptr<host::CPX4Extensibility> CreateAddIn()
{
    const QUuid classId = host::ClassIdFromProgId(QString(addInName) + ".Connect");
    return com::Query<host::CPX4Extensibility>(host::CreateInstance(classId).get());
}

std::optional<QString> RegisteredProjectFolder(const QString& name)
{
    const QVariant folder = registry::Read(machine, registry::projectsKey + name, "Path");
    return folder.isValid() ? std::optional(folder.toString()) : std::nullopt;
}

QString RegisteredSpelling(const QString& name)
{
    const QVariant spelling = registry::Read(machine, registry::projectsKey + name, "Name");
    return spelling.isValid() ? spelling.toString() : name;
}

void RegisterProject(const QString& name, const QString& folder)
{
    registry::Write(machine, registry::projectsKey + name, "Name", name);
    registry::Write(machine, registry::projectsKey + name, "Path", folder);
}

QString DefaultProjectFolder(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/pelorin/" + name;
}

} // namespace studio
