#pragma once

#include "addin/module_usage.h"
#include "editor/editor_window.h"
#include "platform/com/dispatch.h"
#include "resources/type_library.h"

/// The add-in object, one for each project. The studio drives it through CPX4Extensibility.
///
/// Initialize only adds the root node. The first click or expansion opens the database and the
/// editor window and fills the branch; Terminate undoes it all.
class Connect : public com::AutomationObject<_Connect, host::CPX4Extensibility>, private EditorOwner {
    Q_OBJECT

public:
    Connect();
    ~Connect() override;

    // connect.cpp
    Q_INVOKABLE com::Result Initialize(QString PX4ProjectName, QString VBProjectName, com::IUnknown* PX4AddIn,
                                       com::IUnknown* PX4Any) override;
    Q_INVOKABLE com::Result Terminate() override;

    // node_events.cpp
    Q_INVOKABLE com::Result NodeClick(QString Text, QString key, QString Tag) override;
    Q_INVOKABLE com::Result NodeDblClick(QString Text, QString key, QString Tag) override;
    Q_INVOKABLE com::Result NodeExpand(QString Text, QString key, QString Tag) override;
    Q_INVOKABLE com::Result NodeMouseUp(QString Text, QString key, QString Tag, short Button, short Shift,
                                        float x, float Y) override;
    Q_INVOKABLE com::Result NodeKeyDown(QString Text, QString key, QString Tag, short& KeyCode,
                                        short& Shift) override;

    // Of no concern to this add-in
    Q_INVOKABLE com::Result StartupComplete() override { return {}; }
    Q_INVOKABLE com::Result Deactivate() override { return {}; }
    Q_INVOKABLE com::Result NodeMouseDown(QString, QString, QString, short, short, float, float) override
    {
        return {};
    }
    Q_INVOKABLE com::Result NodeMouseMove(QString, QString, QString, short, short, float, float) override
    {
        return {};
    }
    Q_INVOKABLE com::Result NodeKeyPress(QString, QString, QString, short&) override { return {}; }
    Q_INVOKABLE com::Result NodeKeyUp(QString, QString, QString, short&, short&) override { return {}; }
    Q_INVOKABLE QVariant GetMessage(QString, QString, QVariant) override { return {}; }

private:
    // connect.cpp
    host::HostAddInObject& HostAddIn() override;
    /// Turns a project's name into the path of its database.
    static bool ReadCurrentProject(QString& Project);
    bool InitTreeView();
    static void InitHelpFile();

    // editor_lifecycle.cpp
    void OpenEditor();
    void BuildEditor();
    void CloseEditor();
    void UnloadEditorWindow();
    void DeleteUnloadedWindows();
    void RefreshTree() override;
    static bool ConnectToDataBase(const QString& path);

    // node_events.cpp
    void SelectNode(const QString& Text, const NodeKey& Key, const QString& Tag) override;
    /// Makes the grid show the users of that node.
    void SetPID(const NodeKey& key);
    void ShowEditorForSelectedNode();
    void ShowContextMenu(const QString& Text, const NodeKey& key, const QString& Tag);
    /// Runs the command that a key stands for; true when the key is used up.
    bool RunKeyCommand(const NodeKey& key, short KeyCode, short Shift);

    com::ModuleLock m_lock{moduleUsage};
    com::Ptr<host::HostAddInObject> m_host;
    QString ProjectName;
    QString DBFullPath;
    /// Guarded, because the studio's window deletes its children if it goes without a Terminate.
    QPointer<frmTabGrid> m_editor;
    bool EditorLoaded = false; ///< also after an opening that failed halfway
    forms::WindowHandle SavedParentWindow = 0;
    NodeKey m_shownKey;                     ///< unlike the window's PID, this can be the root
    QList<QPointer<frmTabGrid>> m_unloaded; ///< windows that may still be running a command
};
