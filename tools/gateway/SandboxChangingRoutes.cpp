/*
 * Sorts the sandbox's route keys into those that change a kept record and those that do not, and
 * answers questions about a single key. Three fixed lists hold the routes: all() for shop records,
 * ofAccount() for the account and sign-up, unchanging() for reads, session calls and the device's
 * own channels. contains() brings a key into the lists' form with normalised() and looks it up in
 * a set joined from the first two lists. startsSession() narrows that answer to the sign-up
 * routes. The lists are built on first use and do not change afterwards.
 */
#include "SandboxChangingRoutes.h"

#include <QSet>

namespace SandboxChangingRoutes {

// Despite the name, these are not all the changing routes: the account's own stand in ofAccount(),
// and only contains() joins the two. Code that walks this list alone misses password and phone
// changes. Membership goes by effect and not by wording, so
// VAVIrezorir.guideData.queryWithdrawApply stands here, as a withdrawal, though its last part
// begins with "query".
const QStringList &all()
{
    // Entries are compared whole and with case, so each must be written just as a key looks after
    // normalised(): no slash in front, no "/zodud" prefix, and the capitals and spelling that
    // requests use. An entry such as "/ec/order/cancelOrder" could never match. Dotted names and
    // slash paths may mix, as the lookup gives no meaning to either separator. The order of the
    // entries has no effect on it.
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
        QStringLiteral("ec/order/updateReceiverInfo"),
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
        QStringLiteral("ZODud.openMember.offlineCustomerBindCardV2"),
        QStringLiteral("ZODud.billing.addUserIdentifyInfo"),
        // Community group-buy: the leader's attention, goods choice, solitaire start and its
        // automatic switches.
        QStringLiteral("VAVIrezorir.communityGroupon.updateAttentionStatus"),
        QStringLiteral("VAVIrezorir.communityGroupon.updateGrouponGoods"),
        QStringLiteral("VAVIrezorir.communityGroupon.saveGroupon"),
        QStringLiteral("VAVIrezorir.communityGroupon.addLeaderUserWriteContent"),
        QStringLiteral("VAVIrezorir.communityGroupon.updateAutoStatus"),
        QStringLiteral("VAVIrezorir.communityGroupon.updateAutoGoodStatus"),
        QStringLiteral("VAVIrezorir.communityGroupon.grouponSigning"),
    };
    return routes;
}

// contains() treats these like the routes of all(); a caller that must tell account changes from
// shop changes has to ask the lists separately. manage/user/accountLogout belongs here because it
// cancels the account, while the similar manage/user/logout ends a session and stands in
// unchanging(). The two manage/register/ entries count twice: they are also the routes for which
// startsSession() is true.
const QStringList &ofAccount()
{
    // A further entry that begins with "manage/register/" would count for startsSession() too,
    // with no change there. An entry under "manage/user/" affects contains() alone.
    static const QStringList routes{
        // The signed-in account's own record: password, nickname and avatar, phone, cancellation.
        QStringLiteral("manage/user/modifyPassword"),
        QStringLiteral("manage/user/updateUserInfo"),
        QStringLiteral("manage/user/modifyPhone"),
        QStringLiteral("manage/user/accountLogout"),
        // Sign-up makes an account; asked again under its request id it answers as the first time.
        QStringLiteral("manage/register/oneClickRegisterAndLogin"),
        QStringLiteral("manage/register/registerAccount"),
    };
    return routes;
}

