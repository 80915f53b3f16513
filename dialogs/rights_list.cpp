#include "dialogs/rights_list.h"

#include "dialogs/digest.h"
#include "platform/com/values.h"
#include "platform/forms/message_box.h"
#include "services/record_utilities.h"

#include <QScopeGuard>

using namespace MZERavoRidadHirarchFunc;

namespace {

constexpr int bitsPerWord = 32;
constexpr int nameWidth = 10;
constexpr std::array rightsFields{"Rights0", "Rights1", "Rights2", "Rights3"};

QString KeyOf(double number)
{
    return "Key" + com::ToInvariantText(number);
}

/// Calls `visit` with the bit and the line of each right of a word that has an entry.
template <class Visitor>
void ForEachListedBit(const RightsCollection& collection, int offset, Visitor visit)
{
    for (int bit = 0; bit < bitsPerWord; ++bit) {
        if (const RightsEntry* entry = collection.Find(KeyOf(bit + 1 + offset)))
            visit(BitValue(bit), entry->listPosition);
    }
}

/// A missing column or a value that cannot be read must not hide the right.
QString TextOrEmpty(data::Recordset& rs, const QString& field)
{
    QString text;
    com::IgnoreErrors([&] { text = data::ShownText(rs[field].Value()); });
    return text;
}

qint32 ChecksumOf(data::Recordset& rs)
{
    QString text = com::ToText(rs["Name"].Value());
    for (const char* field : rightsFields) {
        if (rs.HasField(field))
            text += com::ToText(rs[field].Value());
    }
    return Digest(text);
}

} // namespace

bool LoadRightsCollection(qint32 groupType, RecordDialogOwner& frm, RightsCollection& collection)
{
    data::Recordset& groups = frm.ADO().rsIdxGroups;
    data::Recordset& texts = frm.ADO().rsIdxTexts;

    const auto closeGroups = qScopeGuard([&] { CloseRecordset(groups); });
    const std::optional<qint32> groupId = FindTextGroup(groups, groupType);
    if (!groupId)
        return false;

    const auto closeTexts = qScopeGuard([&] { CloseRecordset(texts); });
    OpenAndMoveFirst(texts);
    texts.SetFilter("ParentID", *groupId);
    for (; texts.HasRecord(); texts.MoveNext()) {
        const QString name = TextOrEmpty(texts, "Name");
        const QString text = TextOrEmpty(texts, frm.dblangs().ActualColumn());
        const QString listText =
            frm.AdminSystem() == RightsLists ? name.leftJustified(nameWidth) + '\t' + text : text;
        const double number = GetTrailingNumber(name);
        collection.Add(KeyOf(number), {number, name, listText, qint32(collection.Count())});
    }
    return texts.RecordCount() != 0;
}

double GetTrailingNumber(const QString& text)
{
    qsizetype start = text.size();
    while (start > 0 && QStringView(u"0123456789.,").contains(text[start - 1]))
        --start;
    return com::LeadingNumber(text.sliced(start).replace(',', '.'));
}

void RightsWordToList(RightsListBox& list, const QVariant& word, const RightsCollection& collection,
                      int offset)
{
    const qint32 bits = word.isValid() ? com::ToInt32(word) : 0;
    ForEachListedBit(collection, offset, [&](qint32 bit, int line) {
        if (bits & bit)
            list.Mark(line);
    });
}

qint32 ListToRightsWord(const RightsListBox& list, const RightsCollection& collection, int offset)
{
    qint32 word = 0;
    ForEachListedBit(collection, offset,
                     [&](qint32 bit, int line) { word |= list.IsMarked(line) ? bit : 0; });
    return word;
}

RightsCollection FillRightsList(RightsListBox& list, RecordDialogOwner& frm)
{
    RightsCollection collection;
    if (!LoadRightsCollection(RightsGroup, frm, collection))
        LoadRightsCollection(FallbackRightsGroup, frm, collection);
    list.clear();
    for (const RightsEntry& entry : collection)
        list.AddLine(entry.listText, com::RoundToInt32(entry.number).value_or(0));
    return collection;
}

std::optional<int> RightsWordOffset(const data::FieldName& fieldName)
{
    const auto found = std::find(rightsFields.begin(), rightsFields.end(), fieldName);
    if (found == rightsFields.end())
        return std::nullopt;
    return int(found - rightsFields.begin()) * bitsPerWord;
}

void ListToRightsField(const data::Field& field, const RightsListBox& list,
                       const RightsCollection& collection)
{
    const int offset = RightsWordOffset(field.Name()).value();
    qint32 unlisted = com::ToInt32(field.Value());
    ForEachListedBit(collection, offset, [&](qint32 bit, int) { unlisted &= ~bit; });
    field.SetValue(unlisted | ListToRightsWord(list, collection, offset));
}

qint32 NewClassChecksum(const QString& name)
{
    return Digest(name + "0000");
}

void TestChecksum(data::Recordset& rs)
{
    if (com::ToInt32(rs["Checksum"].Value()) != ChecksumOf(rs))
        forms::Beep();
}

void RenewChecksum(data::Recordset& rs)
{
    rs["Checksum"].SetValue(ChecksumOf(rs));
}
