/*
 * Filters the operations offered on a case's detail and converts its picture addresses from and to
 * JSON.
 */
#include "ECRightsDetailModel.h"

#include "ECTransactionGlobalVariable.h"
#include "QNModelMapper.h"

// Keeps the given order and replaces the previous list, so an empty input clears it. An offline
// transfer must pass the permission check and also needs the global offline-transfer right.
void ECRightsDetailModel::setOperationList(const QList<ECRightsOperationModel> &operations)
{
    QList<ECRightsOperationModel> kept;
    if (!operations.isEmpty()) {
        const QStringList tokens = ECRightsOperationModel::permissionTokens();
        for (const ECRightsOperationModel &operation : operations) {
            if (!operation.isPermitted(tokens))
                continue;
            if (operation.operationType == ECRightsOperationModel::OfflineTransferType
                && !ECTransactionGlobalVariable::sharedECTransactionGlobalVariable().hasRightOfflinetransfer())
                continue;
            kept.append(operation);
        }
    }
    m_operationList = kept;
}

QJsonArray ECRightsDetailModel::reasonImageUrlListJson() const
{
    return QJsonArray::fromStringList(reasonImageUrlList);
}

// An entry that is not a string becomes an empty one instead of being dropped: ["a", 5, "b"] gives
// "a", "", "b", and "b" stays at index 2.
void ECRightsDetailModel::setReasonImageUrlListJson(const QJsonArray &urls)
{
    QStringList list;
    list.reserve(urls.size());
    // Positions count: the photo browser opens at the tapped picture's index.
    for (const QJsonValue &url : urls)
        list.append(url.isString() ? url.toString() : QString());
    reasonImageUrlList = list;
}
