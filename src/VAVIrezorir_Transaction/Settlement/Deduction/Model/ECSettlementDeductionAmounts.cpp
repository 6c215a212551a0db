#include "ECSettlementDeductionAmounts.h"

#include "ECCurrencySetting.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ECSettlementDeductionAmounts {

namespace {
struct DecimalParts
{
    bool negative = false;
    QString integer;  // without leading zeros
    QString fraction; // without trailing zeros
};

std::optional<DecimalParts> splitDecimal(const QString &raw)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    DecimalParts parts;
    qsizetype i = 0;
    if (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+')) {
        parts.negative = text.at(0) == QLatin1Char('-');
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.')) {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            seenDigit = true;
            (seenPoint ? parts.fraction : parts.integer).append(c);
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    while (parts.integer.startsWith(QLatin1Char('0')))
        parts.integer.remove(0, 1);
    while (parts.fraction.endsWith(QLatin1Char('0')))
        parts.fraction.chop(1);
    if (parts.integer.isEmpty() && parts.fraction.isEmpty())
        parts.negative = false; // -0 is 0
    return parts;
}

int compareMagnitude(const DecimalParts &a, const DecimalParts &b)
{
    if (a.integer.size() != b.integer.size())
        return a.integer.size() < b.integer.size() ? -1 : 1;
    if (const int c = a.integer.compare(b.integer); c != 0)
        return c < 0 ? -1 : 1;
    const qsizetype n = qMax(a.fraction.size(), b.fraction.size());
    const QString fa = a.fraction.leftJustified(n, QLatin1Char('0'));
    const QString fb = b.fraction.leftJustified(n, QLatin1Char('0'));
    const int c = fa.compare(fb);
    return c == 0 ? 0 : (c < 0 ? -1 : 1);
}
} // namespace

std::optional<int> compareDecimalText(const QString &a, const QString &b)
{
    const auto pa = splitDecimal(a);
    const auto pb = splitDecimal(b);
    if (!pa || !pb)
        return std::nullopt;
    if (pa->negative != pb->negative)
        return pa->negative ? -1 : 1;
    const int magnitude = compareMagnitude(*pa, *pb);
    return pa->negative ? -magnitude : magnitude;
}

bool isDecimalText(const QString &text) { return splitDecimal(text).has_value(); }

QString twoDecimals(double value)
{
    if (!std::isfinite(value))
        value = 0;
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    if (result.ec != std::errc())
        return QStringLiteral("0.00");
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

QString twoDecimals(const std::optional<double> &value) { return twoDecimals(value.value_or(0.0)); }

QString currencyAmount(double value) { return ECCurrencySetting::sharedmanager().currencySign() + twoDecimals(value); }

QString currencyAmount(const std::optional<double> &value) { return currencyAmount(value.value_or(0.0)); }

} // namespace ECSettlementDeductionAmounts
