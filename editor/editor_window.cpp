/*
 * Builds the editor window, loads and saves its settings, and lets it follow the studio's tree.
 * The constructor creates and connects the controls; Form_Load then reads the project and the
 * settings, and sets m_loaded only if it gets to its end. On unload that flag decides whether the
 * settings may be written back. Calls to the studio go through Host, which needs mConnect to be
 * set.
 */
#include "editor/editor_window.h"

#include "editor/grid_binding.h"
#include "editor/menu_bands.h"
#include "editor/window_position.h"
#include "platform/com/values.h"
#include "platform/forms/help.h"
#include "platform/forms/input.h"
#include "platform/forms/message_box.h"
#include "platform/forms/twips.h"
#include "platform/host/paths.h"
#include "platform/host/project_settings.h"
#include "resources/default_settings.h"
#include "resources/help_contexts.h"
#include "resources/images.h"
#include "services/column_order.h"
#include "services/ui_text_table.h"

#include <QToolButton>

using namespace MDivuzivTree;

namespace {

constexpr int statusPanels = 4;
constexpr qint32 fallbackLCID = 1033;

// Returns the pointer with its own type, so that a control can be created, named and assigned in
// one expression.
template <class Control>
Control* Named(const char* name, Control* control)
{
    control->setObjectName(name);
    return control;
}

} // namespace

frmTabGrid::frmTabGrid(EditorOwner& connect, std::shared_ptr<ADODesigner> ado, QString dbFullPath,
                       QString projectName)
    : mConnect(&connect), m_dbFullPath(std::move(dbFullPath)), m_ProjectName(std::move(projectName)),
      m_ADO(std::move(ado))
{
    setObjectName("frmTabGrid");
    forms::SetHelpContextID(*this, help::Editor);

    // The menu control comes first because the toolbar, the grid, the splitter and the status bar
    // are its children. Qt deletes them all with the window, so the raw pointers need no delete.
    m_abr = Named("abr", new forms::MenuControl(this));
    BuildMenuBands(*m_abr);
    BuildToolbar();
    m_tdbU = Named("tdbU", new forms::Grid(m_abr));
    MDivuzivGrid::SetGridDesign(*m_tdbU);
    m_pctUserTabSplit = Named("pctUserTabSplit", new forms::PictureBox(m_abr));
    m_pctUserTabSplit->SetBackColor(palette().color(QPalette::Mid));
    m_pctUserTabSplit->setCursor(Qt::SplitHCursor);
    m_sb = Named("sb", new forms::StatusBar(statusPanels, m_abr));

    // These two have fixed heights, so they cannot follow the font that the engineer chooses.
    for (QWidget* strip : std::initializer_list<QWidget*>{m_tbrfunc, m_sb})
        strip->setFont(forms::Font().ToQFont());

    SetDesignSizes();
    SetClient(m_abr, m_tdbU);
    // Connected last, when the controls exist and the sizing above can no longer set off these
    // handlers.
    ConnectEvents();
}

void frmTabGrid::BuildToolbar()
{
    m_tbrfunc = Named("tbrfunc", new QWidget(m_abr));
    m_cmbLanguage = Named("cmbLanguage", new QComboBox(m_tbrfunc));
    // The box ends at 660 + 3255 = 3915, which leaves a gap of 30 before the "Paste" button at
    // 3945. Whoever changes its width must move the two buttons on its right as well.
    forms::Move(*m_cmbLanguage, 660, 45, 3255, 330);

    // The buttons have no command. Two fit on the left of the language box.
    const struct {
        const char* key;
        const char* toolTip;
        int left;
    } buttons[] = {{"Copy", "Hirarchie kopieren", 0},
                   {"Delete", "Hirarchie löschen", 315},
                   {"Paste", "Hirarchie einfügen", 3945},
                   {"Flat", "Flat View", 4260}};
    for (const auto& [key, toolTip, left] : buttons) {
        auto* button = Named(key, new QToolButton(m_tbrfunc));
        button->setIcon(resources::ButtonImage(key));
        button->setToolTip(toolTip);
        button->setAutoRaise(true);
        button->setEnabled(false);
        forms::Move(*button, left, 45, 315, 330);
    }
}

// The argument types are taken from the event as declared, so a reference such as `Cancel` or
// `KeyCode` reaches the handler as a reference and its change gets back to the control. Errors
// must be caught inside the lambda, since Qt does not support exceptions that leave a slot.
template <class Control, class... Arguments, class Handler>
void frmTabGrid::On(Control* control, void (Control::*event)(Arguments...), Handler handler)
{
    connect(control, event, this, [this, handler](Arguments... arguments) {
        forms::ShowErrorsOf([&] { (this->*handler)(arguments...); });
    });
}

