/*
 * Holds a decimal as digits and a power of ten, so amounts are rounded on their written digits and
 * not on a binary fraction. Text or a double enters through fromString, which ends in normalise;
 * rounded does the same after cutting digits, and comparing and writing rely on that one form. The
 * formatting functions at the end first round and then write the result, because toFixedString
 * itself cuts surplus decimals without rounding.
 */
#include "NSDecimalNumber_QNExtension.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {
// Longer texts are not amounts; refusing them keeps the exponent arithmetic in range.
constexpr qsizetype kDecimalMaxTextLength = 400;
// Also bounds the text toFixedString writes, as a positive exponent becomes that many zeros.
constexpr int kDecimalMaxExponent = 10000;
} // namespace

// Gives each value a single form, which the field-by-field equality, compare and isZero depend on.
// Leading zeros go without touching the exponent; each trailing zero dropped raises it by one, so
// 1250 with exponent -2 becomes 125 with exponent -1.
void QNDecimalNumber::normalise()
{
    qsizetype lead = 0;
    while (lead < m_digits.size() && m_digits.at(lead) == '0')
        ++lead;
    m_digits.remove(0, lead);
    while (!m_digits.isEmpty() && m_digits.back() == '0') {
        m_digits.chop(1);
        ++m_exponent;
    }
    // Only zeros were there: sign and exponent are reset so that "-0.00" equals a
    // default-constructed number.
    if (m_digits.isEmpty()) {
        m_negative = false;
        m_exponent = 0;
    }
}

// Collects the digits with the point left out and counts those after it, then lowers the exponent
// by that count: "12.50" gives digits 1250 and exponent -2 before normalising. ".5" and "5." are
// accepted, a lone sign or point is not.
std::optional<QNDecimalNumber> QNDecimalNumber::fromString(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > kDecimalMaxTextLength)
        return std::nullopt;
    QNDecimalNumber number;
    number.m_digits.reserve(t.size());
    qsizetype i = 0;
    if (t.at(i) == u'+' || t.at(i) == u'-') {
        number.m_negative = t.at(i) == u'-';
        ++i;
    }
    bool anyDigit = false;
    int fraction = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9') {
            number.m_digits += char(c.unicode());
            anyDigit = true;
            if (point)
                ++fraction;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            // A second point or any other character ends the digits; what follows must be an
            // exponent or the text is refused.
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    int exponent = 0;
    if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
        bool ok = false;
        exponent = t.mid(i + 1).toInt(&ok);
        if (!ok || std::abs(exponent) > kDecimalMaxExponent)
            return std::nullopt;
        // toInt has taken the whole rest as the exponent, so "1e2x" has already failed above and
        // nothing is left over.
        i = t.size();
    }
    if (i != t.size())
        return std::nullopt;
    number.m_exponent = exponent - fraction;
    number.normalise();
    return number;
}

// Goes through the shortest scientific text, such as "2.345e+00", so the digits are those a person
// would write and not the long binary expansion. Infinity and NaN have no such digits and give
// nothing.
std::optional<QNDecimalNumber> QNDecimalNumber::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    std::array<char, 64> buffer{};
    const auto res = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    if (res.ec != std::errc())
        return std::nullopt;
    return fromString(QString::fromLatin1(buffer.data(), res.ptr - buffer.data()));
}

// With drop digits to remove, 2.345 at scale 2 has digits 2345 and exponent -3, so one digit goes,
// the 5 raises 234 to 235 and the result is 2.35. At scale -2, 1250 becomes 1300.
QNDecimalNumber QNDecimalNumber::rounded(int scale) const
{
    // Digits below 10^-scale are dropped; the first dropped digit decides (half away from zero).
    const int drop = -scale - m_exponent;
    // Already coarse enough: no zeros are added here, padding is left to toFixedString.
    if (isZero() || drop <= 0)
        return *this;
    QNDecimalNumber result;
    result.m_negative = m_negative;
    result.m_exponent = -scale;
    // With drop equal to the digit count the first digit still decides, so 0.5 at scale 0 goes on
    // and becomes 1, while 0.05 ends here as zero.
    if (drop > m_digits.size()) {
        return QNDecimalNumber(); // below half a unit of the scale
    }
    QByteArray kept = m_digits.left(m_digits.size() - drop);
    const bool up = m_digits.at(m_digits.size() - drop) >= '5';
    if (up) {
        // Carries through trailing nines: 9.995 at scale 2 keeps 999, which turns to 000 and gets
        // a 1 in front, 1000 with exponent -2, that is 10.
        qsizetype k = kept.size() - 1;
        while (k >= 0 && kept.at(k) == '9') {
            kept[k] = '0';
            --k;
        }
        if (k >= 0)
            kept[k] = char(kept.at(k) + 1);
        else
            kept.prepend('1');
    }
    result.m_digits = kept;
    // Needed after a carry, which leaves trailing zeros, and when nothing was kept, so that -0.4
    // at scale 0 becomes a zero without sign.
    result.normalise();
    return result;
}

