/*
 * Converts between doubles, typed text and whole cents without asking the locale. Doubles are
 * rounded once, on their way to text or cents; typed text is parsed digit by digit in integers and
 * printed back the same way, so it never passes through a binary fraction.
 */
#include "ECOrderEditPriceMoney.h"

#include <charconv>
#include <cmath>

QString ECOrderEditPriceMoney::format(double value)
{
    char buffer[64];
    // Writes no terminating zero, so the length comes from result.ptr. A value too long for the
    // buffer reports an error and shows as "0.00".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (result.ec != std::errc())
        return QStringLiteral("0.00");
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    // A small negative such as -0.004 rounds to "-0.00"; the sign is dropped so that zero has one
    // form.
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

qint64 ECOrderEditPriceMoney::cents(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Rounds instead of truncating: 19.99 * 100 is slightly below 1999 in binary and would
    // otherwise lose a cent.
    return qint64(std::llround(value * 100.0));
}

std::optional<qint64> ECOrderEditPriceMoney::textCents(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    qint64 whole = 0;
    qsizetype digits = 0;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps to ASCII, which the
    // subtraction of '0' relies on.
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        // Fifteen digits keep whole * 100 far inside 64 bits. Leading zeros count too.
        if (++digits > 15)
            return std::nullopt;
        whole = whole * 10 + (text.at(i).unicode() - u'0');
        ++i;
    }
    qint64 fraction = 0;
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        int places = 0;
        // Only the third decimal decides the rounding: "1.005" gives 101 and "1.0049" gives 100.
        // Later digits are just stepped over.
        bool roundUp = false;
        while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
            const int digit = text.at(i).unicode() - u'0';
            if (places < 2)
                fraction = fraction * 10 + digit;
            else if (places == 2)
                roundUp = digit >= 5;
            ++places;
            ++i;
        }
        // Pads to two places, so "5.5" counts as 50 hundredths and not 5.
        for (; places < 2; ++places)
            fraction *= 10;
        if (roundUp)
            ++fraction;
    }
    if (i != text.size())
        return std::nullopt;
    // The fraction may have been rounded up to 100, and this sum carries it: "0.995" gives 0 * 100
    // + 100, one whole unit.
    const qint64 total = whole * 100 + fraction;
    return negative ? -total : total;
}

QString ECOrderEditPriceMoney::formatCents(qint64 cents)
{
    // The sign is written separately because -5 / 100 is 0 and would lose it; -5 gives "-0.05".
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}
