#include "platform/forms/title_bar.h"

#include "platform/com/ui_language.h"
#include "platform/forms/elided_label.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace forms {

namespace {

void Label(QToolButton& button, QStyle::StandardPixmap icon, const QString& name)
{
    button.setIcon(button.style()->standardIcon(icon));
    button.setToolTip(name);
    button.setAccessibleName(name);
}

} // namespace

TitleBar::TitleBar(QWidget* window) : QWidget(window), m_caption(new ElidedLabel(this))
{
    setObjectName("titleBar");
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);

    // The caption keeps the studio's font whatever font the window is given.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 0, 3, 0);
    row->setSpacing(2);
    row->addWidget(m_caption, 1);
    m_minimize = AddButton("minimizeBox", &TitleBar::MinimizeClicked);
    m_maximize = AddButton("maximizeBox", &TitleBar::MaximizeClicked);
    m_close = AddButton("closeBox", &TitleBar::CloseClicked);
    Label(*m_close, QStyle::SP_TitleBarCloseButton, com::Localized("Schließen", "Close"));
    SetActive(false);
}

QToolButton* TitleBar::AddButton(const char* name, void (TitleBar::*signal)())
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setFixedSize(20, 18);
    button->setIconSize({12, 12});
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, signal);
    layout()->addWidget(button);
    return button;
}

void TitleBar::SetCaption(const QString& caption)
{
    m_caption->setText(caption);
}

void TitleBar::SetActive(bool active)
{
    const QPalette standard = QApplication::palette();
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     standard.color(QPalette::Active, active ? QPalette::Highlight : QPalette::Midlight));
    colours.setColor(QPalette::WindowText, standard.color(QPalette::Active, active ? QPalette::HighlightedText
                                                                                   : QPalette::WindowText));
    setPalette(colours);
}

void TitleBar::SetButtonsVisible(bool visible)
{
    for (QToolButton* button : {m_minimize, m_maximize, m_close})
        button->setVisible(visible);
}

void TitleBar::ShowState(bool minimized, bool maximized)
{
    Label(*m_minimize, QStyle::SP_TitleBarMinButton, com::Localized("Minimieren", "Minimize"));
    Label(*m_maximize, QStyle::SP_TitleBarMaxButton, com::Localized("Maximieren", "Maximize"));
    if (minimized || maximized) {
        Label(minimized ? *m_minimize : *m_maximize, QStyle::SP_TitleBarNormalButton,
              com::Localized("Wiederherstellen", "Restore"));
    }
}

} // namespace forms