// contains() does not read this list: it gives false for these routes just as for a key that
// stands in no list at all. A caller that must tell a route known to change nothing from an
// unknown one has to search this list itself, with a normalised key. A route must not stand in
// all() or ofAccount() as well, because contains() would then say true in spite of the entry here.
const QStringList &unchanging()
{
    // The counter cart shows how one service is split. searchGoodsForApp and
    // newQuerySkuDetailInfoForApp stand here, and SandboxCarts answers them from const methods;
    // addOfflineCartGoods and clearOfflineCartGoods write its carts and stand in all(). When a
    // route's handler begins to change a record, its entry has to move as well, or contains() goes
    // on answering false.
    static const QStringList routes{
        // Reads of the services that keep state.
        QStringLiteral("QNMerchantCenter.workbench.getCommonApps"),
        QStringLiteral("QNMerchantCenter.workbench.getDataOverviews"),
        QStringLiteral("QNMerchantCenter.workbench.getFunCards"),
        QStringLiteral("QNMerchantCenter.workbench.getShortcutApps"),
        QStringLiteral("QNMerchantCenter.workbench.getWorkbenchApps"),
        QStringLiteral("VAVIrezorir.Customer.BasicInfoKeyValue"),
        QStringLiteral("VAVIrezorir.activity.getOrderRank"),
        QStringLiteral("VAVIrezorir.communityGroupon.appIndex"),
        QStringLiteral("VAVIrezorir.communityGroupon.getBankList"),
        QStringLiteral("VAVIrezorir.communityGroupon.getCommunityInfo"),
        QStringLiteral("VAVIrezorir.communityGroupon.getLeaderInfo"),
        QStringLiteral("VAVIrezorir.communityGroupon.getWechatInfoByPhone"),
        QStringLiteral("VAVIrezorir.communityGroupon.queryActivityList"),
        QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponGoodsList"),
        QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponInfo"),
        QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponMyList"),
        QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponOrderInfo"),
        QStringLiteral("VAVIrezorir.communityGroupon.queryLeaderUserContent"),
        QStringLiteral("VAVIrezorir.communityGroupon.shareGrouponForLeader"),
        QStringLiteral("VAVIrezorir.communityGroupon.shareGrouponStore"),
        QStringLiteral("VAVIrezorir.customer.getGuideCouponListTab"),
        QStringLiteral("VAVIrezorir.goods.creatGoodQueryGoodsDetail"),
        QStringLiteral("VAVIrezorir.goods.getGoodsStoreConfig"),
        QStringLiteral("VAVIrezorir.goods.queryCategoryAttrInfo"),
        QStringLiteral("VAVIrezorir.goods.queryGoodsInventoryDetail"),
        QStringLiteral("VAVIrezorir.goods.querySkuListWithPage"),
        QStringLiteral("VAVIrezorir.guide.getActivityConfigInfo"),
        QStringLiteral("VAVIrezorir.guide.getActivityList"),
        QStringLiteral("VAVIrezorir.guide.getActivityNoticeInfo"),
        QStringLiteral("VAVIrezorir.guide.queryActivityRankList"),
        QStringLiteral("VAVIrezorir.guideCustomer.queryTagAttrByUser"),
        QStringLiteral("VAVIrezorir.guideData.getChannelInfo"),
        QStringLiteral("VAVIrezorir.guideData.getGuiderSettleAccount"),
        QStringLiteral("VAVIrezorir.guideData.queryAccountAssetsDetail"),
        QStringLiteral("VAVIrezorir.guideData.queryCommissionAccountDetail"),
        QStringLiteral("VAVIrezorir.guideData.queryWithDrawAccountDetail"),
        QStringLiteral("VAVIrezorir.guiderTask.getCustomerRelateCyclicQuestList"),
        QStringLiteral("VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo"),
        QStringLiteral("VAVIrezorir.guiderTask.getGuideCyclicQuestCompletionRemind"),
        QStringLiteral("VAVIrezorir.guiderTask.getGuiderCyclicQuestList"),
        QStringLiteral("VAVIrezorir.order.checkOrderRange"),
        QStringLiteral("VAVIrezorir.order.createCashierRightsPage"),
        QStringLiteral("VAVIrezorir.order.queryDefaultExpress"),
        QStringLiteral("VAVIrezorir.order.queryDelayReceivedRecord"),
        QStringLiteral("VAVIrezorir.order.queryExpressInfo"),
        QStringLiteral("VAVIrezorir.order.queryExpressQuantity"),
        QStringLiteral("VAVIrezorir.order.queryExpressService"),
        QStringLiteral("VAVIrezorir.order.queryFreightInsuranceInfo"),
        QStringLiteral("VAVIrezorir.order.queryMerchantDeliveryAddress"),
        QStringLiteral("VAVIrezorir.order.queryOrderDetailToRights"),
        QStringLiteral("VAVIrezorir.order.queryPackageInfo"),
        QStringLiteral("VAVIrezorir.order.querySettingDelayReceivedTime"),
        QStringLiteral("VAVIrezorir.rights.getExchangeRightsDetail"),
        QStringLiteral("VAVIrezorir.rights.getExchangeRightsList"),
        QStringLiteral("VAVIrezorir.rights.queryPageOperations"),
        QStringLiteral("VAVIrezorir.trading.checkOrderRangeSweepCode"),
        QStringLiteral("VAVIrezorir.workbench.queryAddAndAllPerformanceData"),
        QStringLiteral("VAVIrezorir.workbench.queryAppInfoList"),
        QStringLiteral("VAVIrezorir.workbench.queryUserAppList"),
        QStringLiteral("ZODud.Customer.BasicInfoAddress"),
        QStringLiteral("ZODud.bill.getCashierConfirmOrderResponse"),
        QStringLiteral("ZODud.billing.getOfflineCartActivityInfo"),
        QStringLiteral("ZODud.billing.getOfflineUserCart"),
        QStringLiteral("ZODud.billing.getPaymentStatusInfo"),
        QStringLiteral("ZODud.billing.newQuerySkuDetailInfoForApp"),
        QStringLiteral("ZODud.billing.queryPaymentAbilityList"),
        QStringLiteral("ZODud.billing.queryPaymentMethodList"),
        QStringLiteral("ZODud.billing.queryUserIdentifyInfoes"),
        QStringLiteral("ZODud.billing.searchGoodsForApp"),
        QStringLiteral("ZODud.couponsManage.queryMerchantCouponDetail"),
        QStringLiteral("ZODud.couponsManage.queryMerchantCouponList"),
        QStringLiteral("ZODud.goods.getSimpleShareGoodsInfoForApp"),
        QStringLiteral("ZODud.guideCommon.printReceipt"),
        QStringLiteral("ZODud.guideCustomer.getNewCustomerBehaviorMessageNum"),
        QStringLiteral("ZODud.guideCustomer.queryAllTagList"),
        QStringLiteral("ZODud.guideCustomer.queryGuideCustomerBehaviorList"),
        QStringLiteral("ZODud.guideCustomer.queryUserFigureInfo"),
        QStringLiteral("ZODud.guideReturnVisit.getVisitSetting"),
        QStringLiteral("ZODud.guideReturnVisit.queryCyclicQuestCustomerList"),
        QStringLiteral("ZODud.openMember.queryOfflineCustomerAndCardInfo"),
        QStringLiteral("ZODud.openMemeber.queryCardInfoByOffline"),
        QStringLiteral("container/reportApp"),
        QStringLiteral("ec/basicMsg/deliveryCompany"),
        QStringLiteral("ec/basicMsg/expressCompany"),
        QStringLiteral("ec/basicMsg/rightsFilter"),
        QStringLiteral("ec/coupon/checkConsumeCouponByCode"),
        QStringLiteral("ec/coupon/getCouponByCode"),
        QStringLiteral("ec/coupon/queryCouponConsumeLogList"),
        QStringLiteral("ec/fxMarket/getFxMarketUrl"),
        QStringLiteral("ec/goods/getFilterConditions"),
        QStringLiteral("ec/goods/getSubConditions"),
        QStringLiteral("ec/goods/queryGoodsInfo"),
        QStringLiteral("ec/goods/queryGoodsList"),
        QStringLiteral("ec/goods/queryStockAndPrice"),
        QStringLiteral("ec/guideCommon/addressDetail"),
        QStringLiteral("ec/guideCommon/queryAddressList"),
        QStringLiteral("ec/guideCoupon/queryGuideCouponList"),
        QStringLiteral("ec/guideCustomer/queryCustomerAccountInfo"),
        QStringLiteral("ec/guideCustomer/queryCustomerBusinessTagList"),
        QStringLiteral("ec/guideCustomer/queryCustomerInviteInfo"),
        QStringLiteral("ec/guideCustomer/queryCustomerMembershipInfo"),
        QStringLiteral("ec/guideCustomer/queryCustomerRemarkList"),
        QStringLiteral("ec/guideCustomer/queryCustomerTagList"),
        QStringLiteral("ec/guideOpenBill/queryFinishInfo"),
        QStringLiteral("ec/order/findCancelReasonList"),
        QStringLiteral("ec/order/queryCityDeliveryDetail"),
        QStringLiteral("ec/order/queryDeliveryDetail"),
        QStringLiteral("ec/order/queryLogisticsInfo"),
        QStringLiteral("ec/order/queryOrderDetail"),
        QStringLiteral("ec/order/queryOrderList"),
        QStringLiteral("ec/order/queryOrderListInfo"),
        QStringLiteral("ec/rights/queryRelatedRightsOrder"),
        QStringLiteral("ec/rights/rightsDetail"),
        QStringLiteral("ec/rights/rightsInfo"),
        QStringLiteral("ec/rights/rightsList"),
        QStringLiteral("manage/area/areaListByLocation"),
        QStringLiteral("manage/register/getOneClickConfig"),
        QStringLiteral("manage/register/ipTransferBySwitch"),
        QStringLiteral("manage/register/queryAllCountry"),
        QStringLiteral("manage/register/queryAreaByParentCode"),
        QStringLiteral("manage/user/checkDropAccount"),
        QStringLiteral("manage/user/getAllZones"),
        QStringLiteral("manage/user/queryDropAccountReason"),
        QStringLiteral("manage/version/getMainVersion"),
        QStringLiteral("manage/version/getNewestVersion"),
        QStringLiteral("manage/version/getSecretVersion"),
        QStringLiteral("manage/version/querySecretVerList"),
        QStringLiteral("vantorApi/sdk/getMiniVerInfo"),
        QStringLiteral("vantorApi/sdk/queryMiniDomainList"),
        QStringLiteral("VAVIrezorir.activity.getLeaderBoardList"),
        QStringLiteral("VAVIrezorir.activity.getLeaderBoardListRanks"),
        QStringLiteral("VAVIrezorir.activity.getLeaderBoardPage"),
        QStringLiteral("VAVIrezorir.goods.getGoodsDescription"),
        QStringLiteral("VAVIrezorir.goods.queryGoodsArchivesList"),
        QStringLiteral("VAVIrezorir.guide.checkGuideRelationship"),
        QStringLiteral("VAVIrezorir.guide.queryActivityTypeAndTime"),
        QStringLiteral("VAVIrezorir.guide.queryFeatureArticleTypeAndTime"),
        QStringLiteral("VAVIrezorir.guideData.queryProfitSharingList"),
        QStringLiteral("VAVIrezorir.guideData.querySettleList"),
        QStringLiteral("VAVIrezorir.guiderTask.getMaterialCyclicQuestList"),
        QStringLiteral("VAVIrezorir.order.queryFilterCondition"),
        QStringLiteral("VAVIrezorir.order.queryMedicalFormDetail"),
        QStringLiteral("VAVIrezorir.order.queryMedicalFormList"),
        QStringLiteral("ZODud.book.queryAppReserveOrderSortReg"),
        QStringLiteral("ZODud.guide.getCustomMaterialShareInfo"),
        QStringLiteral("ZODud.guide.queryCustomMaterialListForApp"),
        QStringLiteral("ZODud.guide.queryMaterialGroup"),
        QStringLiteral("ZODud.guideCustomer.queryGuideVisitRecordList"),
        QStringLiteral("ZODud.navigation.getChannelQRCode"),
        QStringLiteral("ZODud.navigation.getChannelQRCodeForScan"),
        QStringLiteral("ZODud.openMember.offlineMemberStatusCheck"),
        QStringLiteral("apm/configManage/info"),
        QStringLiteral("ec/book/queryBookDetail"),
        QStringLiteral("ec/book/queryBookList"),
        QStringLiteral("ec/book/queryBookNameList"),
        QStringLiteral("ec/book/queryRelatedOrderList"),
        QStringLiteral("ec/book/queryStatusList"),
        QStringLiteral("ec/guideCommon/queryMaterialRecommendInfo"),
        QStringLiteral("ec/guideCommon/shareMaterialInfo"),
        QStringLiteral("ec/guideCustomer/queryCustomerCardList"),
        QStringLiteral("ec/guideCustomer/queryCustomerConsumeOrderList"),
        QStringLiteral("ec/guideCustomer/queryCustomerGeneralInfo"),
        QStringLiteral("ec/guideCustomer/queryCustomerGoodsOrderList"),
        QStringLiteral("ec/guideCustomer/queryCustomerPointList"),
        QStringLiteral("ec/guideCustomer/queryCustomerStoreAccountList"),
        QStringLiteral("ec/guideCustomer/queryCustomerTuikeAccountList"),
        QStringLiteral("ec/guideCustomer/queryCustomerTuikeAchievementList"),
        QStringLiteral("ec/guideCustomer/queryCustomerTuikeInfo"),
        QStringLiteral("ec/guideData/getGuidePerformDetail"),
        QStringLiteral("ec/guideData/getGuideStoreData"),
        QStringLiteral("ec/guideData/queryGuideCalculateInfo"),
        QStringLiteral("ec/guideData/queryGuidePerformList"),
        QStringLiteral("ec/guideData/queryGuideRoyaltyInfo"),
        QStringLiteral("manage/registerV2/getNewOpsStatus"),
        QStringLiteral("miniapp/sdkPublish/publishNewestVersion"),
        QStringLiteral("miniapp/sdkPublish/publishNewestVersionBatch"),
        // Opening a conversation with a customer: counted, and opened again changes no record.
        QStringLiteral("ec/guideCustomer/customerMessage"),
        // The device's own channels: the push queue's poll (which acknowledges what it handed out
        // before) and the tests' send, the monitoring's uploads of the app's own records.
        QStringLiteral("push/poll"),
        QStringLiteral("push/send"),
        QStringLiteral("apm/transaction"),
        // The session's own: signing in and out, codes, keys and tokens. Each repeat is a new
        // session or code of its own, never a record a second send would change twice.
        QStringLiteral("ZODud.openMember.sendIdentifyCode"),
        QStringLiteral("ZODud.openMember.verifyCustomerCode"),
        QStringLiteral("ZODud.openMember.verifyCustomerPhone"),
        QStringLiteral("manage/exceedAuthority/getCodeKey"),
        QStringLiteral("manage/exceedAuthority/getKeyPair"),
        QStringLiteral("manage/exceedAuthority/loginByLdap"),
        QStringLiteral("manage/exceedAuthority/logoutByLdap"),
        QStringLiteral("manage/token/vantorLogin"),
        QStringLiteral("manage/user/getPhoneCode"),
        QStringLiteral("manage/user/login"),
        QStringLiteral("manage/user/loginByPhoneCode"),
        QStringLiteral("manage/user/logout"),
        QStringLiteral("manage/user/verifyCode"),
        QStringLiteral("vantorApi/sdk/sdkInit"),
    };
    return routes;
}

