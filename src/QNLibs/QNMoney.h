#pragma once
// An amount of money in whole cents. Amounts are read from typed text, from the server's texts
// and from JSON numbers without going through binary fractions (a JSON number is taken by its
// shortest decimal text, so 0.1 is 10 cents and 0.1 + 0.2 is 30), summed and compared exactly,
// and written with two decimals in the C locale, whatever the user's locale. The currency sign
// is the caller's (the store's currency); this type knows none. A value; any thread.

#include <QString>

#include <compare>
#include <optional>

class QJsonValue;

class QNMoney
{
public:
    // Why a text is no amount.
    enum class Failure {
        None,
        Empty,            // nothing but spaces, or only a sign or a point
        NotANumber,       // a character no amount has, a second point, a misplaced separator
        TooManyDecimals,  // a third decimal where the rules refuse one
        OutOfRange,       // more than 15 digits before the point
    };

    // How a text is read. The defaults are a typed amount: ASCII digits with at most one point
    // and two decimals, nothing else.
    struct TextRules
    {
        bool trimSpaces = false;      // spaces around the amount are ignored
        bool allowSign = false;       // one leading "+" or "-"
        bool allowGrouping = false;   // "," between groups of three digits before the point
        bool allowExponent = false;   // "1e3", "1.5E-2", as servers may write numbers
        bool emptyIsZero = false;     // "", "+", "-" and "." read as 0
        bool roundExtraDecimals = false; // a third decimal and beyond round half away from zero
                                         // (instead of refusing the text)
    };
    // A typed amount (the defaults).
    static TextRules typedRules() { return {}; }
    // An amount as servers write it: trimmed, signed, with an exponent, rounded to the cent.
    static TextRules serverRules() { return {true, true, false, true, false, true}; }

    constexpr QNMoney() = default;
    static constexpr QNMoney fromCents(qint64 cents) { return QNMoney(cents); }
    constexpr qint64 cents() const { return m_cents; }
    constexpr bool isZero() const { return m_cents == 0; }
    constexpr bool isNegative() const { return m_cents < 0; }

    // The amount of `text` read by `rules`; nothing, with the reason in `failure`, when it is none.
    static std::optional<QNMoney> fromText(const QString &text, const TextRules &rules = typedRules(),
                                           Failure *failure = nullptr);
    // The amount of a number the server sent as a double: its shortest decimal text, rounded to
    // the cent half away from zero. Nothing for an infinite or NaN value or one out of range.
    static std::optional<QNMoney> fromAmount(double amount);
    // An amount text as servers write it (serverRules), 0 when it is none: an amount left out or
    // spoilt reads as 0.
    static QNMoney fromServerText(const QString &text)
    {
        return fromText(text, serverRules()).value_or(QNMoney());
    }
    // fromAmount, 0 for what it refuses (an amount the server left out or spoilt reads as 0).
    static QNMoney fromAmountOrZero(double amount) { return fromAmount(amount).value_or(QNMoney()); }
    // A JSON number (as fromAmount) or a JSON string (read with `rules`); nothing for any other
    // type or a value that is no amount.
    static std::optional<QNMoney> fromJson(const QJsonValue &value, const TextRules &rules = serverRules());
    // Whether the text has more than two characters after its point (a pasted tail).
    static bool hasMoreThanTwoDecimals(const QString &text);

    // "12.50", "-0.05", "0.00": two decimals, "." as point, no grouping.
    QString toText() const;
    // toText() after the caller's currency sign, a minus before the sign: "¥12.50", "-¥3.00".
    QString format(const QString &currencySign) const;
    // The number a request body carries: the double nearest to the two-decimal value, which
    // JSON writes back with at most two decimals.
    double toAmount() const { return double(m_cents) / 100.0; }

    constexpr QNMoney operator+(QNMoney other) const { return QNMoney(m_cents + other.m_cents); }
    constexpr QNMoney operator-(QNMoney other) const { return QNMoney(m_cents - other.m_cents); }
    constexpr QNMoney operator-() const { return QNMoney(-m_cents); }
    constexpr QNMoney &operator+=(QNMoney other) { m_cents += other.m_cents; return *this; }
    constexpr QNMoney &operator-=(QNMoney other) { m_cents -= other.m_cents; return *this; }
    friend constexpr auto operator<=>(QNMoney, QNMoney) = default;

private:
    constexpr explicit QNMoney(qint64 cents) : m_cents(cents) {}
    qint64 m_cents = 0;
};
