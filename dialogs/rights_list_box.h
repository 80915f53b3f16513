#pragma once

#include <QListWidget>

/// A list whose lines have check boxes. What follows a tab in a line's text is set in a column.
class RightsListBox : public QListWidget {
public:
    explicit RightsListBox(QWidget* parent);

    void AddLine(const QString& text, const QVariant& itemValue);
    bool IsMarked(int line) const { return item(line)->checkState() == Qt::Checked; }
    void Mark(int line) { item(line)->setCheckState(Qt::Checked); }
    /// Makes the first line the current one; throws when the list is empty.
    void GoToFirstLine();

private:
    class LinePainter;

    int m_firstColumnWidth = 0;
};
