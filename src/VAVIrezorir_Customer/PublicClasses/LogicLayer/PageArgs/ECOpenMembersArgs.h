#include "ECStoreContext.h"
#pragma once
// What the membership opening page (ECOpenMembersController) is handed: the customer to open a
// card for, or the mobile number to begin with, and how the customer was found. Declared here,
// below the membership feature, so the customer picker can open that page; the membership
// feature installs its opener for these Args when the module registers. A field left empty keeps
// the page's own default. No widgets.

#include <QString>
#include <QVariant>

#include <optional>

struct ECOpenMembersArgs
{
    static constexpr const char *kPageName = "ECOpenMembersController";

    std::optional<QVariant> customerModel; // an ECSettlementSelectCustomerModel
    std::optional<QString> beginPhone;
    std::optional<qint64> sourceType;
    std::optional<ECStoreContext> store; // the store the flow runs for
};
