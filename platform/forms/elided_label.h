#pragma once

#include <QLabel>

namespace forms {

/// One line of plain text. What does not fit ends in "…" and is shown whole as a tool tip.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect() const;
};

/// `text` in a form that a tool tip shows as it is, not as markup.
QString PlainToolTip(const QString& text);

} // namespace forms
