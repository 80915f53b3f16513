// The members of Grid that take an entry from the cell editor to the record.

#include "platform/forms/grid/grid.h"
#include "platform/forms/message_box.h"

namespace forms {

namespace {

/// A narrow column would leave no room for the text beside the drop-down button.
constexpr int narrowestEditor = 130;

bool IsAboutTheRecord(qint32 errorNumber)
{
    return errorNumber == data::DuplicateName || errorNumber == data::RecordRefused ||
           errorNumber == data::WriteConflict || errorNumber == data::RecordDeleted;
}

} // namespace

void Grid::BeginEdit()
{
    if (m_editor || Row() < 0 || Col() < 0)
        return;
    RevealCurrentCell();
    m_editedRecord = *Bookmark();
    m_editedPlace = CurrentCell();

    m_editor = new CellEditor(Columns(Col()), CurrentText(), CurrentSplit().viewport());
    m_editor->installEventFilter(this);
    connect(m_editor, &CellEditor::ItemChosen, this, [this] { ShowErrorsOf([this] { EndEdit(); }); });
    PlaceEditor();
    m_editor->show();
    m_editor->setFocus();
}

void Grid::PlaceEditor()
{
    if (!m_editor || !Rows())
        return;
    const Split& split = *m_splits[m_editedPlace.split];
    QRect cell = split.visualRect(m_model.index(Rows()->PositionOf(m_editedRecord), m_editedPlace.column));
    cell.setWidth(std::max(cell.width(), std::min(narrowestEditor, split.viewport()->width() - cell.x())));
    m_editor->setGeometry(cell);
}

void Grid::CloseEditor()
{
    CellEditor* editor = std::exchange(m_editor, nullptr);
    if (!editor)
        return;
    if (window()->focusWidget() == editor)
        setFocus();
    editor->hide();
    // It may be in the middle of the key event that ends the edit.
    editor->deleteLater();
}

bool Grid::EndEdit()
{
    if (!m_editor)
        return true;

    // The editor goes first: a message box in a handler moves the focus, which ends edits too.
    const std::optional<CellEntry> entry = m_editor->Entry();
    const int column = m_editedPlace.column;
    CloseEditor();
    if (!entry)
        return true;

    m_errors.clear();
    m_entryRefused = false;
    const com::Result found = com::Attempt([this] {
        if (!RequireRows().MoveTo(m_editedRecord))
            throw data::MakeError(data::RecordDeleted);
    });
    if (found.Failed()) {
        RaiseError(RecordRefused, found);
        return false;
    }

    const data::FieldName field = Columns(column).DataField;
    CellUpdate update{column, {}, *entry};
    // A stored value of the wrong kind has no old value, but can be typed over.
    com::IgnoreErrors([&] { update.OldValue = ColumnValue(field); });
    if (!entry->fromList && RequireRows()[field].Type() == data::FieldType::Text)
        update.entry.value = data::StoredText(entry->value.toString());

    bool cancel = false;
    emit BeforeColUpdate(update, cancel);
    if (!cancel && m_errors.empty() && SetColumnValue(field, update.entry.value))
        emit AfterColUpdate(column);
    return m_errors.empty() && !m_entryRefused;
}

QVariant Grid::ColumnValue(const data::FieldName& dataField) const
{
    return RequireRows()[dataField].Value();
}

bool Grid::SetColumnValue(const data::FieldName& dataField, const QVariant& value)
{
    const com::Result result = com::Attempt([&] { RequireRows()[dataField].SetValue(value); });
    if (result.Failed())
        RaiseError(ValueRefused, result);
    return !result.Failed();
}

bool Grid::DataChanged() const
{
    return Rows() && Rows()->HasPendingChange();
}

bool Grid::Update()
{
    if (!DataChanged())
        return true;
    m_errors.clear();
    const com::Result result = com::Attempt([this] { Rows()->Update(); });
    if (result.Failed())
        RaiseError(IsAboutTheRecord(result.number) ? RecordRefused : result.number, result);
    return !result.Failed();
}

void Grid::RaiseError(int code, const com::Result& failure)
{
    m_errors = {com::Error(failure.number, failure.description)};
    short response = 1;
    emit Error(code, response);
    if (response != 0)
        MsgBox(failure.Message());
}

} // namespace forms
