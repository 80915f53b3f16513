#pragma once

#include "platform/forms/grid/column.h"
#include "platform/forms/text_box.h"

#include <optional>

namespace forms {

/// What the engineer has entered into a cell.
struct CellEntry {
    QVariant value; ///< the typed text, or the value of the chosen item
    bool fromList;
};

/// The box that floats over the cell being edited, with a drop-down list when the column has one.
class CellEditor : public TextBox {
    Q_OBJECT

public:
    /// `shownText` is what the cell showed.
    CellEditor(const Column& column, const QString& shownText, QWidget* parent);

    /// None while the cell is untouched.
    std::optional<CellEntry> Entry() const;
    bool HasList() const { return !m_column.ValueItems.IsEmpty(); }
    void DropDown();

signals:
    void ItemChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Touch();

    const Column& m_column;
    QString m_shownText;
    bool m_touched = false;
    std::optional<QVariant> m_chosen;
};

} // namespace forms
