#include "ECRightsModel.h"

#include "ECRightsDetailModel.h"
#include "ECTransactionGlobalVariable.h"

void ECRightsModel::setOperationList(const QList<ECRightsOperationModel> &operations)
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
            // The return logistics are entered on the detail page only.
            if (operation.operationType == ECRightsOperationModel::ReturnLogisticsType)
                continue;
            kept.append(operation);
        }
    }
    m_operationList = kept;
}

ECRightsModel ECRightsModel::fromDetail(const ECRightsDetailModel &detail)
{
    ECRightsModel row;
    row.rightsId = detail.rightsId;
    row.orderNo = detail.orderNo;
    row.rightsStatus = detail.rightsStatus;
    row.actualRightsStatus = detail.actualRightsStatus;
    row.rightsType = detail.rightsType;
    row.refundMethod = detail.refundMethod;
    row.refundAmount = detail.refundAmount;
    row.refundBalance = detail.refundBalance;
    row.refundPoints = detail.refundPoints;
    row.amountReturnFailCode = detail.amountReturnFailCode;
    row.showFreightInsuranceInfo = detail.showFreightInsuranceInfo;
    row.goods = detail.goods;
    row.setOperationList(detail.operationList());
    return row;
}
