#include "platform/forms/status_bar.h"

#include "platform/forms/elided_label.h"
#include "platform/forms/twips.h"

namespace forms {

StatusBar::StatusBar(int panelCount, QWidget* parent) : QWidget(parent)
{
    for (int i = 0; i < panelCount; ++i) {
        m_panels << new ElidedLabel(this);
        m_panels.last()->setFrameStyle(int(QFrame::Panel) | int(QFrame::Sunken));
    }
    setVisible(true);
}

void StatusBar::SetPanelWidths(float width)
{
    for (int i = 0; i < PanelCount(); ++i)
        m_panels[i]->setGeometry(Pixels(i * width), 0, Pixels((i + 1) * width) - Pixels(i * width), height());
}

} // namespace forms
