#pragma once

// What the dialogs need of the editor window, which lies in the layer above them.

#include "platform/forms/grid/grid.h"
#include "platform/forms/status_bar.h"
#include "services/data_environment.h"
#include "services/languages.h"
#include "services/settings_store.h"

/// How a project says what a user class may do.
enum AuthorizationMode : qint32 { AuthorizationLevels = 0, RightsLists = 1 };

/// For the user, user-class and rights-class dialogs.
struct RecordDialogOwner {
    virtual QWidget& Window() = 0;
    virtual ADODesigner& ADO() = 0;
    virtual AuthorizationMode AdminSystem() const = 0;
    virtual qint32 MinPasswordLen() const = 0;
    virtual CDBLanguages& dblangs() = 0;

protected:
    ~RecordDialogOwner() = default;
};

/// For the options dialog.
struct OptionsOwner {
    virtual QWidget& Window() = 0;
    virtual forms::Font& WindowFont() = 0;
    virtual forms::Grid& tdbU() = 0;
    virtual forms::StatusBar& sb() = 0;
    virtual CInit& inits() = 0;
    virtual void abr_Resize(int Left, int Top, int Width, int Height) = 0;

protected:
    ~OptionsOwner() = default;
};
