#include "editor/menu_bands.h"

#include "resources/text_ids.h"

namespace {

constexpr auto button = forms::Tool::Kind::Button;
constexpr auto separator = forms::Tool::Kind::Separator;

struct ToolRow {
    const char* band;
    const char* name;
    int id;
    forms::Tool::Kind kind;
    ResourceId caption = 0;
    const char* kindWord = "";
    const char* opens = nullptr;
};

constexpr ToolRow toolRows[] = {
    {band::main, "mnuUserClasses", 21, button, text::MenuUserClass, "", band::userClass},
    {band::main, "mnuUsers", 22, button, text::MenuUser, "", band::user},
    {band::main, "mnuRightsClasses", 23, button, text::MenuRightsClass, "", band::rightsClass},
    {band::main, "mnuExtras", 24, button, text::MenuExtras, "", band::extra},

    {band::userClass, "mnuUserClassDescriptor", 1, separator, text::MenuUserClass},
    {band::userClass, "mnuUserClassNew", 2, button, text::MenuNew, "New"},
    {band::userClass, "mnuUserClassEdit", 3, button, text::MenuEdit, "Edit"},
    {band::userClass, "mnuUserClassDelete", 4, button, text::MenuDelete, "Delete"},

    {band::user, "mnuUserDescriptor", 5, separator, text::MenuUser},
    {band::user, "mnuUserNew", 6, button, text::MenuNew, "New"},
    {band::user, "mnuUserEdit", 7, button, text::MenuEdit, "Edit"},
    {band::user, "mnuUserDelete", 8, button, text::MenuDelete, "Delete"},

    {band::rightsClass, "mnuRightsClassDescriptor", 9, separator, text::MenuRightsClass},
    {band::rightsClass, "mnuRightsClassNew", 10, button, text::MenuNew, "New"},
    {band::rightsClass, "mnuRightsClassEdit", 11, button, text::MenuEdit, "Edit"},
    {band::rightsClass, "mnuRightsClassDelete", 12, button, text::MenuDelete, "Delete"},

    {band::extra, "mnuExtraActualize", 13, button, text::MenuRefreshView},
    {band::extra, "mnuExtraSep1", 14, separator},
    {band::extra, "mnuExtraStatistic", 15, button, text::MenuStatistic},
    {band::extra, "mnuExtraReport", 16, button, text::MenuReport},
    {band::extra, "mnuExtraSep2", 17, separator},
    {band::extra, "mnuExtraConfig", 18, button, text::MenuConfiguration},
    {band::extra, "mnuExtraSep3", 19, separator},
    {band::extra, "mnuExtraOptions", 20, button, text::MenuOptions},

    {band::showEditor, "mnuShowEditorSep", 53, separator},
    {band::showEditor, "mnuShowEditor", 55, button, text::MenuShowEditor},
};

} // namespace

void BuildMenuBands(forms::MenuControl& abr)
{
    for (const char* name : {band::userClass, band::user, band::rightsClass, band::extra})
        abr.AddPopupBand(name);
    abr.AddMenuBar(band::main);
    abr.AddPopupBand(band::showEditor);

    for (const ToolRow& row : toolRows) {
        forms::Tool& tool = abr.AddTool(abr.Bands(row.band), row.name, row.id, row.kind);
        tool.Tag = row.caption;
        tool.KindWord = row.kindWord;
        if (row.opens)
            abr.Bands(row.opens).AttachTo(tool);
    }
}

forms::Tool& RecordTool(const forms::MenuControl& abr, const QString& bandName, const QString& action)
{
    return abr.Bands(bandName).Tools(bandName + action);
}