void frmTabGrid::ConnectEvents()
{
    using forms::Grid, forms::MenuControl, forms::PictureBox;

    On(m_abr, &MenuControl::ToolClick, &frmTabGrid::abr_ToolClick);
    On(m_abr, &MenuControl::BandOpen, &frmTabGrid::abr_BandOpen);
    On(m_abr, &MenuControl::BandClose, &frmTabGrid::abr_BandClose);
    On(m_abr, &MenuControl::MenuItemEnter, &frmTabGrid::abr_MenuItemEnter);
    On(m_abr, &MenuControl::KeyDown, &frmTabGrid::abr_KeyDown);
    On(m_abr, &MenuControl::Resize, &frmTabGrid::abr_Resize);

    On(m_pctUserTabSplit, &PictureBox::MouseDown, &frmTabGrid::pctUserTabSplit_MouseDown);
    On(m_pctUserTabSplit, &PictureBox::MouseMove, &frmTabGrid::pctUserTabSplit_MouseMove);
    On(m_pctUserTabSplit, &PictureBox::MouseUp, &frmTabGrid::pctUserTabSplit_MouseUp);

    On(m_tdbU, &Grid::BeforeColUpdate, &frmTabGrid::tdbU_BeforeColUpdate);
    On(m_tdbU, &Grid::AfterColUpdate, &frmTabGrid::tdbU_AfterColUpdate);
    On(m_tdbU, &Grid::Error, &frmTabGrid::tdbU_Error);
    On(m_tdbU, &Grid::KeyDown, &frmTabGrid::tdbU_KeyDown);
    On(m_tdbU, &Grid::KeyUp, &frmTabGrid::tdbU_KeyUp);
    On(m_tdbU, &Grid::MouseDown, &frmTabGrid::tdbU_MouseDown);
    On(m_tdbU, &Grid::MouseMove, &frmTabGrid::tdbU_MouseMove);
    On(m_tdbU, &Grid::DblClick, &frmTabGrid::tdbU_DblClick);

    // An activation reads the rows again and brings the stored column widths back.
    connect(this, &frmTabGrid::ActivationBegins, m_tdbU, &Grid::HoldTargets);
    connect(this, &frmTabGrid::ActivationEnds, m_tdbU, &Grid::ReleaseTargets);
}

host::HostAddInObject& frmTabGrid::Host() const
{
    // A command can outlast the unloading of its window; it then ends here with an error instead
    // of using a null pointer.
    if (!mConnect)
        throw com::Error(com::ObjectNotSet, "The editor window has been unloaded.");
    return mConnect->HostAddIn();
}

// Loading and unloading

void frmTabGrid::Form_Load()
{
    // The captions come first, so that a window whose load fails still has readable menus.
    SetCaption(GetResString(text::EditorCaption) + " - " + m_dbFullPath);
    // A tool's Tag is the ID of its caption text; 0 marks a tool whose caption is left as it is.
    for (const auto& band : abr().Bands()) {
        for (forms::Tool* tool : band->Tools()) {
            if (tool->Tag != 0)
                tool->SetCaption(GetResString(tool->Tag));
        }
    }
    // Panels count from 1 and their texts from StatusFunction, so panel 4 shows StatusFunction +
    // 3. The text IDs must stay consecutive.
    for (int panel = 1; panel <= statusPanels; ++panel)
        sb().Panel(panel).setText(GetResString(text::StatusFunction + panel - 1));

    ReadAuthorizationSettings();

    m_inits.Motherobject = this;
    // The order from here on matters: built-in defaults, then the project's developer language,
    // then the settings file, so that a later source can replace an earlier one. The language is
    // read back only after all three.
    m_inits.LoadDefaultInit(resources::editorSettingsName);
    m_dblangs.Init(ADO().rsIdxTexts, ADO().rscfgLanguages);
    m_inits.WriteAValueToCInits(setting::currentLCID, CDBLanguages::GetDeveloperLanguage(m_dbFullPath));
    m_inits.LoadInits(SettingsFilePath());
    m_dblangs.actualLCID = com::ToInt32(m_inits.ReadAValueFromCInits(setting::currentLCID, fallbackLCID));
    m_inits.SetInitToControl("sb");
    m_inits.SetInitToControl("Me");
    // Stays false when a step above throws. Configure then has the tree rebuilt, and
    // Form_QueryUnload leaves the settings file alone.
    m_loaded = true;
}

