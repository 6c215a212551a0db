/*
 * Turns server amounts into display text and compares decimal texts exactly as ECDecimal; only the
 * two-decimal formatting goes through a double.
 */
#include "ECSettlementDeductionAmounts.h"

#include "QNString.h"

namespace ECSettlementDeductionAmounts {

std::optional<int> compareDecimalText(const QString &a, const QString &b)
{
    const ECDecimal da = ECDecimal::fromString(a.trimmed());
    const ECDecimal db = ECDecimal::fromString(b.trimmed());
    if (!da.isSet() || !db.isSet())
        return std::nullopt;
    return da.compare(db);
}

bool isDecimalText(const QString &text) { return ECDecimal::fromString(text.trimmed()).isSet(); }

QString twoDecimals(const ECDecimal &value) { return QNString::decimalNumberWithDouble(value.toDouble()); }

QString currencyAmount(const QString &sign, const ECDecimal &value) { return sign + twoDecimals(value); }

QString wholeNumber(const ECDecimal &value)
{
    QString text = value.isSet() ? value.toString() : QStringLiteral("0");
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text.truncate(point);
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace ECSettlementDeductionAmounts
