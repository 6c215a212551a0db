/*
 * Fills a plain value from one line, so the row must be built again after the line's choice or
 * quantity changes.
 */
#include "ECShipGoodsRowTexts.h"

#include "QNString.h"

ECShipGoodsRowTexts ECShipGoodsRowTexts::of(const ECOrderGoodsModel &line, qint64 bisSignType)
{
    ECShipGoodsRowTexts row;
    row.specification = line.skuName;
    row.orderedCount = QStringLiteral("x") + line.skuNum;
    const QString warehouse = line.warehouseName(bisSignType);
    if (!warehouse.isEmpty())
        row.warehouse = QStringLiteral("仓库：") + warehouse;
    row.unitPrice = QStringLiteral("单价：") + QNString::formatTwoDecimals(line.price);
    row.quantity = QStringLiteral("发货数量：") + QString::number(line.editDeliverySkuNum());
    row.statusName = line.rightsStatusName;
    // Any non-zero status brings the mask, while only status 1 takes away editing of a chosen
    // line.
    row.showsMask = line.rightsStatus != 0;
    row.canEdit = line.isSelect && line.rightsStatus != 1;
    row.checkEnabled = line.goodsSourceType != 2;
    row.checkSelected = line.isSelect;
    return row;
}
