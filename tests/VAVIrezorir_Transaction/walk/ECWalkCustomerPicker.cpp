#include "ECWalkCustomerPicker.h"

#include "ECSettlementSelectCustomerModel.h"

#include <functional>

void ECWalkCustomerPicker::Action_SelectCustomer(const QVariantMap &params)
{
    using Picked = std::function<void(const QVariant &, const QVariant &, qint64)>;
    const Picked picked = params.value(QStringLiteral("didSelectGuideBlock")).value<Picked>();
    if (!picked)
        return;
    // The sandbox member with points, balance and coupons (fixture "settlement.json").
    ECSettlementSelectCustomerModel customer;
    customer.wid = 5001001;
    customer.setNickname(QStringLiteral("积分会员"));
    customer.mobileNo = QStringLiteral("13900000001");
    customer.isSelected = true;
    customer.enableUse = true;
    picked(QVariant::fromValue(customer), QVariant(), 1);
}
