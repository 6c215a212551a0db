/*
 * Filters a list row's operations and builds such a row from a detail record.
 */
#include "ECRightsModel.h"

#include "ECRightsDetailModel.h"

void ECRightsModel::setOperationList(const QList<ECRightsOperationModel> &operations)
{
    m_operationList = ECRightsOperationModel::keptForUser(operations);
    // The return logistics are entered on the detail page only.
    m_operationList.removeIf([](const ECRightsOperationModel &operation) {
        return operation.operationType == ECRightsOperationModel::ReturnLogisticsType;
    });
}

// Copies field by field; the type label, rights source, default address type and business type are
// not taken over and keep their defaults. The operations, already filtered by the detail, pass
// through the row's setter, which also drops the return-logistics entry.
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
