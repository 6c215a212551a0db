/*
 * Fills an after-sale row and keeps its derived values in step with the fields they come from. The
 * operation and distribution-status setters both end in refreshCellHeight(), while
 * setBizInfoList() settles businessTypes. fromDetail() goes through the same setters, so a row
 * made from a detail record obeys the same rules as a mapped one.
 */
#include "ECRightsModel.h"

#include "ECRightsDetailModel.h"

namespace {

// Goods kinds that tie a line to other lines of its order (combinations and their gifts).
bool rmodelIsSuitKind(qint64 bizType)
{
    return bizType == 12 || bizType == 13 || bizType == 32;
}

} // namespace

void ECRightsModel::setOperationList(const QList<ECRightsOperationModel> &operations)
{
    m_operationList = ECRightsOperationModel::keptForUser(operations);
    // The return logistics are entered on the detail page only.
    m_operationList.removeIf([](const ECRightsOperationModel &operation) {
        return operation.operationType == ECRightsOperationModel::ReturnLogisticsType;
    });
    refreshCellHeight();
}

void ECRightsModel::setBizInfoList(const QList<ECOrderGoodsBizInfoModel> &list)
{
    m_bizInfoList = list;
    // Starts again at 1 on each write, so a 2 from an earlier list does not survive. Kinds 5 and
    // 13 give 2, an empty list gives 1.
    businessTypes = 1;
    for (const ECOrderGoodsBizInfoModel &info : list) {
        if (rmodelIsSuitKind(info.bizType)) {
            businessTypes = SuitBusinessTypes;
            break;
        }
    }
}

void ECRightsModel::setDistributionRightsStatusName(const QString &text)
{
    m_distributionRightsStatusName = text;
    refreshCellHeight();
}

void ECRightsModel::refreshCellHeight()
{
    // Worked out from the base height instead of added to the old one, so repeated writes do not
    // pile up: one operation plus a status text is 235 + 15 = 250 each time.
    cellHeight = m_operationList.isEmpty() ? PlainRowHeight : OperationsRowHeight;
    if (!m_distributionRightsStatusName.isEmpty())
        cellHeight += DistributionExtraHeight;
}

ECRightsModel ECRightsModel::fromDetail(const ECRightsDetailModel &detail)
{
    ECRightsModel row;
    row.rightsId = detail.rightsId;
    row.orderNo = detail.orderNo;
    row.rightsTypeLabel = detail.rightsTypeLabel;
    row.rightsType = detail.rightsType;
    row.orderRightsSource = detail.orderRightsSource;
    row.refundMethod = detail.refundMethod;
    row.imageUrl = detail.goods.imageUrl;
    row.goodTitle = detail.goods.goodsTitle;
    row.skuName = detail.goods.skuName;
    row.skuNum = detail.goods.skuNum;
    row.refundAmount = detail.refundAmount;
    row.refundBalance = detail.refundBalance;
    row.refundPoints = detail.refundPoints;
    row.rightsStatus = detail.rightsStatus;
    row.actualRightsStatus = detail.actualRightsStatus;
    row.rightsStatusName = detail.rightsStatusName;
    row.amountReturnFailCode = detail.amountReturnFailCode;
    row.bizType = detail.bizType;
    row.setBizInfoList(detail.bizInfoList);
    row.tagInfo = detail.tagInfo;
    row.setDistributionRightsStatusName(detail.distributionRightsStatusName);
    row.defaultAddressType = detail.defaultAddressType;
    row.rightsOuterCustomFieldVo = detail.rightsOuterCustomFieldVo;
    row.showFreightInsuranceInfo = detail.showFreightInsuranceInfo;
    row.goods = detail.goods;
    // The row's setter is needed here because it also drops type 10. A detail whose only operation
    // is that one gives a row with no operations and the plain height.
    row.setOperationList(detail.operationList());
    return row;
}

#include "moc_ECRightsModel.cpp"
