/*
 * Fills a table with German and English texts and looks them up by id. Both languages share the
 * table: a key joins the id with the offset of its column, and a lookup adds the offset of the
 * chosen language. InitResources sets that offset and rebuilds the table, so it has to run on a
 * thread before texts are asked for there.
 */
#include "services/ui_text_table.h"

#include "platform/com/keyed_collection.h"
#include "platform/com/ui_language.h"
#include "platform/com/values.h"
#include "platform/host/utilities.h"
#include "resources/ui_texts.h"

namespace {

constexpr qint64 columnOffset = 100'000;

thread_local com::KeyedCollection<QString> table;
thread_local qint64 languageOffset = 0;

QString ResourceKey(ResourceId id, qint64 offset)
{
    // Id 12 gives "R12" in German and "R100012" in English; ids must stay below 100,000 or the
    // columns would overlap.
    return 'R' + QString::number(id + offset);
}

void AddRows(std::span<const resources::TextRow> rows)
{
    for (const resources::TextRow& row : rows)
        MResources::AddResource(row.id, {row.german, row.english});
}

} // namespace

namespace MResources {

qint32 RegisteredLanguage()
{
    return com::ToInt32(host::HostUtilities::RegistryReader().ReadValue(
        host::HKEY_LOCAL_MACHINE, host::registry::productKey, "LCID", qint32(com::German)));
}

void InitResources()
{
    const qint32 language = RegisteredLanguage();
    // Another LCID leaves the offset as it was, which means German on a thread's first call.
    if (language == com::German || language == com::English)
        languageOffset = language == com::English ? columnOffset : 0;
    table = {};
    FillCommonResources();
    MResourceTable::FillEditorResourceTable();
}

void AddResource(ResourceId id, const QStringList& texts)
{
    for (qsizetype column = 0; column < texts.size(); ++column)
        table.Add(ResourceKey(id, column * columnOffset), texts[column]);
}

QString GetResString(ResourceId id)
{
    const QString* text = table.Find(ResourceKey(id, languageOffset));
    return text ? *text : QString("Resource %1 not found").arg(id);
}

void FillCommonResources()
{
    AddRows(resources::CommonTexts());
}

} // namespace MResources

void MResourceTable::FillEditorResourceTable()
{
    AddRows(resources::EditorTexts());
}
