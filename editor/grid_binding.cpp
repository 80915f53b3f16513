#include "editor/grid_binding.h"

#include "dialogs/user_rules.h"
#include "editor/editor_window.h"
#include "services/column_order.h"
#include "services/ui_text_table.h"

namespace MDivuzivGrid {

namespace {

constexpr std::size_t maskItem = 0;

QString CaptionOf(const data::FieldName& field)
{
    const QHash<data::FieldName, ResourceId> captions{
        {"FullName", text::ColumnFullName}, {"Name", text::ColumnLoginName},
        {"Password", text::ColumnPassword}, {"UserState", text::ColumnState},
        {"Comment", text::ColumnComment},   {"Code", text::ColumnCode},
    };
    return captions.contains(field) ? GetResString(captions[field]) : field.Text();
}

forms::ValueList StateList()
{
    forms::ValueList list;
    for (const auto& [state, textId] : userStateTexts) {
        if (state == Activated)
            list.DefaultItem = list.Items.size();
        list.Items.push_back({qint32(state), GetResString(textId)});
    }
    return list;
}

/// No digest matches an item, so each shows as the default item: the mask.
forms::ValueList PasswordList(qint32 minPasswordLen)
{
    return {
        .Items = {{QString(), PasswordMask(minPasswordLen)}, {noPassword, GetResString(text::NoPassword)}},
        .DefaultItem = maskItem,
        .LimitToList = false};
}

} // namespace

void SetGridDesign(forms::Grid& grid)
{
    grid.DataMember = ADODesigner::tabUser;
    grid.LeftSplit().SetExtendRightColumn(true);
    grid.RightSplit().SetAllowColSelect(true);
}

void BindUserGrid(frmTabGrid& frm, forms::Grid& grid, data::Recordset& rs)
{
    // Only the fields are needed now. No class has the ID 0, so this reads no users.
    if (!rs.IsOpen()) {
        rs.SetSource(ADODesigner::UsersOfClass(0));
        rs.Open();
    }
    grid.Bind(rs);

    grid.ClearColumns();
    for (const data::Field& field : rs.Fields()) {
        forms::Column& column = grid.AddColumn();
        column.DataField = field.Name();
        column.Caption = CaptionOf(field.Name());
        if (field.Name() == "UserState") {
            column.ValueItems = StateList();
        } else if (field.Name() == "Password") {
            column.ValueItems = PasswordList(frm.MinPasswordLen());
            column.Masked = true;
        }
    }
    ApplyUserGridLayout(frm, grid);
}

void ApplyUserGridLayout(frmTabGrid& frm, forms::Grid& grid)
{
    for (int column = 0; column < grid.ColumnCount(); ++column)
        grid.Columns(column).Alignment = Qt::AlignLeft;
    grid.LeftSplit().SetScrollBars(forms::Split::ScrollBars::None);
    grid.RightSplit().SetScrollBars(forms::Split::ScrollBars::Both);
    grid.LeftSplit().SetRecordSelectors(true);

    com::IgnoreErrors([&] { frm.dblangs().InitLanguageComboBox(frm.cmbLanguage()); });
    com::IgnoreErrors([&] { frm.inits().SetInitToControl("tdbU"); });
    com::IgnoreErrors(
        [&] { LoadColumnOrder(setting::columnOrders, grid.RightSplit().Columns(), frm.inits()); });
}

void SetPasswordMask(forms::Grid& grid, qint32 minPasswordLen)
{
    grid.Columns(grid.ColumnIndex("Password")).ValueItems.Items.at(maskItem).DisplayValue =
        PasswordMask(minPasswordLen);
    grid.Refresh();
}

} // namespace MDivuzivGrid
