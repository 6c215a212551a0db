#include "SandboxChangingRoutes.h"

#include <QSet>

namespace SandboxChangingRoutes {

const QStringList &all()
{
    static const QStringList routes{
        // The group leader's community information and settlement account.
        QStringLiteral("VAVIrezorir.communityGroupon.updateLeaderInfo"),
        // The merged workbench's layout.
        QStringLiteral("QNMerchantCenter.workbench.saveWorkbenchEdit"),
        // The guide workbench's common apps and followed figures.
        QStringLiteral("VAVIrezorir.workbench.editUserApp"),
        QStringLiteral("VAVIrezorir.workbench.updateAddedPerformanceData"),
        // Orders, their prices, receipt and shipping.
        QStringLiteral("ec/order/deliveryOrder"),
        QStringLiteral("ec/order/updateOrderAmount"),
        QStringLiteral("ec/order/updateOrderFlag"),
        QStringLiteral("ec/order/merchantConfirmReceived"),
        QStringLiteral("ec/order/cancelOrder"),
        QStringLiteral("ec/order/createCityDeliveryOrder"),
        QStringLiteral("ec/order/updateDeliveryOrder"),
        QStringLiteral("VAVIrezorir.order.operateCityDeliveryOrder"),
        QStringLiteral("VAVIrezorir.order.delayAutoConfirmReceivedTime"),
        QStringLiteral("VAVIrezorir.order.retryExpressOrder"),
        QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder"),
        QStringLiteral("VAVIrezorir.order.verifyInquiryInfo"),
        QStringLiteral("ec/selfPickup/batchChargeOff"),
        QStringLiteral("ec/selfPickup/batchStockUp"),
        // After-sale cases and exchanges.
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
        QStringLiteral("VAVIrezorir.rights.deliveryExchange"),
        QStringLiteral("VAVIrezorir.rights.cancelExchangeDelivery"),
        QStringLiteral("VAVIrezorir.order.applyRights"),
        // The guide's commission: the settlement account and a withdrawal.
        QStringLiteral("VAVIrezorir.guideData.saveSettleAccount"),
        QStringLiteral("VAVIrezorir.guideData.queryWithdrawApply"),
        // Coupons: verification at the counter, the store's templates, sends.
        QStringLiteral("ec/coupon/consumeCoupon"),
        QStringLiteral("ZODud.couponsManage.addMerchantCoupon"),
        QStringLiteral("ZODud.couponsManage.updateMerchantCoupon"),
        QStringLiteral("ZODud.couponsManage.updateMerchantCouponStock"),
        QStringLiteral("ZODud.couponsManage.deleteMerchantCoupon"),
        QStringLiteral("VAVIrezorir.customer.batchSendCoupon"),
        // Customers: remarks, tags, points, addresses, messages and visits.
        QStringLiteral("ec/guideCustomer/addCustomerRemark"),
        QStringLiteral("ec/guideCustomer/deleteCustomerRemark"),
        QStringLiteral("ec/guideCustomer/markCustomerTag"),
        QStringLiteral("ec/guideCustomer/deleteCustomerTag"),
        QStringLiteral("ec/guideCustomer/addCustomerBusinessTag"),
        QStringLiteral("ec/guideCustomer/modifyPoint"),
        QStringLiteral("ZODud.guideCustomer.addUserTag"),
        QStringLiteral("ZODud.guideCustomer.removeUserTag"),
        QStringLiteral("ZODud.guideCustomer.addTagAttr"),
        QStringLiteral("ec/guideCommon/saveAddressInfo"),
        QStringLiteral("ec/guideCommon/sendMsgToCustomer"),
        QStringLiteral("ZODud.guideTask.sendAppointCustomerMsgNew"),
        QStringLiteral("ZODud.guideReturnVisit.visitCall"),
        QStringLiteral("VAVIrezorir.guiderTask.visitSMS"),
        QStringLiteral("ZODud.guide.collectOrUncollectCustomMaterial"),
        QStringLiteral("ec/book/dealWithBook"),
        // Goods: creation, attributes, prices, stock, shelves.
        QStringLiteral("VAVIrezorir.goods.createGoods"),
        QStringLiteral("VAVIrezorir.goods.updateGoods"),
        QStringLiteral("VAVIrezorir.goods.addAttribute"),
        QStringLiteral("VAVIrezorir.goods.deleteAttribute"),
        QStringLiteral("VAVIrezorir.goods.addAttrValue"),
        QStringLiteral("VAVIrezorir.goods.deleteAttrValue"),
        QStringLiteral("ec/goods/saveStockAndPrice"),
        QStringLiteral("ec/goods/updateGoodsShelfStatus"),
        QStringLiteral("ec/goods/deleteGoods"),
        QStringLiteral("VAVIrezorir.goods.updatePrice"),
        QStringLiteral("VAVIrezorir.goods.updateSingleProductStock"),
        // Counter billing, recharge, membership and the payment collection.
        QStringLiteral("ZODud.billing.addOfflineCartGoods"),
        QStringLiteral("ZODud.billing.modifyOfflineCartGoods"),
        QStringLiteral("ZODud.billing.clearOfflineCartGoods"),
        QStringLiteral("ZODud.billing.updateGuideConfirmOrder"),
        QStringLiteral("ZODud.consume.updateOrInitConsumeConfirmOrder"),
        QStringLiteral("ZODud.recharge.updateOrInitRechargeConfirmOrder"),
        QStringLiteral("ZODud.billing.commitOrder"),
        QStringLiteral("ZODud.recharge.commitDirectTradeConfirmOrder"),
        QStringLiteral("ec/guideOpenBill/payOperate"),
        QStringLiteral("ZODud.recharge.payOrder"),
        QStringLiteral("ZODud.openMember.offlineQuickBindCard"),
        // Community group-buy: the leader's attention, goods choice, solitaire start and its
        // automatic switches.
        QStringLiteral("VAVIrezorir.communityGroupon.updateAttentionStatus"),
        QStringLiteral("VAVIrezorir.communityGroupon.updateGrouponGoods"),
        QStringLiteral("VAVIrezorir.communityGroupon.saveGroupon"),
        QStringLiteral("VAVIrezorir.communityGroupon.addLeaderUserWriteContent"),
        QStringLiteral("VAVIrezorir.communityGroupon.updateAutoStatus"),
        QStringLiteral("VAVIrezorir.communityGroupon.updateAutoGoodStatus"),
    };
    return routes;
}

const QStringList &ofAccount()
{
    static const QStringList routes{
        // The signed-in account's own record: password, nickname and avatar, phone, cancellation.
        QStringLiteral("manage/user/modifyPassword"),
        QStringLiteral("manage/user/updateUserInfo"),
        QStringLiteral("manage/user/modifyPhone"),
        QStringLiteral("manage/user/accountLogout"),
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
    static const QSet<QString> set = [] {
        QSet<QString> routes(all().cbegin(), all().cend());
        for (const QString &route : ofAccount())
            routes.insert(route);
        return routes;
    }();
    return set.contains(normalised(routeKey));
}

} // namespace SandboxChangingRoutes
