#include "platform/com/ui_language.h"

#include <atomic>

namespace com {

namespace {
std::atomic<UiLanguage> uiLanguage = English;
}

void SetUiLanguage(UiLanguage language)
{
    uiLanguage = language;
}

QString Localized(const char* german, const char* english)
{
    return QString::fromUtf8(uiLanguage == German ? german : english);
}

QString UiLanguageCode()
{
    return Localized("de", "en");
}

} // namespace com
