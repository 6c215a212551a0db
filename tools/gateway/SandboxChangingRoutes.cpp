#include "SandboxChangingRoutes.h"

#include <QSet>

namespace SandboxChangingRoutes {

const QStringList &all()
{
    static const QStringList routes{
        // Orders and shipping.
        QStringLiteral("ec/order/deliveryOrder"),
        QStringLiteral("VAVIrezorir.rights.deliveryExchange"),
        QStringLiteral("VAVIrezorir.order.retryExpressOrder"),
        QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder"),
        QStringLiteral("ec/selfPickup/batchChargeOff"),
        // After-sale cases.
        QStringLiteral("ec/rights/agreeRights"),
        QStringLiteral("ec/rights/refuseRights"),
        QStringLiteral("ec/rights/rightsConfirmDeliveryGoods"),
        QStringLiteral("ec/rights/offlineRefund"),
        QStringLiteral("ec/rights/rightsRefundAgain"),
        QStringLiteral("ec/rights/changeToRefundOffline"),
        QStringLiteral("ec/rights/batchAgreeRightsOrder"),
        QStringLiteral("ec/rights/batchCancelRightsOrder"),
        QStringLiteral("ec/rights/rightsAddFlag"),
        QStringLiteral("VAVIrezorir.rights.updateRightsDeliveryInfo"),
        // Coupon codes at the counter.
        QStringLiteral("ec/coupon/consumeCoupon"),
        // Customers.
        QStringLiteral("ec/guideCustomer/addCustomerRemark"),
        QStringLiteral("ec/guideCustomer/deleteCustomerRemark"),
        QStringLiteral("ec/guideCustomer/markCustomerTag"),
        QStringLiteral("ec/guideCustomer/addCustomerBusinessTag"),
        // Goods: prices, stock, shelves.
        QStringLiteral("ec/goods/saveStockAndPrice"),
        QStringLiteral("ec/goods/updateGoodsShelfStatus"),
        QStringLiteral("VAVIrezorir.goods.updatePrice"),
        QStringLiteral("VAVIrezorir.goods.updateSingleProductStock"),
        // Payment collection.
        QStringLiteral("ZODud.billing.commitOrder"),
        QStringLiteral("ZODud.recharge.commitDirectTradeConfirmOrder"),
        QStringLiteral("ec/guideOpenBill/payOperate"),
        QStringLiteral("ZODud.recharge.payOrder"),
        QStringLiteral("ec/order/cancelOrder"),
    };
    return routes;
}

QString normalised(const QString &routeKey)
{
    QString key = routeKey;
    if (key.startsWith(QLatin1String("/zodud/")))
        key.remove(0, 6);
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    return key;
}

bool contains(const QString &routeKey)
{
    static const QSet<QString> set(all().cbegin(), all().cend());
    return set.contains(normalised(routeKey));
}

} // namespace SandboxChangingRoutes