// Turns a request's route key into the form the lists use. "/zodud/ec/order/cancelOrder" becomes
// "ec/order/cancelOrder", "/manage/user/modifyPhone" only loses its slash, and
// "ZODud.billing.commitOrder" passes unchanged. Nothing else is touched: capitals, a slash at the
// end or a query string stay and would keep the key from matching. The result never begins with a
// slash, so a second run changes nothing. An empty key, or one made only of slashes, gives an
// empty string.
QString normalised(const QString &routeKey)
{
    QString key = routeKey;
    // The prefix needs its slash on both sides, so a key that begins with "/zodudx/" or with
    // "zodud/" keeps its first part. The test has to come before the slashes are stripped, since
    // afterwards no key would begin with "/zodud/" and the prefix would stay. Of the seven
    // characters compared only six are removed; the second slash is left to the loop below. Case
    // counts, so "/ZODud/" is not taken for the prefix.
    if (key.startsWith(QLatin1String("/zodud/")))
        key.remove(0, 6);
    // A loop and not a single step, so "//ec/goods/deleteGoods" comes out the same as with one
    // slash. It ends on an empty key, where startsWith() is false.
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    return key;
}

// True for a route that changes a shop record or the account. The key may come with or without
// slash and prefix: "/zodud/ec/goods/deleteGoods" and "ec/goods/deleteGoods" both give true. False
// covers two cases the caller cannot tell apart, a route in unchanging() and one that no list
// names. A new changing route therefore reads as unchanging until it is entered, so enter it
// together with its handler. An empty key gives false, as no entry is empty.
bool contains(const QString &routeKey)
{
    // Built by the first call and only read from then on. The language runs such an initialiser
    // once even when several threads arrive together, so the lookups need no lock of their own.
    static const QSet<QString> set = [] {
        // Both iterators must come from one list. They do, because all() returns a reference to
        // its static list and not a fresh copy on each call. A route entered twice ends up once in
        // the set.
        QSet<QString> routes(all().cbegin(), all().cend());
        // startsSession() depends on this step: the routes it accepts come from ofAccount(), and
        // all() has none under "manage/register/", so without the loop it would be false for every
        // key.
        for (const QString &route : ofAccount())
            routes.insert(route);
        return routes;
    }();
    // Compares whole keys, never beginnings: "ec/goods" gives false although
    // "ec/goods/deleteGoods" is in the set.
    return set.contains(normalised(routeKey));
}

// True for manage/register/oneClickRegisterAndLogin and manage/register/registerAccount, the
// sign-ups among the changing routes. It does not tell whether a route opens a session in general:
// manage/user/login and manage/user/loginByPhoneCode sign in as well, but stand in unchanging()
// and give false here. A caller that means every kind of sign-in has to test for those separately.
bool startsSession(const QString &routeKey)
{
    // Both halves are needed. The prefix alone would let in reads such as
    // manage/register/queryAllCountry, and contains() alone would let in order and password
    // changes. The slash that ends the prefix keeps out manage/registerV2/getNewOpsStatus. The
    // prefix is tested on the normalised key because a raw one such as
    // "/manage/register/registerAccount" begins with a slash; contains() takes the raw key and
    // normalises it itself.
    return normalised(routeKey).startsWith(QLatin1String("manage/register/")) && contains(routeKey);
}

} // namespace SandboxChangingRoutes
