// The commands of the Extras menu.

#include "dialogs/options_driver.h"
#include "editor/editor_window.h"
#include "editor/grid_binding.h"
#include "platform/forms/message_box.h"
#include "platform/host/components.h"
#include "services/ui_text_table.h"

using namespace MZERavoRidadHirarchFunc;

namespace {

/// A part of the studio that the editor hands over to.
struct Component {
    const char* progId;
    const char* subject; ///< tells the component which editor is calling
    ResourceId missingNotice;
};

constexpr Component ReportComponent{"PXProjectReport.Connect", "VIVaroRevuzer", text::NoReportComponent};
constexpr Component ConfigurationComponent{"ZIZovuDazarO.Connect", "ZERavoRidad",
                                           text::NoConfigurationComponent};

/// Returns when the engineer has finished with the component. Failures are reported here.
void ShowComponent(frmTabGrid& frm, const Component& component)
{
    com::Ptr<com::IDispatch> object;
    if (com::Attempt([&] { object = host::CreateObject(component.progId); }).Failed()) {
        forms::MsgBox(GetResString(component.missingNotice), forms::InformationIcon);
        return;
    }
    QVariantList arguments{frm.hWnd(), frm.m_dbFullPath, QString(component.subject)};
    const com::Result shown = object->Invoke("Show", arguments);
    frm.m_dbFullPath = arguments[1].toString();
    if (shown.Failed())
        forms::MsgBox(shown.Message());
}

qint32 CountAfresh(data::Recordset& rs)
{
    CloseRecordset(rs);
    OpenAndMoveFirst(rs);
    const qint32 count = rs.RecordCount();
    CloseRecordset(rs);
    return count;
}

void ShowStatistic(frmTabGrid& frm)
{
    qint32 users = CountAfresh(frm.ADO().rsUser);
    qint32 userClasses = CountAfresh(frm.ADO().rsUserClasses);
    qint32 rightsClasses = CountAfresh(frm.ADO().rsRightsClasses);
    ShowStatusCounts(frm.sb(), GetResString(text::StatusStatistic), userClasses, users, rightsClasses,
                     CountMode::Set);
}

} // namespace

void frmTabGrid::mnuExtraFunc(ExtraCommand Index)
{
    switch (Index) {
    case ExtraCommand::RefreshView:
        return mConnect->RefreshTree();
    case ExtraCommand::Statistic:
        return ShowStatistic(*this);
    case ExtraCommand::Report:
        VerifyAdds();
        return ShowComponent(*this, ReportComponent);
    case ExtraCommand::Configuration:
        VerifyAdds();
        return Configure();
    case ExtraCommand::Options:
        VerifyAdds();
        return MConfigEditor::EditOptions(*this);
    }
}

void frmTabGrid::Configure()
{
    const AuthorizationMode before = m_AdminSystem;
    ShowComponent(*this, ConfigurationComponent);

    // Going on in the old mode without a word would let the engineer store the wrong kind of rights.
    bool loadAgain = false;
    forms::ShowErrorsOf([&] {
        ReadAuthorizationSettings();
        loadAgain = !m_loaded;
    });
    com::IgnoreErrors([this] { MDivuzivGrid::SetPasswordMask(tdbU(), m_MinPasswordLen); });
    if (m_AdminSystem != before || loadAgain)
        mConnect->RefreshTree();
}
