// The members of Connect that open, close and rebuild the editor.

#include "addin/connect.h"
#include "addin/editor_embedding.h"
#include "addin/tree_branch.h"
#include "editor/grid_binding.h"
#include "services/message_box_flag.h"
#include "services/mouse_pointer.h"

#include <QScopeGuard>

using namespace MDivuzivTree;

bool Connect::ConnectToDataBase(const QString& path)
{
    const com::Result result = com::Attempt([&] {
        data::Connection& cnn = ADODesigner::Instance()->cnn;
        if (!cnn.IsOpen())
            cnn.Open(path, {tables::userClasses, tables::users, tables::rightsClasses});
    });
    if (result.Failed())
        forms::MsgBox(QString::number(result.number) + "   " + result.description, forms::OkOnly,
                      "ConnectToDataBase");
    return !result.Failed();
}

void Connect::OpenEditor()
{
    if (EditorLoaded)
        return;
    const Hourglass busy;
    if (!ConnectToDataBase(DBFullPath))
        return;

    // After a failure, what has been built stays, and only RefreshTree tries again.
    const com::Result built = com::Attempt([this] { BuildEditor(); });
    EditorLoaded = true;
    if (built.Failed())
        MWindowEditorSpecific::ShowMsgBox(built.Message());
}

void Connect::BuildEditor()
{
    m_editor = new frmTabGrid(*this, ADODesigner::Instance(), DBFullPath, ProjectName);
    frmTabGrid& editor = *m_editor;

    // A window whose load has failed is placed too, because its Refresh View is the way to try again.
    const com::Result loaded = com::Attempt([&] { editor.Form_Load(); });
    SavedParentWindow = MWindow::SetParentFromMe(editor, HostAddIn());

    m_shownKey = rootKey;
    editor.MenuSwitcher(rootKey);
    editor.SwitchGrids(rootKey);
    loaded.ThrowIfFailed();

    MDivuzivGrid::BindUserGrid(editor, editor.tdbU(), editor.ADO().rstabUser);
    FillUserClassTree(editor.ADO().rsUserClasses, editor);
    if (editor.AdminSystem() == RightsLists)
        FillRightsClassTree(editor.ADO().rsRightsClasses, editor);

    if (MDebugOrEXE::IsCompiledDll())
        MWindowEditorSpecific::SubclassEditor(editor);
    HostAddIn().NotifySubtreeLoaded(rootKey);
    HostAddIn().FocusHost();
}

void Connect::CloseEditor()
{
    const auto releaseHost = qScopeGuard([this] { m_host = {}; });
    if (m_editor) {
        m_editor->VerifyAdds();
        MWindow::GetParentFromMe(*m_editor, SavedParentWindow);
    }

    const std::shared_ptr<ADODesigner> ado = ADODesigner::Instance();
    for (data::Recordset* rs : ado->Recordsets())
        MZERavoRidadHirarchFunc::CloseRecordset(*rs);
    ado->cnn.Close();
    ADODesigner::Release();

    if (m_editor)
        UnloadEditorWindow();
}

void Connect::UnloadEditorWindow()
{
    // The window goes even when its settings cannot be saved. It goes later, because this may be
    // one of its own commands.
    const auto release = qScopeGuard([this] {
        m_editor->mConnect = nullptr;
        m_editor->deleteLater();
        m_unloaded << std::exchange(m_editor, nullptr);
    });
    if (MDebugOrEXE::IsCompiledDll())
        MWindowEditorSpecific::UnsubclassEditor(*m_editor);
    m_editor->Unload();
}

void Connect::DeleteUnloadedWindows()
{
    for (const QPointer<frmTabGrid>& window : std::exchange(m_unloaded, {}))
        delete window;
}

void Connect::RefreshTree()
{
    if (!EditorLoaded)
        return;
    const com::Ptr<host::HostAddInObject> studio(&HostAddIn());
    QStringList folders;
    studio->GetChildKeys(rootKey, 1, folders);
    for (const NodeKey& key : folders)
        studio->RemoveNode(key);
    studio->SetNodeProperty(rootKey, host::SubtreeLoaded, false);

    // Settings that cannot be saved must not leave the engineer without a branch and an editor.
    const com::Result closed = com::Attempt([this] { CloseEditor(); });
    m_host = studio;
    EditorLoaded = false;
    OpenEditor();
    closed.ThrowIfFailed();
}
