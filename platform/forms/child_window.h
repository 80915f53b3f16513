#pragma once

#include "platform/forms/font.h"
#include "platform/forms/window_system.h"

#include <QFrame>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace forms {

class TitleBar;

/// A window inside another window, with a title bar and a frame of its own.
///
/// Unlike an MDI subwindow it can be given its state and size while it is hidden and has no parent,
/// showing it does not take the focus, and it is active exactly while the focus is inside it.
class ChildWindow : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(float Width READ Width WRITE SetWidth)
    Q_PROPERTY(float Height READ Height WRITE SetHeight)
    Q_PROPERTY(QObject* Font READ FontObject)

public:
    enum State { Normal = 0, Minimized = 1, Maximized = 2 };
    enum class UnloadMode { CloseBox = 0, Code = 1 };

    ChildWindow();
    ~ChildWindow() override;

    WindowHandle hWnd() { return HandleOf(*this); }
    void SetCaption(const QString& caption);
    forms::Font& Font() { return m_font; }

    int WindowState() const { return m_state; }
    void SetWindowState(int state);
    /// The outer size in twips that the window has in its normal state.
    float Width() const;
    float Height() const;
    void SetWidth(float width);
    void SetHeight(float height);
    /// The present inner width, in twips.
    float ScaleWidth() const;

    /// Does nothing while the window has no parent to appear in.
    void Show();
    /// Puts the keyboard focus inside, where it was last.
    void Activate();
    /// Asks Form_QueryUnload and, unless that cancels, hides the window.
    void Unload(UnloadMode mode = UnloadMode::Code);

    // For window_system.h.
    WindowProc Procedure = &DefaultProcedure;
    quint32 Style() const { return m_style; }
    void SetStyle(quint32 style);
    QRect NormalRect() const { return m_normalRect; }
    void SetNormalRect(const QRect& rect);
    void PlaceInto(QWidget* parent);

signals:
    /// The window is about to be activated. A click that causes this reaches its control only
    /// afterwards, when the activation may have changed what is shown.
    void ActivationBegins();
    /// That click has been delivered, or there was none.
    void ActivationEnds();

protected:
    /// `client` fills the window below the title bar. The first activation focuses `firstControl`.
    void SetClient(QWidget* client, QWidget* firstControl);

    virtual void Form_Activate() = 0;
    /// For the keys that no control has used.
    virtual void Form_KeyDown(short& KeyCode, short& Shift) = 0;
    virtual void Form_QueryUnload(bool& Cancel, UnloadMode mode) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// A drag of the frame's `edges`; of the title bar when there are none.
    struct Drag {
        QPoint start;
        QRect rect;
        Qt::Edges edges;
    };

    static qint32 DefaultProcedure(WindowHandle window, qint32 message, qint32 wParam, qint32 lParam);
    QObject* FontObject() { return &m_font; }
    bool Contains(const QWidget* widget) const;
    void FollowFocus(QWidget* focus);
    void ToggleState(State state);
    int BorderWidth() const;
    Qt::Edges EdgesAt(QPoint position) const;
    void UpdateGeometry();
    void LayOut();

    forms::Font m_font{this};
    TitleBar* m_titleBar;
    QWidget* m_client = nullptr;
    QWidget* m_firstControl = nullptr;
    QPointer<QWidget> m_lastFocus;
    State m_state = Normal;
    QRect m_normalRect{0, 0, 400, 200};
    quint32 m_style = 0;
    bool m_active = false;
    QTimer m_awaitingClick; ///< runs from an activation until ActivationEnds
    std::optional<Drag> m_drag;
};

} // namespace forms
