/*
 * Builds menus and a menu bar from named bands of tools on top of Qt's widgets. MenuControl
 * creates both and turns Qt's signals into its own, such as BandOpen before a menu shows and
 * ToolClick when a tool is chosen. A BandOpen handler can refuse the menu through a flag that
 * BandMenu reads when Qt tries to show it. The control also keeps the bar across its top and
 * reports the area left below it in twips.
 */
#include "platform/forms/menu_control.h"

#include "platform/com/error.h"
#include "platform/forms/input.h"
#include "platform/forms/twips.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>

namespace forms {

namespace {

/// A menu that can refuse to open, which QMenu::aboutToShow does not allow.
class BandMenu : public QMenu {
public:
    using QMenu::QMenu;

    bool cancelled = false;

    // QMenu emits aboutToShow before it shows itself, so the handlers have already decided when
    // this runs.
    void setVisible(bool visible) override { QMenu::setVisible(visible && !cancelled); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Keys on the number pad carry an extra modifier that a tool's short cut does not have.
        const QKeySequence pressed(
            QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
        for (QAction* action : actions()) {
            // The cast relies on every action in the menu being a Tool. An empty key sequence is
            // ruled out because it would equal that of a tool without a short cut.
            if (action->isEnabled() && !pressed.isEmpty() && static_cast<Tool*>(action)->Keys() == pressed) {
                setActiveAction(action);
                // Return on the active tool lets QMenu do the choosing, so the menu closes and the
                // tool triggers just as if the user had pressed it.
                QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                return QMenu::keyPressEvent(&choose);
            }
        }
        QMenu::keyPressEvent(event);
    }
};

/// After a menu has refused to open, QMenuBar goes on as if it were open: the next title would drop
/// down under the mere pointer, and the click meant to open it would close it.
class BandBar : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QMenuBar::event(event);
        const bool mouseIsDone =
            event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Leave;
        // An open pop-up or keyboard focus means that the bar is really in use. Otherwise Escape
        // puts it back to rest.
        if (mouseIsDone && !QApplication::activePopupWidget() && !hasFocus()) {
            QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            keyPressEvent(&leave);
        }
        return handled;
    }
};

} // namespace

// Tool

Tool::Tool(MenuControl& control, const QString& name, int id, Kind kind)
    : QAction(&control), ID(id), m_control(control)
{
    setObjectName(name);
    setSeparator(kind == Kind::Separator);
}

void Tool::SetCaption(const QString& caption)
{
    m_caption = caption;
    UpdateText();
}

void Tool::SetShortCut(const QString& shortCut)
{
    m_shortCut = shortCut;
    UpdateText();
}

QKeySequence Tool::Keys() const
{
    // QKeySequence expects the spelling Ctrl, so "Control+S" is read as "Ctrl+S".
    return QKeySequence::fromString(QString(m_shortCut).replace("Control+", "Ctrl+"));
}

void Tool::UpdateText()
{
    if (isSeparator())
        setText(QString(m_caption).remove('&'));
    else
        setText(m_shortCut.isEmpty() ? m_caption : m_caption + '\t' + m_control.LabelOf(Keys()));
}

// Band

QList<Tool*> Band::Tools() const
{
    QList<Tool*> tools;
    for (QAction* action : m_widget.actions())
        tools << static_cast<Tool*>(action);
    return tools;
}

Tool& Band::Tools(const QString& name) const
{
    for (Tool* tool : Tools()) {
        if (tool->Name() == name)
            return *tool;
    }
    throw com::Error(com::NoSuchElement, "The band " + Name() + " has no tool " + name + ".");
}

void Band::Insert(qsizetype position, Tool& tool)
{
    // A position past the end yields a null action, and insertAction then appends. AddTool relies
    // on this.
    m_widget.insertAction(m_widget.actions().value(position), &tool);
}

void Band::Remove(const QString& name)
{
    // The tool only leaves the band. It still belongs to the control and can be inserted again.
    m_widget.removeAction(&Tools(name));
}

float Band::Height() const
{
    return Twips(m_widget.height());
}

QMenu& Band::Menu() const
{
    auto* menu = qobject_cast<QMenu*>(&m_widget);
    if (!menu)
        throw com::Error(com::InvalidArgument, Name() + " is not a pop-up band.");
    return *menu;
}

void Band::AttachTo(Tool& title)
{
    title.setMenu(&Menu());
}

