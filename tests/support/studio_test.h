#pragma once

#include "tests/support/project_test.h"
#include "tests/support/studio_driver.h"

#include <QClipboard>
#include <QLineEdit>

/// A test of the built add-in in the studio. A message box that it has not looked at fails it.
class StudioTest : public ProjectTest, public StudioDriver {
protected:
    /// The keys that answer a deletion question with OK.
    static constexpr char confirm[] = "Tab, Space";

    /// Starts with the user class Operators shown and the focus in the tree.
    void Open(com::UiLanguage language = com::English) { Start(path, language); }

    void Restart()
    {
        Quit();
        Open();
    }

    /// Puts these lines into the editor's section of the settings file.
    void GiveSettings(const QByteArray& lines)
    {
        WriteFile(settingsPath, "[USERADMIN_FRMTABGRID]\n" + lines + "\n");
    }

    QString Everything()
    {
        return sql("SELECT * FROM TusrUserClasses; SELECT * FROM TusrUsers; SELECT * FROM TidxTexts");
    }

    QString TextOf(const QString& box) const { return Find<QLineEdit>(box).displayText(); }

    static QString Clipboard() { return QApplication::clipboard()->text(); }

    void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        Press("Ctrl+V");
    }

    /// Presses keys that open a dialog or a context menu, and works it.
    void Through(const QString& keys, const QString& window, std::function<void()> work)
    {
        WhenOpens(window, std::move(work));
        Press(keys);
    }

    /// Goes to a cell, types over it and presses Enter.
    void TypeIntoCell(int row, const QString& field, const QString& text)
    {
        ClickCell(row, field);
        Type(text);
        Press("Return");
    }

    void TearDown() override
    {
        EXPECT_THAT(TakeProblems(), IsEmpty());
        EXPECT_THAT(TakeMessages(), IsEmpty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
};
