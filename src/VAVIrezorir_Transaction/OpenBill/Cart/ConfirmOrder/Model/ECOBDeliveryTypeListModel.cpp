/*
 * Splits the pickup phone into zone and number for display, and keeps the list of fixed time names
 * in step with its source list.
 */
#include "ECOBDeliveryTypeListModel.h"

void ECOBDeliverySelfPickUpVoModel::setCustomSelfMobileValue(const QString &value)
{
    m_customSelfMobileValue = value;
    if (value.contains(u'-')) {
        const QStringList parts = value.split(u'-');
        // "0086-138" splits into "0086" and "138", and the zone becomes "+86".
        adaptShowZone = QString(parts.constFirst()).replace(QStringLiteral("00"), QStringLiteral("+"));
        adaptShowPhone = parts.constLast();
    } else {
        adaptShowZone = QStringLiteral("+86");
        adaptShowPhone = value;
    }
}

void ECOBDeliveryTypeListModel::setFixedDeliveryDatetimeResponseVoList(
    const QList<ECOBFixedDeliveryDatetimeResponseVoListModel> &list)
{
    m_fixedDeliveryDatetimeResponseVoList = list;
    // Names keep the order of the entries, so an index into one list fits the other.
    fixDateTimeList.clear();
    for (const auto &entry : list)
        fixDateTimeList.append(entry.name);
}

#include "moc_ECOBDeliveryTypeListModel.cpp"
