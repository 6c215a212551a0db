#pragma once
// What the coupon form's fields take. Each number field has a whole-string pattern and a
// maximum; an edit is judged on the text it would leave (the replacement put over the edited
// range of the current text), a deletion always passes. The name field has no pattern but at
// most nine characters: only what fits of an insertion goes in, cut on a character boundary so
// a surrogate pair is never split. Stateless; any thread.

#include <QString>

class ECUpdateCouponsInputRule
{
public:
    enum class Field {
        Threshold, // fullTF
        Amount,    // reduceTF
        Stock,     // inventoryTF
        Limit,     // limitGetTF
        StartDays, // timeLeftDayTF
        ValidDays, // timeRightDayTF
    };

    static constexpr qsizetype kNameMaxLength = 9;

    // The text after replacing `length` units at `location` by `replacement`; `ok` false (and
    // the text unchanged) when the range does not lie inside the text.
    static QString applied(const QString &text, qsizetype location, qsizetype length, const QString &replacement,
                           bool *ok = nullptr);
    // Whether the number field takes the edit.
    static bool acceptsChange(Field field, const QString &text, qsizetype location, qsizetype length,
                              const QString &replacement);
    // Whether a whole text is valid for the number field (pattern and maximum).
    static bool acceptsText(Field field, const QString &text);

    // The largest cut not above `limit` units that does not split a surrogate pair.
    static qsizetype cutAt(const QString &text, qsizetype limit);
    // The name after the edit with the insertion shortened to what fits in `maxLength`; the
    // current text when nothing of the insertion fits or the range is outside the text.
    // `caret` receives the position after the inserted part.
    static QString nameAfterChange(const QString &text, qsizetype location, qsizetype length,
                                   const QString &replacement, qsizetype *caret = nullptr,
                                   qsizetype maxLength = kNameMaxLength);
};
