#pragma once

#include <QStringList>

class QWidget;

/// The texts of the visible labels, buttons and check boxes in `window` that are not drawn whole.
/// One that has a tool tip counts as shortened on purpose.
QStringList ClippedTexts(const QWidget& window);
