#pragma once

// What the commands on user classes, users and rights classes have in common.

#include "editor/editor_window.h"
#include "resources/images.h"
#include "resources/text_ids.h"

/// The base name with the lowest number from 1 that no record of the table has in any of the
/// `nameFields`, in any letter case.
QString UniqueName(ResourceId baseName, data::Connection& cnn, const QString& table,
                   const QStringList& nameFields = {"Name"});

/// Asks, unless the option "RequestOnDelete" is off.
bool ConfirmDeletion(frmTabGrid& frm, ResourceId question);

/// One kind of class, as the tree shows it.
struct ClassKind {
    const char* keyPrefix;
    const char* imageKey;
};

inline constexpr ClassKind userClasses{MDivuzivTree::userClassPrefix, resources::icoUserClass};
inline constexpr ClassKind rightsClasses{MDivuzivTree::rightsClassPrefix, resources::icoRightsClass};

/// Adds the node of the record that `rs` stands on; throws when the record has no name.
void AddClassNode(frmTabGrid& frm, ClassKind kind, data::Recordset& rs, host::NodeFlags flags = {0, 0, 0});

/// Closes the recordsets of the text tables: what an earlier command read may be out of date by now.
void ForgetTexts(ADODesigner& ado);

/// Reads `rs` afresh and goes to the record of the node shown. When another program has deleted
/// that record, its node goes too and the result is false.
bool FindShownClass(frmTabGrid& frm, data::Recordset& rs);

/// Runs a dialog on the class shown, which `rs` stands on, and lets the tree and the caption follow.
/// True when the class has another name afterwards.
bool EditShownClass(frmTabGrid& frm, ClassKind kind, data::Recordset& rs,
                    void (*edit)(RecordDialogOwner&, data::Recordset&));

/// Removes the node shown, and shows the one that the studio selects in its place.
void RemoveShownNode(frmTabGrid& frm);
