#pragma once

#include "platform/com/ui_language.h"
#include "platform/forms/child_window.h"
#include "platform/forms/grid/grid.h"
#include "studio/studio_window.h"

#include <QApplication>

#include <deque>
#include <functional>

/// Runs the studio in this process and works it as an engineer would. Key and mouse events enter at
/// the window, so they pass through focus, shortcuts, pop-ups and modality like real ones.
///
/// It also plays the window manager, and answers message boxes. What it cannot do, it throws.
class StudioDriver : public QObject {
public:
    struct Message {
        QString text;
        QString title;
        QString reason;
        bool information;
        bool cancelIsDefault;
    };

    StudioDriver();
    ~StudioDriver() override;

    /// Shows the studio's window, but does not start the add-in yet.
    void Launch(const QString& project, com::UiLanguage language = com::English);
    void Start(const QString& project, com::UiLanguage language = com::English);
    void Quit();
    /// Lets everything happen that is on its way.
    void Settle();

    /// The visible widget of that name, in the frontmost window that has one.
    template <class Widget = QWidget>
    Widget& Find(const QString& name) const
    {
        return dynamic_cast<Widget&>(FindWidget(name));
    }
    bool IsShown(const QString& name) const;
    /// The name of the widget that has the focus.
    static QString Focus();
    studio::StudioWindow& Studio() const { return *m_studio; }
    forms::ChildWindow& Editor() const;
    forms::Grid& Grid() const { return *Editor().findChild<forms::Grid*>("tdbU"); }
    QAction& Tool(const QString& name) const { return *Editor().findChild<QAction*>(name); }
    QString Caption() const { return Editor().accessibleName(); }

    /// Keys as in "F9, Alt+N, Ctrl+Del".
    void Press(const QString& keys);
    void Type(const QString& text);
    /// Replaces the text of a box.
    void Enter(const QString& boxName, const QString& text);
    void Click(QWidget& widget, std::optional<QPoint> at = {}, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QWidget& widget, std::optional<QPoint> at = {});
    void Drag(QWidget& widget, QPoint from, QPoint by, Qt::MouseButton button = Qt::LeftButton);
    /// Opens a title of the editor's menu bar and clicks one of its tools.
    void Choose(const QString& title, const QString& tool);
    void ClickTitle(const QString& title);

    /// The texts of the children of the node with that key.
    QStringList NodesUnder(const QString& key) const;
    QString SelectedKey() const;
    void ClickNode(const QString& key, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClickNode(const QString& key);

    /// What the grid shows in the column of a field.
    QStringList Column(const QString& field) const;
    /// The middle of a cell in the grid; with no field, of the row's record selector.
    QPoint CellPoint(int row, const QString& field = {}) const;
    void ClickCell(int row, const QString& field = {}, Qt::MouseButton button = Qt::LeftButton);

    /// Works the next modal dialog or context menu of that name. `work` has to close it.
    void WhenOpens(const QString& name, std::function<void()> work);
    /// The key that answers message boxes; Enter takes the default button.
    QString answerKeys = "Return";
    /// The message boxes since the last call.
    std::vector<Message> TakeMessageBoxes() { return std::exchange(m_messages, {}); }
    QStringList TakeMessages();
    /// Dialogs that came unasked or not at all, texts cut off in a box or dialog, and errors inside
    /// WhenOpens.
    QStringList TakeProblems();

private:
    struct Expectation {
        QString name;
        std::function<void()> work;
    };

    QWidget* VisibleWidget(const QString& name) const;
    QWidget& FindWidget(const QString& name) const;
    QTreeWidgetItem& Node(const QString& key) const;
    QPoint NodePoint(const QString& key) const;
    void Watch();
    void Serve(QWidget& window);
    void ActivateFrontWindow() const;

    std::unique_ptr<studio::StudioWindow> m_studio;
    std::deque<Expectation> m_expected;
    QList<QWidget*> m_serving;
    std::vector<Message> m_messages;
    QStringList m_problems;
};
