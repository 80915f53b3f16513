#pragma once

#include "platform/forms/message_box.h"

#include <QScopedValueRollback>

namespace MWindowEditorSpecific {

/// While this is set the editor window ignores its own activation and deactivation, so the focus
/// that a message box or a record dialog takes neither ends an edit nor reads the rows again.
extern bool MessageBoxOpen;

/// Sets MessageBoxOpen for the length of a scope.
class MessageBoxScope {
    QScopedValueRollback<bool> m_flag{MessageBoxOpen, true};
};

/// A message box under MessageBoxOpen. An empty title becomes the add-in's name.
forms::Answer ShowMsgBox(const QString& prompt, qint32 buttons = forms::OkOnly, const QString& title = {});

} // namespace MWindowEditorSpecific
