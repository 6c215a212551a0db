/*
 * Turns raw server values into display values at assignment, so derived fields stay in step only
 * when the setters are used; picture addresses and earnings text are computed on each call.
 */
#include "ECGroupBuyKlondikeListModel.h"

#include "QNString.h"

QString ECGroupBuyKlondikeListModel::dateText(const QString &stamp)
{
    // Blank text counts as empty and never reaches the formatter.
    if (stamp.trimmed().isEmpty())
        return QString();
    return QNString::dateWithTimeIntervalString(stamp, QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

void ECGroupBuyKlondikeListModel::setGrouponStatus(quint64 status)
{
    m_grouponStatus = status;
    isActive = status == kOngoing || status == kNotStarted;
}

// The getter returns the formatted date, so its result must not be fed back in as a timestamp.
void ECGroupBuyKlondikeListModel::setPickupBeginTime(const QString &time) { m_pickupBeginTime = dateText(time); }

void ECGroupBuyKlondikeListModel::setPickupEndTime(const QString &time) { m_pickupEndTime = dateText(time); }

void ECGroupBuyKlondikeListModel::setIsEffective(bool effective)
{
    m_isEffective = effective;
    m_isEffectiveDes = effective ? QString() : QStringLiteral("未达起送条件");
}

QStringList ECGroupBuyKlondikeListModel::imageUrls() const
{
    QStringList urls;
    urls.reserve(goodsList.size());
    for (const ECGroupBuyActivityListGoodsModel &goods : goodsList)
        urls << goods.imageUrl;
    return urls;
}

QString ECGroupBuyKlondikeListModel::commissionText() const
{
    return QNString::formatTwoDecimals(commission);
}

#include "moc_ECGroupBuyKlondikeListModel.cpp"
