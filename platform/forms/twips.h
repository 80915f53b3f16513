#pragma once

// Positions and sizes in twips, the scale unit of the add-in's windows.

#include <QWidget>

#include <algorithm>

namespace forms {

inline constexpr int twipsPerPixel = 15;

inline int Pixels(double twips)
{
    return qRound(std::clamp<double>(twips / twipsPerPixel, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

inline float Twips(double pixels)
{
    return float(pixels * twipsPerPixel);
}

inline void Move(QWidget& control, double left, double top, double width, double height)
{
    control.setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

inline void SetLeft(QWidget& control, double left)
{
    control.move(Pixels(left), control.y());
}

inline void SetTop(QWidget& control, double top)
{
    control.move(control.x(), Pixels(top));
}

inline void SetHeight(QWidget& control, double height)
{
    control.resize(control.width(), Pixels(height));
}

} // namespace forms
