/*
 * Shows a framed window inside its parent and derives from the keyboard focus whether it is
 * active. State, style and normal rectangle are stored first; UpdateGeometry turns them into a
 * real geometry, and LayOut then places the title bar and the client. Without a parent the stored
 * values wait for PlaceInto. FollowFocus hears of focus changes in the whole application and sends
 * WM_ACTIVATE when the focus enters or leaves, while the event filter handles clicks that move no
 * focus, resizing of the parent and the end of an activation.
 */
#include "platform/forms/child_window.h"

#include "platform/forms/help.h"
#include "platform/forms/input.h"
#include "platform/forms/message_box.h"
#include "platform/forms/title_bar.h"
#include "platform/forms/twips.h"

#include <QApplication>
#include <QMenuBar>

namespace forms {

namespace {

constexpr int borderWidth = 4;
constexpr int cornerGrip = 16;
constexpr int minimizedWidth = 480;
constexpr int largestSide = 16384;
constexpr QSize smallestSize(160, TitleBar::barHeight + 2 * borderWidth);
/// A window manager activates first and passes the click on a moment later. Nobody aims at a new
/// picture as fast as this.
constexpr std::chrono::milliseconds longestClickDelay(250);

bool EndsAnInput(const QEvent& event)
{
    return event.type() == QEvent::MouseButtonRelease || event.type() == QEvent::KeyRelease ||
           event.type() == QEvent::Wheel;
}

// A tiny positive size passes here, since SetNormalRect raises it to smallestSize.
int CheckedSide(float twips)
{
    if (twips <= 0 || Pixels(twips) > largestSide)
        throw com::Error(com::InvalidPropertyValue, QString("%1 is not a window size.").arg(twips));
    return Pixels(twips);
}

Qt::CursorShape CursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    // At the top left both flags are set and at the bottom right neither is, so equal flags mean
    // the one diagonal and unequal flags the other.
    if (horizontal && vertical)
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor
                                                                           : Qt::SizeBDiagCursor;
    if (horizontal)
        return Qt::SizeHorCursor;
    return vertical ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

QRect Dragged(QRect rect, Qt::Edges edges, QPoint by)
{
    if (!edges)
        rect.moveTo(std::max(0, rect.x() + by.x()), std::max(0, rect.y() + by.y()));
    // QRect's right() is x + width - 1, hence the + 1. With right() at 499, the left side stops at
    // 499 + 1 - 160 = 340, which leaves a width of 160.
    if (edges & Qt::LeftEdge)
        rect.setLeft(std::clamp(rect.left() + by.x(), 0, rect.right() + 1 - smallestSize.width()));
    if (edges & Qt::TopEdge)
        rect.setTop(std::clamp(rect.top() + by.y(), 0, rect.bottom() + 1 - smallestSize.height()));
    // The smallest size is left to SetNormalRect here: it grows the rectangle to the right and
    // downwards, so the top left corner stays put.
    if (edges & Qt::RightEdge)
        rect.setWidth(rect.width() + by.x());
    if (edges & Qt::BottomEdge)
        rect.setHeight(rect.height() + by.y());
    return rect;
}

} // namespace

ChildWindow::ChildWindow() : m_titleBar(new TitleBar(this))
{
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setMouseTracking(true);
    SetStyle(0);

    connect(m_titleBar, &TitleBar::MinimizeClicked, this, [this] { ToggleState(Minimized); });
    connect(m_titleBar, &TitleBar::MaximizeClicked, this, [this] { ToggleState(Maximized); });
    connect(m_titleBar, &TitleBar::CloseClicked, this,
            [this] { ShowErrorsOf([this] { Unload(UnloadMode::CloseBox); }); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focus) { FollowFocus(focus); });
    qApp->installEventFilter(this);

    m_awaitingClick.setSingleShot(true);
    connect(&m_awaitingClick, &QTimer::timeout, this, &ChildWindow::ActivationEnds);
}

ChildWindow::~ChildWindow()
{
    // Destroying the controls moves the focus, and by then there is nobody left to tell.
    disconnect(qApp, nullptr, this, nullptr);
}

void ChildWindow::SetClient(QWidget* client, QWidget* firstControl)
{
    m_client = client;
    // Without a cursor of its own, the client would inherit the resize cursor that mouseMoveEvent
    // sets on the window.
    m_client->setCursor(Qt::ArrowCursor);
    m_firstControl = firstControl;
}

void ChildWindow::SetCaption(const QString& caption)
{
    setAccessibleName(caption);
    m_titleBar->SetCaption(caption);
}

void ChildWindow::SetStyle(quint32 style)
{
    m_style = style;
    m_titleBar->SetButtonsVisible(style & WS_SYSMENU);
    UpdateGeometry();
}

void ChildWindow::PlaceInto(QWidget* parent)
{
    setParent(parent);
    // A child hidden explicitly stays hidden when its parent is shown, until Show is called.
    hide();
    UpdateGeometry();
}

void ChildWindow::Show()
{
    if (!parentWidget())
        return;
    show();
    if (m_style & WS_POPUP)
        raise();
}

void ChildWindow::Unload(UnloadMode mode)
{
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    if (!cancel)
        hide();
}

// State and geometry

void ChildWindow::SetWindowState(int state)
{
    if (state < Normal || state > Maximized)
        throw com::Error(com::InvalidPropertyValue, QString("%1 is not a window state.").arg(state));
    m_state = State(state);
    UpdateGeometry();
}

void ChildWindow::ToggleState(State state)
{
    // The button of the present state leads back to Normal; any other switches directly, as from
    // Minimized to Maximized.
    SetWindowState(m_state == state ? Normal : state);
}

float ChildWindow::Width() const
{
    return Twips(m_normalRect.width());
}

float ChildWindow::Height() const
{
    return Twips(m_normalRect.height());
}

void ChildWindow::SetWidth(float width)
{
    SetNormalRect({m_normalRect.topLeft(), QSize(CheckedSide(width), m_normalRect.height())});
}

void ChildWindow::SetHeight(float height)
{
    SetNormalRect({m_normalRect.topLeft(), QSize(m_normalRect.width(), CheckedSide(height))});
}

float ChildWindow::ScaleWidth() const
{
    return Twips(width() - 2 * BorderWidth());
}

void ChildWindow::SetNormalRect(const QRect& rect)
{
    // Stored in any state, but UpdateGeometry uses it only in the normal one, so a maximized
    // window takes on the new size when it is restored.
    m_normalRect = QRect(rect.topLeft(), rect.size().expandedTo(smallestSize));
    UpdateGeometry();
}

int ChildWindow::BorderWidth() const
{
    // Layout, hit testing and ScaleWidth all take the border from here, so maximizing removes it
    // for all of them at once.
    return (m_style & WS_BORDER) && m_state != Maximized ? borderWidth : 0;
}

void ChildWindow::UpdateGeometry()
{
    m_titleBar->ShowState(m_state == Minimized, m_state == Maximized);
    setFrameStyle(BorderWidth() > 0 ? int(WinPanel) | int(Raised) : NoFrame);
    if (!parentWidget())
        return;

    const QRect area = parentWidget()->rect();
    if (m_state == Maximized) {
        setGeometry(area);
    } else if (m_state == Minimized) {
        setGeometry(0, area.height() - smallestSize.height(), std::min(minimizedWidth, area.width()),
                    smallestSize.height());
    } else {
        // A position from a larger screen must not put the title bar out of reach.
        const QPoint last(std::max(0, area.width() - smallestSize.width()),
                          std::max(0, area.height() - smallestSize.height()));
        // Only the visible place is shifted, while m_normalRect keeps the wanted one for when the
        // parent grows again. In a parent 800 wide, a stored x of 1200 becomes 800 - 160 = 640.
        setGeometry({QPoint(std::min(m_normalRect.x(), last.x()), std::min(m_normalRect.y(), last.y())),
                     m_normalRect.size()});
    }
    // A change of state or border can leave the size as it was, and then no resize event would
    // bring the layout up to date.
    LayOut();
}

void ChildWindow::resizeEvent(QResizeEvent*)
{
    LayOut();
}

void ChildWindow::LayOut()
{
    const QRect inner = rect().marginsRemoved(QMargins() + BorderWidth());
    m_titleBar->setGeometry(inner.x(), inner.y(), inner.width(), TitleBar::barHeight);
    if (!m_client)
        return;
    // Qt moves the focus away from a control that gets hidden, possibly out of this window. Taking
    // it first keeps the window active.
    if (m_state == Minimized && m_client->isAncestorOf(window()->focusWidget()))
        setFocus();
    m_client->setVisible(m_state != Minimized);
    m_client->setGeometry(inner.adjusted(0, TitleBar::barHeight, 0, 0));
}

// Activation

bool ChildWindow::Contains(const QWidget* widget) const
{
    return widget && isAncestorOf(widget);
}

void ChildWindow::Activate()
{
    // The control used last comes before the first one, and its pointer turns null when it is
    // deleted. While minimized neither is visible, so the window itself takes the focus.
    for (QWidget* control : {m_lastFocus.data(), m_firstControl}) {
        if (control && control->isVisible())
            return control->setFocus();
    }
    setFocus();
}

void ChildWindow::FollowFocus(QWidget* focus)
{
    // A menu or a drop-down list borrows the focus; it belongs to wherever the focus was.
    if (focus && focus->window()->windowType() == Qt::Popup)
        return;

    // So does a menu bar; only the window's own one leads into it.
    const bool inside = Contains(focus);
    const bool inMenuBar = qobject_cast<QMenuBar*>(focus);
    if (inMenuBar && !inside)
        return;

    // The window itself and its menu bar are not remembered, so that Activate returns to a real
    // control.
    if (inside && focus != this && !inMenuBar)
        m_lastFocus = focus;
    if (inside == m_active)
        return;

    // Set before anything is sent: a handler may move the focus and so lead back in here, and a
    // move within the window must then end at the comparison above.
    m_active = inside;
    m_titleBar->SetActive(inside);
    const Activation entering = QApplication::mouseButtons() ? WA_CLICKACTIVE : WA_ACTIVE;
    // The low word tells how the window was activated or that it was not; the high word is 1 while
    // it is minimized.
    const qint32 wParam = (inside ? entering : WA_INACTIVE) | (m_state == Minimized ? 1 << 16 : 0);
    if (inside)
        emit ActivationBegins();
    ShowErrorsOf([&] { SendMessage(hWnd(), WM_ACTIVATE, wParam, 0); });
    // If no release or wheel event reaches the filter in this time, the timeout emits
    // ActivationEnds instead.
    if (inside)
        m_awaitingClick.start(longestClickDelay);
}

qint32 ChildWindow::DefaultProcedure(WindowHandle window, qint32 message, qint32 wParam, qint32)
{
    auto* child = qobject_cast<ChildWindow*>(WindowOf(window));
    // Without the mask, the flag for a minimized window would make its deactivation look like an
    // activation.
    if (child && message == WM_ACTIVATE && (wParam & 0xFFFF) != WA_INACTIVE)
        child->Form_Activate();
    return 0;
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == parent())
        UpdateGeometry();
    // A click on a part that takes no focus (title bar, menu bar, status bar) activates too.
    if (event->type() == QEvent::MouseButtonPress && !m_active && Contains(qobject_cast<QWidget*>(watched)))
        Activate();
    if (m_awaitingClick.isActive() && EndsAnInput(*event)) {
        // Stopped before the signal, so that neither the timeout nor a further event emits it
        // again.
        m_awaitingClick.stop();
        emit ActivationEnds();
    }
    // The filter only watches; each event goes on to its receiver.
    return false;
}

