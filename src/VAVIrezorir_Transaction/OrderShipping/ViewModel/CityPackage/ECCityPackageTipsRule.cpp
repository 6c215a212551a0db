#include "ECCityPackageTipsRule.h"

#include <QRegularExpression>

QString ECCityPackageTipsRule::refusal(const QString &text)
{
    if (text.isEmpty())
        return QString::fromUtf8(EmptyMessage);
    // Plain digits only: no sign, exponent, blanks or locale separators reach the server.
    static const QRegularExpression amount(QStringLiteral("^(\\d{1,7})(\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = amount.match(text);
    if (!match.hasMatch())
        return QString::fromUtf8(InvalidMessage);
    // Above zero, judged in cents so "0.001"-like rounding never lets a zero through.
    const qint64 cents = match.captured(1).toLongLong() * 100
                         + (match.captured(3).isEmpty() ? 0 : match.captured(3).leftJustified(2, QLatin1Char('0')).toLongLong());
    if (cents <= 0)
        return QString::fromUtf8(InvalidMessage);
    return QString();
}
