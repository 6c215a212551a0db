#pragma once
// What the reward account hands the commission goods detail (the performance order list in
// goods mode): the guide and performanceType 1. The page belongs to the performance pages; the
// module installs its opener in QNPageEntry<ECGuideRewardGoodsOrdersArgs> when it registers.
// No widgets; a value.

#include "ECStoreContext.h"

#include <QString>

struct ECGuideRewardGoodsOrdersArgs
{
    static constexpr const char *kPageName = "ECPerformanceOrderListController";

    QString guiderWid;
    qint64 performanceType = 1;
    ECStoreContext store;
};
