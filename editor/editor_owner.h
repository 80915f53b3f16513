#pragma once

#include "platform/host/extensibility.h"
#include "services/node_key.h"

/// What the editor window needs of Connect, which lies in the layer above it.
struct EditorOwner {
    /// The studio's object; throws when none is held.
    virtual host::HostAddInObject& HostAddIn() = 0;
    /// Makes the editor show a node.
    virtual void SelectNode(const QString& Text, const NodeKey& Key, const QString& Tag) = 0;
    /// Rebuilds the branch and replaces the editor window. The old window lives until its command
    /// has returned, but must do nothing more.
    virtual void RefreshTree() = 0;

protected:
    ~EditorOwner() = default;
};
