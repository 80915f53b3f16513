#pragma once

#include "dialogs/dialog_frame.h"
#include "platform/forms/font.h"

#include <QListWidget>
#include <QTabWidget>

/// The editor's options, its font, and the columns of the user grid.
class FConfigEditor : public DialogFrame {
public:
    explicit FConfigEditor(QWidget& owner);

    /// The font being chosen, in which txtEditorFont shows its name.
    forms::Font& EditorFont() { return *m_editorFont; }

    QCheckBox* chkSaveOnExit;
    QCheckBox* chkDelQuestion;
    QCheckBox* chkShowStatusBar;
    QLineEdit* txtEditorFont;
    QListWidget* lstUserColExist;   ///< offered but not displayed
    QListWidget* lstUserColChoosed; ///< displayed, from left to right

private:
    QWidget* BuildCommonPage();
    QWidget* BuildColumnsPage();
    QWidget* BuildColumnButtons(QWidget* page);
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// True when the key is used up.
    bool Form_KeyDown(short KeyCode, short Shift);
    void cmdEditorFont_Click();
    static void ExecuteColumnListCommand(const QString& key, QListWidget& existing, QListWidget& displayed);

    QTabWidget* tabConfig;
    std::unique_ptr<forms::Font> m_editorFont;
};
