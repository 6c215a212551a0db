/*
 * Parses the field's leading number without overflowing, then compares it with the maximum to
 * decide on the error and on saving.
 */
#include "ECShipQuantityRule.h"

#include <limits>

namespace ECShipQuantityRule {

qint64 leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const int digit = c.unicode() - '0';
        // Checked before multiplying, since signed overflow is undefined. At 922337203685477580 a
        // further 7 still fits exactly, while an 8 saturates.
        if (value > (kMax - digit) / 10) {
            value = kMax;
            break;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

Judgement judge(const QString &text, qint64 maxCount)
{
    Judgement result;
    result.number = leadingNumber(text);
    // A saturated number still counts as over for any smaller maximum.
    result.over = result.number > maxCount;
    result.canSave = !result.over && result.number >= 1;
    return result;
}

} // namespace ECShipQuantityRule
