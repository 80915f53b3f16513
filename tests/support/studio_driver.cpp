/*
 * Works a studio window in the same process by sending keys and clicks to the native windows and
 * letting Settle run the event loop until their effects have arrived. Watch runs beside this on a
 * timer and passes each modal window, and each context menu that is expected, to Serve. Serve
 * answers message boxes with answerKeys, or runs the work that WhenOpens queued, strictly in the
 * order of the queue. What goes wrong there is collected in m_problems until TakeProblems fetches
 * it.
 */
#include "tests/support/studio_driver.h"

#include "studio/installation.h"
#include "tests/support/text_fit.h"

#include <QDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

[[noreturn]] void Fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

// A pop-up takes the keys without becoming the active window, so it is looked for first.
QWindow* KeyboardWindow()
{
    QWidget* window =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeWindow();
    if (!window)
        Fail("no window is active");
    return window->windowHandle();
}

bool AButtonIsDown()
{
    const QWidget* dialog = QApplication::activeModalWidget();
    return dialog && std::ranges::any_of(dialog->findChildren<QAbstractButton*>(), &QAbstractButton::isDown);
}

// Mouse events are sent to the top-level window, so the point has to be in its coordinates.
// Without a point, the widget's centre is used.
QPoint InWindow(const QWidget& widget, std::optional<QPoint> at)
{
    return widget.mapTo(widget.window(), at.value_or(widget.rect().center()));
}

} // namespace

StudioDriver::StudioDriver()
{
    // One process runs many studios in turn, and closing the window of one must not quit the
    // application.
    QApplication::setQuitOnLastWindowClosed(false);
    Watch();
}

// Members are destroyed in reverse order, which would take away the queue and the lists before the
// window. Resetting it here lets them outlive it.
StudioDriver::~StudioDriver()
{
    m_studio.reset();
}

void StudioDriver::Launch(const QString& project, com::UiLanguage language)
{
    // The old studio has to be gone before the language changes and another one opens a project.
    m_studio.reset();
    studio::ChooseUiLanguage(language);
    studio::Install();
    m_studio = std::make_unique<studio::StudioWindow>(project);
    m_studio->move(90, 70);
    m_studio->show();
    Settle();
}

void StudioDriver::Start(const QString& project, com::UiLanguage language)
{
    Launch(project, language);
    m_studio->Start();
    Settle();
}

void StudioDriver::Quit()
{
    Press("Ctrl+Q");
    // The window object lives on after quitting, so only its visibility tells.
    if (m_studio->isVisible())
        Fail("the studio did not quit");
}

// The window manager and the dialogs

void StudioDriver::ActivateFrontWindow() const
{
    // Offscreen, nothing else activates the next window when one closes. An active window that is
    // already hidden does not count, and an open pop-up is left alone.
    const QWidget* active = QApplication::activeWindow();
    if (QApplication::activePopupWidget() || (active && active->isVisible()))
        return;
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_studio.get();
    if (front && front->isVisible())
        front->activateWindow();
}

