// Which tools the editor window offers for a node, and what each of them runs.

#include "editor/editor_window.h"
#include "editor/menu_bands.h"
#include "platform/forms/message_box.h"
#include "services/authorization.h"
#include "services/ui_text_table.h"

using namespace MDivuzivTree;

namespace {

/// The shortcut that goes with a tool's kind word, or the empty text.
QString ShortCutOf(const forms::Tool& tool)
{
    const QHash<QString, QString> shortCuts{{"New", "F8"},
                                            {"Edit", "F9"},
                                            {"Copy", "Control+C"},
                                            {"Paste", "Control+V"},
                                            {"Delete", "Control+Delete"}};
    return shortCuts.value(tool.KindWord);
}

struct RecordToolStates {
    bool heading;
    bool canCreate;
    bool canEdit;
    bool canDelete;
};

void SwitchRecordBand(const forms::MenuControl& abr, const QString& bandName, RecordToolStates states)
{
    RecordTool(abr, bandName, "Descriptor").setVisible(states.heading);
    RecordTool(abr, bandName, "New").setEnabled(states.canCreate);
    RecordTool(abr, bandName, "Edit").setEnabled(states.canEdit);
    RecordTool(abr, bandName, "Delete").setEnabled(states.canDelete);
}

} // namespace

void frmTabGrid::MenuSwitcher(const NodeKey& ndKey, bool PopUp)
{
    const bool users = IsUserClassKey(ndKey);
    const bool rights = IsRightsClassKey(ndKey);
    const qint32 id = GetIDFromKey(ndKey);

    const forms::Band& titles = abr().Bands(band::main);
    titles.Tools("mnuUserClasses").setEnabled(users);
    titles.Tools("mnuUsers").setEnabled(users);
    titles.Tools("mnuRightsClasses").setEnabled(rights);
    titles.Tools("mnuRightsClasses").setVisible(m_AdminSystem == RightsLists);
    if (std::exchange(m_menusAdminSystem, m_AdminSystem) != m_AdminSystem)
        abr().RecalcLayout();

    SwitchRecordBand(abr(), band::userClass,
                     {.heading = users && PopUp,
                      .canCreate = users && id == 0,
                      .canEdit = users && id > 0,
                      .canDelete = users && id > 0});
    SwitchRecordBand(abr(), band::user,
                     {.heading = users && PopUp,
                      .canCreate = users && id != 0,
                      .canEdit = users && id != 0 && tdbU().Row() >= 0,
                      .canDelete = users && !tdbU().SelBookmarks().isEmpty()});
    SwitchRecordBand(abr(), band::rightsClass,
                     {.heading = rights && PopUp,
                      .canCreate = rights && id == 0,
                      .canEdit = rights && id != 0,
                      .canDelete = rights && id != 0});

    // The other extras, and their title, are always enabled.
    const forms::Band& extras = abr().Bands(band::extra);
    extras.Tools("mnuExtraStatistic").setEnabled(sb().Visible());
    extras.Tools("mnuExtraOptions").setEnabled(MAuthorization::IsEditingAllowed());
    extras.Tools("mnuExtraReport").setEnabled(MAuthorization::IsEditingAllowed());

    if (std::exchange(m_menusPopUp, PopUp) != PopUp) {
        SwitchShowEditorTools(abr().Bands(band::userClass), PopUp);
        SwitchShowEditorTools(abr().Bands(band::rightsClass), PopUp);
    }
}

void frmTabGrid::SwitchShowEditorTools(forms::Band& band, bool PopUp)
{
    for (forms::Tool* tool : abr().Bands(band::showEditor).Tools()) {
        if (PopUp)
            band.Insert(band.Tools().size(), *tool);
        else
            band.Remove(tool->Name());
    }
}

void frmTabGrid::abr_ToolClick(const forms::Tool& Tool)
{
    if (Tool.isEnabled())
        forms::ShowErrorsOf([&] { RunTool(Tool.Name()); });
    else
        forms::Beep();
}

void frmTabGrid::RunTool(const QString& name)
{
    const QHash<QString, std::function<void()>> commands{
        {"mnuUserClassNew", [this] { mnuUserClassFunc(RecordCommand::New); }},
        {"mnuUserClassEdit", [this] { mnuUserClassFunc(RecordCommand::Edit); }},
        {"mnuUserClassDelete", [this] { mnuUserClassFunc(RecordCommand::Delete); }},
        {"mnuUserNew", [this] { mnuUserFunc(RecordCommand::New); }},
        {"mnuUserEdit", [this] { mnuUserFunc(RecordCommand::Edit); }},
        {"mnuUserDelete", [this] { mnuUserFunc(RecordCommand::Delete); }},
        {"mnuRightsClassNew", [this] { mnuRightsClassFunc(RecordCommand::New); }},
        {"mnuRightsClassEdit", [this] { mnuRightsClassFunc(RecordCommand::Edit); }},
        {"mnuRightsClassDelete", [this] { mnuRightsClassFunc(RecordCommand::Delete); }},
        {"mnuExtraActualize", [this] { mnuExtraFunc(ExtraCommand::RefreshView); }},
        {"mnuExtraStatistic", [this] { mnuExtraFunc(ExtraCommand::Statistic); }},
        {"mnuExtraReport", [this] { mnuExtraFunc(ExtraCommand::Report); }},
        {"mnuExtraConfig", [this] { mnuExtraFunc(ExtraCommand::Configuration); }},
        {"mnuExtraOptions", [this] { mnuExtraFunc(ExtraCommand::Options); }},
        {"mnuShowEditor", [this] { Show(); }},
    };
    if (const auto command = commands.value(name))
        command();
}

/// The shortcuts exist only while a band is open; otherwise their keys belong to the tree and the grid.
void frmTabGrid::abr_BandOpen(forms::Band& band, bool& Cancel)
{
    Cancel = std::ranges::none_of(band.Tools(), [](const forms::Tool* tool) {
        return tool->isVisible() && tool->isEnabled() && tool->IsButton();
    });

    abr().Localize(forms::MenuControl::ControlKeyName, GetResString(text::ControlKey));
    abr().Localize(forms::MenuControl::ShiftKeyName, GetResString(text::ShiftKey));
    abr().Localize(forms::MenuControl::AltKeyName, GetResString(text::AltKey));
    for (forms::Tool* tool : band.Tools())
        tool->SetShortCut(ShortCutOf(*tool));
}

void frmTabGrid::abr_BandClose(forms::Band& band)
{
    for (forms::Tool* tool : band.Tools())
        tool->SetShortCut({});
}

/// The grid's current row and selection change without a node being selected.
void frmTabGrid::abr_MenuItemEnter(const forms::Tool& tool)
{
    if (tool.Name() == "mnuUsers")
        MenuSwitcher(m_PID);
}
