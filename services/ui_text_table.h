#pragma once

// The UI texts in German and English. The table and the chosen language are per thread.

#include "resources/text_ids.h"

#include <QStringList>

namespace MResources {

/// Chooses the language that is registered for the studio and builds the table.
void InitResources();
/// `texts` holds the German and the English text. An id keeps the texts that it has.
void AddResource(ResourceId id, const QStringList& texts);
/// Never fails: an id without a text gives "Resource <id> not found".
QString GetResString(ResourceId id);
void FillCommonResources();

/// The LCID that is registered as the studio's UI language.
qint32 RegisteredLanguage();

} // namespace MResources

namespace MResourceTable {
void FillEditorResourceTable();
}

using MResources::GetResString;
