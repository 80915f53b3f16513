// New, Edit and Delete for rights classes.

#include "dialogs/rights_class_driver.h"
#include "dialogs/rights_list.h"
#include "editor/command_support.h"
#include "services/mouse_pointer.h"

using namespace MDivuzivTree;
using namespace MZERavoRidadHirarchFunc;

namespace {

void NewRightsClass(frmTabGrid& frm, data::Recordset& rs)
{
    const Hourglass busy;
    OpenAndMoveLast(rs);
    const QString name = UniqueName(text::NewRightsClassName, frm.ADO().cnn, tables::rightsClasses);
    rs.AddNew({{"Name", name}, {"Checksum", NewClassChecksum(name)}});
    AddClassNode(frm, rightsClasses, rs);
}

void EditRightsClass(frmTabGrid& frm, data::Recordset& rs)
{
    if (!FindShownClass(frm, rs))
        return;
    ForgetTexts(frm.ADO());
    EditShownClass(frm, rightsClasses, rs, MRightsClass::EditRightsClass);
}

void DeleteRightsClass(frmTabGrid& frm, data::Recordset& rs)
{
    const Hourglass busy;
    if (!FindShownClass(frm, rs) || !ConfirmDeletion(frm, text::AskDeleteRightsClass))
        return;
    rs.Delete();
    RemoveShownNode(frm);
}

} // namespace

void frmTabGrid::mnuRightsClassFunc(RecordCommand Index)
{
    switch (Index) {
    case RecordCommand::New:
        return NewRightsClass(*this, ADO().rsRightsClasses);
    case RecordCommand::Edit:
        return EditRightsClass(*this, ADO().rsRightsClasses);
    case RecordCommand::Delete:
        return DeleteRightsClass(*this, ADO().rsRightsClasses);
    }
}
