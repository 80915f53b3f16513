#include "studio/project_tree.h"

#include "platform/forms/input.h"
#include "platform/forms/message_box.h"
#include "platform/forms/twips.h"

#include <QScopedValueRollback>

namespace studio {

ProjectTree::ProjectTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("projectTree");
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    setMouseTracking(true);
    connect(this, &QTreeWidget::itemExpanded, this, [this](const QTreeWidgetItem* item) {
        if (!m_expandingQuietly)
            Report(&AddIn::NodeExpand, item);
    });
}

template <class Member, class... Arguments>
void ProjectTree::Report(Member member, const QTreeWidgetItem* item, Arguments&&... arguments)
{
    if (!m_addIn || !item)
        return;
    const com::Result result = (m_addIn->*member)(item->text(0), KeyOf(*item), TagOf(*item), arguments...);
    if (result.Failed())
        forms::MsgBox(result.Message());
}

void ProjectTree::ReportClick(const QTreeWidgetItem* item)
{
    if (item)
        NoteShown(KeyOf(*item));
    Report(&AddIn::NodeClick, item);
}

void ProjectTree::ReportMouse(MouseMember member, const QMouseEvent& event, Qt::MouseButtons buttons)
{
    Report(member, NodeAt(event.pos()), forms::ButtonsOf(buttons), forms::ShiftOf(event),
           forms::Twips(event.pos().x()), forms::Twips(event.pos().y()));
}

void ProjectTree::OpenNode(QTreeWidgetItem& item)
{
    setCurrentItem(&item);
    // A root without children means that the add-in has failed and said so. A click would make it
    // say so again; that is left to the engineer.
    if (item.parent() || item.childCount() > 0)
        ReportClick(&item);
    else
        item.setExpanded(false);
    Report(&AddIn::NodeDblClick, SelectedNode());
    setFocus();
}

void ProjectTree::ExpandWithoutEvent(QTreeWidgetItem& item)
{
    const QScopedValueRollback quietly(m_expandingQuietly, true);
    item.setExpanded(true);
}

QTreeWidgetItem* ProjectTree::NodeAt(QPoint position) const
{
    QTreeWidgetItem* item = itemAt(position);
    return item && position.x() >= visualItemRect(item).left() ? item : nullptr;
}

/// The editor always shows the selected node, so Ctrl must neither deselect it nor move on without it.
QItemSelectionModel::SelectionFlags ProjectTree::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const
{
    const bool release = event && event->type() == QEvent::MouseButtonRelease;
    return index.isValid() && !release ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void ProjectTree::mousePressEvent(QMouseEvent* event)
{
    const QTreeWidgetItem* before = SelectedNode();
    const QTreeWidgetItem* pressed = NodeAt(event->pos());
    QTreeWidget::mousePressEvent(event);
    ReportMouse(&AddIn::NodeMouseDown, *event, event->button());
    if (pressed || SelectedNode() != before)
        ReportClick(SelectedNode());
}

/// Not passed on to the view, where a drag would move the selection without a click.
void ProjectTree::mouseMoveEvent(QMouseEvent* event)
{
    ReportMouse(&AddIn::NodeMouseMove, *event, event->buttons());
}

void ProjectTree::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    // The button may have gone down on another node.
    if (QTreeWidgetItem* item = NodeAt(event->pos());
        item && event->button() == Qt::RightButton && !item->isSelected()) {
        setCurrentItem(item);
        ReportClick(item);
    }
    ReportMouse(&AddIn::NodeMouseUp, *event, event->button());
}

void ProjectTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && NodeAt(event->pos()) && NodeAt(event->pos())->isSelected())
        Report(&AddIn::NodeDblClick, SelectedNode());
    else
        mousePressEvent(event);
}

void ProjectTree::keyPressEvent(QKeyEvent* event)
{
    short keyCode = forms::KeyCodeOf(*event);
    short shift = forms::ShiftOf(*event);
    Report(&AddIn::NodeKeyDown, SelectedNode(), keyCode, shift);
    if (keyCode == forms::NoKey)
        return;
    if (!event->text().isEmpty()) {
        auto keyAscii = short(event->text().front().unicode());
        Report(&AddIn::NodeKeyPress, SelectedNode(), keyAscii);
        if (keyAscii == 0)
            return;
    }

    const QTreeWidgetItem* before = SelectedNode();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() && !currentItem()->isSelected())
        setCurrentItem(currentItem());
    if (SelectedNode() != before)
        ReportClick(SelectedNode());
}

void ProjectTree::keyReleaseEvent(QKeyEvent* event)
{
    short keyCode = forms::KeyCodeOf(*event);
    short shift = forms::ShiftOf(*event);
    Report(&AddIn::NodeKeyUp, SelectedNode(), keyCode, shift);
}

} // namespace studio
