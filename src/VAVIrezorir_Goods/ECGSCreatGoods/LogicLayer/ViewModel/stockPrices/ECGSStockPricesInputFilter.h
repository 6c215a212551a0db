#pragma once
// The formats the price and stock inputs of goods creation keep while the merchant types: every
// edit (typed, pasted or composed text replacing a range of the field, the caret being an empty
// range) is judged on the whole text it would leave. A price is 0 or a whole number without
// leading zeros, optionally followed by a point and at most two decimals (a trailing point is
// kept while typing), up to 9999999999; a stock is 0 or a whole number without leading zeros,
// up to 999999. A deletion is always allowed. Digits are the ASCII digits only: full-width or
// other scripts' digits, which a Chinese input method offers, would be sent on as they are and
// read as no number. Stateless; any thread.

#include <QString>

class ECGSStockPricesInputFilter
{
public:
    enum class Field { Price, Stock };

    struct Verdict
    {
        bool accepted = true;
        // Set when the edit is refused for going over the field's maximum: the text to toast.
        QString limitToast;
    };

    // The pattern of the field, matched against the whole text.
    static QString pattern(Field field);
    // The field's maximum as its decimal text ("9999999999", "999999").
    static QString maximum(Field field);
    // The toast of an edit above the maximum: "最大" and the maximum.
    static QString limitToast(Field field);

    // May `replacement` replace `length` characters at `location` of `text`? An empty
    // replacement (a deletion) always may. A range outside the text is refused.
    static Verdict judge(Field field, const QString &text, qsizetype location, qsizetype length,
                         const QString &replacement);

    // `text` with the range replaced; the text unchanged when the range lies outside it.
    static QString resultingText(const QString &text, qsizetype location, qsizetype length,
                                 const QString &replacement);
    // Whether the whole of `text` matches `regex` (a full match, not a search).
    static bool isValid(const QString &text, const QString &regex);
    // Whether `text`, which matches the field's pattern, is above the field's maximum as a
    // decimal number (decimals included): compared digit by digit, so no rounding decides.
    static bool exceedsMaximum(Field field, const QString &text);
};
