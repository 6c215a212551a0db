/*
 * Decides whether an edit of an amount field may stand. judge() builds the text the edit would
 * leave and tests its characters, points, decimals, maximum and minimum in turn; the first rule
 * that settles the matter returns. Numbers are read and written with the charconv functions, so
 * the locale's decimal sign plays no part.
 */
#include "ECDecimalInputRules.h"

#include <charconv>
#include <cstdlib>

double ECDecimalInputRules::leadingValue(const QString &text)
{
    QByteArray number;
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        number.append(char(text.at(i++).unicode()));
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits = true;
            number.append(char(c.unicode()));
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            number.append('.');
        } else {
            break;
        }
    }
    // A lone sign or point holds no digit and counts as 0. Reading stops at the first character
    // that does not fit, so "12.5.3" gives 12.5.
    if (!digits)
        return 0;
    if (number.endsWith('.'))
        number.chop(1);
    double value = 0;
    const char *begin = number.constData();
    // std::from_chars takes a leading minus but no plus; with the plus left in, value would stay
    // 0.
    if (*begin == '+')
        ++begin;
    std::from_chars(begin, number.constData() + number.size(), value);
    return value;
}

QString ECDecimalInputRules::minimumText(double minimum)
{
    // The longest double in fixed form has a sign, 309 integer digits, a point and six decimals,
    // 317 characters, so the buffer suffices.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, minimum, std::chars_format::fixed, 6);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

ECDecimalInputRules::Verdict ECDecimalInputRules::judge(const QString &text, qsizetype location, qsizetype length,
                                                        const QString &typed, const Settings &settings)
{
    location = qBound<qsizetype>(0, location, text.size());
    // Bounded by what remains after the clamped location, so the location has to be clamped first.
    length = qBound<qsizetype>(0, length, text.size() - location);
    // Deleting is always possible, so a full field can be corrected.
    if (typed.isEmpty())
        return Verdict::Accept;
    // The field's keyboard offers digits and the decimal point only.
    for (QChar c : typed) {
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.'))
            return Verdict::Refuse;
    }
    const QString candidate = QString(text).replace(location, length, typed);
    if (candidate == QLatin1String("."))
        return Verdict::ReplaceWithZeroPoint;
    const qsizetype points = candidate.count(QLatin1Char('.'));
    if (points > 1)
        return Verdict::Refuse;
    if (points == 1 && settings.accuracy != 0) {
        // With accuracy 2, "1.23" has 4 - 1 - 1 = 2 decimals and passes, while "1.234" has 3 and
        // is refused.
        const qsizetype decimals = candidate.size() - candidate.indexOf(QLatin1Char('.')) - 1;
        if (decimals > settings.accuracy)
            return Verdict::Refuse;
    }
    const double value = leadingValue(candidate);
    if (value > settings.maximum)
        return Verdict::Refuse;
    if (value < settings.minimum) {
        // A prefix of the minimum ("0.0" on the way to "0.01") may still grow into it.
        const QString cut = minimumText(settings.minimum).left(candidate.size());
        // The minimum is cut to the candidate's length and compared. For 0.01, "0.0" meets "0.0"
        // and is accepted, but "0.00" meets "0.01" and is refused. For 10, "5" meets "1" and is
        // accepted, as it can still become 50.
        return value < leadingValue(cut) ? Verdict::Refuse : Verdict::Accept;
    }
    return Verdict::Accept;
}
