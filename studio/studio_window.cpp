/*
 * Shows a project in a tree beside an area for the editor of an add-in, and runs that add-in. The
 * constructor builds only the widgets and the host object; Start then creates the add-in, gives it
 * to the tree and starts it with the project. Closing and destruction both end in TerminateAddIn.
 * The loop level taken in Start tells closeEvent whether it has been called from inside the
 * add-in.
 */
#include "studio/studio_window.h"

#include "platform/com/ui_language.h"
#include "platform/forms/message_box.h"
#include "platform/forms/window_system.h"
#include "platform/host/paths.h"
#include "studio/event_loops.h"
#include "studio/host_object.h"
#include "studio/installation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QSplitter>

namespace studio {

StudioWindow::StudioWindow(QString project) : m_project(std::move(project))
{
    setObjectName("studio");
    const QString name =
        host::IsDatabasePath(m_project) ? QFileInfo(m_project).completeBaseName() : m_project;
    setWindowTitle(name + " - " + QApplication::applicationName());

    QMenu* file = menuBar()->addMenu(com::Localized("&Datei", "&File"));
    file->addAction(com::Localized("&Beenden", "&Quit"), Qt::CTRL | Qt::Key_Q, this, &QWidget::close);

    auto* splitter = new QSplitter(this);
    m_tree = new ProjectTree(splitter);
    m_editorArea = new QWidget(splitter);
    m_editorArea->setObjectName("editorArea");
    m_editorArea->setBackgroundRole(QPalette::Dark);
    m_editorArea->setAutoFillBackground(true);
    m_editorArea->setMinimumWidth(200);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 1020});
    setCentralWidget(splitter);

    resize(preferredSize.boundedTo(forms::RoomOnScreen(*this).size()));
    m_hostObject = com::Ptr<host::HostAddInObject>(new HostObject(*m_tree, *m_editorArea));
}

StudioWindow::~StudioWindow()
{
    TerminateAddIn();
}

void StudioWindow::Start()
{
    m_loopLevel = LoopLevel();
    m_tree->setFocus();
    // A failing step ends the sequence, but m_addIn may be set by then, so an add-in that did not
    // initialize still gets its Terminate later.
    forms::ShowErrorsOf([this] {
        m_addIn = CreateAddIn();
        m_tree->SetAddIn(m_addIn.get());
        m_addIn->Initialize(m_project, {}, m_hostObject.get(), nullptr).ThrowIfFailed();
        m_addIn->StartupComplete().ThrowIfFailed();
        OpenFirstNode();
    });
}

void StudioWindow::OpenFirstNode()
{
    QTreeWidgetItem* root = m_tree->topLevelItem(0);
    if (!root)
        return;
    m_tree->setCurrentItem(root);
    root->setExpanded(true);

    QTreeWidgetItem* node = root;
    // Goes down two levels at most; a root without children is opened itself.
    for (int level = 0; level < 2 && node->childCount() > 0; ++level)
        node = node->child(0);
    m_tree->OpenNode(*node);
}

void StudioWindow::closeEvent(QCloseEvent* event)
{
    // An open context menu does not stop the window manager, and the add-in is still inside it.
    if (LoopLevel() > m_loopLevel) {
        // Ending the add-in here would pull it away under its own running call, so the close is
        // refused now and asked for again at the recorded loop level.
        event->ignore();
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        return RunAtLoopLevel(m_loopLevel, *this, [this] { close(); });
    }
    TerminateAddIn();
    QMainWindow::closeEvent(event);
}

void StudioWindow::TerminateAddIn()
{
    m_tree->SetAddIn(nullptr);
    // Emptying m_addIn first means that the destructor's call after a close finds nothing left to
    // terminate.
    if (const auto addIn = std::exchange(m_addIn, {}))
        forms::ShowErrorsOf([&] { addIn->Terminate().ThrowIfFailed(); });
}

} // namespace studio
