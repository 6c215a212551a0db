#pragma once
// Money texts of the price edit: amounts shown with two decimals in the C locale (C's "%.2f"
// rounding, whatever the user's locale), and the exact reading of typed amounts in whole cents,
// so a reduction is compared with what was paid without binary-fraction drift. Stateless.

#include <QString>

#include <optional>

class ECOrderEditPriceMoney
{
public:
    // "%.2f" of `value`: "0.12" for 0.125, "-3.00" for -3.
    static QString format(double value);
    // A paid amount (a double from the server) in whole cents, rounded to the nearest cent.
    static qint64 cents(double value);
    // A typed decimal text ("", ".", "5.", ".5", "-12.34", "+1") in whole cents; an empty text
    // or a lone point is 0; digits past the second decimal are rounded away. None for anything
    // that is no such number.
    static std::optional<qint64> textCents(const QString &text);
    // The text read as a number, 0 when it is none (an unset change reads as 0).
    static qint64 textCentsOrZero(const QString &text) { return textCents(text).value_or(0); }
    // "%.2f" of an amount in cents.
    static QString formatCents(qint64 cents);
};
