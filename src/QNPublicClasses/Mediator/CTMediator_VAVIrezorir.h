#pragma once
// Cross-module calls of the mediator (VAVIrezorir): each fixes one target and one action name
// and the way its parameter dictionary is built. Results of modules absent from the build
// are the mediator's fallback page, so check the kind of object before using one. GUI thread.

#include "CTMediator.h"

#include <QVariantMap>

class QObject;

class CTMediator_VAVIrezorir
{
public:
    static QVariant getZODudDelegate();
    static void goToUpdatePhoneNumberViewController(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToUserAboutViewController(QObject *controller, QVariantMap *parameter = nullptr);
    static void gotoIM_SendCustomer(QObject *controller, QVariantMap *parameter = nullptr);
    // The transaction pages the workbench header names ("PUSHVC_NAME"); each is opened through
    // its action below, by goToTransactionPageNamed.
    static constexpr const char *TransactionOrderPage = "ECOrderListHomeController";
    static constexpr const char *TransactionRightsPage = "ECRightsManageViewController";
    static constexpr const char *TransactionVerificationPage = "ECPVerificationListPageController";
    // goToTransaction_order, _right or _verification for the page named; any other name does
    // nothing.
    static void goToTransactionPageNamed(QObject *controller, const QString &page, const QVariantMap &parameter);
    static void goToTransaction_order(QObject *controller, const QVariantMap &parameter = {});
    static void goToTransaction_orderDetail(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToTransaction_orderList(QObject *controller, const QVariantMap &parameter = {});
    static void goToTransaction_right(QObject *controller, const QVariantMap &parameter = {});
    static void goToTransaction_rightDetail(QObject *controller, const QVariantMap &parameter = {});
    static void goToTransaction_exchangeRightDetail(QObject *controller, const QVariantMap &parameter = {});
    static void goToTransaction_verification(QObject *controller, const QVariantMap &parameter = {});
    static void goToTransaction_verificationDetail(QObject *controller, const QVariantMap &parameter = {});
    static void clearInstance();
    static void goToPVerificationManual(QObject *controller, const QVariantMap &parameter = {});
    static void goToPVerificationDetail(QObject *controller, const QVariantMap &parameter = {});
    static void gotoVerificationOrderPage(QObject *controller, const QVariantMap &parameter = {});
    // The workbench's "储值管理": the customer picker in its recharge-entry mode.
    static void openRechargeManage(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECData_Main(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECData_Performance(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECData_MyPerformance(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECData_GuideSettlementAction(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECData_GuideRewardAccountDetailAction(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECData_GuideRewardSettlementRecordAction(QObject *controller, QVariantMap *parameter = nullptr);
    static QVariant getECGroupBuy_WorkBenchHeaderView(const QVariantMap &parameter = {});
    static void goToECGroupBuy_Klondike(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECGroupBuy_Performance(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECGroupBuy_CommunityShop(const QVariantMap &parameter = {});
    static void goToECGroupBuy_ActivityDetail(QObject *controller, QVariantMap *parameter = nullptr);
    static void goToECCustomer_CoustomerDetail(QObject *controller, const QVariantMap &parameter = {});
    static void goToECCustomer_CustomerList(QObject *controller, const QVariantMap &parameter = {});
    static void goToECCustomer_CustomerClues(QObject *controller, const QVariantMap &parameter = {});
    static void goToECCustomer_InviteCustomer(QObject *controller, const QVariantMap &parameter = {});
    static void goToECCustomer_MaintenanceRevisit(QObject *controller, const QVariantMap &parameter = {});
    static void goToECCustomer_MaintenanceTask(QObject *controller, const QVariantMap &parameter = {});
    static void goToECCustomer_Maintenance_Group(QObject *controller, const QVariantMap &parameter = {});
    static void removeCustomerTagVersionNumber();
    static void goToSearchCustomerManual(QObject *controller, const QVariantMap &parameter = {});
    static void goToScanMyCustomerDetail(QObject *controller, const QVariantMap &parameter = {});
    static void goToGuideTaskCustomerRevisit(QObject *controller, const QVariantMap &parameter = {});
    static void goToGuideTaskSendCoupons(QObject *controller, const QVariantMap &parameter = {});
    static void goToGuideTaskList(QObject *controller, const QVariantMap &parameter = {});
    static void goToECGoods_NRGoodsDetail(QObject *controller, const QVariantMap &parameter = {});
    // The micro-mall goods management and goods creation (the workbench's goods entries).
    static void goToECGoods_goodsListManager(QObject *controller, const QVariantMap &parameter = {});
    static void goToECGoods_creatGoods(QObject *controller, const QVariantMap &parameter = {});
    static void goToECHotGoods_list(QObject *controller, const QVariantMap &parameter = {});
    static void goToECShareHotGoods(QObject *controller, const QVariantMap &parameter = {});
    static void goToPurchaseGoodsSearchManual(QObject *controller, const QVariantMap &parameter = {});
    static void goToECMarket_ApptOrderDetail(QObject *controller, const QVariantMap &parameter = {});
    static void goToVerificationDiscountsManual(QObject *controller, const QVariantMap &parameter = {});
    static void goToCouponVerificationDetail(QObject *controller, const QVariantMap &parameter = {});
    // Configuration reaches any module through this: "target" and "action" of the dictionary.
    // Both come from server data, so only pairs a module registered as callable from outside
    // are called (CTMediator::registerOutsideAction). Adds "superController" to `parameter`.
    static void dispenseModules(QObject *controller, QVariantMap *parameter);
    // A copy of `parameter` (or a new dictionary) with "superController" set to `controller`.
    static QVariantMap params(const QVariantMap &parameter, QObject *superController);
};

