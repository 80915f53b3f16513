#pragma once

#include <QLineEdit>

namespace forms {

/// A line edit that takes pasted or dropped text only up to its first line break. QLineEdit would
/// keep the break unseen, and whatever is copied from a spreadsheet ends in one.
class TextBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    /// What this key would paste; empty for any other key.
    static QString PastedBy(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    /// The empty text changes nothing; it does not erase what is selected.
    void Paste(const QString& line);
};

} // namespace forms
