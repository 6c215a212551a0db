#include "ECApptAmount.h"

#include <cmath>
#include <limits>

namespace ECApptAmount {
qint64 centsOfAmount(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    const double cents = std::round(amount * 100.0);
    // Amounts beyond what cents can hold are no amounts of a visit; they count as nothing.
    if (std::fabs(cents) >= double(std::numeric_limits<qint64>::max() / 2))
        return 0;
    return qint64(cents);
}

double amountOfCents(qint64 cents)
{
    return double(cents) / 100.0;
}

bool hasMoreThanTwoDecimals(const QString &text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point >= 0 && text.size() - point - 1 > 2;
}

std::optional<qint64> centsOfText(const QString &text)
{
    if (text.isEmpty() || hasMoreThanTwoDecimals(text))
        return std::nullopt;
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    bool anyDigit = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (afterPoint)
                return std::nullopt;
            afterPoint = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        anyDigit = true;
        const int digit = c.unicode() - '0';
        if (afterPoint) {
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        } else {
            // Far beyond any accepted amount: stop before the integer overflows.
            if (whole > std::numeric_limits<qint64>::max() / 1000)
                return std::nullopt;
            whole = whole * 10 + digit;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (fractionDigits == 1)
        fraction *= 10;
    return whole * 100 + fraction;
}

qint64 sumCents(const QList<double> &amounts)
{
    qint64 sum = 0;
    for (const double amount : amounts)
        sum += centsOfAmount(amount);
    return sum;
}
} // namespace ECApptAmount
