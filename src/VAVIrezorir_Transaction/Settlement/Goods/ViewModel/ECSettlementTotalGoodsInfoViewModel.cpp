#include "ECSettlementTotalGoodsInfoViewModel.h"

#include "ECOBSettlementTotalModel.h"
#include "ECSettlementTotalGoodsInfoModel.h"

ECSettlementTotalGoodsInfoViewModel::ECSettlementTotalGoodsInfoViewModel(QObject *parent)
    : ECSettlementBaseSubViewModel(parent)
{
}

void ECSettlementTotalGoodsInfoViewModel::configureOpenBillSettlementData(ECOBSettlementTotalModel *model)
{
    ECSettlementTotalGoodsInfoModel header;
    header.title = QStringLiteral("商品总数：%1 件").arg(model->goodsTotalNum);
    header.cellHeight = kHeaderHeight;
    header.cellClassName = QStringLiteral("ECSettlementTotalGoodsHeaderCell");
    appendRow(header);

    const QList<ECOBCommodityModel> lines = model->totalGoodsList();
    const qsizetype lastBought = model->commodity.size() - 1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ECOBCommodityModel &goods = lines.at(i);
        ECSettlementTotalGoodsInfoModel row;
        row.goodsIcon = goods.skuImage;
        row.title = goods.goodsTitle;
        row.tagList = goods.tagList;
        row.showMsgList = goods.goodsRightConfigDiscList().value_or(QStringList());
        row.rightConfigType = goods.goodsRightConfig.value_or(0);
        row.goodsNum = QStringLiteral("x%1").arg(goods.buyNum);
        row.content = goods.skuAttrInfoStr;
        row.goodsPrice = appendCurrencyUnitWithNumber(goods.salePrice, cartSession.get());
        // Exact comparison: a former price equal to the sale price is no reduction to show.
        if (goods.originSalePrice.isSet() && goods.originSalePrice.compare(goods.salePrice) != 0)
            row.originSalePrice = appendCurrencyUnitWithNumber(goods.originSalePrice, cartSession.get());
        row.cellClassName = QStringLiteral("ECSettlementSingleGoodsCell");
        row.cellHeight = i == lastBought ? kLastGoodsHeight : kGoodsHeight;
        appendRow(row);
    }

    ECSettlementTotalGoodsInfoModel footer;
    footer.title = QStringLiteral("合计");
    footer.content = appendCurrencyUnitWithNumber(model->goodsAmount, cartSession.get());
    footer.cellHeight = kFooterHeight;
    footer.cellClassName = QStringLiteral("ECSettlementTotalGoodsFooterCell");
    appendRow(footer);
}

#include "moc_ECSettlementTotalGoodsInfoViewModel.cpp"
