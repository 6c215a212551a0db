#pragma once
// Decimal numbers (base-10 digits and an exponent, as amounts are written) rounded to a scale
// and written as text, with exactly that many decimals or with trailing zeros dropped.
// Texts always use "." as the decimal point and no grouping, whatever the user's locale.
// Stateless; any thread.

#include <QByteArray>
#include <QString>

#include <optional>

// A decimal value: (negative ? -1 : 1) × digits × 10^exponent. Zero has no sign.
class QNDecimalNumber
{
public:
    QNDecimalNumber() = default; // 0
    // Plain decimal text as servers send it ("12.50", "-2.345", "1e3"); nothing for anything else.
    static std::optional<QNDecimalNumber> fromString(const QString &text);
    // The shortest decimal text that reads back as the same double (2.345 is 2.345).
    static std::optional<QNDecimalNumber> fromDouble(double value);

    bool isNegative() const { return m_negative; }
    bool isZero() const { return m_digits.isEmpty(); }
    // Rounded to `scale` fraction digits (a negative scale rounds to tens, hundreds, …); a value
    // halfway between two results goes away from zero.
    QNDecimalNumber rounded(int scale) const;
    // The value's own text: no exponent, no trailing fraction zeros, no point without fraction.
    QString toString() const;
    // Exactly max(scale, 0) fraction digits (padded with zeros; the value is not rounded here).
    QString toFixedString(int scale) const;
    double toDouble() const;
    // -1, 0 or 1 comparing the exact values.
    int compare(const QNDecimalNumber &other) const;

    friend bool operator==(const QNDecimalNumber &, const QNDecimalNumber &) = default;

private:
    void normalise();
    bool m_negative = false;
    QByteArray m_digits; // ASCII digits without leading or trailing zeros; empty for 0
    int m_exponent = 0;
};

class NSDecimalNumber_QNExtension
{
public:
    // The number rounded to `scale` fraction digits.
    static QNDecimalNumber formatDecimalNumber(const QNDecimalNumber &number, qint16 scale);
    // Text of the rounded number: with smartScale its own text (trailing zeros dropped),
    // otherwise exactly `scale` decimals. No number gives the placeholder.
    static QString formatDecimalNumber(const std::optional<QNDecimalNumber> &number, const QString &placeholder,
                                       qint16 scale, bool smartScale);
    // Scale 2, exact decimals.
    static QString formatDecimalNumber(const std::optional<QNDecimalNumber> &number, const QString &placeholder);
    // Placeholder "0.00", scale 2, exact decimals.
    static QString formatDecimalNumber(const std::optional<QNDecimalNumber> &number);
    // Placeholder "0", scale 2, trailing zeros dropped.
    static QString formatSmartDecimalNumber(const std::optional<QNDecimalNumber> &number);
};
