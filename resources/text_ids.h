#pragma once

#include <QtGlobal>

/// Names one UI text.
using ResourceId = qint32;

/// The ids of the texts in ui_texts.cpp.
namespace text {

enum : ResourceId {
    // Dialog buttons
    Ok = 10,
    Cancel = 11,
    Help = 12,

    // Modifier keys in shortcut labels
    ControlKey = 30,
    ShiftKey = 31,
    AltKey = 32,

    // Menus
    MenuUserClass = 150,
    MenuNew = 151,
    MenuEdit = 152,
    MenuDelete = 153,
    MenuUser = 156,
    MenuRightsClass = 162,
    MenuShowEditor = 163,
    MenuExtras = 170,
    MenuStatistic = 171,
    MenuSeparator1 = 172,
    MenuRefreshView = 173,
    MenuSeparator2 = 174,
    MenuOptions = 175,
    MenuConfiguration = 176,
    MenuReport = 177,
    MenuHelp = 180,

    // Status bar
    StatusFunction = 191,
    StatusUserClasses = 192,
    StatusUsers = 193,
    StatusRightsClasses = 194,
    StatusStatistic = 195,

    // User grid
    ColumnFullName = 201,
    ColumnLoginName = 202,
    ColumnPassword = 203,
    ColumnState = 204,
    ColumnComment = 205,
    ColumnCode = 206,
    NoPassword = 210,
    StateDeactivated = 220,
    StateActivated = 221,
    StateChangePassword = 222,

    // Caption of the editor window
    EditorCaption = 260,
    CaptionUserClass = 261,
    CaptionRightsClass = 262,

    // Messages of the editor
    WriteFailed = 282,
    NameMustBeUnique = 283,
    GridDuplicateName = 284,
    GridError = 285,
    ResyncNeeded = 286,
    AskDeleteUserClass = 287,
    AskDeleteRightsClass = 289,
    NoReportComponent = 290,
    AskDeleteUsers = 291,
    NoConfigurationComponent = 292,
    PasswordTooShort = 293,

    // Base names of new records
    NewRightsClassName = 300,
    NewUserClassName = 301,
    NewUserName = 302,

    // User dialog
    UserTitle = 401,
    UserFullName = 402,
    UserLoginName = 403,
    UserPassword = 404,
    UserState = 405,
    UserComment = 406,
    UserInitFailed = 421,
    UserWriteBackFailed = 422,
    DuplicateName = 424,
    UserActive = 425,
    LoginNameInUse = 426,

    // Options dialog
    OptionsTitle = 501,
    OptionsCommonPage = 502,
    OptionsFont = 503,
    OptionsRequestOnDelete = 504,
    OptionsUserTablePage = 505,
    OptionsExistingColumns = 507,
    OptionsDisplayedColumns = 508,
    OptionsSave = 516,
    OptionsSaveOnExit = 517,
    OptionsInitFailed = 521,
    OptionsWriteBackFailed = 522,
    OptionsShowStatusBar = 523,

    // Rights-class dialog
    RightsClassTitle = 701,
    RightsClassName = 702,
    RightsClassRights = 703,
    RightsClassInitFailed = 716,
    RightsClassWriteBackFailed = 717,
    RightsClassDuplicateName = 718,

    // User-class dialog
    UserClassTitle = 1001,
    UserClassName = 1002,
    UserClassRights = 1003,
    UserClassComment = 1004,
    UserClassAutoLogOff = 1005,
    UserClassPermitDelete = 1006,
    UserClassRenewPassword = 1007,
    UserClassFailedLogOns = 1008,
    Days = 1009,
    Minutes = 1010,
    UserClassInitFailed = 1020,
    UserClassWriteBackFailed = 1021,
    UserClassDuplicateName = 1022,
    UserClassLevel = 1023,
    UserClassText = 1024,
    StandardPage = 1030,
    ExtendedPage = 1031,
    UserClassRuntimeName = 1040,

    // Tree nodes
    RootNode = 1100,
    UserClassesNode = 1101,
    RightsClassesNode = 1102,

    // Errors
    DatabaseNotFound = 1201,
    LoadFormFailed = 1202,
    LayoutFailed = 1203,
    InitTreeFailed = 1204,
    FillTreeFailed = 1205,
    InitGridFailed = 1206,
    InitChooseVariableFailed = 1207,
};

} // namespace text
