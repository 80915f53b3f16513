#include "platform/forms/picture_box.h"

#include "platform/forms/input.h"
#include "platform/forms/twips.h"

namespace forms {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void PictureBox::SetBackColor(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

void PictureBox::Report(void (PictureBox::*signal)(short, short, float, float), const QMouseEvent& event)
{
    emit(this->*signal)(ButtonsOf(event.buttons() | event.button()), ShiftOf(event), Twips(event.pos().x()),
                        Twips(event.pos().y()));
}

} // namespace forms
