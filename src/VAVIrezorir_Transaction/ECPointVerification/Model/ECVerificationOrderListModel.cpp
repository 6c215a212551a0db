/*
 * Keeps an order's pickup texts non-null and its goods-derived values in step with the stored
 * lines. setDeliveryDetail() passes through the user and time setters, so whichever of these calls
 * comes last decides the texts the card shows.
 */
#include "ECVerificationOrderListModel.h"

namespace {

QString eclmTextOrEmpty(const QString &text)
{
    // A null text (absent in the answer) reads as the empty text on the card.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

} // namespace

void ECVerificationOrderListModel::setSelfPickupUser(const QString &user)
{
    m_selfPickupUser = eclmTextOrEmpty(user);
}

void ECVerificationOrderListModel::setSelfPickupTime(const QString &time)
{
    m_selfPickupTime = eclmTextOrEmpty(time);
}

void ECVerificationOrderListModel::setSelfPickupGoodsList(const QList<ECPVericationGoodModel> &list)
{
    m_selfPickupGoodsList = list;
    // Both derived values start afresh, so a second list keeps nothing of the first. Lines with id
    // "7" and status 0, then a null id and status 1, give hasRight true and the ids ["7"].
    m_hasRight = false;
    selfPickupItemIdList = QStringList();
    for (const ECPVericationGoodModel &line : list) {
        if (line.rightsStatus == 1)
            m_hasRight = true;
        if (!line.ID.isNull())
            selfPickupItemIdList.append(line.ID);
    }
}

void ECVerificationOrderListModel::setDeliveryDetail(const ECVericationOrderDeliveryDetailModel &detail)
{
    m_deliveryDetail = detail;
    // Going through the setters turns a null user or time into the empty text; the three fields
    // assigned below take a null as it is.
    setSelfPickupUser(detail.selfPickupDetail.selfPickupUser);
    setSelfPickupTime(detail.selfPickupDetail.selfPickupTime);
    paymentTypeName = detail.deliveryTypeName;
    selfPickupSiteName = detail.selfPickupDetail.selfPickupSiteName;
    selfPickupMobile = detail.selfPickupDetail.selfPickupMobile;
}

#include "moc_ECVerificationOrderListModel.cpp"
