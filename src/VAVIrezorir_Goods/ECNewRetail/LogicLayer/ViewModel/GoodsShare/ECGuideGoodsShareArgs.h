#pragma once
// What the new-retail goods detail hands the guide goods share sheet of a higher feature for its
// guide share: the goods fields the sheet reads, the detail's task and the store. The sheet's
// feature installs the opener (QNPageEntry<ECGuideGoodsShareArgs>) when the module registers.
// A value.

#include "ECStoreContext.h"

#include <QString>

struct ECGuideGoodsShareArgs
{
    static constexpr const char *kPageName = "ECPurchaseShareViewController";
    qint64 goodsId = 0;
    qint64 goodsBizType = 0;
    QString disPlaySalePrice;
    bool isCanSell = false;
    qint64 isPutAway = 0;
    qint64 cyclicQuestId = 0;
    QString pagename;
    ECStoreContext store;
};
