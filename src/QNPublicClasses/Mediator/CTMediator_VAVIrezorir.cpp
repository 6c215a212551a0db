/*
 * Maps page requests and a few other calls onto fixed target/action pairs of several modules.
 * Methods that take a controller mostly use openPage(), so a missing page is answered by the
 * presenter; calls without one use perform(). The parameter type shows what happens to the
 * caller's dictionary: a const reference is copied, while a pointer is written to in place, except
 * in openRechargeManage(). dispenseModules() differs from the rest by taking its target and action
 * from the dictionary itself.
 */
#include "CTMediator_VAVIrezorir.h"

#include "CTMediatorParams.h"
#include "QNString.h"

namespace {
using CTMediatorParams::openPage;
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_VAVIrezorir::getZODudDelegate()
{
    // Goes through perform(), so a missing module shows up as the mediator's fallback page in the
    // result and the presenter is not called.
    return perform(QStringLiteral("VAVIrezorir"), QStringLiteral("ZODudDelegate"), {});
}

void CTMediator_VAVIrezorir::goToUpdatePhoneNumberViewController(QObject *controller, QVariantMap *parameter)
{
    // Answered by the AMAccountManage target. A null parameter is allowed: inPlace() then builds a
    // fresh dictionary holding just the controller.
    openPage(QStringLiteral("AMAccountManage"), QStringLiteral("PushToUpdatePhoneNumber"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::goToUserAboutViewController(QObject *controller, QVariantMap *parameter)
{
    // The caller's dictionary keeps "superController" after the call. Reusing it with another
    // controller overwrites the key, and reusing it with null removes it.
    openPage(QStringLiteral("AMAccountManage"), QStringLiteral("PushToAMUserAccountController"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::gotoIM_SendCustomer(QObject *controller, QVariantMap *parameter)
{
    // The openPage() result is dropped here, as in the other page methods, so the caller cannot
    // tell an opened page from a miss.
    openPage(QStringLiteral("QNCustomerIM"), QStringLiteral("KFHomeVC"), CTMediatorParams::inPlace(parameter, controller));
}

// Picks one of three transaction pages by name. The dictionary is passed on untouched; the chosen
// method makes the copy and adds the controller.
void CTMediator_VAVIrezorir::goToTransactionPageNamed(QObject *controller, const QString &page,
                                                      const QVariantMap &parameter)
{
    // The comparison is exact, including case. A name that matches none of the three opens
    // nothing, and since openPage() is not reached, nothing is logged or presented either.
    if (page == QLatin1String(TransactionOrderPage))
        goToTransaction_order(controller, parameter);
    else if (page == QLatin1String(TransactionRightsPage))
        goToTransaction_right(controller, parameter);
    else if (page == QLatin1String(TransactionVerificationPage))
        goToTransaction_verification(controller, parameter);
}

void CTMediator_VAVIrezorir::goToTransaction_order(QObject *controller, const QVariantMap &parameter)
{
    // The copy also replaces any "superController" already in the caller's dictionary, so the
    // controller argument wins.
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("orderManage"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToTransaction_orderDetail(QObject *controller, QVariantMap *parameter)
{
    // Unlike the order list, this writes the controller into the caller's own dictionary; pass a
    // separate one if the original must stay unchanged.
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("orderDetail"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::goToTransaction_orderList(QObject *controller, const QVariantMap &parameter)
{
    // A caller's dictionary with one key, say "status" = 1, reaches the action with two, "status"
    // and "superController", while the caller still holds one.
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("orderList"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToTransaction_right(QObject *controller, const QVariantMap &parameter)
{
    // Reached directly or through goToTransactionPageNamed(); both paths send the same pair.
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("rightManage"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToTransaction_rightDetail(QObject *controller, const QVariantMap &parameter)
{
    // If this page is missing, the presenter gets the name "VAVIrezorir_Transaction/rightDetail"
    // and the controller passed in, which may be null.
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("rightDetail"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToTransaction_exchangeRightDetail(QObject *controller, const QVariantMap &parameter)
{
    // A separate action from "rightDetail". Nothing here looks at the dictionary to choose between
    // them, so the caller must pick the right method.
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("exchangeRightDetail"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToTransaction_verification(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("verificationManage"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToTransaction_verificationDetail(QObject *controller, const QVariantMap &parameter)
{
    // The detail page has no branch in goToTransactionPageNamed() and is opened by calling this
    // method directly.
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("verificationDetail"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::clearInstance()
{
    // Opens no page, so it uses perform() with an empty dictionary; the presenter is not involved
    // if the module is absent.
    perform(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("clearInstance"), {});
}

void CTMediator_VAVIrezorir::goToPVerificationManual(QObject *controller, const QVariantMap &parameter)
{
    // The action string is what the module is asked for. It differs from the method name, so
    // renaming the method is harmless to the call but changing the string is not.
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("PVerificationManual"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToPVerificationDetail(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("PVerificationDetail"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::gotoVerificationOrderPage(QObject *controller, const QVariantMap &parameter)
{
    // Belongs to the transaction target, while the coupon and discount verification pages further
    // down are sent to the market target.
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("VerificationOrderPage"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::openRechargeManage(QObject *controller, QVariantMap *parameter)
{
    // Copied although the parameter is a pointer, because a fixed key is added below that must not
    // leak into the caller's dictionary. A null pointer becomes an empty dictionary.
    QVariantMap params = CTMediatorParams::copy(parameter ? *parameter : QVariantMap(), controller);
    // Inserted after the copy, so it overrides the caller: a "viewModel.sourceType" of 5 arrives
    // as 1, while the caller's dictionary still says 5.
    params.insert(QStringLiteral("viewModel.sourceType"), 1);
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("recharge"), params);
}

void CTMediator_VAVIrezorir::goToECData_Main(QObject *controller, QVariantMap *parameter)
{
    // The action name is also used by CTMediator_QNSelectBizSign, which reads its target from the
    // user defaults; here the target is fixed.
    openPage(QStringLiteral("VAVIrezorir_Data"), QStringLiteral("MainTabBarController"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECData_Performance(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Data"), QStringLiteral("PerformanceController"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECData_MyPerformance(QObject *controller, QVariantMap *parameter)
{
    // Separate from "PerformanceController" above; both take the same dictionary shape, so
    // swapping the strings would compile and open the other page.
    openPage(QStringLiteral("VAVIrezorir_Data"), QStringLiteral("MyPerformanceController"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECData_GuideSettlementAction(QObject *controller, QVariantMap *parameter)
{
    // Keep the action as spelled, with its capital L, since this exact string is sent to the
    // module.
    openPage(QStringLiteral("VAVIrezorir_Data"), QStringLiteral("SettLementAccount"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECData_GuideRewardAccountDetailAction(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Data"), QStringLiteral("RewardAccountDetail"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECData_GuideRewardSettlementRecordAction(QObject *controller, QVariantMap *parameter)
{
    // The controller travels inside the dictionary, not as an argument, so the action finds it
    // under "superController".
    openPage(QStringLiteral("VAVIrezorir_Data"), QStringLiteral("SettlementRecord"), CTMediatorParams::inPlace(parameter, controller));
}

QVariant CTMediator_VAVIrezorir::getECGroupBuy_WorkBenchHeaderView(const QVariantMap &parameter)
{
    // Asks for a view, not a page, so no controller is added and the result is returned. Check its
    // kind before use, as it may be the fallback page.
    return perform(QStringLiteral("VAVIrezorir_GroupBuy"), QStringLiteral("GetWorkBenchHeaderView"), parameter);
}

void CTMediator_VAVIrezorir::goToECGroupBuy_Klondike(QObject *controller, QVariantMap *parameter)
{
    // Pointer version: the controller remains in the caller's dictionary once the call returns.
    openPage(QStringLiteral("VAVIrezorir_GroupBuy"), QStringLiteral("KlondikeVC"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECGroupBuy_Performance(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_GroupBuy"), QStringLiteral("PerformancePageVC"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECGroupBuy_CommunityShop(const QVariantMap &parameter)
{
    // Takes no controller and adds none: "superController" reaches the action only if the caller
    // already put it in. Because perform() is used, a miss does not reach the presenter.
    perform(QStringLiteral("VAVIrezorir_GroupBuy"), QStringLiteral("CommunityShopVC"), parameter);
}

void CTMediator_VAVIrezorir::goToECGroupBuy_ActivityDetail(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_GroupBuy"), QStringLiteral("ActivityDetailVC"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECCustomer_CoustomerDetail(QObject *controller, const QVariantMap &parameter)
{
    // The spelling differs between method and action; the action's "CustomerDetail" is the one
    // sent to the module.
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerDetail"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECCustomer_CustomerList(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerList"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECCustomer_CustomerClues(QObject *controller, const QVariantMap &parameter)
{
    // With a null controller the copy has no "superController" key, and a miss is presented
    // without a page to start from.
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerClues"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECCustomer_InviteCustomer(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("InviteCustomer"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECCustomer_MaintenanceRevisit(QObject *controller, const QVariantMap &parameter)
{
    // The revisit, task and group pages are three separate actions that share a prefix, so each
    // method must keep its own suffix.
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerMaintenance_Revisit"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECCustomer_MaintenanceTask(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerMaintenance_Task"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECCustomer_Maintenance_Group(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerMaintenance_Group"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::removeCustomerTagVersionNumber()
{
    // A command without page or parameters; its result is dropped, so success is not reported to
    // the caller.
    perform(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("RemoveCustomerTagVersionNumber"), {});
}

void CTMediator_VAVIrezorir::goToSearchCustomerManual(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("SearchCustomerManual"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToScanMyCustomerDetail(QObject *controller, const QVariantMap &parameter)
{
    // Takes whatever the caller supplies to identify the customer; no key is checked before the
    // page is asked for.
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("ScanMyCustomerDetail"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToGuideTaskCustomerRevisit(QObject *controller, const QVariantMap &parameter)
{
    // Task keys such as "viewModel.cyclicQuestId" from taskParams() survive the copy, since
    // "superController" is the one key it changes.
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("GuideTaskCustomerRevisit"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToGuideTaskSendCoupons(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("GuideTaskSendCoupons"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToGuideTaskList(QObject *controller, const QVariantMap &parameter)
{
    // Served by the customer target like the two task pages above.
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("GuideTaskList"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECGoods_NRGoodsDetail(QObject *controller, const QVariantMap &parameter)
{
    // Each call makes its own copy, so one dictionary can be reused for several goods pages
    // without carrying over a controller.
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("NRGoodsDetail"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECGoods_goodsListManager(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("GoodsListManager"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECGoods_creatGoods(QObject *controller, const QVariantMap &parameter)
{
    // The action is spelled "CreatGoods"; keep it, as the module is asked for that exact string.
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("CreatGoods"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECHotGoods_list(QObject *controller, const QVariantMap &parameter)
{
    // This action starts with a lower-case letter, unlike the other goods actions here, so do not
    // adjust it to match them.
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("hotGoodsList"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECShareHotGoods(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("ShareHotGoods"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToPurchaseGoodsSearchManual(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("PurchaseGoodsSearchManual"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToECMarket_ApptOrderDetail(QObject *controller, const QVariantMap &parameter)
{
    // This and the next two pages go to the market target, even though this one shows an order and
    // the other two are verification pages.
    openPage(QStringLiteral("VAVIrezorir_Market"), QStringLiteral("ApptOrderDetail"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToVerificationDiscountsManual(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Market"), QStringLiteral("VerificationDiscountsManual"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir::goToCouponVerificationDetail(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Market"), QStringLiteral("CouponVerificationDetail"), CTMediatorParams::copy(parameter, controller));
}

// Calls a target and action named by the dictionary. Both names are data, so the call goes through
// performOutsideTarget() instead of perform(), and openPage() with its presenter is not used.
void CTMediator_VAVIrezorir::dispenseModules(QObject *controller, QVariantMap *parameter)
{
    // Both are required: the dictionary supplies the names, and the controller is the page to open
    // from. Returning here leaves the dictionary unchanged.
    if (!controller || !parameter)
        return;
    const QVariant target = parameter->value(QStringLiteral("target"));
    const QVariant action = parameter->value(QStringLiteral("action"));
    // Checked before the controller is added, so a dictionary that lacks either name is also left
    // as it was.
    if (QNString::isEmpty(target) || QNString::isEmpty(action))
        return;
    CTMediatorParams::setSuperController(*parameter, controller);
    // The whole dictionary is passed on, so the action also sees the "target" and "action" keys
    // beside "superController".
    CTMediator::sharedInstance()->performOutsideTarget(target.toString(), action.toString(), *parameter);
}

QVariantMap CTMediator_VAVIrezorir::params(const QVariantMap &parameter, QObject *superController)
{
    // Gives callers the same copy the page methods use: their dictionary stays as it is, and a
    // null controller yields a copy without the key.
    return CTMediatorParams::copy(parameter, superController);
}
