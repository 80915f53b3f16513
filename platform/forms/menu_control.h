#pragma once

#include <QAction>
#include <QWidget>

#include <map>
#include <memory>

class QMenu;
class QMenuBar;

namespace forms {

class MenuControl;

/// One entry of a band. Its name is its object name; it can stand in several bands at once.
class Tool : public QAction {
    Q_OBJECT

public:
    enum class Kind { Button, Separator };

    Tool(MenuControl& control, const QString& name, int id, Kind kind);

    const int ID;
    int Tag = 0;
    QString KindWord; ///< free for the owner, to say what kind of command this is

    QString Name() const { return objectName(); }
    bool IsButton() const { return !isSeparator(); }
    /// A separator with a caption is a heading.
    void SetCaption(const QString& caption);
    /// Such as "Control+Delete", or empty. It is shown beside the caption and works in the open band.
    void SetShortCut(const QString& shortCut);
    QKeySequence Keys() const;

private:
    void UpdateText();

    MenuControl& m_control;
    QString m_caption;
    QString m_shortCut;
};

/// The menu bar or one pop-up menu.
class Band {
public:
    explicit Band(QWidget& widget) : m_widget(widget) {}

    QString Name() const { return m_widget.objectName(); }
    QList<Tool*> Tools() const;
    /// Throws when the band has no such tool.
    Tool& Tools(const QString& name) const;
    void Insert(qsizetype position, Tool& tool);
    void Remove(const QString& name);
    /// In twips.
    float Height() const;

    /// Makes this pop-up band the menu that `title` drops down.
    void AttachTo(Tool& title);
    /// Shows this pop-up band at the pointer; returns when it has closed and the chosen tool has run.
    void PopupMenu();

private:
    QMenu& Menu() const;

    QWidget& m_widget;
};

/// A menu bar with its pop-up bands. The window's other controls lie inside it, below the bar.
class MenuControl : public QWidget {
    Q_OBJECT

public:
    /// The entries of the table of texts that shortcut labels are made of.
    enum KeyName { AltKeyName = 42, ControlKeyName = 43, ShiftKeyName = 44 };

    explicit MenuControl(QWidget* parent);

    Band& AddPopupBand(const QString& name);
    Band& AddMenuBar(const QString& name);
    Tool& AddTool(Band& band, const QString& name, int id, Tool::Kind kind);

    /// In the order in which they were added.
    const std::vector<std::unique_ptr<Band>>& Bands() const { return m_bands; }
    /// Throws when there is no such band.
    Band& Bands(const QString& name) const;

    void Localize(KeyName entry, const QString& text) { m_keyNames[entry] = text; }
    QString LabelOf(const QKeySequence& keys) const;

    /// The room that the menu bar leaves free, in twips.
    int ClientAreaWidth() const;
    int ClientAreaHeight() const;
    void RecalcLayout();

signals:
    void ToolClick(forms::Tool& tool);
    /// Setting `Cancel` keeps the band closed.
    void BandOpen(forms::Band& band, bool& Cancel);
    void BandClose(forms::Band& band);
    /// The pointer or the keyboard has reached an enabled tool; a title's band opens afterwards.
    void MenuItemEnter(forms::Tool& tool);
    void KeyDown(short& KeyCode, short& Shift);
    /// The client area has changed.
    void Resize(int Left, int Top, int Width, int Height);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int BarHeight() const;

    std::vector<std::unique_ptr<Band>> m_bands;
    QMenuBar* m_menuBar = nullptr;
    std::map<KeyName, QString> m_keyNames{
        {AltKeyName, "Alt+"}, {ControlKeyName, "Ctrl+"}, {ShiftKeyName, "Shift+"}};
};

} // namespace forms
