#pragma once

#include <QLabel>

namespace forms {

/// A row of text panels.
class StatusBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)

public:
    StatusBar(int panelCount, QWidget* parent);

    /// Whether the bar shows when its window does.
    bool Visible() const { return !isHidden(); }
    int PanelCount() const { return int(m_panels.size()); }
    /// Panels count from 1.
    QLabel& Panel(int number) const { return *m_panels.at(number - 1); }
    /// Gives every panel this width, in twips.
    void SetPanelWidths(float width);

private:
    QList<QLabel*> m_panels;
};

} // namespace forms
