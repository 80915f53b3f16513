/*
 * Shows help topics in a small viewer window. ShowHelpFor climbs from a control to the nearest
 * widget with a context id and calls HtmlHelp, which reads the book in the UI language, cuts out
 * the topic and passes it to ShowViewer. The path from SetHelpFile is shared by all windows, while
 * HtmlHelp itself works with whatever path it is given.
 */
#include "platform/forms/help.h"

#include "platform/com/ui_language.h"
#include "platform/forms/message_box.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace forms {

namespace {

constexpr char contextProperty[] = "HelpContextID";

QString currentHelpFile;

QString TopicOf(const QString& book, qint32 contextId)
{
    const auto find = [&](const QString& id) {
        // The id goes into the pattern as it is, which lets the fallback below pass \d+ and so
        // match the first numbered section. The lazy group ends at the nearest closing tag, and a
        // topic may span several lines.
        const QRegularExpression section("<section id=\"" + id + "\">(.*?)</section>",
                                         QRegularExpression::DotMatchesEverythingOption);
        return section.match(book).captured(1);
    };
    const QString topic = find(QString::number(contextId));
    return topic.isEmpty() ? find("\\d+") : topic;
}

/// So that the help does not cover the dialog that it explains, as far as the screen allows.
void PlaceBeside(QWidget& viewer, const QWidget& dialog)
{
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    // On a screen from 0 to 1919 with a dialog from 200 to 999, the right side has 920 free pixels
    // against 200, so a viewer 420 wide starts at 1000.
    const bool roomOnTheRight = screen.right() - frame.right() > frame.left() - screen.left();
    const int left = roomOnTheRight ? std::min(frame.right() + 1, screen.right() - viewer.width())
                                    : std::max(frame.left() - viewer.width() - 4, screen.left());
    viewer.move(left, std::max(screen.top(), std::min(frame.top(), screen.bottom() - viewer.height() - 40)));
}

/// There is one viewer at a time. It belongs to the window that asked, because a modal dialog
/// blocks every window but its own children.
void ShowViewer(QWidget* owner, const QString& topic)
{
    static QPointer<QDialog> viewer;
    // The pointer turns null by itself when a viewer closed by the user is deleted.
    if (viewer)
        viewer->close();

    viewer = new QDialog(owner);
    viewer->setObjectName("helpViewer");
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(com::Localized("Hilfe", "Help"));
    auto* page = new QTextBrowser;
    page->document()->setDocumentMargin(12);
    page->setHtml(topic);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, viewer, &QDialog::reject);
    auto* layout = new QVBoxLayout(viewer);
    layout->addWidget(page);
    layout->addWidget(buttons);
    // The size must be set before PlaceBeside, which calculates with it.
    viewer->resize(420, 420);
    if (owner && owner->isModal())
        PlaceBeside(*viewer, *owner);
    viewer->show();
    viewer->activateWindow();
}

} // namespace

void SetHelpFile(const QString& path)
{
    currentHelpFile = path;
}

QString HelpFile()
{
    return currentHelpFile;
}

void SetHelpContextID(QWidget& control, qint32 contextId)
{
    control.setProperty(contextProperty, contextId);
}

void ShowHelpFor(QWidget& control)
{
    QWidget* holder = &control;
    // The climb ends at the window at the latest. If that has no id either, the invalid property
    // yields 0.
    while (!holder->isWindow() && !holder->property(contextProperty).isValid())
        holder = holder->parentWidget();
    HtmlHelp(HandleOf(*control.window()), HelpFile(), HH_HELP_CONTEXT,
             holder->property(contextProperty).toInt());
}

void HtmlHelp(WindowHandle owner, const QString& helpFile, HelpCommand, qint32 contextId)
{
    // A path without a dot is kept whole, because left(-1) returns the entire string.
    QFile book(helpFile.left(helpFile.lastIndexOf('.')) + '.' + com::UiLanguageCode() + ".html");
    if (!book.open(QIODevice::ReadOnly)) {
        MsgBox(com::Localized("Die Hilfedatei wurde nicht gefunden: ", "The help file was not found: ") +
               book.fileName());
        return;
    }
    const QWidget* window = WindowOf(owner);
    ShowViewer(window ? window->window() : QApplication::activeWindow(),
               TopicOf(QString::fromUtf8(book.readAll()), contextId));
}

} // namespace forms
