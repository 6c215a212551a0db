/*
 * Starts a fixed suit's choice from the first group of the loaded detail and tells whether that
 * group's goods all have their SKU. The entries go into the inherited choice, so later price, cart
 * and settlement requests carry them. The detail has to be loaded before either call.
 */
#include "ECFixSuitDetailViewModel.h"

ECFixSuitDetailViewModel::ECFixSuitDetailViewModel(QObject *parent)
    : ECFlexibleSuitDetailViewModel(parent)
{
}

ECPromotionInteractCalModel ECFixSuitDetailViewModel::addFixSuitDetaultGoods()
{
    const ECPromotionSuitDetailModel detail = detailModel();
    ECPromotionInteractCalModel first;
    first.salePrice = detail.lowSalePrice;
    first.price = detail.lowPrice;
    if (detail.groupInfoList.isEmpty())
        return first;
    const ECPromotionSuitDetailGroupInfoModel &set = detail.groupInfoList.first();
    // With three goods, one of them multi-spec, this counts 3 while the choice below gets 2
    // entries.
    first.totalBuyCount = set.goodsList.size();
    ECPromotionInteractCalRequestModel group;
    group.groupId = set.groupId;
    for (const ECPromotionSuitDetailGoodsModel &goods : set.goodsList) {
        if (goods.isMultiSpec)
            continue;
        ECPromotionInteractCalRequestGoodsModel entry;
        entry.goodsId = goods.goodsId;
        entry.skuId = goods.skuId;
        entry.buyCount = 1;
        entry.skuKey = QString::number(detail.activityId);
        entry.activityId = detail.activityId;
        entry.activityType = detail.activityType;
        group.goodsInfoList.append(entry);
    }
    // A set of multi-spec goods alone adds no group, so the choice stays empty and still counts as
    // nothing chosen.
    if (!group.goodsInfoList.isEmpty())
        groupInfoList().append(group);
    return first;
}

bool ECFixSuitDetailViewModel::checkIsSelectedMultipleSku() const
{
    const ECPromotionSuitDetailModel detail = detailModel();
    if (detail.groupInfoList.isEmpty())
        return true;
    for (const ECPromotionSuitDetailGoodsModel &goods : detail.groupInfoList.first().goodsList) {
        if (goods.isMultiSpec && goods.skuId == 0)
            return false;
    }
    return true;
}

#include "moc_ECFixSuitDetailViewModel.cpp"
