#pragma once

#include "platform/com/error.h"

namespace forms {

enum MessageStyle : qint32 {
    OkOnly = 0,
    OkCancel = 1,
    InformationIcon = 64,
    CancelIsDefault = 256,
};

enum class Answer { Ok = 1, Cancel = 2 };

/// A modal message box. Its texts are never read as markup. Without a title it carries the
/// program's name. `reason` is a second paragraph that says why something failed.
Answer MsgBox(const QString& prompt, qint32 style = OkOnly, const QString& title = {},
              const QString& reason = {});

void Beep();
/// How often Beep was called; a beep leaves no other trace.
int BeepCount();

/// Runs an event handler. An error that ends it is shown, so none reaches Qt's event loop.
template <class Handler>
void ShowErrorsOf(Handler&& handler)
{
    if (const com::Result result = com::Attempt(handler); result.Failed())
        MsgBox(result.Message());
}

} // namespace forms
