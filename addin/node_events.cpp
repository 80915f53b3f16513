// The members of Connect that answer what the engineer does in the studio's tree.

#include "addin/connect.h"
#include "editor/menu_bands.h"
#include "platform/forms/help.h"
#include "platform/forms/input.h"

#include <QScopeGuard>

using namespace MDivuzivTree;

namespace MHelp {

static void ShowHelpContext(forms::WindowHandle window, qint32 contextId)
{
    forms::HtmlHelp(window, forms::HelpFile(), forms::HH_HELP_CONTEXT, contextId);
}

} // namespace MHelp

namespace {

/// The band with the commands on a class or its folder; empty for any other node.
QString RecordBandOf(const NodeKey& key)
{
    if (IsUserClassKey(key))
        return band::userClass;
    return IsRightsClassKey(key) ? band::rightsClass : "";
}

/// The action that a key stands for; empty for any other key.
QString ActionOf(short keyCode, short shift)
{
    if (keyCode == forms::KeyF8)
        return "New";
    if (keyCode == forms::KeyF9)
        return "Edit";
    return keyCode == forms::KeyDelete && shift == forms::CtrlKey ? "Delete" : "";
}

} // namespace

com::Result Connect::NodeClick(QString Text, QString key, QString Tag)
{
    return com::Attempt([&] {
        OpenEditor();
        SelectNode(Text, key, Tag);
    });
}

com::Result Connect::NodeExpand(QString, QString, QString)
{
    return com::Attempt([this] { OpenEditor(); });
}

com::Result Connect::NodeDblClick(QString, QString, QString)
{
    if (m_editor)
        m_editor->Show();
    return {};
}

com::Result Connect::NodeMouseUp(QString Text, QString key, QString Tag, short Button, short, float, float)
{
    return com::Attempt([&] {
        if (Button == forms::RightButton && m_editor && IsOwnNodeKey(key))
            ShowContextMenu(Text, key, Tag);
    });
}

com::Result Connect::NodeKeyDown(QString, QString key, QString, short& KeyCode, short& Shift)
{
    com::IgnoreErrors([&] {
        if (KeyCode == forms::KeyF1)
            MHelp::ShowHelpContext(m_editor ? m_editor->hWnd() : 0, GetNodeHelpContext(key));
        else if (m_editor && RunKeyCommand(key, KeyCode, Shift))
            KeyCode = forms::NoKey;
    });
    return {};
}

void Connect::SelectNode(const QString& Text, const NodeKey& Key, const QString&)
{
    if (!m_editor || !IsOwnNodeKey(Key))
        return;
    m_shownKey = Key;
    m_editor->MenuSwitcher(Key);
    m_editor->SwitchGrids(Key);
    if (IsUserClassKey(Key) || IsRightsClassKey(Key))
        SetPID(Key);
    m_editor->MakeMyCaption(Key, Text);
}

void Connect::SetPID(const NodeKey& key)
{
    m_editor->VerifyAdds();
    m_editor->SetPID(key);
    MZERavoRidadHirarchFunc::RequeryUserTable(*m_editor);
    m_editor->tdbU().ReBind();
}

void Connect::ShowContextMenu(const QString& Text, const NodeKey& key, const QString& Tag)
{
    // The commands act on the node shown, which must be the one that the menu was opened on.
    if (key != m_shownKey)
        SelectNode(Text, key, Tag);

    // A command may have deleted that node by the time the menu has closed.
    const auto switchBack = qScopeGuard([this] {
        if (m_editor)
            m_editor->MenuSwitcher(m_shownKey);
    });
    m_editor->MenuSwitcher(key, true);
    const QString recordBand = RecordBandOf(key);
    m_editor->abr().Bands(recordBand.isEmpty() ? band::showEditor : recordBand).PopupMenu();
}

bool Connect::RunKeyCommand(const NodeKey& key, short KeyCode, short Shift)
{
    if (KeyCode == forms::KeyF6 && Shift == forms::AltKey) {
        com::IgnoreErrors([this] { ShowEditorForSelectedNode(); });
        if (m_editor->tdbU().isVisible())
            m_editor->tdbU().setFocus();
        else if (m_editor->isVisible())
            m_editor->Activate();
        return true;
    }

    const QString recordBand = RecordBandOf(key);
    const QString action = ActionOf(KeyCode, Shift);
    if (recordBand.isEmpty() || action.isEmpty())
        return false;
    m_editor->abr_ToolClick(RecordTool(m_editor->abr(), recordBand, action));
    return true;
}

void Connect::ShowEditorForSelectedNode()
{
    QString text, key, tag;
    HostAddIn().GetSelectedNode(text, key, tag);
    if (!IsOwnNodeKey(key))
        return;
    if (IsUserClassKey(key))
        SetPID(key);
    if (!m_editor->isVisible())
        m_editor->SetWindowState(frmTabGrid::Maximized);
    m_editor->Show();
    if (m_editor->WindowState() == frmTabGrid::Minimized)
        m_editor->SetWindowState(frmTabGrid::Normal);
}
