#include "ECGuideRewardText.h"

#include "QNMoney.h"

#include <QDateTime>

namespace ECGuideRewardText {

QString amount(const QString &serverText, const QString &kindSign, const QString &currencySign)
{
    const QNMoney money = QNMoney::fromServerText(serverText);
    const QString number = QNMoney::fromCents(qAbs(money.cents())).toText();
    if (money.isZero())
        return currencySign + number;
    // The record's kind gives the sign, but an amount the server sent negative keeps its minus:
    // a deduction shown as "+" would read as income. A "+" the server wrote changes nothing.
    const bool negative = serverText.trimmed().startsWith(QLatin1Char('-'));
    return (negative ? QStringLiteral("-") : kindSign) + currencySign + number;
}

bool isZeroAmount(const QString &serverText)
{
    return QNMoney::fromServerText(serverText).isZero();
}

QString time(const QString &milliseconds)
{
    bool ok = false;
    const qint64 ms = milliseconds.trimmed().toLongLong(&ok);
    if (!ok || ms <= 0)
        return {};
    return QDateTime::fromSecsSinceEpoch(ms / 1000).toString(QStringLiteral("yyyy.MM.dd HH:mm"));
}

} // namespace ECGuideRewardText
