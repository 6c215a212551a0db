#include "ECStoreContext.h"
#pragma once
// What the recharge page (ECRechargeController) is handed: the customer to recharge for, the guide
// bound to the sale and how the customer was found. Declared here, below the recharge feature,
// so the customer picker can open that page; the recharge feature installs its opener for these
// Args when the module registers. A field left empty keeps the page's own default. No widgets.

#include <QVariant>

#include <optional>

struct ECRechargeArgs
{
    static constexpr const char *kPageName = "ECRechargeController";

    std::optional<QVariant> customerModel; // an ECSettlementSelectCustomerModel
    std::optional<QVariant> guideInfo;     // an ECSettlementGuideInfoModel
    std::optional<qint64> sourceType;
    std::optional<ECStoreContext> store; // the store the flow runs for
};
