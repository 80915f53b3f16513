#pragma once

#include "studio/project_tree.h"

#include <QHash>
#include <QIcon>

namespace studio {

/// The studio's side of the contract: the add-in's nodes and images, and the area for its editor.
/// The add-in must have released it before the tree and the area go.
class HostObject : public com::Object<host::HostAddInObject> {
public:
    HostObject(ProjectTree& tree, QWidget& editorArea) : m_tree(tree), m_editorArea(editorArea) {}

    qint32 HostWindowHandle() override;
    void AddImageFromClipboard(const QString& imageKey) override;
    void AddNode(const QString& parentKey, const QString& text, const QString& key, const QString& tag,
                 const QString& imageKey, host::NodeFlags flags, qint32 position) override;
    void RemoveNode(const QString& key) override;
    void ChangeNode(const QString& key, const QString& text, const QString& newKey, const QString& tag,
                    const QString& imageKey, qint32 reserved) override;
    void NotifySubtreeLoaded(const QString& key) override;
    void GetSelectedNode(QString& text, QString& key, QString& tag) override;
    void GetChildKeys(const QString& key, qint32 depth, QStringList& keys) override;
    void SetNodeProperty(const QString& key, qint32 property, const QVariant& value) override;
    void FocusHost() override;

private:
    QTreeWidgetItem& Node(const QString& key) const;
    void Describe(QTreeWidgetItem& item, const QString& text, const QString& key, const QString& tag,
                  const QString& imageKey);
    void RequireUnused(const QString& key) const;
    /// Brings the editor back once the call in which the add-in replaces its branch has returned.
    void ReopenLater(const QString& rootKey);

    ProjectTree& m_tree;
    QWidget& m_editorArea;
    QHash<QString, QTreeWidgetItem*> m_nodes;
    QHash<QString, QIcon> m_images;
};

} // namespace studio
