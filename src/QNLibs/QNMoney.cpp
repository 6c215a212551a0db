/*
 * Turns decimal text into whole cents and back, working on digit strings so that no fraction is
 * held in binary. Reading ends in fromText, which scans sign, digits, point and exponent, turns
 * the exponent into a shift of the digits and builds the integer last. fromAmount prints a double
 * and hands that text to fromText, and fromJson picks between the two by the value's type. toText
 * writes the cents out, and format puts a currency sign into its result.
 */
#include "QNMoney.h"

#include <QByteArray>
#include <QJsonValue>
#include <QStringView>

#include <charconv>
#include <cmath>

namespace {
// 15 digits before the point and the two cents stay far inside a 64-bit integer.
constexpr qsizetype kMoneyMaxCentDigits = 17;
// Bounds the zeros that a shift can append and keeps the running exponent small.
constexpr int kMoneyMaxExponent = 300;

// ASCII only: QChar::isDigit would also accept other scripts' digits, which the narrowing to char
// in fromText would garble.
bool moneyIsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

std::optional<QNMoney> QNMoney::fromText(const QString &input, const TextRules &rules, Failure *failure)
{
    const auto fail = [failure](Failure why) {
        if (failure)
            *failure = why;
        return std::optional<QNMoney>();
    };
    if (failure)
        *failure = Failure::None;

    QStringView t(input);
    if (rules.trimSpaces)
        t = t.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (rules.allowSign && i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    QByteArray whole;
    QByteArray fraction;
    bool point = false;
    int groupDigits = -1; // digits since the last ","; -1 before the first
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (moneyIsDigit(c)) {
            if (point) {
                fraction += char(c.unicode());
            } else {
                whole += char(c.unicode());
                if (groupDigits >= 0)
                    ++groupDigits;
            }
        } else if (c == u'.' && !point) {
            // The last group must be full when the point arrives, so "1,23.4" stops here; the
            // check after the loop does the same for texts without a point.
            if (groupDigits >= 0 && groupDigits != 3)
                return fail(Failure::NotANumber);
            point = true;
        } else if (c == u',' && rules.allowGrouping && !point) {
            // "1,234" and "12,345,678", never ",5", "1,23" or "1234,567".
            if (whole.isEmpty() || (groupDigits >= 0 && groupDigits != 3) || (groupDigits < 0 && whole.size() > 3))
                return fail(Failure::NotANumber);
            groupDigits = 0;
        } else {
            // An "e" may follow, so this is no failure yet; a second point also ends up here and
            // is refused by the end-of-text check.
            break;
        }
    }
    if (!point && groupDigits >= 0 && groupDigits != 3)
        return fail(Failure::NotANumber);
    const bool anyDigit = !whole.isEmpty() || !fraction.isEmpty();

    int exponent = 0;
    if (anyDigit && rules.allowExponent && i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
            negativeExponent = t[i] == u'-';
            ++i;
        }
        const qsizetype first = i;
        for (; i < t.size() && moneyIsDigit(t[i]); ++i) {
            exponent = exponent * 10 + (t[i].unicode() - u'0');
            // Checked after each digit, so the value never passes 3009 and cannot overflow however
            // long the exponent is.
            if (exponent > kMoneyMaxExponent)
                return fail(Failure::OutOfRange);
        }
        if (i == first)
            return fail(Failure::NotANumber);
        if (negativeExponent)
            exponent = -exponent;
    }
    // Must come before the empty check: "abc" has no digits either, and would otherwise read as 0
    // under emptyIsZero.
    if (i != t.size())
        return fail(Failure::NotANumber);
    if (!anyDigit) {
        if (rules.emptyIsZero)
            return QNMoney();
        return fail(Failure::Empty);
    }

    // digits × 10^(shift) cents.
    QByteArray digits = whole + fraction;
    // "12.5" has digits 125 and shift 2 - 1 = 1, giving 1250 cents. "1.5E-2" has digits 15 and
    // shift 2 - 1 - 2 = -1, so the 5 is cut off and rounds 1 up to 2 cents.
    const int shift = 2 - int(fraction.size()) + exponent;
    bool roundUp = false;
    if (shift >= 0) {
        digits.append(QByteArray(shift, '0'));
    } else {
        // Counts digits, not their value: "1.500" is refused too.
        if (!rules.roundExtraDecimals)
            return fail(Failure::TooManyDecimals);
        const qsizetype drop = -qsizetype(shift);
        if (drop > digits.size()) {
            digits.clear(); // below a tenth of a cent
        } else {
            // The first dropped digit alone decides a half. With "5e-3" it is the only digit: the
            // string becomes empty and the result is 0 + 1 = 1 cent.
            roundUp = digits.at(digits.size() - drop) >= '5';
            digits.chop(drop);
        }
    }
    qsizetype leading = 0;
    while (leading < digits.size() && digits.at(leading) == '0')
        ++leading;
    // Leading zeros go first, so the length check measures the value and not how it was written.
    digits.remove(0, leading);
    if (digits.size() > kMoneyMaxCentDigits)
        return fail(Failure::OutOfRange);
    qint64 cents = 0;
    for (const char d : std::as_const(digits))
        cents = cents * 10 + (d - '0');
    // Rounds the magnitude before the sign is applied, so "-0.005" becomes -1 cent, away from
    // zero.
    if (roundUp)
        ++cents;
    return QNMoney(negative ? -cents : cents);
}

std::optional<QNMoney> QNMoney::fromAmount(double amount)
{
    if (!std::isfinite(amount))
        return std::nullopt;
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double:
    // 1.005 stays "1.005" and rounds to 101 cents, though the stored double lies slightly below
    // it.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    if (result.ec != std::errc())
        return std::nullopt;
    TextRules rules = serverRules();
    rules.trimSpaces = false;
    return fromText(QString::fromLatin1(buffer, int(result.ptr - buffer)), rules);
}

std::optional<QNMoney> QNMoney::fromJson(const QJsonValue &value, const TextRules &rules)
{
    // The caller's rules apply to strings only; numbers go by those of fromAmount.
    if (value.isDouble())
        return fromAmount(value.toDouble());
    if (value.isString())
        return fromText(value.toString(), rules);
    return std::nullopt;
}

bool QNMoney::hasMoreThanTwoDecimals(const QString &text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point >= 0 && text.size() - point - 1 > 2;
}

QString QNMoney::toText() const
{
    // The magnitude as unsigned, so the smallest 64-bit value has one too.
    const quint64 magnitude = m_cents < 0 ? quint64(0) - quint64(m_cents) : quint64(m_cents);
    return (m_cents < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString QNMoney::format(const QString &currencySign) const
{
    const QString text = toText();
    // The minus moves in front of the currency sign, so mid(1) drops the one toText wrote.
    if (m_cents < 0)
        return QLatin1Char('-') + currencySign + text.mid(1);
    return currencySign + text;
}
