#include "platform/forms/locale_names.h"

#include "platform/com/ui_language.h"

// Qt knows nothing of LCIDs here, but ICU, the locale library beneath it, does.
#include <unicode/uloc.h>

#include <array>

namespace forms {

QString LanguageName(qint32 lcid)
{
    if (lcid <= 0)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    std::array<char, ULOC_FULLNAME_CAPACITY> locale{};
    uloc_getLocaleForLCID(quint32(lcid), locale.data(), int(locale.size()) - 1, &status);

    std::array<char16_t, 255> name{};
    const int length = uloc_getDisplayName(locale.data(), com::UiLanguageCode().toLatin1(), name.data(),
                                           int(name.size()), &status);
    return U_SUCCESS(status) ? QString::fromUtf16(name.data(), length) : QString();
}

} // namespace forms
