#include "addin/tree_branch.h"

#include "editor/command_support.h"
#include "platform/forms/clipboard.h"
#include "resources/images.h"
#include "services/ui_text_table.h"

namespace MDivuzivTree {

namespace {

using MZERavoRidadHirarchFunc::OpenAndMoveFirst;

constexpr host::NodeFlags folderFlags{-1, -1, -1};
constexpr host::NodeFlags recordFlags{0, -1, 0};

void AddFolder(frmTabGrid& frm, ClassKind kind, ResourceId caption)
{
    frm.Host().AddNode(rootKey, GetResString(caption), MakeKey(kind.keyPrefix, 0), {}, kind.imageKey,
                       folderFlags, 0);
}

void AddRecords(frmTabGrid& frm, ClassKind kind, data::Recordset& rs)
{
    for (; rs.HasRecord(); rs.MoveNext())
        AddClassNode(frm, kind, rs, recordFlags);
}

} // namespace

void RegisterTreeImages(host::HostAddInObject& studio)
{
    for (const char* key :
         {resources::icoRightsClass, resources::icoUserAdminEditor, resources::icoUserClass}) {
        forms::clipboard::Clear();
        forms::clipboard::SetImage(resources::TreeImage(key));
        studio.AddImageFromClipboard(key);
    }
}

void AddRootNode(host::HostAddInObject& studio)
{
    studio.AddNode({}, GetResString(text::RootNode), rootKey, "0", resources::icoUserAdminEditor, folderFlags,
                   0);
}

void FillUserClassTree(data::Recordset& rs, frmTabGrid& frm)
{
    OpenAndMoveFirst(rs);
    AddFolder(frm, userClasses, text::UserClassesNode);
    AddRecords(frm, userClasses, rs);
    rs.Close();
}

void FillRightsClassTree(data::Recordset& rs, frmTabGrid& frm)
{
    AddFolder(frm, rightsClasses, text::RightsClassesNode);
    OpenAndMoveFirst(rs);
    AddRecords(frm, rightsClasses, rs);
}

} // namespace MDivuzivTree
