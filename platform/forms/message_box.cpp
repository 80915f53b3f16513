#include "platform/forms/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>

namespace forms {

namespace {

constexpr int narrowestPrompt = 240;

int beepCount = 0;

/// Also while the program is in the background and has no active window.
QWidget* Owner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window && !window->parent())
            return window;
    }
    return nullptr;
}

} // namespace

Answer MsgBox(const QString& prompt, qint32 style, const QString& title, const QString& reason)
{
    QMessageBox box(style & InformationIcon ? QMessageBox::Information : QMessageBox::NoIcon,
                    title.isEmpty() ? QApplication::applicationName() : title, prompt,
                    style & OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, Owner());
    box.setDefaultButton(style & CancelIsDefault ? QMessageBox::Cancel : QMessageBox::Ok);
    box.setInformativeText(reason);
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        // Around a short prompt the box would be too narrow for its title.
        if (label->text() == prompt)
            label->setMinimumWidth(narrowestPrompt);
    }

    // A question asked under the hourglass must still look as if it could be answered.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restoreCursor = qScopeGuard(&QApplication::restoreOverrideCursor);
    return box.exec() == QMessageBox::Ok ? Answer::Ok : Answer::Cancel;
}

void Beep()
{
    ++beepCount;
    QApplication::beep();
}

int BeepCount()
{
    return beepCount;
}

} // namespace forms
