#include "addin/connect.h"

#include "addin/tree_branch.h"
#include "platform/forms/help.h"
#include "platform/forms/message_box.h"
#include "platform/host/paths.h"
#include "platform/host/utilities.h"
#include "services/ui_text_table.h"

Connect::Connect()
{
    MResources::InitResources();
}

Connect::~Connect()
{
    // Normally Terminate has done this. No window may outlive the module's last object.
    if (m_editor)
        com::IgnoreErrors([this] { CloseEditor(); });
    DeleteUnloadedWindows();
}

com::Result Connect::Initialize(QString PX4ProjectName, QString, com::IUnknown* PX4AddIn, com::IUnknown*)
{
    return com::Attempt([&] {
        DBFullPath = ProjectName = PX4ProjectName;
        m_host = com::Query<host::HostAddInObject>(PX4AddIn);
        if (ReadCurrentProject(DBFullPath) && InitTreeView())
            InitHelpFile();
    });
}

com::Result Connect::Terminate()
{
    // The editor closes, and a pending edit is saved, even when the studio fails to remove the branch.
    const com::Result removed = com::Attempt([this] {
        if (m_host)
            m_host->RemoveNode(MDivuzivTree::rootKey);
    });
    const com::Result closed = com::Attempt([this] { CloseEditor(); });
    return removed.Failed() ? removed : closed;
}

host::HostAddInObject& Connect::HostAddIn()
{
    if (!m_host)
        throw com::Error(com::ObjectNotSet, "The add-in is not connected to the studio.");
    return *m_host.get();
}

bool Connect::ReadCurrentProject(QString& Project)
{
    if (Project.isEmpty())
        return false;
    const com::Result result = com::Attempt([&] { Project = host::ProjectDatabasePath(Project); });
    if (result.Failed()) {
        forms::MsgBox(QString::number(result.number) + ": " + result.description, forms::OkOnly,
                      "RADERozideDuduvuz: ReadCurrentProject");
    }
    return !result.Failed();
}

bool Connect::InitTreeView()
{
    const com::Result result = com::Attempt([this] {
        MDivuzivTree::RegisterTreeImages(HostAddIn());
        MDivuzivTree::AddRootNode(HostAddIn());
    });
    if (result.Failed())
        forms::MsgBox(result.description, forms::OkOnly, "Connect: InitTreeView");
    return !result.Failed();
}

void Connect::InitHelpFile()
{
    const QVariant common = host::HostUtilities::RegistryReader().ReadValue(
        host::HKEY_LOCAL_MACHINE, host::registry::companyKey, "Common");
    forms::SetHelpFile(host::JoinPath(common.toString(), R"(helpfiles\UserAdmin.chm)"));
}
