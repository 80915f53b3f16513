#pragma once

// The clipboard over which add-ins hand pictures to the studio. It is private to the process, so
// that starting the studio does not wipe what the engineer had copied.

#include <QImage>

namespace forms::clipboard {

void Clear();
void SetImage(const QImage& image);
/// A null image when the clipboard is empty.
QImage Image();

} // namespace forms::clipboard
