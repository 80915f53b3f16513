#pragma once

#include "platform/forms/menu_control.h"

/// The names of the editor's bands. The record bands name their tools after themselves: the band's
/// name and "Descriptor" (the heading), "New", "Edit" or "Delete".
namespace band {
inline constexpr char userClass[] = "mnuUserClass";
inline constexpr char user[] = "mnuUser";
inline constexpr char rightsClass[] = "mnuRightsClass";
inline constexpr char extra[] = "mnuExtra";
inline constexpr char main[] = "mnuMain";
inline constexpr char showEditor[] = "mnuShowEditorHelper";
} // namespace band

/// Creates the bands and their tools. A tool's Tag is the id of its caption.
void BuildMenuBands(forms::MenuControl& abr);

/// The tool of a record band for "Descriptor", "New", "Edit" or "Delete".
forms::Tool& RecordTool(const forms::MenuControl& abr, const QString& bandName, const QString& action);
