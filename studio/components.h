#pragma once

// The two parts of the studio that add-ins create by identifier and call by name.

#include "platform/com/dispatch.h"

namespace studio {

/// Edits a project's authorization mode and minimum password length.
class ConfigurationComponent : public com::AutomationObject<> {
    Q_OBJECT

public:
    static constexpr char progId[] = "ZIZovuDazarO.Connect";

    /// Returns when the dialog has closed.
    Q_INVOKABLE void Show(int ownerWindow, QString& databasePath, const QString& subject);
};

/// Shows a project's user classes, users and rights classes, read-only and without any secret.
class ReportComponent : public com::AutomationObject<> {
    Q_OBJECT

public:
    static constexpr char progId[] = "PXProjectReport.Connect";

    /// Returns when the dialog has closed.
    Q_INVOKABLE void Show(int ownerWindow, QString& databasePath, const QString& subject);
};

void RegisterComponents();

/// The top-level window around the window with that handle, or null.
QWidget* DialogParent(int ownerWindow);

} // namespace studio
