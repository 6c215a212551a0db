#pragma once
// How the goods creation records read their typed texts as numbers: prices and stock stay the
// merchant's texts and are read only where a sum, a range or a comparison needs a number.
// Stateless; any thread.

#include <QString>

#include <limits>

namespace ECGSNumberText {

// The text's leading optionally signed decimal integer (leading blanks skipped, the rest
// ignored), 0 when it has no digits, clamped to the 64-bit range.
inline qint64 leadingInt64(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t' || text.at(i) == u'\n' || text.at(i) == u'\r'
                     || text.at(i) == u'\v' || text.at(i) == u'\f'))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // Accumulated as a negative number so that the 64-bit minimum itself fits.
    qint64 value = 0;
    bool overflow = false;
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    for (; i < n && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        const int digit = text.at(i).unicode() - u'0';
        if (overflow)
            continue;
        if (value < (min + digit) / 10) {
            overflow = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (overflow)
        return negative ? min : std::numeric_limits<qint64>::max();
    if (negative)
        return value;
    return value == min ? std::numeric_limits<qint64>::max() : -value;
}

// a + b without wrapping: a stock sum past the 64-bit range stays at its end.
inline qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return a > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

} // namespace ECGSNumberText
