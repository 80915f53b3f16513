#include "tests/support/text_fit.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

namespace {

QSize NeededSize(QLabel& label)
{
    if (!label.wordWrap())
        return label.sizeHint();
    // Only the document that the label has just painted knows where the lines were broken.
    label.grab();
    if (const auto* lines = label.findChild<QTextDocument*>())
        return lines->size().toSize().grownBy(label.contentsMargins());
    return {label.minimumSizeHint().width(), label.heightForWidth(label.width())};
}

QSize NeededSize(const QAbstractButton& button)
{
    // A push button's hint is mostly padding, which it can do without.
    constexpr QMargins bevel(3, 3, 3, 3);
    if (qobject_cast<const QPushButton*>(&button))
        return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).grownBy(bevel);
    return button.sizeHint();
}

template <class Control>
QStringList ClippedTextsOf(const QWidget& window)
{
    QStringList texts;
    for (Control* control : window.findChildren<Control*>()) {
        if (!control->isVisible() || control->text().isEmpty() || !control->toolTip().isEmpty())
            continue;
        const QSize needed = NeededSize(*control);
        if (needed.boundedTo(control->visibleRegion().boundingRect().size()) != needed)
            texts << control->text();
    }
    return texts;
}

} // namespace

QStringList ClippedTexts(const QWidget& window)
{
    return ClippedTextsOf<QLabel>(window) + ClippedTextsOf<QAbstractButton>(window);
}
