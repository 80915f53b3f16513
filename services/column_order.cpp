#include "services/column_order.h"

#include "platform/com/values.h"

namespace MDivuzivGrid {

void LoadColumnOrder(const SettingPath& key, const QList<forms::SplitColumn*>& columns, CInit& inits)
{
    const QStringList entries =
        CInit::FormatValue(inits.ReadAValueFromCInits(key, QString())).split(',').mid(1);
    for (int position = 0; position < std::min(entries.size(), columns.size()); ++position) {
        const qint32 index = com::RoundToInt32(com::LeadingNumber(entries[position])).value_or(-1);
        if (forms::SplitColumn* column = columns.value(index))
            column->SetOrder(position);
    }
}

void SaveColumnOrder(const SettingPath& key, const QList<forms::SplitColumn*>& columns, CInit& inits)
{
    QStringList entries(columns.size());
    for (const forms::SplitColumn* column : columns)
        entries[column->Order()] = ',' + QString::number(column->Index());
    inits.WriteAValueToCInits(key, entries.join(QString()));
}

} // namespace MDivuzivGrid
