#pragma once
// An amount as the server computes it: an exact decimal number, or none when the server sent
// none. Records keep their amounts in this type so they are never rounded through a float and
// so "absent" stays apart from 0 (absent amounts are left out of request bodies).
//
// The JSON mapper fills it from JSON numbers and numeric texts through converters that the
// type registers itself the first time a value is made. Value type; any thread.

#include "NSDecimalNumber_QNExtension.h"

#include <QMetaType>
#include <QString>

#include <optional>

class ECDecimal
{
public:
    ECDecimal();
    ECDecimal(const QNDecimalNumber &number); // NOLINT: an exact number is a set amount
    // Plain decimal text ("12.50", "-3", "1e2"); anything else gives none.
    static ECDecimal fromString(const QString &text);
    // The shortest decimal that reads back as `value` (0.1 is 0.1); NaN and infinities give none.
    static ECDecimal fromDouble(double value);

    bool isSet() const { return m_number.has_value(); }
    // The number, 0 when none.
    QNDecimalNumber number() const { return m_number.value_or(QNDecimalNumber()); }
    const std::optional<QNDecimalNumber> &optional() const { return m_number; }
    // For display arithmetic only; comparisons use compare().
    double toDouble() const { return m_number ? m_number->toDouble() : 0.0; }
    // The number's own text ("12.5", "100"); empty when none.
    QString toString() const;
    // Exactly two decimals as C's "%.2f" writes the value ("0.12" for 0.125); "0.00" when none.
    QString toMoneyString() const;
    // -1, 0 or 1 comparing the exact values; none counts as 0.
    int compare(const ECDecimal &other) const;
    bool isPositive() const { return compare(ECDecimal(QNDecimalNumber())) > 0; }

    friend bool operator==(const ECDecimal &, const ECDecimal &) = default;

    // Makes the mapper's conversions known; called by every constructor, cheap after the first.
    static void registerConversions();

private:
    std::optional<QNDecimalNumber> m_number;
};

Q_DECLARE_METATYPE(ECDecimal)
