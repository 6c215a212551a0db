/*
 * Judges an edit of a price or stock field by building the text it would leave and testing that
 * text. The entry is judge, which checks the range, lets deletions through, then tests the pattern
 * and last the maximum. That order matters: exceedsMaximum compares digits as text and relies on
 * the pattern having ruled out leading zeros and other characters.
 */
#include "ECGSStockPricesInputFilter.h"

#include <QRegularExpression>

namespace {
// [0-9] rather than \d: \d also takes the digits of other scripts.
const QRegularExpression &stockPricesFilterRegex(ECGSStockPricesInputFilter::Field field)
{
    // Compiled on first use and shared by later calls. "12." and "0.5" pass, "012" and ".5" do
    // not.
    static const QRegularExpression price(QStringLiteral("^([1-9][0-9]*|0)(\\.[0-9]{0,2})?$"));
    static const QRegularExpression stock(QStringLiteral("^([1-9][0-9]*|0)$"));
    return field == ECGSStockPricesInputFilter::Field::Price ? price : stock;
}
} // namespace

QString ECGSStockPricesInputFilter::pattern(Field field)
{
    return stockPricesFilterRegex(field).pattern();
}

QString ECGSStockPricesInputFilter::maximum(Field field)
{
    return field == Field::Price ? QStringLiteral("9999999999") : QStringLiteral("999999");
}

QString ECGSStockPricesInputFilter::limitToast(Field field)
{
    return QStringLiteral("最大") + maximum(field);
}

QString ECGSStockPricesInputFilter::resultingText(const QString &text, qsizetype location, qsizetype length,
                                                  const QString &replacement)
{
    // The length is compared with what is left after location instead of being added to it, so a
    // huge length cannot overflow.
    if (location < 0 || length < 0 || location > text.size() || length > text.size() - location)
        return text;
    QString result = text;
    result.replace(location, length, replacement);
    return result;
}

bool ECGSStockPricesInputFilter::isValid(const QString &text, const QString &regex)
{
    // A regex that does not compile gives false for every text.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(regex));
    return expression.isValid() && expression.match(text).hasMatch();
}

bool ECGSStockPricesInputFilter::exceedsMaximum(Field field, const QString &text)
{
    const QString max = maximum(field);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString decimals = point < 0 ? QString() : text.mid(point + 1);
    // The pattern leaves no leading zeros, so a longer whole part is a larger number.
    if (whole.size() != max.size())
        return whole.size() > max.size();
    // With equal lengths, text order is number order. "9999999999.00" passes and "9999999999.01"
    // is over.
    const int order = whole.compare(max);
    if (order != 0)
        return order > 0;
    for (const QChar c : decimals) {
        if (c != QLatin1Char('0'))
            return true;
    }
    return false;
}

ECGSStockPricesInputFilter::Verdict ECGSStockPricesInputFilter::judge(Field field, const QString &text,
                                                                      qsizetype location, qsizetype length,
                                                                      const QString &replacement)
{
    if (location < 0 || length < 0 || location > text.size() || length > text.size() - location)
        return {false, {}};
    // No pattern check here, so a deletion may leave a text the pattern refuses: "105" without its
    // 1 is "05".
    if (replacement.isEmpty())
        return {true, {}};
    const QString result = resultingText(text, location, length, replacement);
    if (!stockPricesFilterRegex(field).match(result).hasMatch())
        return {false, {}};
    if (exceedsMaximum(field, result))
        return {false, limitToast(field)};
    return {true, {}};
}
