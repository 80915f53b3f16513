#pragma once

#include "platform/com/keyed_collection.h"
#include "platform/forms/status_bar.h"
#include "services/data_environment.h"
#include "services/node_key.h"

/// What RequeryUserTable needs of the editor window.
struct UserTableOwner {
    virtual ADODesigner& ADO() = 0;
    /// The user-class or rights-class node, or their folder, that the editor shows or showed last.
    virtual NodeKey PID() const = 0;

protected:
    ~UserTableOwner() = default;
};

using LookupCollection = com::KeyedCollection<QVariant>;

namespace MZERavoRidadHirarchFunc {

/// Opens the recordset when it is closed and drops its filter. False when it has no rows.
bool OpenAndMoveFirst(data::Recordset& rs);
bool OpenAndMoveLast(data::Recordset& rs);
/// Drops a pending change if need be. A closed recordset stays as it is.
void CloseRecordset(data::Recordset& rs);
/// Opens the recordset as OpenAndMoveFirst does and goes to the record with that `ID`, if any.
bool OpenAndFindID(data::Recordset& rs, const QVariant& id);
/// The `ID` of the text group of that type, or none.
std::optional<qint32> FindTextGroup(data::Recordset& rsIdxGroups, qint32 type);

/// The values of `ItemField` keyed by those of `KeyField`, of all rows of `Table` or of those whose
/// `WhereField` holds `WhereValue`. Errors are ignored: what cannot be read is left out.
LookupCollection GetLookupCollection(data::Connection& cnn, const QString& Table, const QString& WhereField,
                                     const QVariant& WhereValue, const QString& KeyField,
                                     const QString& ItemField);

/// Reads the users of the class shown again; for any other node `rstabUser` ends up closed.
/// Errors are ignored here; the grid says in its own area why it has no rows.
void RequeryUserTable(UserTableOwner& frm);

enum class CountMode { Add = 0, Reset = 1, Set = 2, ReadBack = 3 };
/// Keeps three counters between calls and shows them, with the function text, in the four panels.
void ShowStatusCounts(forms::StatusBar& sb, const QString& FunctionText, qint32& ClassCount,
                      qint32& UserCount, qint32& RightsClassCount, CountMode Mode);

} // namespace MZERavoRidadHirarchFunc
