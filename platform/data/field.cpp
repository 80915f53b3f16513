/*
 * Derives a field's type from the type its table declares, and converts values between the file's
 * cells and that type. FieldInfo does this in both directions: Read checks a stored cell strictly
 * and then converts it, while Convert brings a caller's value into the same form, so the two
 * results can be compared. Field holds no data of its own and passes every call on to its
 * recordset by index. The two text functions at the end translate between an empty text and the
 * form in which it is stored.
 */
#include "platform/data/field.h"

#include "platform/com/ui_language.h"
#include "platform/com/values.h"
#include "platform/data/recordset.h"

#include <cmath>

namespace data {

namespace {

/// SQLite's own rules for the kind of value that a column prefers, in their order.
FieldType TypeFromAffinity(const QString& declaredType)
{
    // The first match wins, so the order matters: "FLOATING POINT" contains "INT" and becomes
    // Int32 before "FLOA" is tried.
    constexpr std::pair<const char*, FieldType> rules[] = {
        {"INT", FieldType::Int32},   {"CHAR", FieldType::Text},   {"CLOB", FieldType::Text},
        {"TEXT", FieldType::Text},   {"BLOB", FieldType::Other},  {"REAL", FieldType::Double},
        {"FLOA", FieldType::Double}, {"DOUB", FieldType::Double},
    };
    for (const auto& [part, type] : rules) {
        if (declaredType.contains(part, Qt::CaseInsensitive))
            return type;
    }
    return FieldType::Other;
}

// Looks for the exact type name first, as the affinity rules are coarser: by them SMALLINT would
// be Int32 and FLOAT would be Double.
FieldType TypeFromDeclaration(const QString& declaredType)
{
    static const QHash<QString, FieldType> types{
        {"SMALLINT", FieldType::Int16}, {"INTEGER", FieldType::Int32}, {"INT", FieldType::Int32},
        {"FLOAT", FieldType::Single},   {"REAL", FieldType::Double},   {"DOUBLE", FieldType::Double},
        {"BOOLEAN", FieldType::YesNo},  {"TEXT", FieldType::Text},     {"VARCHAR", FieldType::Text},
        {"NVARCHAR", FieldType::Text},
    };
    // Cuts off the length and further words: "varchar(50)" is looked up as "VARCHAR" and "DOUBLE
    // PRECISION" as "DOUBLE". "BIGINT" is not in the table and gets Int32 from its "INT". A column
    // without a declared type gives Other.
    return types.value(declaredType.section('(', 0, 0).trimmed().section(' ', 0, 0).toUpper(),
                       TypeFromAffinity(declaredType));
}

// Copies text and bytes into Qt types, because the cell only refers to them. A Null cell gives an
// invalid QVariant.
QVariant ValueOf(const Cell& cell)
{
    if (const auto* integer = std::get_if<qint64>(&cell))
        return *integer;
    if (const auto* real = std::get_if<double>(&cell))
        return *real;
    if (const auto* text = std::get_if<std::string_view>(&cell))
        return QString::fromUtf8(text->data(), text->size());
    if (const auto* blob = std::get_if<Blob>(&cell))
        return QByteArray(blob->bytes.data(), blob->bytes.size());
    return {};
}

// Judges the stored kind without converting it. The text "12" does not fit Int32, and the integer
// 40000 does not fit Int16, which ends at 32767.
bool Fits(FieldType type, const Cell& cell)
{
    const auto* integer = std::get_if<qint64>(&cell);
    switch (type) {
    case FieldType::Int16:
        return integer && std::in_range<qint16>(*integer);
    case FieldType::Int32:
        return integer && std::in_range<qint32>(*integer);
    case FieldType::YesNo:
        return integer;
    // Whole numbers are accepted too, since a real field may hold one stored as an integer.
    case FieldType::Single:
    case FieldType::Double:
        return integer || std::holds_alternative<double>(cell);
    case FieldType::Text:
        return std::holds_alternative<std::string_view>(cell);
    case FieldType::Other:
        break;
    }
    return true;
}

// Checks before the cast, because casting a double beyond the range of float is undefined. 1e39 is
// refused for float, whose largest value is about 3.4e38; for double only infinity is refused.
template <class Real>
Real Finite(double number)
{
    if (std::abs(number) > std::numeric_limits<Real>::max())
        throw com::Error(com::Overflow, com::Localized("Die Zahl ist zu groß.", "The number is too large."));
    return Real(number);
}

} // namespace

FieldInfo::FieldInfo(QString name, const QString& declaredType)
    : name(std::move(name)), type(TypeFromDeclaration(declaredType))
{
}

QVariant FieldInfo::Read(const Cell& cell) const
{
    // Null has to be handled before Fits, which accepts an empty cell only for the type Other.
    if (std::holds_alternative<std::monostate>(cell))
        return {};
    if (!Fits(type, cell)) {
        throw com::Error(com::TypeMismatch,
                         com::Localized("Das Feld \"%1\" enthält einen Wert der falschen Art.",
                                        "The field \"%1\" holds a value of the wrong kind.")
                             .arg(name.Text()));
    }
    // Converting here gives a stored number the same type as one that a caller passed through
    // Convert, which RowSet::Holds needs for its comparison. Text is already a QString.
    return type == FieldType::Text ? ValueOf(cell) : Convert(ValueOf(cell));
}

QVariant FieldInfo::Convert(const QVariant& value) const
{
    if (!value.isValid())
        return {};
    switch (type) {
    case FieldType::Int16:
        return int(com::ToInt16(value));
    case FieldType::Int32:
        return com::ToInt32(value);
    case FieldType::Single:
        return Finite<float>(com::ToDouble(value));
    case FieldType::Double:
        return Finite<double>(com::ToDouble(value));
    case FieldType::YesNo:
        return com::ToBoolean(value);
    case FieldType::Text:
        return com::ToText(value);
    case FieldType::Other:
        break;
    }
    return value;
}

// The handle keeps a bare pointer and an index, so the recordset must outlive it. Value and
// SetValue act on whatever record is current at the time of the call.
const FieldName& Field::Name() const
{
    return m_recordset->Info(m_index).name;
}

FieldType Field::Type() const
{
    return m_recordset->Info(m_index).type;
}

QVariant Field::Value() const
{
    return m_recordset->Value(m_index);
}

void Field::SetValue(const QVariant& value) const
{
    m_recordset->SetValue(m_index, value);
}

QString StoredText(const QString& text)
{
    return text.isEmpty() ? QString(QChar::Null) : text;
}

// Only a text that consists of the single U+0000 becomes empty; one that merely contains that
// character is returned as it is.
QString ShownText(const QVariant& value)
{
    const QString text = value.isValid() ? com::ToText(value) : QString();
    return text == StoredText({}) ? QString() : text;
}

} // namespace data
