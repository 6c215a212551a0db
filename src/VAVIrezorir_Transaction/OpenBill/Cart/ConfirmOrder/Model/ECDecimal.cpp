/*
 * Wraps an optional exact number and teaches Qt's meta-type system to convert it to and from plain
 * values. Both constructors run the registration, so the converters exist as soon as one value has
 * been made. The factories start from an unset value and store whatever the number parser returns,
 * so rejected input stays unset.
 */
#include "ECDecimal.h"

#include "QNString.h"

#include <QMetaType>

#include <mutex>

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
        // Integers go through text because a double holds whole numbers exactly only up to 2^53;
        // 9007199254740993 would become 9007199254740992.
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
    static const QNDecimalNumber zero;
    // An unset amount and a set 0 give 0 here, yet operator== tells them apart, so the two must
    // not be swapped.
    return (m_number ? *m_number : zero).compare(other.m_number ? *other.m_number : zero);
}