// Keys and mouse

void ChildWindow::keyPressEvent(QKeyEvent* event)
{
    short keyCode = KeyCodeOf(*event);
    short shift = ShiftOf(*event);
    ShowErrorsOf([&] { Form_KeyDown(keyCode, shift); });
    if (keyCode == KeyF1)
        ShowHelpFor(focusWidget() ? *focusWidget() : *this);
    // Form_KeyDown can change keyCode through its reference. NoKey marks the key as used, whereas
    // an event that is not accepted goes on to the parent.
    event->setAccepted(keyCode == NoKey || keyCode == KeyF1);
}

Qt::Edges ChildWindow::EdgesAt(QPoint position) const
{
    Qt::Edges edges;
    // The pointer must be on the border itself, yet a corner reaches 16 pixels along it. In a
    // window of 400 by 200, (10, 1) gives left and top, (100, 1) only top. Without a border there
    // is nothing to grab.
    if (m_state != Normal || rect().marginsRemoved(QMargins() + BorderWidth()).contains(position))
        return edges;
    edges.setFlag(Qt::LeftEdge, position.x() < cornerGrip);
    edges.setFlag(Qt::RightEdge, position.x() >= width() - cornerGrip);
    edges.setFlag(Qt::TopEdge, position.y() < cornerGrip);
    edges.setFlag(Qt::BottomEdge, position.y() >= height() - cornerGrip);
    return edges;
}

void ChildWindow::mousePressEvent(QMouseEvent* event)
{
    const Qt::Edges edges = EdgesAt(event->pos());
    if (event->button() == Qt::LeftButton && m_state == Normal &&
        (edges || m_titleBar->geometry().contains(event->pos())))
        m_drag = Drag{event->globalPosition().toPoint(), geometry(), edges};
}

void ChildWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag || !(event->buttons() & Qt::LeftButton))
        return setCursor(CursorFor(EdgesAt(event->pos())));
    // Each move starts from the rectangle at the press, so what was clamped away comes back when
    // the pointer returns. Global positions are needed because local ones shift with the window.
    SetNormalRect(Dragged(m_drag->rect, m_drag->edges, event->globalPosition().toPoint() - m_drag->start));
    // UpdateGeometry may have held the window within reach; the stored position follows the place
    // it really got.
    m_normalRect = geometry();
}

void ChildWindow::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.reset();
}

void ChildWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_titleBar->geometry().contains(event->pos()))
        SetWindowState(m_state == Normal ? Maximized : Normal);
}

} // namespace forms
