#pragma once
// The input rules of the decimal amount field, judged on the text the edit would produce: the
// edited range (the selection, or the caret for a plain insertion) replaced by the typed or
// pasted string. At most one decimal point, a lone point becomes "0.", at most `accuracy`
// decimal places, nothing above the maximum, and nothing below the minimum unless the text
// can still grow into an amount at or above it. Deletions are always accepted. Amounts are
// read as doubles. Stateless; any thread.

#include <QString>

class ECDecimalInputRules
{
public:
    struct Settings
    {
        int accuracy = 2;
        double maximum = 3.4028234663852886e38;
        double minimum = -3.4028234663852886e38;
    };
    enum class Verdict { Accept, Refuse, ReplaceWithZeroPoint };

    // `location`/`length`: the edited range in UTF-16 units of `text`.
    static Verdict judge(const QString &text, qsizetype location, qsizetype length, const QString &typed,
                         const Settings &settings);
    // The leading numeric part of the text (optional sign, digits, one point, digits); 0 when none.
    static double leadingValue(const QString &text);
    // The minimum as "%f" writes it in the C locale (six decimals).
    static QString minimumText(double minimum);
};
