/*
 * Stores the attributes of a font and, after each change, puts the whole font on the control if
 * there is one.
 */
#include "platform/forms/font.h"

#include "platform/com/error.h"

#include <QWidget>

namespace forms {

namespace {
constexpr double largestSize = 512;
}

Font::Font(QWidget* control) : m_control(control)
{
    Apply();
}

void Font::SetSize(double size)
{
    if (m_control && (size < 1 || size > largestSize))
        throw com::Error(com::InvalidPropertyValue, QString("%1 is not a font size.").arg(size));
    Set(m_size, size);
}

QFont Font::ToQFont() const
{
    QFont font(m_name);
    font.setPointSizeF(m_size);
    // QFont takes weights from 1 to 1000. A stored 0 is drawn as Normal, while Weight still
    // returns 0.
    font.setWeight(m_weight < 1 || m_weight > 1000 ? QFont::Normal : QFont::Weight(m_weight));
    font.setItalic(m_italic);
    font.setStrikeOut(m_strikethrough);
    font.setUnderline(m_underline);
    return font;
}

void Font::Apply()
{
    if (m_control)
        m_control->setFont(ToQFont());
}

} // namespace forms
