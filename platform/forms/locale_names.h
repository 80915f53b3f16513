#pragma once

#include <QString>

namespace forms {

/// The name of a language in the UI language, such as "German (Germany)"; empty when unknown.
QString LanguageName(qint32 lcid);

} // namespace forms
