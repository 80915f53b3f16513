#include "dialogs/options_driver.h"

#include "dialogs/options_dialog.h"
#include "services/column_order.h"
#include "services/message_box_flag.h"
#include "services/ui_text_table.h"

#include <QScopeGuard>

namespace MConfigEditor {

namespace {

using Columns = QList<forms::SplitColumn*>;

void CopyFont(const forms::Font& source, forms::Font& target)
{
    target.SetName(source.Name());
    target.SetSize(source.Size());
    target.SetCharset(source.Charset());
    target.SetItalic(source.Italic());
    target.SetStrikethrough(source.Strikethrough());
    target.SetUnderline(source.Underline());
    target.SetWeight(source.Weight());
}

/// Only the columns that the settings know are offered; the others could not be remembered.
void FillColumnLists(const Columns& columns, QListWidget& displayed, QListWidget& existing, CInit& inits,
                     const QString& pathPrefix)
{
    displayed.clear();
    existing.clear();
    for (const forms::SplitColumn* column : columns) {
        const QString field = column->DataField().Text();
        const QString name = field.isEmpty() ? column->Caption() : field;
        if (!inits.ParamExist(pathPrefix + '"' + name + "\").AllowSizing"))
            continue;
        if (!column->IsShown()) {
            existing.addItem(column->Caption());
            continue;
        }
        int line = 0;
        while (line < displayed.count() &&
               displayed.item(line)->data(Qt::UserRole).toInt() <= column->Order())
            ++line;
        displayed.insertItem(line, column->Caption());
        displayed.item(line)->setData(Qt::UserRole, column->Order());
    }
}

void ApplyColumnSelection(const Columns& columns, const QListWidget& displayed)
{
    const auto show = [](forms::SplitColumn& column, bool shown) {
        column.SetVisible(shown);
        column.SetAllowSizing(shown);
    };
    for (forms::SplitColumn* column : columns)
        show(*column, false);
    for (int line = 0; line < displayed.count(); ++line) {
        for (forms::SplitColumn* column : columns) {
            if (column->Caption() == displayed.item(line)->text()) {
                show(*column, true);
                column->SetOrder(line);
            }
        }
    }
}

bool InitConfigDialog(OptionsOwner& frm, FConfigEditor& dialog)
{
    const com::Result result = com::Attempt([&] {
        CopyFont(frm.WindowFont(), dialog.EditorFont());
        dialog.txtEditorFont->setText(dialog.EditorFont().Name());
        FillColumnLists(frm.tdbU().RightSplit().Columns(), *dialog.lstUserColChoosed, *dialog.lstUserColExist,
                        frm.inits(), "tdbU.splits(1).Columns(");
        dialog.chkSaveOnExit->setChecked(frm.inits().IsOn(setting::saveOnExit));
        dialog.chkDelQuestion->setChecked(frm.inits().IsOn(setting::requestOnDelete));
        dialog.chkShowStatusBar->setChecked(frm.sb().Visible());
    });
    return !result.Failed();
}

bool WriteBackConfigDialog(OptionsOwner& frm, FConfigEditor& dialog)
{
    const com::Result result = com::Attempt([&] {
        forms::Grid& grid = frm.tdbU();
        CInit& inits = frm.inits();
        CopyFont(dialog.EditorFont(), frm.WindowFont());
        CopyFont(dialog.EditorFont(), grid.Font());
        {
            grid.setUpdatesEnabled(false);
            const auto paintAgain = qScopeGuard([&] { grid.setUpdatesEnabled(true); });
            ApplyColumnSelection(grid.RightSplit().Columns(), *dialog.lstUserColChoosed);
        }
        inits.GetInitFromControl("tdbU");
        MDivuzivGrid::SaveColumnOrder(setting::columnOrders, grid.RightSplit().Columns(), inits);

        inits.WriteAValueToCInits(setting::saveOnExit, dialog.chkSaveOnExit->isChecked());
        inits.WriteAValueToCInits(setting::requestOnDelete, dialog.chkDelQuestion->isChecked());
        frm.sb().setVisible(dialog.chkShowStatusBar->isChecked());
        inits.GetInitFromControl("sb");
        frm.abr_Resize(0, 0, 0, 0);
    });
    return !result.Failed();
}

} // namespace

void EditOptions(OptionsOwner& frm)
{
    using MWindowEditorSpecific::ShowMsgBox;

    FConfigEditor dialog(frm.Window());
    if (!InitConfigDialog(frm, dialog)) {
        ShowMsgBox(GetResString(text::OptionsInitFailed));
        return;
    }
    dialog.ShowModal();
    if (!dialog.Cancel && !WriteBackConfigDialog(frm, dialog))
        ShowMsgBox(GetResString(text::OptionsWriteBackFailed));
}

} // namespace MConfigEditor
