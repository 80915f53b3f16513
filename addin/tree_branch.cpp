#include "addin/tree_branch.h"

#include "platform/com/values.h"
#include "platform/forms/clipboard.h"
#include "resources/images.h"
#include "services/ui_text_table.h"

namespace MDivuzivTree {

namespace {

using MZERavoRidadHirarchFunc::OpenAndMoveFirst;

constexpr host::NodeFlags folderFlags{-1, -1, -1};
constexpr host::NodeFlags recordFlags{0, -1, 0};

void AddFolder(frmTabGrid& frm, const QString& prefix, ResourceId caption, const QString& imageKey)
{
    frm.Host().AddNode(rootKey, GetResString(caption), MakeKey(prefix, 0), {}, imageKey, folderFlags, 0);
}

void AddRecords(frmTabGrid& frm, const QString& prefix, data::Recordset& rs, const QString& imageKey)
{
    for (; rs.HasRecord(); rs.MoveNext()) {
        const QString name = com::ToText(rs["Name"].Value());
        frm.Host().AddNode(MakeKey(prefix, 0), data::ShownText(name),
                           MakeKey(prefix, com::ToInt32(rs["ID"].Value())), {}, imageKey, recordFlags, 0);
    }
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
    AddFolder(frm, userClassPrefix, text::UserClassesNode, resources::icoUserClass);
    AddRecords(frm, userClassPrefix, rs, resources::icoUserClass);
    rs.Close();
}

void FillRightsClassTree(data::Recordset& rs, frmTabGrid& frm)
{
    AddFolder(frm, rightsClassPrefix, text::RightsClassesNode, resources::icoRightsClass);
    OpenAndMoveFirst(rs);
    AddRecords(frm, rightsClassPrefix, rs, resources::icoRightsClass);
}

} // namespace MDivuzivTree
