#pragma once

#include <QString>

namespace com {

/// The languages of the user interface, by their LCIDs.
enum UiLanguage : qint32 { German = 1031, English = 1033 };

/// The language of the platform's and the studio's own texts. The studio sets it at start.
void SetUiLanguage(UiLanguage language);

/// Picks the wording in the UI language.
QString Localized(const char* german, const char* english);

/// "de" or "en"
QString UiLanguageCode();

} // namespace com
