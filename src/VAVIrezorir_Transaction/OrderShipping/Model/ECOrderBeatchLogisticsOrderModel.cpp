/*
 * Adjusts one package record as it is read and written: a blank delivery time reads as a waiting
 * text, operations are filtered against the stored permissions, and two row lists cross to JSON
 * and back through ECShipRecordRows. Filtering happens on write, so a later change of permissions
 * does not alter a list already set.
 */
#include "ECOrderBeatchLogisticsOrderModel.h"

#include "ECShipRecordRows.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"

#include <optional>

QString ECOrderBeatchLogisticsOrderModel::expectDeliveryTime() const
{
    if (QNString::isEmpty(m_expectDeliveryTime))
        return QStringLiteral("等待配送");
    return m_expectDeliveryTime;
}

void ECOrderBeatchLogisticsOrderModel::setOperationList(const QList<ECOrderOpListModel> &operations)
{
    QList<ECOrderOpListModel> kept;
    kept.reserve(operations.size());
    // The stored string is deciphered at most once per write, and only when a code needs it.
    std::optional<QString> permissions;
    for (const ECOrderOpListModel &operation : operations) {
        // An unset optional means "not read yet", while a failed read becomes an empty string and
        // is not tried again. With codes "", "A", "B", the read happens once, at "A".
        if (!operation.permissionCode.isEmpty() && !permissions)
            permissions = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
        if (operation.isPermitted(permissions.value_or(QString())))
            kept.append(operation);
    }
    m_operationList = kept;
}

QJsonArray ECOrderBeatchLogisticsOrderModel::keyValuesJson() const
{
    return ECShipRecordRows::toJson(keyValues);
}

void ECOrderBeatchLogisticsOrderModel::setKeyValuesJson(const QJsonArray &rows)
{
    keyValues = ECShipRecordRows::fromJson(rows);
}

QJsonArray ECOrderBeatchLogisticsOrderModel::parcelKeyValuesJson() const
{
    return ECShipRecordRows::toJson(parcelKeyValues);
}

void ECOrderBeatchLogisticsOrderModel::setParcelKeyValuesJson(const QJsonArray &rows)
{
    parcelKeyValues = ECShipRecordRows::fromJson(rows);
}
