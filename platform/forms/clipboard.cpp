/*
 * Keeps one image in a variable; each SetImage replaces it whole.
 */
#include "platform/forms/clipboard.h"

namespace forms::clipboard {

namespace {
QImage content;
}

void Clear()
{
    content = {};
}

void SetImage(const QImage& image)
{
    content = image;
}

QImage Image()
{
    return content;
}

} // namespace forms::clipboard