void StudioDriver::Settle()
{
    // One round can post events or close a window that only the next one deals with. Deferred
    // deletes are sent explicitly because processEvents alone may leave them waiting.
    for (int round = 0; round < 3; ++round) {
        ActivateFrontWindow();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // After every step, because a dialog may have turned to another page.
    if (const QWidget* window = QApplication::activeModalWidget()) {
        for (const QString& text : ClippedTexts(*window))
            m_problems << "a text does not fit: " + text;
        m_problems.removeDuplicates();
    }
}

/// A modal window blocks the call that opened it, so it is worked from a timer inside its event loop.
void StudioDriver::Watch()
{
    // Armed again before anything else, because Serve may block below. The next tick then runs in
    // the nested event loop, so a dialog opened from a dialog is served as well.
    QTimer::singleShot(1, this, &StudioDriver::Watch);
    QWidget* window = QApplication::activePopupWidget();
    // A pop-up is served only if it heads the queue. Others, such as a menu opened by Choose, are
    // left to the caller.
    if (!window || m_expected.empty() || m_expected.front().name != window->objectName())
        window = QApplication::activeModalWidget();
    // The timer goes on while a window is being served, so without this check the same window
    // would be served again.
    if (!window || m_serving.contains(window))
        return;

    m_serving << window;
    // The work may destroy the window, so it is followed by a guarded pointer and its name is
    // taken beforehand.
    const QPointer<QWidget> guarded = window;
    const QString name = window->objectName();
    // An error becomes a problem here, as an exception must not pass through Qt's event loop.
    if (const com::Result served = com::Attempt([&] { Serve(*window); }); served.Failed())
        m_problems << served.description;
    // A window that stayed open would keep the call that opened it blocked for good.
    if (guarded && guarded->isVisible()) {
        m_problems << name + " was left open";
        guarded->close();
    }
    // Compares addresses only, so it works for a destroyed window too. A later window at the same
    // address must not be taken for one already being served.
    m_serving.removeOne(window);
}

void StudioDriver::Serve(QWidget& window)
{
    Settle();
    if (const auto* box = qobject_cast<QMessageBox*>(&window)) {
        // Recorded before the key is pressed, since the answer closes the box.
        m_messages.push_back({box->text(), box->windowTitle(), box->informativeText(),
                              box->icon() == QMessageBox::Information,
                              box->defaultButton() == box->button(QMessageBox::Cancel)});
        return Press(answerKeys);
    }
    if (m_expected.empty() || m_expected.front().name != window.objectName())
        Fail(window.objectName() + " opened unasked");
    // Taken off the queue before it runs, so that the work can wait for a further dialog, whose
    // entry is then at the front.
    const Expectation expected = m_expected.front();
    m_expected.pop_front();
    expected.work();
}

void StudioDriver::WhenOpens(const QString& name, std::function<void()> work)
{
    m_expected.push_back({name, std::move(work)});
}

QStringList StudioDriver::TakeMessages()
{
    QStringList texts;
    for (const Message& message : TakeMessageBoxes())
        texts << message.text;
    return texts;
}

// Whatever is still queued never opened. Both lists are empty afterwards, so a second call reports
// only what is new.
QStringList StudioDriver::TakeProblems()
{
    for (const Expectation& expected : std::exchange(m_expected, {}))
        m_problems << expected.name + " never opened";
    return std::exchange(m_problems, {});
}

// Finding

QWidget* StudioDriver::VisibleWidget(const QString& name) const
{
    for (QWidget* window : {QApplication::activeModalWidget(), static_cast<QWidget*>(m_studio.get())}) {
        if (!window)
            continue;
        // findChildren leaves out the window itself, so it is added and its name compared as well.
        // Hidden widgets are passed over, even if a visible one has the same name.
        for (QWidget* widget : window->findChildren<QWidget*>(name) + QWidgetList{window}) {
            if (widget->isVisible() && widget->objectName() == name)
                return widget;
        }
    }
    return nullptr;
}

QWidget& StudioDriver::FindWidget(const QString& name) const
{
    QWidget* widget = VisibleWidget(name);
    if (!widget)
        Fail(name + " is not on the screen");
    return *widget;
}

bool StudioDriver::IsShown(const QString& name) const
{
    return VisibleWidget(name) != nullptr;
}

QString StudioDriver::Focus()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Looked up on each call, because refreshing the view replaces the window; a reference kept across
// that would dangle.
forms::ChildWindow& StudioDriver::Editor() const
{
    auto* editor = m_studio->findChild<forms::ChildWindow*>("frmTabGrid");
    if (!editor)
        Fail("there is no editor window");
    return *editor;
}

// Keys and mouse

void StudioDriver::Press(const QString& keys)
{
    // The separator is a comma with a space. Each key asks for the window anew, since the key
    // before it may have opened or closed a menu, as in "Alt+X, V".
    for (const QString& name : keys.split(", ")) {
        const QKeyCombination key = QKeySequence(name)[0];
        if (key.key() == Qt::Key_unknown)
            Fail(name + " is no key");
        QTest::keyClick(KeyboardWindow(), key.key(), key.keyboardModifiers());
        // An access key holds its button down for a moment before it clicks it.
        do
            Settle();
        while (AButtonIsDown());
    }
}

void StudioDriver::Type(const QString& text)
{
    // Goes by whole code points, so a character beyond 16 bits arrives as one key. The key code is
    // the upper-case letter while the text keeps its case, and Shift is never reported.
    for (const char32_t character : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, KeyboardWindow(), Qt::Key(QChar::toUpper(character)),
                            QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
    Settle();
}

// Goes through the box like a user, so an empty text just clears it.
void StudioDriver::Enter(const QString& boxName, const QString& text)
{
    Click(Find(boxName));
    Press("Ctrl+A, Del");
    Type(text);
}

void StudioDriver::Click(QWidget& widget, std::optional<QPoint> at, Qt::MouseButton button)
{
    QTest::mouseClick(widget.window()->windowHandle(), button, {}, InWindow(widget, at));
    Settle();
}

void StudioDriver::DoubleClick(QWidget& widget, std::optional<QPoint> at)
{
    QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {}, InWindow(widget, at));
    Settle();
}

void StudioDriver::Drag(QWidget& widget, QPoint from, QPoint by, Qt::MouseButton button)
{
    QWindow* window = widget.window()->windowHandle();
    const QPoint start = InWindow(widget, from);
    // Two moves, halfway and to the end, let the widget see motion while the button is down.
    QTest::mousePress(window, button, {}, start);
    QTest::mouseMove(window, start + by / 2);
    QTest::mouseMove(window, start + by);
    QTest::mouseRelease(window, button, {}, start + by);
    Settle();
}

void StudioDriver::ClickTitle(const QString& title)
{
    auto& bar = Find<QMenuBar>("mnuMain");
    Click(bar, bar.actionGeometry(&Tool(title)).center());
}

void StudioDriver::Choose(const QString& title, const QString& tool)
{
    ClickTitle(title);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !Tool(tool).isEnabled())
        Fail(tool + " is not offered");
    const QPoint at = menu->actionGeometry(&Tool(tool)).center();
    // The pointer reaches the entry before the button goes down, as with a real mouse.
    QTest::mouseMove(menu->windowHandle(), at);
    Click(*menu, at);
}

