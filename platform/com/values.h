#pragma once

// Conversions between the kinds of value that fields, settings and properties hold. An invalid
// QVariant is "no value" (Null). Unlike QVariant's own conversions these never guess: a value
// that does not fit throws com::Error.

#include <QString>
#include <QVariant>

#include <optional>

namespace com {

inline bool IsText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

inline bool IsBoolean(const QVariant& value)
{
    return value.typeId() == QMetaType::Bool;
}

/// True counts as -1; a text must be a number as a whole, with a decimal point or comma.
double ToDouble(const QVariant& value);
/// As ToDouble, rounded to the nearest whole number with halves going to the even one.
qint32 ToInt32(const QVariant& value);
qint16 ToInt16(const QVariant& value);
/// Any number but 0 is true; the texts "True" and "False" count in any letter case.
bool ToBoolean(const QVariant& value);
/// Numbers come in the user's regional format, without grouping.
QString ToText(const QVariant& value);
/// A floating number with a decimal point, whatever the regional format.
QString ToInvariantText(const QVariant& number);

/// The nearest whole number, halves going to the even one; none when that is beyond 32 bits.
std::optional<qint32> RoundToInt32(double number);

enum class NumberSyntax {
    Decimal, ///< sign, digits, one point, an exponent after E
    Typed,   ///< also an exponent after D, and whole numbers after "&H" or "&O"
};

/// The number that `text` begins with, or 0. Blanks, tabs and line feeds are skipped anywhere.
double LeadingNumber(QStringView text, NumberSyntax syntax = NumberSyntax::Decimal);

} // namespace com