// Also called after the configuration component returns, as the project may have changed. If the
// project cannot be opened, both members keep their old values. Mode 0 means levels and any other
// number means rights lists; a negative length such as -5 becomes 0.
void frmTabGrid::ReadAuthorizationSettings()
{
    const host::OpenedProjectSettings project(m_ProjectName);
    m_AdminSystem = project.Number(host::authorizationMode) == 0 ? AuthorizationLevels : RightsLists;
    m_MinPasswordLen = std::max(0, project.Number(host::minimumPasswordLength));
}

QString frmTabGrid::SettingsFilePath() const
{
    // Nothing is put between the two parts, so the prefix has to end with a separator.
    return host::FolderPrefix(m_dbFullPath) + "PXEditors.ini";
}

void frmTabGrid::Form_QueryUnload(bool& Cancel, UnloadMode mode)
{
    // The close box only hides the window, which keeps its state for the next showing. Settings
    // are saved when it is unloaded in another way.
    if (mode == UnloadMode::CloseBox) {
        Cancel = true;
        hide();
    } else if (m_loaded && tdbU().ColumnCount() > 0) {
        // A half-opened window would replace the engineer's settings by what it failed to apply.
        SaveSettings();
    }
}

void frmTabGrid::SaveSettings()
{
    if (!m_inits.IsOn(setting::saveOnExit)) {
        // The options dialog changed only the tree, and the next load has to know.
        m_inits.WriteToIni(setting::saveOnExit, QString("False"));
        return;
    }
    // Values are first gathered in m_inits and then written by SaveInits, so a new setting has to
    // be collected before that last call.
    m_inits.GetInitFromControl("tdbU");
    m_inits.WriteAValueToCInits(setting::currentLCID, m_dblangs.actualLCID);
    MDivuzivGrid::SaveColumnOrder(setting::columnOrders, tdbU().RightSplit().Columns(), m_inits);
    m_inits.GetInitFromControl("Me");
    m_inits.SaveInits(SettingsFilePath());
}

// Following the studio

void frmTabGrid::Form_Activate()
{
    // Form_Load applies the settings of the status bar and the window only; those of the grid are
    // applied here, at each activation.
    m_inits.SetInitToControl("tdbU");
}

void frmTabGrid::Form_KeyDown(short& KeyCode, short& Shift)
{
    // Alt+F6 takes the focus back to the studio. Clearing KeyCode, which is a reference, marks the
    // key as used up. Keys pressed in the menu control arrive here too, through abr_KeyDown.
    if (KeyCode == forms::KeyF6 && Shift == forms::AltKey) {
        KeyCode = forms::NoKey;
        Host().FocusHost();
    }
}

// The root shows the editor's name alone, and a node with ID 0 adds its text after a dash. A class
// puts the text for its kind in between, which must bring its own spacing. A key that is not the
// editor's own leaves the caption unchanged.
void frmTabGrid::MakeMyCaption(const NodeKey& ndKey, const QString& ndText)
{
    const QString editor = GetResString(text::EditorCaption);
    if (GetKeyPrefix(ndKey) == rootKey)
        SetCaption(editor);
    else if (IsOwnNodeKey(ndKey) && GetIDFromKey(ndKey) == 0)
        SetCaption(editor + " - " + ndText);
    else if (IsOwnNodeKey(ndKey))
        SetCaption(editor +
                   GetResString(IsUserClassKey(ndKey) ? text::CaptionUserClass : text::CaptionRightsClass) +
                   ndText);
}

void frmTabGrid::SwitchGrids(const NodeKey& ndKey)
{
    m_tdbU->setVisible(IsUserClassKey(ndKey));
    m_pctUserTabSplit->setVisible(IsUserClassKey(ndKey));
    Host().FocusHost();
}

// Measured against the studio's window, so a stored position still fits after the studio has
// moved. This and the three functions below go through Host and throw once mConnect is null, so
// the position has to be saved before that.
float frmTabGrid::PosLeft()
{
    return MWindow::GetPosLeft(hWnd(), Host().HostWindowHandle());
}

float frmTabGrid::PosTop()
{
    return MWindow::GetPosTop(hWnd(), Host().HostWindowHandle());
}

void frmTabGrid::SetPosLeft(float Left)
{
    MWindow::SetPosLeft(hWnd(), Host().HostWindowHandle(), Left);
}

void frmTabGrid::SetPosTop(float Top)
{
    MWindow::SetPosTop(hWnd(), Host().HostWindowHandle(), Top);
}