// The tree

QTreeWidgetItem& StudioDriver::Node(const QString& key) const
{
    for (QTreeWidgetItemIterator node(&m_studio->Tree()); *node; ++node) {
        if (studio::KeyOf(**node) == key)
            return **node;
    }
    Fail("there is no node " + key);
}

QStringList StudioDriver::NodesUnder(const QString& key) const
{
    // An empty key stands for the invisible root, which gives the top level of the tree.
    const QTreeWidgetItem& parent = key.isEmpty() ? *m_studio->Tree().invisibleRootItem() : Node(key);
    QStringList texts;
    for (int i = 0; i < parent.childCount(); ++i)
        texts << parent.child(i)->text(0);
    return texts;
}

QString StudioDriver::SelectedKey() const
{
    const QTreeWidgetItem* node = m_studio->Tree().SelectedNode();
    return node ? studio::KeyOf(*node) : QString();
}

// In coordinates of the tree's viewport. Nothing is scrolled or expanded here, so the node has to
// be in view already.
QPoint StudioDriver::NodePoint(const QString& key) const
{
    return m_studio->Tree().visualItemRect(&Node(key)).center();
}

void StudioDriver::ClickNode(const QString& key, Qt::MouseButton button)
{
    Click(*m_studio->Tree().viewport(), NodePoint(key), button);
}

void StudioDriver::DoubleClickNode(const QString& key)
{
    DoubleClick(*m_studio->Tree().viewport(), NodePoint(key));
}

// The grid

QStringList StudioDriver::Column(const QString& field) const
{
    // Read from the model, so rows scrolled out of view are included.
    const QAbstractItemModel& cells = *Grid().RightSplit().model();
    QStringList texts;
    for (int row = 0; row < cells.rowCount(); ++row)
        texts << cells.index(row, Grid().ColumnIndex(field)).data().toString();
    return texts;
}

QPoint StudioDriver::CellPoint(int row, const QString& field) const
{
    // Name and the record selectors are in the left split, the other fields in the right one.
    const forms::Split& split = field.isEmpty() || field == "Name" ? Grid().LeftSplit() : Grid().RightSplit();
    QPoint point =
        split.visualRect(split.model()->index(row, Grid().ColumnIndex(field.isEmpty() ? "Name" : field)))
            .center();
    // The record selector lies left of the viewport, where x is negative: a header 20 wide gives
    // -10, its middle.
    if (field.isEmpty())
        point.setX(-split.verticalHeader()->width() / 2);
    return split.viewport()->mapTo(&Grid(), point);
}

void StudioDriver::ClickCell(int row, const QString& field, Qt::MouseButton button)
{
    Click(Grid(), CellPoint(row, field), button);
}
