#pragma once

#include "platform/host/extensibility.h"

#include <QTreeWidget>

namespace studio {

/// The roles under which a tree item holds what the add-in knows it by.
enum NodeRole { KeyRole = Qt::UserRole, TagRole };

inline QString KeyOf(const QTreeWidgetItem& item)
{
    return item.data(0, KeyRole).toString();
}

inline QString TagOf(const QTreeWidgetItem& item)
{
    return item.data(0, TagRole).toString();
}

/// The project tree. It tells the add-in what the engineer does with the nodes, and shows the
/// failures that come back. What the add-in itself does to the nodes raises no event.
class ProjectTree : public QTreeWidget {
public:
    explicit ProjectTree(QWidget* parent);

    /// Null ends the reporting.
    void SetAddIn(host::CPX4Extensibility* addIn) { m_addIn = addIn; }

    QTreeWidgetItem* SelectedNode() const { return selectedItems().value(0); }
    /// The node that the add-in last learnt to be the selected one, by a click or by asking.
    const QString& ShownKey() const { return m_shownKey; }
    void NoteShown(const QString& key) { m_shownKey = key; }
    /// Selects, clicks and double-clicks a node as an engineer would, which brings up its editor.
    void OpenNode(QTreeWidgetItem& item);
    void ExpandWithoutEvent(QTreeWidgetItem& item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    using AddIn = host::CPX4Extensibility;
    using MouseMember = com::Result (AddIn::*)(QString, QString, QString, short, short, float, float);

    /// The node under `position`, but not when that is on the arrow that expands it.
    QTreeWidgetItem* NodeAt(QPoint position) const;
    /// Calls a member of the add-in with the node's text, key and tag, and `arguments` after them.
    template <class Member, class... Arguments>
    void Report(Member member, const QTreeWidgetItem* item, Arguments&&... arguments);
    void ReportClick(const QTreeWidgetItem* item);
    void ReportMouse(MouseMember member, const QMouseEvent& event, Qt::MouseButtons buttons);

    AddIn* m_addIn = nullptr;
    QString m_shownKey;
    bool m_expandingQuietly = false;
};

} // namespace studio