QString QNDecimalNumber::toFixedString(int scale) const
{
    const int fractionDigits = qMax(0, scale);
    QByteArray integer;
    QByteArray fraction;
    if (!isZero()) {
        if (m_exponent >= 0) {
            integer = m_digits + QByteArray(m_exponent, '0');
        } else {
            const qsizetype places = -qsizetype(m_exponent);
            // The value is below 1, so zeros fill the gap after the point: 5 with exponent -2
            // gives the fraction "05". Otherwise the digits are split, 125 with exponent -1 into
            // "12" and "5".
            if (places >= m_digits.size()) {
                fraction = QByteArray(places - m_digits.size(), '0') + m_digits;
            } else {
                integer = m_digits.left(m_digits.size() - places);
                fraction = m_digits.mid(m_digits.size() - places);
            }
        }
    }
    if (integer.isEmpty())
        integer = "0";
    if (fraction.size() > fractionDigits)
        fraction.truncate(fractionDigits);
    fraction += QByteArray(fractionDigits - fraction.size(), '0');
    QByteArray text = m_negative && !isZero() ? QByteArray("-") : QByteArray();
    text += integer;
    if (fractionDigits > 0)
        text += '.' + fraction;
    return QString::fromLatin1(text);
}

QString QNDecimalNumber::toString() const
{
    // A normalised negative exponent is exactly the number of decimals needed, so nothing is cut
    // or padded.
    return toFixedString(m_exponent < 0 ? -m_exponent : 0);
}

double QNDecimalNumber::toDouble() const
{
    if (isZero())
        return 0.0;
    // The digits and the exponent read as one number give the same correctly rounded double as
    // the value's text, without writing out the text (amounts are read for every row shown).
    std::array<char, kDecimalMaxTextLength + 32> buffer{};
    if (m_digits.size() <= kDecimalMaxTextLength) {
        char *out = buffer.data();
        // Builds text such as "-125e-1", which from_chars reads without regard to the locale.
        if (m_negative)
            *out++ = '-';
        std::memcpy(out, m_digits.constData(), size_t(m_digits.size()));
        out += m_digits.size();
        *out++ = 'e';
        const auto written = std::to_chars(out, buffer.data() + buffer.size(), m_exponent);
        double value = 0;
        if (written.ec == std::errc()) {
            const auto read = std::from_chars(buffer.data(), written.ptr, value);
            if (read.ec == std::errc() && read.ptr == written.ptr)
                return value;
        }
    }
    // Out of a double's range: as the text reads.
    return toString().toDouble();
}

int QNDecimalNumber::compare(const QNDecimalNumber &other) const
{
    const int sign = isZero() ? 0 : (m_negative ? -1 : 1);
    const int otherSign = other.isZero() ? 0 : (other.m_negative ? -1 : 1);
    if (sign != otherSign)
        return sign < otherSign ? -1 : 1;
    if (sign == 0)
        return 0;
    // Both normalised: the place of the leading digit decides first, then the digits from the
    // left; of two equal runs the longer is larger, as neither ends in a zero.
    const qint64 lead = qint64(m_digits.size()) + m_exponent;
    const qint64 otherLead = qint64(other.m_digits.size()) + other.m_exponent;
    int magnitude = 0;
    if (lead != otherLead) {
        magnitude = lead < otherLead ? -1 : 1;
    } else {
        const qsizetype common = qMin(m_digits.size(), other.m_digits.size());
        const int digits = std::memcmp(m_digits.constData(), other.m_digits.constData(), size_t(common));
        if (digits != 0)
            magnitude = digits < 0 ? -1 : 1;
        else if (m_digits.size() != other.m_digits.size())
            magnitude = m_digits.size() < other.m_digits.size() ? -1 : 1;
    }
    // Among negatives the larger magnitude is the smaller value, so the result is turned round.
    return sign > 0 ? magnitude : -magnitude;
}

QNDecimalNumber NSDecimalNumber_QNExtension::formatDecimalNumber(const QNDecimalNumber &number, qint16 scale)
{
    return number.rounded(scale);
}

QString NSDecimalNumber_QNExtension::formatDecimalNumber(const std::optional<QNDecimalNumber> &number,
                                                         const QString &placeholder, qint16 scale, bool smartScale)
{
    if (!number)
        return placeholder;
    // Rounding first also clears the sign of a value that vanishes: -0.004 at scale 2 is written
    // "0.00". With 12.5 the smart form gives "12.5", the other "12.50".
    const QNDecimalNumber rounded = formatDecimalNumber(*number, scale);
    return smartScale ? rounded.toString() : rounded.toFixedString(scale);
}

QString NSDecimalNumber_QNExtension::formatDecimalNumber(const std::optional<QNDecimalNumber> &number,
                                                         const QString &placeholder)
{
    return formatDecimalNumber(number, placeholder, 2, false);
}

QString NSDecimalNumber_QNExtension::formatDecimalNumber(const std::optional<QNDecimalNumber> &number)
{
    return formatDecimalNumber(number, QStringLiteral("0.00"), 2, false);
}

QString NSDecimalNumber_QNExtension::formatSmartDecimalNumber(const std::optional<QNDecimalNumber> &number)
{
    return formatDecimalNumber(number, QStringLiteral("0"), 2, true);
}
