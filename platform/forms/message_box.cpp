#include "platform/forms/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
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

/// A label breaks its lines at blanks and slashes, and cuts off a word that is wider than the box.
/// So a very long word gets invisible places to break at.
QString Breakable(QString text)
{
    static const QRegularExpression longWord(R"(([^\s/]{40})(?=[^\s/]))");
    return text.replace(longWord, "\\1\u200B");
}

} // namespace

Answer MsgBox(const QString& prompt, qint32 style, const QString& title, const QString& reason)
{
    QMessageBox box(style & InformationIcon ? QMessageBox::Information : QMessageBox::NoIcon,
                    title.isEmpty() ? QApplication::applicationName() : title, Breakable(prompt),
                    style & OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, Owner());
    box.setDefaultButton(style & CancelIsDefault ? QMessageBox::Cancel : QMessageBox::Ok);
    box.setInformativeText(Breakable(reason));
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        // Around a short prompt the box would be too narrow for its title. A longer one must not get
        // a minimum width, which would take the place of the width that its text needs.
        if (label->text() == box.text() && label->sizeHint().width() < narrowestPrompt)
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
