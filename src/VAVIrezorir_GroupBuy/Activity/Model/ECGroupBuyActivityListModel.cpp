#include "ECGroupBuyActivityListModel.h"

#include "QNString.h"

QString ECGroupBuyActivityListModel::formatted(const QString &stamp)
{
    if (stamp.trimmed().isEmpty())
        return QString();
    return QNString::dateWithTimeIntervalString(stamp, QStringLiteral("yyyy.MM.dd HH:mm"));
}

void ECGroupBuyActivityListModel::setBeginTime(const QString &time)
{
    m_beginTime = time;
    beginTimeF = formatted(time);
}

void ECGroupBuyActivityListModel::setEndTime(const QString &time)
{
    m_endTime = time;
    endTimeF = formatted(time);
}

void ECGroupBuyActivityListModel::setPickupBeginTime(const QString &time) { m_pickupBeginTime = formatted(time); }

void ECGroupBuyActivityListModel::setPickupEndTime(const QString &time) { m_pickupEndTime = formatted(time); }

QString ECGroupBuyActivityListModel::activityTimeLine() const
{
    return QStringLiteral("活动时间:%1 - %2").arg(beginTimeF, endTimeF);
}

QString ECGroupBuyActivityListModel::pickupTimeLine() const
{
    return QStringLiteral("提货时间:%1 - %2").arg(m_pickupBeginTime, m_pickupEndTime);
}

QStringList ECGroupBuyActivityListModel::imageUrls() const
{
    QStringList urls;
    for (const ECGroupBuyActivityListGoodsModel &goods : goodsList)
        urls << goods.imageUrl;
    return urls;
}
