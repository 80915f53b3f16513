/*
 * Carries out the add-in's requests on the project tree. Nodes are addressed by key: m_nodes maps
 * each key to its tree item, and the item carries the same key in its data, so adding, renaming
 * and removing must change both together. Images are registered under keys of their own before
 * nodes use them. Work that would disturb a running call of the add-in is put off through
 * RunAtLoopLevel.
 */
#include "studio/host_object.h"

#include "platform/com/values.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/window_system.h"
#include "studio/event_loops.h"

#include <QBitmap>

namespace studio {

namespace {

// Appends keys depth first, each node ahead of its children. Depth 1 gives the direct children,
// depth 0 nothing.
void CollectKeys(const QTreeWidgetItem& item, qint32 depth, QStringList& keys)
{
    for (int i = 0; depth > 0 && i < item.childCount(); ++i) {
        keys << KeyOf(*item.child(i));
        CollectKeys(*item.child(i), depth - 1, keys);
    }
}

/// The node that takes over the selection: the next, else the previous, else the parent.
QTreeWidgetItem* NeighbourOf(QTreeWidgetItem& item)
{
    // Null for a top-level node too, as Qt does not report the invisible root as a parent. The
    // selection is then cleared.
    QTreeWidgetItem* parent = item.parent();
    if (!parent)
        return nullptr;
    const int index = parent->indexOfChild(&item);
    if (QTreeWidgetItem* next = parent->child(index + 1))
        return next;
    return index > 0 ? parent->child(index - 1) : parent;
}

} // namespace

QTreeWidgetItem& HostObject::Node(const QString& key) const
{
    QTreeWidgetItem* item = m_nodes.value(key);
    if (!item)
        throw com::Error(com::NoSuchElement, "The project tree has no node " + key + ".");
    return *item;
}

void HostObject::RequireUnused(const QString& key) const
{
    if (m_nodes.contains(key))
        throw com::Error(com::InvalidArgument, "The project tree already has a node " + key + ".");
}

void HostObject::Describe(QTreeWidgetItem& item, const QString& text, const QString& key, const QString& tag,
                          const QString& imageKey)
{
    item.setText(0, text);
    item.setIcon(0, m_images.value(imageKey));
    item.setData(0, KeyRole, key);
    item.setData(0, TagRole, tag);
    m_nodes.insert(key, &item);
}

qint32 HostObject::HostWindowHandle()
{
    return forms::HandleOf(m_editorArea);
}

void HostObject::AddImageFromClipboard(const QString& imageKey)
{
    const QImage image = forms::clipboard::Image();
    if (image.isNull())
        throw com::Error(com::InvalidArgument, "There is no picture on the clipboard.");
    QPixmap pixmap = QPixmap::fromImage(image);
    // The colour of the top left pixel counts as background: all pixels of that colour become
    // transparent.
    pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, 0)));
    m_images.insert(imageKey, pixmap);
}

void HostObject::AddNode(const QString& parentKey, const QString& text, const QString& key,
                         const QString& tag, const QString& imageKey, host::NodeFlags flags, qint32 position)
{
    // Checked before the item is created, so a refused key leaves neither a stray item nor an
    // overwritten entry in m_nodes.
    RequireUnused(key);
    QTreeWidgetItem& parent = parentKey.isEmpty() ? *m_tree.invisibleRootItem() : Node(parentKey);

    auto* item = new QTreeWidgetItem;
    Describe(*item, text, key, tag, imageKey);
    if (flags.expandable)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (flags.bold) {
        QFont font = m_tree.font();
        font.setBold(true);
        item->setFont(0, font);
    }
    // Positions count from 1, and 0 or less appends. Among three children, position 2 inserts at
    // index 1, while 9 is cut to index 3, the end.
    parent.insertChild(position > 0 ? std::min(position - 1, parent.childCount()) : parent.childCount(),
                       item);
    if (!flags.quiet) {
        m_tree.ExpandWithoutEvent(parent);
        m_tree.scrollToItem(item);
    }
}

void HostObject::RemoveNode(const QString& key)
{
    // An add-in whose start failed removes a root that it never added.
    QTreeWidgetItem* item = m_nodes.value(key);
    if (!item)
        return;

    // The keys are gathered while the items still exist, since deleting the node deletes its whole
    // branch.
    QStringList keys{key};
    CollectKeys(*item, std::numeric_limits<qint32>::max(), keys);
    // The selection moves out of the branch before it is deleted, so the current item is one
    // chosen here and not by Qt.
    if (m_tree.SelectedNode() && keys.contains(KeyOf(*m_tree.SelectedNode())))
        m_tree.setCurrentItem(NeighbourOf(*item));
    // Entries left behind would point to deleted items and block their keys for new nodes.
    for (const QString& removed : keys)
        m_nodes.remove(removed);
    delete item;
}

void HostObject::ChangeNode(const QString& key, const QString& text, const QString& newKey,
                            const QString& tag, const QString& imageKey, qint32)
{
    QTreeWidgetItem& item = Node(key);
    // A node may keep its key. A new one is checked before anything changes, so a refusal leaves
    // the node as it was.
    if (newKey != key)
        RequireUnused(newKey);
    m_nodes.remove(key);
    Describe(item, text, newKey, tag, imageKey);
}

void HostObject::NotifySubtreeLoaded(const QString& key)
{
    QTreeWidgetItem& item = Node(key);
    // Opens the node and its direct children; deeper levels stay as they are.
    m_tree.ExpandWithoutEvent(item);
    for (int i = 0; i < item.childCount(); ++i)
        m_tree.ExpandWithoutEvent(*item.child(i));
}

void HostObject::ReopenLater(const QString& rootKey)
{
    // The current level is the limit, so the action waits for loops opened further inside but not
    // for the one running now. The Ptr keeps this object alive until then.
    RunAtLoopLevel(LoopLevel(), m_tree, [self = com::Ptr<HostObject>(this), rootKey] {
        const QString earlier = self->m_tree.ShownKey();
        // Keys are looked up when the action runs, because the branch may have been replaced by
        // then. If the node shown earlier is gone, the root takes its place; if that is gone too,
        // nothing opens.
        if (QTreeWidgetItem* item = self->m_nodes.value(earlier, self->m_nodes.value(rootKey)))
            self->m_tree.OpenNode(*item);
    });
}

void HostObject::GetSelectedNode(QString& text, QString& key, QString& tag)
{
    const QTreeWidgetItem* item = m_tree.SelectedNode();
    text = item ? item->text(0) : QString();
    key = item ? KeyOf(*item) : QString();
    tag = item ? TagOf(*item) : QString();
    // With nothing selected, the tree is given the empty key.
    m_tree.NoteShown(key);
}

void HostObject::GetChildKeys(const QString& key, qint32 depth, QStringList& keys)
{
    // Cleared ahead of the lookup, so an unknown key throws with the list already empty.
    keys.clear();
    CollectKeys(Node(key), depth, keys);
}

void HostObject::SetNodeProperty(const QString& key, qint32 property, const QVariant& value)
{
    if (property != host::SubtreeLoaded)
        throw com::Error(com::InvalidArgument, QString("A node has no property %1.").arg(property));
    // True needs no action. For False, Node throws on an unknown key now, in the caller's own
    // call, and not later from the event loop.
    if (!com::ToBoolean(value))
        ReopenLater(KeyOf(Node(key)));
}

void HostObject::FocusHost()
{
    m_tree.setFocus();
}

} // namespace studio
