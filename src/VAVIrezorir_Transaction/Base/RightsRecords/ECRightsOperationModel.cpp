/*
 * Decides which after-sale operations the signed-in user gets to see. keptForUser() fetches the
 * granted codes once for a list, tests each operation with isPermitted() and keeps the order of
 * those that pass. The codes come from a cache shared by all callers and guarded by a mutex.
 */
#include "ECRightsOperationModel.h"

#include "ECTransactionGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QMutex>
#include <QMutexLocker>

#include <optional>

QNPermissionCodes::Granted ECRightsOperationModel::permissionTokens()
{
    // Every record of a list page asks while it is mapped: the codes are decrypted and split
    // once per stored text, not once per record.
    static QMutex cacheMutex;
    static std::optional<QString> cachedStored;
    static QNPermissionCodes::Granted cachedGranted;
    const QString key = QString::fromLatin1(AMJurisdictionKeys);
    const std::optional<QString> stored = QNUserDefaults::strForKey(key);
    QMutexLocker lock(&cacheMutex);
    // The lock covers the comparison, the refill and the copy returned, so no thread sees a text
    // paired with another text's codes.
    if (cachedStored == stored)
        return cachedGranted;
    cachedStored = stored;
    cachedGranted = QNPermissionCodes::Granted(QNPermissionCodes::storedText());
    return cachedGranted;
}

bool ECRightsOperationModel::isPermitted(const QNPermissionCodes::Granted &granted) const
{
    return QNPermissionCodes::codesOf(permissionCode).isEmpty() || granted.holdsAll(permissionCode);
}

QList<ECRightsOperationModel> ECRightsOperationModel::keptForUser(const QList<ECRightsOperationModel> &operations)
{
    QList<ECRightsOperationModel> kept;
    if (operations.isEmpty())
        return kept;
    const QNPermissionCodes::Granted granted = permissionTokens();
    for (const ECRightsOperationModel &operation : operations) {
        if (!operation.isPermitted(granted))
            continue;
        // A permission code is not enough for type 7: the store's own right is asked for as well.
        if (operation.operationType == OfflineTransferType
            && !ECTransactionGlobalVariable::sharedECTransactionGlobalVariable().hasRightOfflinetransfer())
            continue;
        kept.append(operation);
    }
    return kept;
}

#include "moc_ECRightsOperationModel.cpp"
