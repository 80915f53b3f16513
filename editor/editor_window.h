#pragma once

#include "dialogs/dialog_owner.h"
#include "editor/editor_owner.h"
#include "platform/forms/child_window.h"
#include "platform/forms/menu_control.h"
#include "platform/forms/picture_box.h"
#include "services/record_utilities.h"

/// The commands that user classes, users and rights classes each have.
enum class RecordCommand : qint16 { New = 0, Edit = 1, Delete = 2 };
enum class ExtraCommand : qint16 {
    RefreshView = 0,
    Statistic = 1,
    Report = 2,
    Configuration = 3,
    Options = 4
};

/// The editor window: menus, a toolbar with the language selector, the grid of the shown class's
/// users, and a status bar. It owns the controls and forwards their events; each group of members
/// below has a file of its own.
class frmTabGrid : public forms::ChildWindow,
                   public UserTableOwner,
                   public RecordDialogOwner,
                   public OptionsOwner {
    Q_OBJECT
    Q_PROPERTY(float PosLeft READ PosLeft WRITE SetPosLeft)
    Q_PROPERTY(float PosTop READ PosTop WRITE SetPosTop)

public:
    frmTabGrid(EditorOwner& connect, std::shared_ptr<ADODesigner> ado, QString dbFullPath,
               QString projectName);

    EditorOwner* mConnect; ///< null once the window is unloaded
    QString m_dbFullPath;
    QString m_ProjectName;
    bool ProjectDisabled = false;

    QWidget& Window() override { return *this; }
    forms::Font& WindowFont() override { return Font(); }
    forms::MenuControl& abr() { return *m_abr; }
    QComboBox& cmbLanguage() { return *m_cmbLanguage; }
    forms::Grid& tdbU() override { return *m_tdbU; }
    forms::StatusBar& sb() override { return *m_sb; }
    ADODesigner& ADO() override { return *m_ADO; }
    CInit& inits() override { return m_inits; }
    CDBLanguages& dblangs() override { return m_dblangs; }
    AuthorizationMode AdminSystem() const override { return m_AdminSystem; }
    qint32 MinPasswordLen() const override { return m_MinPasswordLen; }
    NodeKey PID() const override { return m_PID; }
    void SetPID(const NodeKey& key) { m_PID = key; }
    /// The studio's object; throws once the window is unloaded.
    host::HostAddInObject& Host() const;

    // editor_window.cpp
    /// Reads the project's settings and languages and the window's own settings.
    void Form_Load();
    void MakeMyCaption(const NodeKey& ndKey, const QString& ndText);
    /// Shows the grid for user classes only, and leaves the focus in the studio's tree.
    void SwitchGrids(const NodeKey& ndKey);
    /// The external authorization level does not restrict the user table, so this does nothing.
    void LockUserTableFromAuthorization() {}
    /// In pixels from the corner of the studio's window.
    float PosLeft();
    float PosTop();
    void SetPosLeft(float Left);
    void SetPosTop(float Top);

    // layout.cpp
    void abr_Resize(int Left, int Top, int Width, int Height) override;

    // menus.cpp
    /// Enables the tools for a node. `PopUp` prepares the bands as context menus.
    void MenuSwitcher(const NodeKey& ndKey, bool PopUp = false);
    /// Every command comes through here. An error that ends it is shown, not thrown.
    void abr_ToolClick(const forms::Tool& Tool);

    // grid_editing.cpp
    /// Writes a pending grid edit or, when that fails, says so and drops it.
    bool VerifyAdds();

    // user_class_commands.cpp
    void mnuUserClassFunc(RecordCommand Index);

private:
    // editor_window.cpp
    void BuildToolbar();
    void ConnectEvents();
    /// Connects a handler so that an error which ends it is shown.
    template <class Control, class... Arguments, class Handler>
    void On(Control* control, void (Control::*event)(Arguments...), Handler handler);
    void ReadAuthorizationSettings();
    QString SettingsFilePath() const;
    void SaveSettings();
    void Form_Activate() override;
    void Form_KeyDown(short& KeyCode, short& Shift) override;
    void abr_KeyDown(short& KeyCode, short& Shift) { Form_KeyDown(KeyCode, Shift); }
    void Form_QueryUnload(bool& Cancel, UnloadMode mode) override;

    // layout.cpp
    void SetDesignSizes();
    void pctUserTabSplit_MouseDown(short Button, short Shift, float X, float Y);
    void pctUserTabSplit_MouseMove(short Button, short Shift, float X, float Y);
    void pctUserTabSplit_MouseUp(short Button, short Shift, float X, float Y);

    // menus.cpp
    void SwitchShowEditorTools(forms::Band& band, bool PopUp);
    void RunTool(const QString& name);
    void abr_BandOpen(forms::Band& band, bool& Cancel);
    void abr_BandClose(forms::Band& band);
    void abr_MenuItemEnter(const forms::Tool& tool);

    // grid_editing.cpp
    void tdbU_BeforeColUpdate(const forms::CellUpdate& update, bool& Cancel);
    void EnterPassword(const forms::CellEntry& entry);
    void tdbU_AfterColUpdate(int ColIndex);
    void tdbU_Error(int DataError, short& Response) { HandleGridDataError(tdbU(), DataError, Response); }
    void HandleGridDataError(forms::Grid& grid, int DataError, short& Response);
    void tdbU_KeyDown(short& KeyCode, short Shift);
    void ForwardToUserMenu(const QString& action);
    void tdbU_KeyUp(short KeyCode, short Shift);
    void tdbU_MouseDown(short Button, short Shift, float X, float Y);
    void tdbU_MouseMove(short Button, short Shift, float X, float Y);
    void tdbU_DblClick();

    // user_commands.cpp, rights_class_commands.cpp, extras_commands.cpp
    void mnuUserFunc(RecordCommand Index);
    void mnuRightsClassFunc(RecordCommand Index);
    void mnuExtraFunc(ExtraCommand Index);
    void Configure();

    std::shared_ptr<ADODesigner> m_ADO;
    CInit m_inits;
    CDBLanguages m_dblangs;
    NodeKey m_PID;
    AuthorizationMode m_AdminSystem = AuthorizationLevels;
    qint32 m_MinPasswordLen = 0;
    bool m_loaded = false; ///< Form_Load came to its end

    forms::MenuControl* m_abr;
    QWidget* m_tbrfunc;
    QComboBox* m_cmbLanguage = nullptr;
    forms::Grid* m_tdbU;
    forms::PictureBox* m_pctUserTabSplit;
    forms::StatusBar* m_sb;

    bool m_draggingSplitter = false;
    QPointF m_lastPointer; ///< over the grid, in twips
    /// What MenuSwitcher was last called for.
    AuthorizationMode m_menusAdminSystem = AuthorizationLevels;
    bool m_menusPopUp = false;
};
