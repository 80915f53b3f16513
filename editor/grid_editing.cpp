// How the editor window answers the user grid: cell writes, data errors, keys and the mouse.

#include "dialogs/user_rules.h"
#include "editor/editor_window.h"
#include "editor/menu_bands.h"
#include "platform/forms/input.h"
#include "services/message_box_flag.h"
#include "services/ui_text_table.h"

using namespace forms;
using MWindowEditorSpecific::MessageBoxScope;

namespace {

/// Selects the current row and goes on by one. False when there is no current row.
bool SelectAndStep(Grid& grid, int step)
{
    const std::optional<data::Bookmark> current = grid.Bookmark();
    if (current && grid.MoveToRow(grid.Row() + step))
        grid.AddSelBookmark(*current);
    return current.has_value();
}

void MoveToAdjacentVisibleColumn(Grid& grid, bool Forward)
{
    const QList<int> shown = grid.CurrentSplit().ShownColumns();
    grid.SetCol(shown.value(shown.indexOf(grid.Col()) + (Forward ? 1 : -1), grid.Col()));
}

} // namespace

// Writing

void frmTabGrid::tdbU_BeforeColUpdate(const CellUpdate& update, bool& Cancel)
{
    const data::FieldName field = tdbU().Columns(update.ColIndex).DataField;
    if (field == "Password") {
        // The typed text itself must never become the cell's value.
        Cancel = true;
        EnterPassword(update.entry);
    } else if (field == "Name" || field == "Code") {
        // Written together with the new value, so that a refused row keeps its password.
        if (data::ShownText(update.entry.value) != data::ShownText(update.OldValue))
            tdbU().SetColumnValue("Password", noPassword);
    }
}

void frmTabGrid::EnterPassword(const CellEntry& entry)
{
    const QString typed = entry.value.toString();
    qint32 password = noPassword;
    if (entry.fromList) {
        // The list's other item is the mask, which means "as it is".
        if (entry.value != QVariant(noPassword))
            return;
    } else if (typed.count(' ') != typed.size()) {
        if (!CheckPasswordLength(typed, m_MinPasswordLen))
            return tdbU().RefuseEntry();
        password = PasswordDigest(data::ShownText(tdbU().ColumnValue("Name")), typed,
                                  data::ShownText(tdbU().ColumnValue("Code")));
    }
    if (tdbU().SetColumnValue("Password", password))
        tdbU().Update();
}

void frmTabGrid::tdbU_AfterColUpdate(int)
{
    if (tdbU().Update())
        tdbU().Refresh();
}

void frmTabGrid::HandleGridDataError(Grid& grid, int DataError, short& Response)
{
    Response = 0;
    data::Recordset& rs = ADO().Recordsets(grid.DataMember);
    const com::Error cause = grid.Errors().at(0);
    const bool duplicate = cause.Number() == data::DuplicateName;
    const MessageBoxScope open;

    MsgBox(GetResString(text::WriteFailed).replace("<DataError>", QString::number(DataError)), OkOnly, {},
           duplicate ? QString() : cause.Description());
    rs.CancelUpdate();
    // When reading fails as well, the rows keep the values that were last read.
    com::IgnoreErrors([&] {
        // A refused row may mean that the other rows are out of date too; a locked file does not.
        if (DataError == Grid::ValueRefused || DataError == Grid::RecordRefused) {
            rs.Resync();
            rs.MoveFirst();
        } else {
            rs.ResyncRecord();
        }
    });
    if (duplicate)
        MsgBox(GetResString(text::GridDuplicateName));
    // The edit may have ended because the window was closed or minimized.
    if (grid.isVisible())
        grid.setFocus();
}

bool frmTabGrid::VerifyAdds()
{
    data::Recordset* rs = nullptr;
    const com::Result found = com::Attempt([&] {
        if (MDivuzivTree::IsUserClassKey(m_PID))
            rs = &ADO().Recordsets("rs" + tdbU().DataMember);
    });
    if (found.Failed())
        MWindowEditorSpecific::ShowMsgBox(found.description, OkOnly, "VerifyAdds");
    if (!rs)
        return !found.Failed();

    // The grid's Error event reports a failed write. The command that may follow still means this row.
    com::IgnoreErrors([&] {
        const std::optional<data::Bookmark> row = tdbU().Bookmark();
        if (tdbU().EndEdit() && tdbU().Update())
            return;
        rs->CancelUpdate();
        if (row)
            rs->MoveTo(*row);
    });
    return true;
}

// Keys

void frmTabGrid::tdbU_KeyDown(short& KeyCode, short Shift)
{
    const auto is = [&](short shift, short key) { return Shift == shift && KeyCode == key; };
    const bool sideways = KeyCode == KeyLeft || KeyCode == KeyRight;

    if (is(NoShift, KeyInsert)) {
        tdbU().BeginEdit();
    } else if (is(NoShift, KeyF8)) {
        ForwardToUserMenu("New");
    } else if (is(NoShift, KeyF9)) {
        ForwardToUserMenu("Edit");
    } else if (is(CtrlKey, KeyDelete)) {
        // An open cell editor would also take the key, and erase its text.
        KeyCode = NoKey;
        ForwardToUserMenu("Delete");
    } else if (is(CtrlKey, KeyPageUp) || is(CtrlKey, KeyPageDown)) {
        tdbU().MoveToRow(KeyCode == KeyPageUp ? 0 : std::numeric_limits<int>::max());
    } else if (is(ShiftKey, forms::KeyUp) || is(ShiftKey, forms::KeyDown)) {
        if (SelectAndStep(tdbU(), KeyCode == forms::KeyUp ? -1 : +1))
            KeyCode = NoKey;
    } else if (sideways && (Shift == AltKey || (Shift == ShiftKey && !tdbU().SelBookmarks().isEmpty()))) {
        KeyCode = NoKey;
    } else {
        Form_KeyDown(KeyCode, Shift);
    }
}

void frmTabGrid::ForwardToUserMenu(const QString& action)
{
    MenuSwitcher(m_PID);
    abr_ToolClick(RecordTool(abr(), band::user, action));
}

void frmTabGrid::tdbU_KeyUp(short KeyCode, short Shift)
{
    if (Shift == ShiftKey && (KeyCode == KeyLeft || KeyCode == KeyRight) && !tdbU().SelBookmarks().isEmpty())
        MoveToAdjacentVisibleColumn(tdbU(), KeyCode == KeyRight);
}

// Mouse

void frmTabGrid::tdbU_MouseDown(short Button, short, float, float)
{
    if (Button == LeftButton && !tdbU().hasFocus() && !tdbU().EditActive()) {
        tdbU().setFocus();
    } else if (Button == RightButton) {
        MenuSwitcher(m_PID, true);
        com::IgnoreErrors([this] { abr().Bands(band::user).PopupMenu(); });
    }
}

void frmTabGrid::tdbU_MouseMove(short, short, float X, float Y)
{
    m_lastPointer = {X, Y};
}

void frmTabGrid::tdbU_DblClick()
{
    if (tdbU().PointAt(float(m_lastPointer.x()), float(m_lastPointer.y())) == Grid::Area::RecordSelector)
        mnuUserFunc(RecordCommand::Edit);
}
