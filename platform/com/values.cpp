#include "platform/com/values.h"

#include "platform/com/error.h"
#include "platform/com/ui_language.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace com {

namespace {

[[noreturn]] void ThrowOverflow()
{
    throw Error(Overflow,
                Localized("Die Zahl liegt außerhalb des erlaubten Bereichs.", "The number is out of range."));
}

void RequireValue(const QVariant& value)
{
    if (!value.isValid())
        throw Error(InvalidUseOfNull,
                    Localized("Ein benötigter Wert fehlt.", "A required value is missing."));
}

int SignificantDigits(const QVariant& number)
{
    return number.typeId() == QMetaType::Float ? 7 : 15;
}

double LeadingInteger(QStringView digits, int base)
{
    double number = 0;
    for (const QChar character : digits) {
        const qsizetype digit = QStringView(u"0123456789ABCDEF").first(base).indexOf(character.toUpper());
        if (digit < 0)
            break;
        number = number * base + double(digit);
    }
    return number;
}

} // namespace

double ToDouble(const QVariant& value)
{
    RequireValue(value);
    if (IsBoolean(value))
        return value.toBool() ? -1 : 0;

    bool ok = false;
    const double number =
        IsText(value) ? value.toString().replace(',', '.').toDouble(&ok) : value.toDouble(&ok);
    if (!ok || std::isnan(number))
        throw Error(TypeMismatch, Localized("Der Wert ist keine Zahl.", "The value is not a number."));
    return number;
}

std::optional<qint32> RoundToInt32(double number)
{
    const double whole = std::nearbyint(number);
    if (whole >= std::numeric_limits<qint32>::min() && whole <= std::numeric_limits<qint32>::max())
        return qint32(whole);
    return std::nullopt;
}

qint32 ToInt32(const QVariant& value)
{
    const std::optional<qint32> number = RoundToInt32(ToDouble(value));
    if (!number)
        ThrowOverflow();
    return *number;
}

qint16 ToInt16(const QVariant& value)
{
    const qint32 number = ToInt32(value);
    if (!std::in_range<qint16>(number))
        ThrowOverflow();
    return qint16(number);
}

bool ToBoolean(const QVariant& value)
{
    if (IsText(value)) {
        const QString word = value.toString().trimmed().toLower();
        if (word == "true" || word == "false")
            return word == "true";
    }
    return ToDouble(value) != 0;
}

QString ToText(const QVariant& value)
{
    RequireValue(value);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? "True" : "False";
    case QMetaType::Float:
    case QMetaType::Double:
        return ToInvariantText(value).replace('.', QLocale().decimalPoint());
    default:
        return value.toString();
    }
}

QString ToInvariantText(const QVariant& number)
{
    return QString::number(ToDouble(number), 'G', SignificantDigits(number));
}

double LeadingNumber(QStringView text, NumberSyntax syntax)
{
    QString compact = text.toString().remove(' ').remove('\t').remove('\n').toUpper();
    if (syntax == NumberSyntax::Typed) {
        if (compact.startsWith("&H"))
            return LeadingInteger(QStringView(compact).sliced(2), 16);
        if (compact.startsWith("&O"))
            return LeadingInteger(QStringView(compact).sliced(2), 8);
        compact.replace('D', 'E');
    }
    static const QRegularExpression decimal(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)(E[+-]?[0-9]+)?)");
    return decimal.match(compact).capturedView().toDouble();
}

} // namespace com
