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
    const QString trimmed = serverText.trimmed();
    QString sign = kindSign;
    if (trimmed.startsWith(QLatin1Char('-')) || trimmed.startsWith(QLatin1Char('+')))
        sign = trimmed.left(1);
    return sign + currencySign + number;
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
