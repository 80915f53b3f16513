#pragma once

// The add-in's branch of the studio's tree: the root, two folders, and a node for each class.

#include "editor/editor_window.h"

namespace MDivuzivTree {

/// Hands the three images to the studio over the clipboard.
void RegisterTreeImages(host::HostAddInObject& studio);
void AddRootNode(host::HostAddInObject& studio);

/// Adds the folder and the classes in the order of `rs`, and closes `rs`.
void FillUserClassTree(data::Recordset& rs, frmTabGrid& frm);
/// The same for the rights classes; `rs` stays open.
void FillRightsClassTree(data::Recordset& rs, frmTabGrid& frm);

} // namespace MDivuzivTree
