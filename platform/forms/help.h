#pragma once

// Context help. For a help file "Name.chm" the viewer reads "Name.de.html" or "Name.en.html" beside
// it, where each topic stands in a <section id="context id">.

#include "platform/forms/window_system.h"

#include <QString>

namespace forms {

/// The help file that F1 opens in the add-in's windows.
void SetHelpFile(const QString& path);
QString HelpFile();

void SetHelpContextID(QWidget& control, qint32 contextId);
/// Shows the topic of `control`, or of the nearest thing around it that has one.
void ShowHelpFor(QWidget& control);

enum HelpCommand { HH_HELP_CONTEXT = 15 };
/// Shows a topic; an unknown id shows the first. `owner` may be 0.
void HtmlHelp(WindowHandle owner, const QString& helpFile, HelpCommand command, qint32 contextId);

} // namespace forms
