#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace forms {

/// The caption and the three buttons of a ChildWindow. Drags on it are left to the window.
class TitleBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int barHeight = 24;

    explicit TitleBar(QWidget* window);

    void SetCaption(const QString& caption);
    void SetActive(bool active);
    void SetButtonsVisible(bool visible);
    /// The button of the state that the window is in turns into "restore".
    void ShowState(bool minimized, bool maximized);

signals:
    void MinimizeClicked();
    void MaximizeClicked();
    void CloseClicked();

private:
    QToolButton* AddButton(const char* name, void (TitleBar::*signal)());

    QLabel* m_caption;
    QToolButton* m_minimize;
    QToolButton* m_maximize;
    QToolButton* m_close;
};

} // namespace forms
