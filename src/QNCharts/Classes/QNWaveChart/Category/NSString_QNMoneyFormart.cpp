#include "NSString_QNMoneyFormart.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace NSStringQNMoneyFormartInternal {

// "," before every further group of three digits left of the ".", the sign left alone.
QString groupedFixedText(QString text)
{
    const qsizetype signWidth = text.startsWith(u'-') ? 1 : 0;
    qsizetype position = text.indexOf(u'.');
    if (position < 0)
        position = text.size();
    while (position - 3 > signWidth) {
        position -= 3;
        text.insert(position, u',');
    }
    return text;
}

struct Decimal
{
    bool negative = false;
    QString digits;      // integer and fraction digits, no sign, no point
    qsizetype scale = 0; // how many of the digits are fraction digits
};

bool parseDecimal(const QString &text, Decimal &out, qsizetype &integerLength)
{
    // The leading number, as a decimal-number reader takes it: "12.5元" reads 12.5.
    static const QRegularExpression pattern(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || (match.capturedLength(2) == 0 && match.capturedLength(3) == 0))
        return false;
    out.negative = match.captured(1) == QLatin1String("-");
    out.digits = match.captured(2) + match.captured(3);
    out.scale = match.capturedLength(3);
    integerLength = match.capturedLength(1) + match.capturedLength(2);
    return true;
}

// value / 10^shift rounded towards the lower value at two decimals, as "123.45" text.
QString dividedRoundedDown(const Decimal &value, int shift)
{
    QString digits = value.digits;
    const qsizetype scale = value.scale + shift; // fraction digits of the quotient
    // Integer part and the first two fraction digits; the rest is cut off.
    while (digits.size() < scale + 1)
        digits.prepend(u'0');
    QString kept = digits.left(digits.size() - scale + 2);
    if (scale < 2)
        kept += QString(2 - scale, u'0');
    const QString dropped = scale > 2 ? digits.mid(digits.size() - scale + 2) : QString();
    const bool droppedNonZero = dropped.contains(QRegularExpression(QStringLiteral("[1-9]")));
    // Towards the lower value: a negative amount with anything cut off grows by one cent.
    if (value.negative && droppedNonZero) {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept[i] == u'9') {
            kept[i] = u'0';
            --i;
        }
        if (i < 0)
            kept.prepend(u'1');
        else
            kept[i] = QChar(kept[i].unicode() + 1);
    }
    // Leading zeros off, one integer digit kept.
    qsizetype firstSignificant = 0;
    while (firstSignificant < kept.size() - 3 && kept[firstSignificant] == u'0')
        ++firstSignificant;
    kept = kept.mid(firstSignificant);
    QString text = kept.left(kept.size() - 2) + u'.' + kept.right(2);
    const bool zero = !text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (value.negative && !zero)
        text.prepend(u'-');
    return text;
}

} // namespace NSStringQNMoneyFormartInternal

QString NSString_QNMoneyFormart::qn_stringWithNumberString(const QString &numberString)
{
    using namespace NSStringQNMoneyFormartInternal;
    const QString text = numberString.trimmed();
    Decimal value;
    qsizetype integerLength = 0;
    if (!parseDecimal(text, value, integerLength))
        return addSeparatorForPrice(0) + QStringLiteral("元");
    if (integerLength >= 9)
        return groupedFixedText(dividedRoundedDown(value, 8)) + QStringLiteral("亿元");
    if (integerLength >= 7)
        return groupedFixedText(dividedRoundedDown(value, 4)) + QStringLiteral("万元");
    double amount = 0;
    // Only the number itself, with a fraction digit at least, so the parse reads it whole.
    const QString number = (value.negative ? QStringLiteral("-0") : QStringLiteral("0"))
                           + value.digits.left(value.digits.size() - value.scale) + u'.' + value.digits.right(value.scale)
                           + u'0';
    const QByteArray latin = number.toLatin1();
    std::from_chars(latin.constData(), latin.constData() + latin.size(), amount, std::chars_format::fixed);
    return addSeparatorForPrice(amount) + QStringLiteral("元");
}

QString NSString_QNMoneyFormart::addSeparatorForPrice(double price)
{
    if (!std::isfinite(price))
        price = 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, price, std::chars_format::fixed, 2);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return NSStringQNMoneyFormartInternal::groupedFixedText(text);
}
