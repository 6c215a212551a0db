#include "ECOrderBeatchLogisticsOrderModel.h"

#include "ECShipRecordRows.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"


#include <optional>

namespace {
// A code grants only when it is one of the stored codes: "work.order#all" inside
// "zoDud#work.order#allDelivery" grants nothing.
QNPermissionCodes::Granted beatchGrantedTokens()
{
    return QNPermissionCodes::Granted(ECOrderBeatchLogisticsOrderModel::storedPermissions());
}

thread_local ECOrderBeatchLogisticsOrderModel::PermissionsOnce *t_permissionsOnce = nullptr;
} // namespace

ECOrderBeatchLogisticsOrderModel::PermissionsOnce::PermissionsOnce() : m_outer(t_permissionsOnce)
{
    t_permissionsOnce = this;
}

ECOrderBeatchLogisticsOrderModel::PermissionsOnce::~PermissionsOnce()
{
    t_permissionsOnce = m_outer;
}

QString ECOrderBeatchLogisticsOrderModel::storedPermissions()
{
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
}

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
    std::optional<QNPermissionCodes::Granted> granted;
    for (const ECOrderOpListModel &operation : operations) {
        if (operation.permissionCode.isEmpty()) {
            kept.append(operation);
            continue;
        }
        if (!granted) {
            if (PermissionsOnce *once = t_permissionsOnce) {
                if (!once->m_granted)
                    once->m_granted = beatchGrantedTokens();
                granted = once->m_granted;
            } else {
                granted = beatchGrantedTokens();
            }
        }
        // A code that itself lists several is taken whole: every one of them must be granted.
        if (granted->holdsAll(operation.permissionCode))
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

#include "moc_ECOrderBeatchLogisticsOrderModel.cpp"
