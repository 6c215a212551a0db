#include "ECDecimal.h"

#include "QNString.h"

#include <QMetaType>

#include <mutex>

namespace {

// The sign and the digits before and after the point of a number's own text.
struct ECDecimalParts
{
    bool negative = false;
    QString whole;
    QString fraction;
};

ECDecimalParts ecDecimalPartsOf(const QNDecimalNumber &number)
{
    ECDecimalParts parts;
    QString text = number.toString();
    if (text.startsWith(u'-')) {
        parts.negative = true;
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(u'.');
    parts.whole = point < 0 ? text : text.left(point);
    parts.fraction = point < 0 ? QString() : text.mid(point + 1);
    while (parts.whole.size() > 1 && parts.whole.startsWith(u'0'))
        parts.whole.remove(0, 1);
    if (parts.whole == u"0")
        parts.whole.clear();
    return parts;
}

int ecDecimalCompareMagnitude(const ECDecimalParts &a, const ECDecimalParts &b)
{
    if (a.whole.size() != b.whole.size())
        return a.whole.size() < b.whole.size() ? -1 : 1;
    const int whole = a.whole.compare(b.whole);
    if (whole != 0)
        return whole < 0 ? -1 : 1;
    const qsizetype width = qMax(a.fraction.size(), b.fraction.size());
    const int fraction = a.fraction.leftJustified(width, u'0').compare(b.fraction.leftJustified(width, u'0'));
    return fraction == 0 ? 0 : (fraction < 0 ? -1 : 1);
}

} // namespace

ECDecimal::ECDecimal()
{
    registerConversions();
}

ECDecimal::ECDecimal(const QNDecimalNumber &number)
    : m_number(number)
{
    registerConversions();
}

void ECDecimal::registerConversions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QMetaType::registerConverter<double, ECDecimal>([](double v) { return ECDecimal::fromDouble(v); });
        QMetaType::registerConverter<qlonglong, ECDecimal>(
            [](qlonglong v) { return ECDecimal::fromString(QString::number(v)); });
        QMetaType::registerConverter<int, ECDecimal>([](int v) { return ECDecimal::fromString(QString::number(v)); });
        QMetaType::registerConverter<QString, ECDecimal>([](const QString &v) { return ECDecimal::fromString(v); });
        QMetaType::registerConverter<ECDecimal, QString>([](const ECDecimal &v) { return v.toString(); });
        QMetaType::registerConverter<ECDecimal, double>([](const ECDecimal &v) { return v.toDouble(); });
    });
}

ECDecimal ECDecimal::fromString(const QString &text)
{
    ECDecimal value;
    value.m_number = QNDecimalNumber::fromString(text);
    return value;
}

ECDecimal ECDecimal::fromDouble(double v)
{
    ECDecimal value;
    value.m_number = QNDecimalNumber::fromDouble(v);
    return value;
}

QString ECDecimal::toString() const
{
    return m_number ? m_number->toString() : QString();
}

QString ECDecimal::toMoneyString() const
{
    // As the rest of the app writes amounts: C's "%.2f" of the value, whatever the locale.
    return QNString::decimalNumberWithDouble(toDouble());
}

int ECDecimal::compare(const ECDecimal &other) const
{
    const ECDecimalParts a = ecDecimalPartsOf(number());
    const ECDecimalParts b = ecDecimalPartsOf(other.number());
    const bool aZero = a.whole.isEmpty() && a.fraction.isEmpty();
    const bool bZero = b.whole.isEmpty() && b.fraction.isEmpty();
    const int aSign = aZero ? 0 : (a.negative ? -1 : 1);
    const int bSign = bZero ? 0 : (b.negative ? -1 : 1);
    if (aSign != bSign)
        return aSign < bSign ? -1 : 1;
    if (aSign == 0)
        return 0;
    const int magnitude = ecDecimalCompareMagnitude(a, b);
    return aSign > 0 ? magnitude : -magnitude;
}
