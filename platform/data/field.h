#pragma once

#include "platform/data/cell.h"
#include "platform/data/field_name.h"

#include <QString>
#include <QVariant>

namespace data {

class Recordset;

/// The type code of a field, which follows from the type that its table declares.
enum class FieldType { Int16 = 2, Int32 = 3, Single = 4, Double = 5, YesNo = 11, Other = 12, Text = 202 };

/// What a recordset knows of one of its fields, and the conversions that follow from the type.
struct FieldInfo {
    FieldInfo(QString name, const QString& declaredType);

    /// The stored cell as a value of the field's type. Throws when the file holds another kind.
    QVariant Read(const Cell& cell) const;
    /// `value` as the field would store it. Throws when it does not fit.
    QVariant Convert(const QVariant& value) const;

    FieldName name;
    FieldType type;
};

/// One field of a recordset's current record. A small handle, passed by value.
class Field {
public:
    Field(Recordset& recordset, int index) : m_recordset(&recordset), m_index(index) {}

    const FieldName& Name() const;
    FieldType Type() const;
    /// Includes a change that is not yet written. An invalid QVariant is Null.
    QVariant Value() const;
    /// Converts `value` and keeps it until the recordset's Update or CancelUpdate.
    void SetValue(const QVariant& value) const;

private:
    Recordset* m_recordset;
    int m_index;
};

/// Project files keep an empty text as one U+0000 character. This gives that form of `text`.
QString StoredText(const QString& text);
/// A value as the engineer sees it: Null and the text of one U+0000 character are empty.
QString ShownText(const QVariant& value);

} // namespace data
