#pragma once

#include "studio/project_tree.h"

#include <QMainWindow>

namespace studio {

/// The studio's main window: the project tree on the left, the add-in's editor on the right.
class StudioWindow : public QMainWindow {
public:
    static constexpr QSize preferredSize{1280, 800};

    /// `project` is a registered name or the path of a project database.
    explicit StudioWindow(QString project);
    ~StudioWindow() override;

    /// Creates the registered add-in, starts it with the project and opens its first node.
    /// Failures are shown, and the window stays usable.
    void Start();

    ProjectTree& Tree() const { return *m_tree; }
    /// Null before Start and after the window has closed.
    host::CPX4Extensibility* AddIn() const { return m_addIn.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OpenFirstNode();
    void TerminateAddIn();

    QString m_project;
    int m_loopLevel = 0; ///< outside any call of the add-in
    ProjectTree* m_tree;
    QWidget* m_editorArea;
    com::Ptr<host::HostAddInObject> m_hostObject;
    com::Ptr<host::CPX4Extensibility> m_addIn;
};

} // namespace studio
