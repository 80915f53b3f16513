#pragma once

#include <QWidget>

namespace forms {

/// A coloured rectangle that reports the mouse. X and Y are twips from its top left corner.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent);

    void SetBackColor(const QColor& colour);

signals:
    // `Button` holds all buttons that are down; for MouseUp, also the one just released.
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent* event) override { Report(&PictureBox::MouseDown, *event); }
    void mouseMoveEvent(QMouseEvent* event) override { Report(&PictureBox::MouseMove, *event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Report(&PictureBox::MouseUp, *event); }

private:
    void Report(void (PictureBox::*signal)(short, short, float, float), const QMouseEvent& event);
};

} // namespace forms
