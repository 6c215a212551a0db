/*
 * Turns hexadecimal text into colours by two separate routes. The one-argument colorWithHexString
 * checks the length and reads digit pairs through readPair, so it can answer with no colour; the
 * other pads the text, reads it as one number through scanHexLongLong and gives a colour for any
 * text. Both rest on hexDigitValue, whose -1 ends a read.
 */
#include "QNHexColor.h"

#include <algorithm>
#include <limits>

namespace {

int hexDigit(QChar c) { return QNHexColor::hexDigitValue(c); }

// A component pair reads from its start and stops at the first non-digit ("1G" is 1), the way
// the colour texts in the wild have always been read.
int readPair(QStringView pair)
{
    int value = 0;
    for (QChar c : pair) {
        const int d = hexDigit(c);
        if (d < 0)
            break;
        value = value * 16 + d;
    }
    return value;
}

} // namespace

std::optional<QColor> QNHexColor::colorWithHexString(const QString &hexString)
{
    if (hexString.isNull())
        return std::nullopt;
    // Upper-casing first lets the single "0X" test below match "0x" as well.
    QString text = hexString.trimmed().toUpper();
    if (text.startsWith(u'#'))
        text.remove(0, 1);
    else if (text.startsWith(u"0X"))
        text.remove(0, 2);

    const qsizetype length = text.size();
    if (length != 3 && length != 4 && length != 6 && length != 8)
        return std::nullopt;

    QList<int> components;
    if (length == 3 || length == 4) {
        for (QChar c : std::as_const(text)) {
            const QString pair(2, c);
            components.append(readPair(pair));
        }
    } else {
        for (qsizetype i = 0; i < length; i += 2)
            components.append(readPair(QStringView(text).mid(i, 2)));
    }
    // Alpha comes last: "#F80C" gives the pairs FF, 88, 00, CC, so red 255, green 136, blue 0,
    // alpha 204.
    const int alpha = components.size() == 4 ? components.at(3) : 255;
    return QColor(components.at(0), components.at(1), components.at(2), alpha);
}

QColor QNHexColor::colorWithHexString(const QString &hexString, double alpha)
{
    QString text = hexString;
    text.remove(u'#');
    if (text.size() == 3) {
        QString doubled;
        for (QChar c : std::as_const(text))
            doubled += QString(2, c);
        text = doubled;
    }
    // Fills the low byte so the colour bytes land where the shifts below expect them: "f80"
    // becomes "ff8800ff", read as 255, 136, 0. That low byte itself is not used.
    if (text.size() == 6)
        text += QStringLiteral("ff");

    // One unsigned 32-bit number from the start, saturating.
    const quint64 value = scanHexLongLong(text);
    const quint32 number = value > 0xFFFFFFFFull ? 0xFFFFFFFFu : quint32(value);

    QColor color(int((number >> 24) & 0xFF), int((number >> 16) & 0xFF), int((number >> 8) & 0xFF));
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

int QNHexColor::hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

quint64 QNHexColor::scanHexLongLong(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    // The prefix is skipped just when a hex digit follows; "0xg" reads as the digit 0 and stops at
    // the "x".
    if (i + 2 < text.size() && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')
        && hexDigitValue(text.at(i + 2)) >= 0)
        i += 2;
    quint64 value = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        const int d = hexDigitValue(text.at(i));
        if (d < 0)
            break;
        // Tested before multiplying: a value with any of its top four bits set would lose them in
        // the shift by one digit. Sixteen digits fit; a seventeenth after a non-zero first digit
        // overflows.
        if (value > (std::numeric_limits<quint64>::max() >> 4))
            overflow = true;
        value = value * 16 + quint64(d);
    }
    return overflow ? std::numeric_limits<quint64>::max() : value;
}
