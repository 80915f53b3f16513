#pragma once

// The up to 128 rights of a project, between a class's four rights words and the dialogs' list.
//
// Right n is bit (n - 1) mod 32 of the word (n - 1) div 32. The rights have no table: each is a row
// of a text group, and its number is the one that the row's name ends in.

#include "dialogs/dialog_owner.h"
#include "dialogs/rights_list_box.h"

struct RightsEntry {
    double number;
    QString name;
    QString listText;
    qint32 listPosition;
};

/// Keyed by "Key" and the right's number.
using RightsCollection = com::KeyedCollection<RightsEntry>;

/// Adds the rights of the text group of that type. False when there is no such group or it is empty.
bool LoadRightsCollection(qint32 groupType, RecordDialogOwner& frm, RightsCollection& collection);
/// The number that the digits, points and commas at the end of `text` read as.
double GetTrailingNumber(const QString& text);

/// Marks the lines of the rights in `word`. `offset` is 0, 32, 64 or 96. Null marks nothing.
void RightsWordToList(RightsListBox& list, const QVariant& word, const RightsCollection& collection,
                      int offset);
qint32 ListToRightsWord(const RightsListBox& list, const RightsCollection& collection, int offset);

// What the user-class and the rights-class dialog both do.

/// Loads the project's rights and gives each a line in `list`.
RightsCollection FillRightsList(RightsListBox& list, RecordDialogOwner& frm);
/// The offset of the word in the field of that name; none for a field that is not a rights word.
std::optional<int> RightsWordOffset(const data::FieldName& fieldName);
/// Stores the marked rights. Bits of rights that the list does not show stay as they are.
void ListToRightsField(const data::Field& field, const RightsListBox& list,
                       const RightsCollection& collection);

/// The `Checksum` of a class that has this name and no rights.
qint32 NewClassChecksum(const QString& name);
/// Beeps when the current record's `Checksum` does not fit its name and rights.
void TestChecksum(data::Recordset& rs);
/// Sets the current record's `Checksum` from the values that it is about to store.
void RenewChecksum(data::Recordset& rs);
