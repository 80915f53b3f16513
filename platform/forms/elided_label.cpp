/*
 * Paints a label's text on one line, shortened to the width of TextRect. The tool tip is decided
 * by the same rectangle, so it goes with the shortening.
 */
#include "platform/forms/elided_label.h"

#include <QEvent>
#include <QPainter>

namespace forms {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // With its size hint ignored, a long text does not widen the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

QRect ElidedLabel::TextRect() const
{
    return contentsRect().adjusted(3, 0, -1, 0);
}

bool ElidedLabel::event(QEvent* event)
{
    // Decided before QLabel handles the event, so the tip fits the present text and width.
    if (event->type() == QEvent::ToolTip)
        setToolTip(fontMetrics().horizontalAdvance(text()) > TextRect().width() ? PlainToolTip(text())
                                                                                : QString());
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.drawText(TextRect(), Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text(), Qt::ElideRight, TextRect().width()));
}

QString PlainToolTip(const QString& text)
{
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

} // namespace forms