void Band::PopupMenu()
{
    // QMenu::exec would wait forever for a menu that refused to open.
    QEventLoop untilClosed;
    // popup returns at once, so this loop holds the caller until the menu hides. The connection is
    // made first so that no early closing is missed.
    QObject::connect(&Menu(), &QMenu::aboutToHide, &untilClosed, &QEventLoop::quit);
    Menu().popup(QCursor::pos());
    if (Menu().isVisible())
        untilClosed.exec();
}

// MenuControl

MenuControl::MenuControl(QWidget* parent) : QWidget(parent) {}

Band& MenuControl::AddPopupBand(const QString& name)
{
    auto* menu = new BandMenu(this);
    menu->setObjectName(name);
    menu->setContentsMargins(0, 3, 0, 3);
    // Each band is allocated on its own, so the references held by the caller and the connections
    // below stay valid when m_bands grows.
    Band& band = *m_bands.emplace_back(std::make_unique<Band>(*menu));
    connect(menu, &QMenu::aboutToShow, this, [this, menu, &band] {
        // Each opening starts afresh; without this, one refusal would keep the menu shut for good.
        menu->cancelled = false;
        emit BandOpen(band, menu->cancelled);
    });
    connect(menu, &QMenu::aboutToHide, this, [this, &band] { emit BandClose(band); });
    return band;
}

Band& MenuControl::AddMenuBar(const QString& name)
{
    m_menuBar = new BandBar(this);
    m_menuBar->setObjectName(name);
    // The bar has to remain a widget inside this control, since the layout below sets its geometry
    // and uses its height.
    m_menuBar->setNativeMenuBar(false);
    return *m_bands.emplace_back(std::make_unique<Band>(*m_menuBar));
}

Tool& MenuControl::AddTool(Band& band, const QString& name, int id, Tool::Kind kind)
{
    auto* tool = new Tool(*this, name, id, kind);
    connect(tool, &QAction::triggered, this, [this, tool] { emit ToolClick(*tool); });
    connect(tool, &QAction::hovered, this, [this, tool] {
        // Qt also reports hovering over disabled tools.
        if (tool->isEnabled())
            emit MenuItemEnter(*tool);
    });
    band.Insert(band.Tools().size(), *tool);
    return *tool;
}

Band& MenuControl::Bands(const QString& name) const
{
    for (const auto& band : m_bands) {
        if (band->Name() == name)
            return *band;
    }
    throw com::Error(com::NoSuchElement, "There is no band " + name + ".");
}

QString MenuControl::LabelOf(const QKeySequence& keys) const
{
    const auto nameIfHeld = [&](Qt::KeyboardModifier modifier, KeyName name) {
        // Only the first key combination counts. The parts are joined with nothing between them,
        // so any separator has to come from the key names.
        return keys[0].keyboardModifiers() & modifier ? m_keyNames.at(name) : QString();
    };
    return nameIfHeld(Qt::ControlModifier, ControlKeyName) + nameIfHeld(Qt::ShiftModifier, ShiftKeyName) +
           nameIfHeld(Qt::AltModifier, AltKeyName) +
           QKeySequence(keys[0].key()).toString(QKeySequence::NativeText);
}

int MenuControl::BarHeight() const
{
    return m_menuBar ? m_menuBar->height() : 0;
}

int MenuControl::ClientAreaWidth() const
{
    return width() * twipsPerPixel;
}

int MenuControl::ClientAreaHeight() const
{
    // A control lower than its bar reports 0 instead of a negative height.
    return std::max(0, height() - BarHeight()) * twipsPerPixel;
}

void MenuControl::RecalcLayout()
{
    // A narrow bar wraps its titles onto more rows, so its height depends on the width. It has to
    // be set before BarHeight is read for the signal.
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), m_menuBar->heightForWidth(width()));
    emit Resize(0, BarHeight() * twipsPerPixel, ClientAreaWidth(), ClientAreaHeight());
}

bool MenuControl::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    // A new font can change the bar's height without any resize of the control.
    if (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::Show)
        RecalcLayout();
    return QWidget::event(event);
}

void MenuControl::keyPressEvent(QKeyEvent* event)
{
    // These are variables because a KeyDown handler may change the key code. If it sets NoKey, the
    // event counts as handled; otherwise it stays unaccepted and goes on to the parent widget.
    short keyCode = KeyCodeOf(*event);
    short shift = ShiftOf(*event);
    emit KeyDown(keyCode, shift);
    event->setAccepted(keyCode == NoKey);
}

} // namespace forms
