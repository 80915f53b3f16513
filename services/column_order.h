#pragma once

// The display order of a split's columns as a setting: for each position from the left, a comma and
// the index of the column that stands there, such as ",2,0,1".

#include "platform/forms/grid/column.h"
#include "services/settings_store.h"

namespace MDivuzivGrid {

/// An entry that names no column, or stands beyond the last position, is skipped.
void LoadColumnOrder(const SettingPath& key, const QList<forms::SplitColumn*>& columns, CInit& inits);
void SaveColumnOrder(const SettingPath& key, const QList<forms::SplitColumn*>& columns, CInit& inits);

} // namespace MDivuzivGrid
