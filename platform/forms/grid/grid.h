#pragma once

#include "platform/forms/font.h"
#include "platform/forms/grid/cell_editor.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/row_selection.h"
#include "platform/forms/grid/split.h"

#include <array>

class QLabel;

namespace forms {

/// A cell edit on its way into the record.
struct CellUpdate {
    int ColIndex;
    QVariant OldValue;
    CellEntry entry;
};

/// An editable table over a recordset, in two splits that scroll together.
///
/// The grid's current row is the recordset's current record. Current row, selection and scroll
/// position are remembered by bookmark, so they hold when the same rows are read again.
/// The members are spread over grid.cpp (rows and layout), grid_editing.cpp and grid_input.cpp.
class Grid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QObject* Font READ FontObject)

public:
    /// The codes of the Error event. Any other code is the number of the database's error.
    enum DataError { ValueRefused = 6156, RecordRefused = 6160 };
    enum class Area { Nothing, RecordSelector, Cell };

    explicit Grid(QWidget* parent);
    ~Grid() override;

    forms::Font& Font() { return m_font; }
    /// The Split 0 or 1; throws for another index.
    Q_INVOKABLE QObject* Splits(short index) const;
    Split& LeftSplit() const { return *m_splits[0]; }
    Split& RightSplit() const { return *m_splits[1]; }
    /// The width of the left split in twips; the right one takes the rest, after a gap for a splitter.
    float SplitSize() const { return m_splitSize; }
    void SetSplitSize(float size);
    void SetSplitGap(float gap);

    // Columns
    int ColumnCount() const { return m_model.columnCount(); }
    Column& Columns(int index) { return m_model.ColumnAt(index); }
    /// The column bound to that field; throws when there is none.
    int ColumnIndex(const data::FieldName& dataField) const;
    Column& AddColumn();
    void ClearColumns();

    // Rows
    /// The name under which the owner's data environment offers the recordset to bind.
    QString DataMember;
    void Bind(data::Recordset& recordset);
    /// Lets go of the rows until ReBind, so that many changes cost no painting.
    void Close();
    void ReBind();
    void Refresh();

    // The current cell and the selection
    /// The position of the current row, or -1.
    int Row() const;
    std::optional<data::Bookmark> Bookmark() const;
    /// Ends a cell edit, then moves as far towards that position as there are rows.
    /// False, and nothing moves, when the edit was refused.
    bool MoveToRow(int row);
    Split& CurrentSplit() const { return *m_splits[CurrentCell().split]; }
    /// The index of the current column, or -1.
    int Col() const { return CurrentCell().column; }
    /// Makes another column of the current split the current one.
    void SetCol(int column);
    QList<data::Bookmark> SelBookmarks() const;
    void AddSelBookmark(data::Bookmark bookmark);
    void ClearSelection();
    bool IsRowSelected(int row) const;

    // The mouse
    /// What lay at a point, given in twips, when the last click began.
    Area PointAt(float x, float y) const;
    /// Until ReleaseTargets, a click means the record and the column that are drawn under it now,
    /// however rows and columns move in between.
    void HoldTargets();
    void ReleaseTargets() { m_holdingTargets = false; }

    // Editing
    bool EditActive() const { return m_editor != nullptr; }
    void BeginEdit();
    /// Closes the cell editor and takes what was entered into the row. False when that was refused.
    bool EndEdit();
    /// For a BeforeColUpdate handler that turns an entry down: the move that ended the edit is
    /// called off, so that the next attempt is typed into the same cell.
    void RefuseEntry() { m_entryRefused = true; }
    /// A value of the current row, changes included.
    QVariant ColumnValue(const data::FieldName& dataField) const;
    /// Changes the current row. A value that the field refuses raises Error and gives false.
    bool SetColumnValue(const data::FieldName& dataField, const QVariant& value);
    /// Whether the current row has changes that are not written.
    bool DataChanged() const;
    /// Writes the current row. A failure raises Error and gives false.
    bool Update();
    /// The error records of the last edit or write.
    const std::vector<com::Error>& Errors() const { return m_errors; }

signals:
    /// Setting `Cancel` keeps the entry out of the row.
    void BeforeColUpdate(const forms::CellUpdate& update, bool& Cancel);
    void AfterColUpdate(int ColIndex);
    /// Unless `Response` is set to 0 the grid shows a message of its own.
    void Error(int DataError, short& Response);
    /// Setting `KeyCode` to 0 keeps the key from the grid. Also raised for the cell editor's keys.
    void KeyDown(short& KeyCode, short Shift);
    void KeyUp(short KeyCode, short Shift);
    // X and Y are twips from the grid's top left corner.
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void DblClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    /// A column as one split shows it.
    struct Place {
        int split = 0;
        int column = -1;
        bool operator==(const Place&) const = default;
    };
    /// Something that can be clicked, and where it was drawn.
    struct Target {
        QRect rect;
        Area area = Area::Nothing;
        std::optional<data::Bookmark> record;
        Place place;
    };
    /// Where the engineer was, kept while the rows are away.
    struct Memory {
        data::Query source; ///< the rows that the rest belongs to
        std::optional<data::Bookmark> current;
        std::optional<data::Bookmark> top;
        int currentRow = 0;
        int topRow = 0;
    };

    QObject* FontObject() { return &m_font; }
    data::Recordset* Rows() const { return m_model.Rows(); }
    data::Recordset& RequireRows() const;
    /// All shown columns of both splits, from left to right.
    QList<Place> Places() const;
    Place CurrentCell() const;
    QString CurrentText() const { return m_model.index(Row(), Col()).data().toString(); }
    void SetCurrentCell(Place place);
    void ShowRows(bool reopened);
    void RememberCurrentRow();
    void RememberTopRow();
    void RevealCurrentCell();
    void LayOut();

    void PlaceEditor();
    void CloseEditor();
    void RaiseError(int code, const com::Result& failure);

    bool HandleKeyPress(QKeyEvent& event);
    bool HandleEditorKey(const QKeyEvent& event);
    bool HandleNavigationKey(const QKeyEvent& event);
    bool HandleTab(int step);
    void Navigate(int row, Place place);
    void CopyCurrentCell();
    QList<Target> DrawnTargets() const;
    void TakeAim(const QMouseEvent& press);
    Target TargetAt(QPoint position) const;
    bool MoveToRecord(data::Bookmark record);
    void HandleMousePress(const QMouseEvent& event, QPoint position);

    forms::Font m_font{this};
    GridModel m_model;
    std::array<Split*, 2> m_splits;
    QLabel* m_notice; ///< says why there are no rows, when they could not be read
    float m_splitSize = 0;
    float m_splitGap = 0;

    QPointer<data::Recordset> m_recordset;
    bool m_connected = false;
    bool m_showingRows = false; ///< inside ShowRows, whose own moves are not the engineer's
    Memory m_memory;
    RowSelection m_selection;
    Place m_place;

    QList<Target> m_targets; ///< what the last click was aimed at
    bool m_holdingTargets = false;
    quint64 m_pressTime = 0;

    CellEditor* m_editor = nullptr;
    data::Bookmark m_editedRecord = 0;
    Place m_editedPlace;
    bool m_entryRefused = false;
    std::vector<com::Error> m_errors;
};

} // namespace forms
