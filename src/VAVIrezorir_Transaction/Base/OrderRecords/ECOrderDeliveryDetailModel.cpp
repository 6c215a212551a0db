/*
 * Copies the ID-card photos out of the detail record that matches deliveryType into a mutable
 * cache, which later calls return first.
 */
#include "ECOrderDeliveryDetailModel.h"

std::optional<ECOrderLogisticsIDCardExtraInfoModel> ECOrderDeliveryDetailModel::currentDeliveryTypeIDCardInfo() const
{
    if (m_currentDeliveryTypeIDCardInfo)
        return m_currentDeliveryTypeIDCardInfo;
    switch (deliveryType) {
    case Express:
        m_currentDeliveryTypeIDCardInfo = logisticsDeliveryDetail.idCardExtraInfo;
        break;
    case CityDelivery:
        m_currentDeliveryTypeIDCardInfo = cityDeliveryDetail.idCardExtraInfo;
        break;
    case SelfPickup:
        m_currentDeliveryTypeIDCardInfo = selfPickupDetail.idCardExtraInfo;
        break;
    case StoreTrade:
        m_currentDeliveryTypeIDCardInfo = storeTradeDetail.idCardExtraInfo;
        break;
    default:
        return std::nullopt;
    }
    // Still empty when the chosen record has no photos, so the next call looks in the records
    // again.
    return m_currentDeliveryTypeIDCardInfo;
}

#include "moc_ECOrderDeliveryDetailModel.cpp"
