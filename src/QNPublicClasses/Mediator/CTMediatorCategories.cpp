/*
 * Makes the navigation functions of the mediator's category classes callable by name, and checks
 * which target/action pairs have no method behind them. registerOperations() wraps each function
 * in an adapter that unpacks a QVariantList into a page object and a parameter map, then hands it
 * to the shared CTMediator under two names. The selector list and the call table are constant data
 * built on first use; registration does not read either of them, so a new operation has to be
 * entered in each place by hand. unansweredCalls() compares a call table with the methods that the
 * classes in QNClassRegistry expose through their meta-objects.
 */
#include "CTMediatorCategories.h"

#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "CTMediator_VAVIrezorir.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "CTMediator_VAVIrezorir_Data.h"
#include "CTMediator_VAVIrezorir_Goods.h"
#include "CTMediator_VAVIrezorir_GroupBuy.h"
#include "CTMediator_VAVIrezorir_Market.h"
#include "CTMediator_VAVIrezorir_Transaction.h"

#include <QMetaMethod>
#include <QObject>

namespace {
using CallInPlace = void (*)(QObject *, QVariantMap *);
using CallCopy = void (*)(QObject *, const QVariantMap &);

// Hands the same operation to the mediator twice, so both names lead to the same behaviour. Two
// selectors that differ only after their first colon would claim one short name, so the part
// before that colon has to be unique among the operations registered here.
void registerBoth(const QString &selector, const CTMediator::Operation &operation)
{
    // Configuration names a method by its selector ("goToX:parameter:") or by its plain name.
    CTMediator::sharedInstance()->registerOperation(selector, 2, operation);
    // Section 0 is the text before the first colon: "goToGuideTaskList:params:" gives
    // "goToGuideTaskList". The labels after it play no part in the short name. A selector without
    // a colon would come back whole, and both registrations would then use the same name.
    CTMediator::sharedInstance()->registerOperation(selector.section(QLatin1Char(':'), 0, 0), 2, operation);
}

// Adapter for functions that take the parameter map by pointer. The lambda captures just the
// function pointer, by value, so the returned operation can outlive this call and be copied freely
// without holding on to any object.
CTMediator::Operation inPlace(CallInPlace call)
{
    return [call](const QVariantList &args) {
        // value(1) yields an invalid QVariant when the list is shorter, and toMap() turns that, or
        // a value that is no map, into an empty map. The function therefore gets a valid pointer
        // even when the caller sent no parameters.
        QVariantMap params = args.value(1).toMap();
        // The map is a local of this lambda, so the pointer is good only until the call returns,
        // and entries the function writes go into this copy, not into the caller's list. The page
        // comes from position 0 and is null when the list is empty or holds something that is not
        // a QObject pointer.
        call(args.value(0).value<QObject *>(), &params);
        // The wrapped functions return void, so the caller gets an invalid QVariant whether or not
        // a page was opened.
        return QVariant();
    };
}

// Adapter for functions that take the map by const reference. It differs from inPlace() only in
// how the map is passed: both read the page from position 0 and the parameters from position 1, so
// a caller need not know which adapter stands behind a name.
CTMediator::Operation copied(CallCopy call)
{
    return [call](const QVariantList &args) {
        // The map made by toMap() is a temporary that lives until this call has finished. A
        // function that needs the parameters later, in a callback for instance, has to copy the
        // map, not keep the reference.
        call(args.value(0).value<QObject *>(), args.value(1).toMap());
        return QVariant();
    };
}

} // namespace

// Full selectors of registered operations, colons included. Each entry has a registerBoth() call
// with the same spelling in registerOperations(), in the same order, which makes the two easy to
// compare side by side. The short names are not listed, as they follow from the part before the
// first colon.
const QStringList &CTMediatorCategories::operationSelectors()
{
    // Built once, on the first call, and then shared. The spelling is data, not style: "goTo" and
    // "goto" both occur, and the three guide task selectors end in "params:" where their
    // neighbours end in "parameter:". Tidying an entry here without changing its registration
    // would make the two disagree.
    static const QStringList selectors{
        QStringLiteral("goToUpdatePhoneNumberViewController:parameter:"),
        QStringLiteral("goToUserAboutViewController:parameter:"),
        QStringLiteral("gotoIM_SendCustomer:parameter:"),
        QStringLiteral("goToTransaction_order:parameter:"),
        QStringLiteral("goToTransaction_orderDetail:parameter:"),
        QStringLiteral("goToTransaction_orderList:parameter:"),
        QStringLiteral("goToTransaction_right:parameter:"),
        QStringLiteral("goToTransaction_rightDetail:parameter:"),
        QStringLiteral("goToTransaction_exchangeRightDetail:parameter:"),
        QStringLiteral("goToTransaction_verification:parameter:"),
        QStringLiteral("goToTransaction_verificationDetail:parameter:"),
        QStringLiteral("goToPVerificationManual:parameter:"),
        QStringLiteral("goToPVerificationDetail:parameter:"),
        QStringLiteral("gotoVerificationOrderPage:parameter:"),
        QStringLiteral("openRechargeManage:parameter:"),
        QStringLiteral("goToECData_Main:parameter:"),
        QStringLiteral("goToECData_Performance:parameter:"),
        QStringLiteral("goToECData_MyPerformance:parameter:"),
        QStringLiteral("goToECData_GuideSettlementAction:parameter:"),
        QStringLiteral("goToECData_GuideRewardAccountDetailAction:parameter:"),
        QStringLiteral("goToECData_GuideRewardSettlementRecordAction:parameter:"),
        QStringLiteral("goToECGroupBuy_Klondike:parameter:"),
        QStringLiteral("goToECGroupBuy_Performance:parameter:"),
        QStringLiteral("goToECGroupBuy_ActivityDetail:parameter:"),
        QStringLiteral("goToECCustomer_CoustomerDetail:parameter:"),
        QStringLiteral("goToECCustomer_CustomerList:parameter:"),
        QStringLiteral("goToECCustomer_CustomerClues:parameter:"),
        QStringLiteral("goToECCustomer_InviteCustomer:parameter:"),
        QStringLiteral("goToECCustomer_MaintenanceRevisit:parameter:"),
        QStringLiteral("goToECCustomer_MaintenanceTask:parameter:"),
        QStringLiteral("goToECCustomer_Maintenance_Group:parameter:"),
        QStringLiteral("goToSearchCustomerManual:parameter:"),
        QStringLiteral("goToScanMyCustomerDetail:parameter:"),
        QStringLiteral("goToGuideTaskCustomerRevisit:params:"),
        QStringLiteral("goToGuideTaskSendCoupons:params:"),
        QStringLiteral("goToGuideTaskList:params:"),
        QStringLiteral("goToECGoods_NRGoodsDetail:parameter:"),
        QStringLiteral("goToECGoods_goodsListManager:parameter:"),
        QStringLiteral("goToECGoods_creatGoods:parameter:"),
        QStringLiteral("goToECHotGoods_list:parameter:"),
        QStringLiteral("goToECShareHotGoods:parameter:"),
        QStringLiteral("goToPurchaseGoodsSearchManual:parameter:"),
        QStringLiteral("goToECMarket_ApptOrderDetail:parameter:"),
        QStringLiteral("goToVerificationDiscountsManual:parameter:"),
        QStringLiteral("goToCouponVerificationDetail:parameter:"),
        QStringLiteral("dispenseModules:parameter:"),
        QStringLiteral("goToECPurchaseGoods:parameter:"),
        QStringLiteral("goToECMaterialCenter:parameter:"),
        QStringLiteral("goToECTaskStatistical:parameter:"),
        QStringLiteral("selectGuide:parameter:"),
        QStringLiteral("selectGoods:parameter:"),
        QStringLiteral("goConsumeHome:parameter:"),
        QStringLiteral("goToMaterialList:parameter:"),
        QStringLiteral("goToECOrderDetail:parameter:"),
        QStringLiteral("goToECRightDetail:parameter:"),
        QStringLiteral("gotoECGoods_PurchaseGoods:parameter:"),
        QStringLiteral("gotoECData_RewardAccountDetail:parameter:"),
        QStringLiteral("gotoECData_SettlementRecord:parameter:"),
        QStringLiteral("gotoECCustomer_SelectCustomer:parameter:"),
        QStringLiteral("goToECLogistics:parameter:"),
        QStringLiteral("goToGroupBugDataTabVC:parameter:"),
        QStringLiteral("goToAM_UpdatePhoneNumber:parameter:"),
        QStringLiteral("gotoOrderRank:parameter:"),
        QStringLiteral("selectCustomer:parameter:"),
        QStringLiteral("gotoOpenMembers:parameter:"),
        QStringLiteral("gotoOpenMembersResult:parameter:"),
        QStringLiteral("gotoOpenMembersAddData:parameter:"),
        QStringLiteral("gotoGoodsDetailH5:parameter:"),
        QStringLiteral("gotoParticipatingGoods:parameter:"),
    };
    // The reference stays valid after the call because the list is static; callers need no copy
    // unless they want to change it.
    return selectors;
}

// The target and action names that unansweredCalls() checks by default. Names are stored without
// their prefixes: the pair "VAVIrezorir_Market" and "MaterialList" stands for the class
// Target_VAVIrezorir_Market and the method Action_MaterialList, or Action_MaterialListWithParams.
// An entry written with its prefix would be looked up with the prefix doubled.
const QList<CTMediatorCategories::Call> &CTMediatorCategories::callTable()
{
    // The order of the rows affects nothing but the order in which missing calls are reported, so
    // related rows need not stand together. Case matters, because the action becomes part of a
    // method name that is compared exactly: "orderManage" and "SelectGuide" are both written as
    // their methods are expected to begin after "Action_".
    static const QList<Call> table{
        {QStringLiteral("Mall_Main"), QStringLiteral("Mall_MainAppDelegate")},
        {QStringLiteral("Mall_Main"), QStringLiteral("Mall_GetMallConfigInfo")},
        {QStringLiteral("AMAccountManage"), QStringLiteral("AMAppDelegate")},
        {QStringLiteral("AMAccountManage"), QStringLiteral("ProfileViewController")},
        {QStringLiteral("AMAccountManage"), QStringLiteral("CanShowNewFeature")},
        {QStringLiteral("QNToStore"), QStringLiteral("addBluetoothSettingCell")},
        {QStringLiteral("VAVIrezorir"), QStringLiteral("addECGuideBluetoothSettingCell")},
        {QStringLiteral("AMAccountManage"), QStringLiteral("AccountManageViewController")},
        {QStringLiteral("AMAccountManage"), QStringLiteral("InitWelcomeControllerCallBack")},
        {QStringLiteral("AMAccountManage"), QStringLiteral("SelectedAreaCode")},
        {QStringLiteral("AMAccountManage"), QStringLiteral("ChooseCountryArea")},
        {QStringLiteral("QNCustomerIM"), QStringLiteral("QNCustomerIMDelegate")},
        {QStringLiteral("QNCustomerIM"), QStringLiteral("imVC")},
        {QStringLiteral("QNCustomerIM"), QStringLiteral("imWorkbenchView")},
        {QStringLiteral("QNHotel"), QStringLiteral("HTAppDelegate")},
        {QStringLiteral("QNMergeWorkBench"), QStringLiteral("QNMWBAppDelegate")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("MNMessageAppDelegate")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("addMessageButton")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("addMessageConfigEntranceCell")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("messageNoticInitialize")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("messageNoticExit")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("MNMessageConfigVC")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("MNMessageListVC")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("PostMessageChangeNotice")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("PostNotificationForQueryWorkbenchMsgList")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("PushToMessageViewControllerExit")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("AddMessageChangeNoticeObserver")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("RemoveMessageChangeNoticeObserver")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("AddObserverForWorkbenchMsgList")},
        {QStringLiteral("QNMessageNotice"), QStringLiteral("RemoveObserverForWorkbenchMsgList")},
        {QStringLiteral("QNOverPower"), QStringLiteral("overPowerLoginVC")},
        {QStringLiteral("QNOverPower"), QStringLiteral("powerOverSwitchON")},
        {QStringLiteral("QNOverPower"), QStringLiteral("beginOverPower")},
        {QStringLiteral("QNOverPower"), QStringLiteral("endOverPower")},
        {QStringLiteral("QNOverPower"), QStringLiteral("overPowerLogin_logOut_success")},
        {QStringLiteral("QNToStore"), QStringLiteral("TSAppDelegate")},
        {QStringLiteral("QNToStore"), QStringLiteral("PrintOrder")},
        {QStringLiteral("VAVIrezorir"), QStringLiteral("ZODudDelegate")},
        {QStringLiteral("AMAccountManage"), QStringLiteral("PushToUpdatePhoneNumber")},
        {QStringLiteral("AMAccountManage"), QStringLiteral("PushToAMUserAccountController")},
        {QStringLiteral("QNCustomerIM"), QStringLiteral("KFHomeVC")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("orderManage")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("orderDetail")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("orderList")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("rightManage")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("rightDetail")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("exchangeRightDetail")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("verificationManage")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("verificationDetail")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("clearInstance")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("PVerificationManual")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("PVerificationDetail")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("VerificationOrderPage")},
        {QStringLiteral("VAVIrezorir_Data"), QStringLiteral("MainTabBarController")},
        {QStringLiteral("VAVIrezorir_Data"), QStringLiteral("PerformanceController")},
        {QStringLiteral("VAVIrezorir_Data"), QStringLiteral("MyPerformanceController")},
        {QStringLiteral("VAVIrezorir_Data"), QStringLiteral("SettLementAccount")},
        {QStringLiteral("VAVIrezorir_Data"), QStringLiteral("RewardAccountDetail")},
        {QStringLiteral("VAVIrezorir_Data"), QStringLiteral("SettlementRecord")},
        {QStringLiteral("VAVIrezorir_GroupBuy"), QStringLiteral("GetWorkBenchHeaderView")},
        {QStringLiteral("VAVIrezorir_GroupBuy"), QStringLiteral("KlondikeVC")},
        {QStringLiteral("VAVIrezorir_GroupBuy"), QStringLiteral("PerformancePageVC")},
        {QStringLiteral("VAVIrezorir_GroupBuy"), QStringLiteral("CommunityShopVC")},
        {QStringLiteral("VAVIrezorir_GroupBuy"), QStringLiteral("ActivityDetailVC")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerDetail")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerList")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerClues")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("InviteCustomer")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerMaintenance_Revisit")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerMaintenance_Task")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("CustomerMaintenance_Group")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("RemoveCustomerTagVersionNumber")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("SearchCustomerManual")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("ScanMyCustomerDetail")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("GuideTaskCustomerRevisit")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("GuideTaskSendCoupons")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("GuideTaskList")},
        {QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("NRGoodsDetail")},
        {QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("GoodsListManager")},
        {QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("CreatGoods")},
        {QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("hotGoodsList")},
        {QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("ShareHotGoods")},
        {QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("PurchaseGoodsSearchManual")},
        {QStringLiteral("VAVIrezorir_Market"), QStringLiteral("ApptOrderDetail")},
        {QStringLiteral("VAVIrezorir_Market"), QStringLiteral("VerificationDiscountsManual")},
        {QStringLiteral("VAVIrezorir_Market"), QStringLiteral("CouponVerificationDetail")},
        {QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("PurchaseGoods")},
        {QStringLiteral("VAVIrezorir_Market"), QStringLiteral("MaterialCenter")},
        {QStringLiteral("VAVIrezorir_Data"), QStringLiteral("TaskStatistical")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("SelectGuide")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("SelectGoods")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("ConsumeHome")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("WrapperOrderParamsModel")},
        {QStringLiteral("VAVIrezorir_Market"), QStringLiteral("MaterialList")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("customerTipInfoPop")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("GoodsSelectCustomer")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("Logistics")},
        {QStringLiteral("VAVIrezorir_Data"), QStringLiteral("DataTabVC")},
        {QStringLiteral("VAVIrezorir"), QStringLiteral("UpdatePhoneNumber")},
        {QStringLiteral("VAVIrezorir_Market"), QStringLiteral("GetRankingListActiveStatus")},
        {QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("OrderRank")},
        {QStringLiteral("VAVIrezorir_Market"), QStringLiteral("DismissActivityEntry")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("SelectCustomer")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("openMembers")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("OpenMembersResult")},
        {QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("OpenMembersAddData")},
        {QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("NRGoodsDetailH5")},
        {QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("ParticipatingGoodsList")},
    };
    // Returned by reference to the static table, so repeated checks do not build the rows again.
    return table;
}

// Short form that checks the built-in table; the overload below does the work and can be given any
// other list, for example a small one with a single made-up action.
QList<CTMediatorCategories::Call> CTMediatorCategories::unansweredCalls()
{
    return unansweredCalls(callTable());
}

// Returns the rows whose target class is registered but offers no fitting method. An empty result
// therefore does not prove that every target exists, since rows with an absent class are passed
// over. The answer also depends on what QNClassRegistry holds at the moment of the call, so
// classes have to be registered before the check means anything.
QList<CTMediatorCategories::Call> CTMediatorCategories::unansweredCalls(const QList<Call> &table)
{
    // Actions no module answers by design: reachable by name, nothing opens.
    static const QList<Call> knownUnanswered{{QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("OrderRank")},
                                             {QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("ParticipatingGoodsList")}};
    // Rows are appended in table order, and nothing removes repeats: a pair listed twice and not
    // answered is reported twice.
    QList<Call> missing;
    for (const Call &call : table) {
        // Looks the class up by name and needs no instance of it; the meta-object alone is enough
        // to list its methods.
        const QMetaObject *meta = QNClassRegistry::instance().metaObject(QStringLiteral("Target_") + call.target);
        // The null test has to stay ahead of the loops below, which read through meta. The
        // exception list is matched on the whole pair, so "OrderRank" under another target would
        // still be checked.
        if (!meta || knownUnanswered.contains(call))
            continue; // an absent module answers with the fallback page
        // Starts anew for each row and is shared by the three candidate names, so one match under
        // any of them settles the row.
        bool answered = false;
        // Tries the plain action name, the same name with "WithParams", and last "notFound". A
        // class with a one-parameter notFound method therefore counts as answering whatever action
        // is asked of it, and none of its rows will be reported. For the action "Logistics" the
        // names are Action_Logistics, Action_LogisticsWithParams and notFound.
        for (const QString &name : {QStringLiteral("Action_") + call.action,
                                    QStringLiteral("Action_") + call.action + QStringLiteral("WithParams"),
                                    QStringLiteral("notFound")}) {
            // Counting from 0 to methodCount() takes in inherited methods as well, so an action
            // answered by a base class is found. Only methods known to the meta-object are seen,
            // meaning signals, slots and invokables; an ordinary member function does not count.
            // The name must match exactly and take one parameter, so an overload with none or two
            // is passed over. Once answered is true the condition fails at once, for the remaining
            // names too.
            for (int i = 0; i < meta->methodCount() && !answered; ++i)
                answered = meta->method(i).name() == name.toLatin1() && meta->method(i).parameterCount() == 1;
        }
        // Reached only for a registered class outside the exception list, so a row added here
        // points to a missing or differently spelled method, or one with another parameter count.
        if (!answered)
            missing.append(call);
    }
    return missing;
}

// Fills the shared mediator, so it has to run before one of these names is looked up there. The
// adapter follows from the signature: a function taking QVariantMap * goes through inPlace(), one
// taking const QVariantMap & through copied(). The two pointer types do not convert into each
// other, so the wrong choice fails to compile. The functions also have to be static, since a
// pointer to a non-static member would not fit either type.
void CTMediatorCategories::registerOperations()
{
    // This line makes two names, "goToUpdatePhoneNumberViewController:parameter:" and
    // "goToUpdatePhoneNumberViewController". Calling either with a list of a page and a map runs
    // the function with that page and a pointer to a copy of the map.
    registerBoth(QStringLiteral("goToUpdatePhoneNumberViewController:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToUpdatePhoneNumberViewController));
    registerBoth(QStringLiteral("goToUserAboutViewController:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToUserAboutViewController));
    registerBoth(QStringLiteral("gotoIM_SendCustomer:parameter:"), inPlace(&CTMediator_VAVIrezorir::gotoIM_SendCustomer));
    // The first entry whose function takes the map by const reference. Names that begin alike do
    // not imply the same signature: goToTransaction_orderDetail on the next line takes a pointer
    // again, so the adapter has to be chosen function by function.
    registerBoth(QStringLiteral("goToTransaction_order:parameter:"), copied(&CTMediator_VAVIrezorir::goToTransaction_order));
    registerBoth(QStringLiteral("goToTransaction_orderDetail:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToTransaction_orderDetail));
    registerBoth(QStringLiteral("goToTransaction_orderList:parameter:"), copied(&CTMediator_VAVIrezorir::goToTransaction_orderList));
    registerBoth(QStringLiteral("goToTransaction_right:parameter:"), copied(&CTMediator_VAVIrezorir::goToTransaction_right));
    registerBoth(QStringLiteral("goToTransaction_rightDetail:parameter:"), copied(&CTMediator_VAVIrezorir::goToTransaction_rightDetail));
    registerBoth(QStringLiteral("goToTransaction_exchangeRightDetail:parameter:"), copied(&CTMediator_VAVIrezorir::goToTransaction_exchangeRightDetail));
    registerBoth(QStringLiteral("goToTransaction_verification:parameter:"), copied(&CTMediator_VAVIrezorir::goToTransaction_verification));
    registerBoth(QStringLiteral("goToTransaction_verificationDetail:parameter:"), copied(&CTMediator_VAVIrezorir::goToTransaction_verificationDetail));
    registerBoth(QStringLiteral("goToPVerificationManual:parameter:"), copied(&CTMediator_VAVIrezorir::goToPVerificationManual));
    registerBoth(QStringLiteral("goToPVerificationDetail:parameter:"), copied(&CTMediator_VAVIrezorir::goToPVerificationDetail));
    registerBoth(QStringLiteral("gotoVerificationOrderPage:parameter:"), copied(&CTMediator_VAVIrezorir::gotoVerificationOrderPage));
    // From here through the goToECData and goToECGroupBuy entries the functions take a pointer, so
    // they share inPlace().
    registerBoth(QStringLiteral("openRechargeManage:parameter:"), inPlace(&CTMediator_VAVIrezorir::openRechargeManage));
    registerBoth(QStringLiteral("goToECData_Main:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToECData_Main));
    registerBoth(QStringLiteral("goToECData_Performance:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToECData_Performance));
    registerBoth(QStringLiteral("goToECData_MyPerformance:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToECData_MyPerformance));
    registerBoth(QStringLiteral("goToECData_GuideSettlementAction:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToECData_GuideSettlementAction));
    registerBoth(QStringLiteral("goToECData_GuideRewardAccountDetailAction:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToECData_GuideRewardAccountDetailAction));
    registerBoth(QStringLiteral("goToECData_GuideRewardSettlementRecordAction:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToECData_GuideRewardSettlementRecordAction));
    registerBoth(QStringLiteral("goToECGroupBuy_Klondike:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToECGroupBuy_Klondike));
    registerBoth(QStringLiteral("goToECGroupBuy_Performance:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToECGroupBuy_Performance));
    registerBoth(QStringLiteral("goToECGroupBuy_ActivityDetail:parameter:"), inPlace(&CTMediator_VAVIrezorir::goToECGroupBuy_ActivityDetail));
    // The community store's share sheet: no page to push from, only the caller's dictionary.
    registerBoth(QStringLiteral("goToECGroupBuy_CommunityShop:"), [](const QVariantList &args) {
        // This function has no page parameter and fits neither adapter, so the list is unpacked by
        // hand. The map is still read from position 1, as in the adapters; a caller that put it at
        // position 0 would have it ignored, and the function would get an empty map.
        CTMediator_VAVIrezorir::goToECGroupBuy_CommunityShop(args.value(1).toMap());
        // Returns an invalid QVariant like the adapters, so callers can treat this operation as
        // they do the others.
        return QVariant();
    });
    // The customer, goods and market entries down to goToCouponVerificationDetail take the map by
    // const reference. Each receives what the caller sent and cannot write to it.
    registerBoth(QStringLiteral("goToECCustomer_CoustomerDetail:parameter:"), copied(&CTMediator_VAVIrezorir::goToECCustomer_CoustomerDetail));
    registerBoth(QStringLiteral("goToECCustomer_CustomerList:parameter:"), copied(&CTMediator_VAVIrezorir::goToECCustomer_CustomerList));
    registerBoth(QStringLiteral("goToECCustomer_CustomerClues:parameter:"), copied(&CTMediator_VAVIrezorir::goToECCustomer_CustomerClues));
    registerBoth(QStringLiteral("goToECCustomer_InviteCustomer:parameter:"), copied(&CTMediator_VAVIrezorir::goToECCustomer_InviteCustomer));
    registerBoth(QStringLiteral("goToECCustomer_MaintenanceRevisit:parameter:"), copied(&CTMediator_VAVIrezorir::goToECCustomer_MaintenanceRevisit));
    registerBoth(QStringLiteral("goToECCustomer_MaintenanceTask:parameter:"), copied(&CTMediator_VAVIrezorir::goToECCustomer_MaintenanceTask));
    registerBoth(QStringLiteral("goToECCustomer_Maintenance_Group:parameter:"), copied(&CTMediator_VAVIrezorir::goToECCustomer_Maintenance_Group));
    registerBoth(QStringLiteral("goToSearchCustomerManual:parameter:"), copied(&CTMediator_VAVIrezorir::goToSearchCustomerManual));
    registerBoth(QStringLiteral("goToScanMyCustomerDetail:parameter:"), copied(&CTMediator_VAVIrezorir::goToScanMyCustomerDetail));
    // The second label is "params:" for this entry and the next two. A caller using the full
    // selector has to spell that label, while the short name "goToGuideTaskCustomerRevisit" is
    // formed as for the other operations.
    registerBoth(QStringLiteral("goToGuideTaskCustomerRevisit:params:"), copied(&CTMediator_VAVIrezorir::goToGuideTaskCustomerRevisit));
    registerBoth(QStringLiteral("goToGuideTaskSendCoupons:params:"), copied(&CTMediator_VAVIrezorir::goToGuideTaskSendCoupons));
    registerBoth(QStringLiteral("goToGuideTaskList:params:"), copied(&CTMediator_VAVIrezorir::goToGuideTaskList));
    registerBoth(QStringLiteral("goToECGoods_NRGoodsDetail:parameter:"), copied(&CTMediator_VAVIrezorir::goToECGoods_NRGoodsDetail));
    registerBoth(QStringLiteral("goToECGoods_goodsListManager:parameter:"), copied(&CTMediator_VAVIrezorir::goToECGoods_goodsListManager));
    registerBoth(QStringLiteral("goToECGoods_creatGoods:parameter:"), copied(&CTMediator_VAVIrezorir::goToECGoods_creatGoods));
    registerBoth(QStringLiteral("goToECHotGoods_list:parameter:"), copied(&CTMediator_VAVIrezorir::goToECHotGoods_list));
    registerBoth(QStringLiteral("goToECShareHotGoods:parameter:"), copied(&CTMediator_VAVIrezorir::goToECShareHotGoods));
    registerBoth(QStringLiteral("goToPurchaseGoodsSearchManual:parameter:"), copied(&CTMediator_VAVIrezorir::goToPurchaseGoodsSearchManual));
    registerBoth(QStringLiteral("goToECMarket_ApptOrderDetail:parameter:"), copied(&CTMediator_VAVIrezorir::goToECMarket_ApptOrderDetail));
    registerBoth(QStringLiteral("goToVerificationDiscountsManual:parameter:"), copied(&CTMediator_VAVIrezorir::goToVerificationDiscountsManual));
    registerBoth(QStringLiteral("goToCouponVerificationDetail:parameter:"), copied(&CTMediator_VAVIrezorir::goToCouponVerificationDetail));
    // Back to a pointer signature, and the last function taken from CTMediator_VAVIrezorir itself.
    registerBoth(QStringLiteral("dispenseModules:parameter:"), inPlace(&CTMediator_VAVIrezorir::dispenseModules));
    // From here on the functions belong to the other category classes. The class is not part of
    // the registered name, so a method name used in two of these classes could be registered here
    // for only one of them without a clash.
    registerBoth(QStringLiteral("goToECPurchaseGoods:parameter:"), inPlace(&CTMediator_VAVIrezorir_Customer::goToECPurchaseGoods));
    registerBoth(QStringLiteral("goToECMaterialCenter:parameter:"), inPlace(&CTMediator_VAVIrezorir_Customer::goToECMaterialCenter));
    registerBoth(QStringLiteral("goToECTaskStatistical:parameter:"), inPlace(&CTMediator_VAVIrezorir_Customer::goToECTaskStatistical));
    registerBoth(QStringLiteral("selectGuide:parameter:"), inPlace(&CTMediator_VAVIrezorir_Customer::selectGuide));
    registerBoth(QStringLiteral("selectGoods:parameter:"), inPlace(&CTMediator_VAVIrezorir_Customer::selectGoods));
    registerBoth(QStringLiteral("goConsumeHome:parameter:"), inPlace(&CTMediator_VAVIrezorir_Customer::goConsumeHome));
    registerBoth(QStringLiteral("goToMaterialList:parameter:"), inPlace(&CTMediator_VAVIrezorir_Customer::goToMaterialList));
    // Registered beside goToTransaction_orderDetail, not in its place: the names differ, so each
    // leads to its own function. The same holds for goToECRightDetail and
    // goToTransaction_rightDetail.
    registerBoth(QStringLiteral("goToECOrderDetail:parameter:"), inPlace(&CTMediator_VAVIrezorir_Data::goToECOrderDetail));
    registerBoth(QStringLiteral("goToECRightDetail:parameter:"), inPlace(&CTMediator_VAVIrezorir_Data::goToECRightDetail));
    registerBoth(QStringLiteral("gotoECGoods_PurchaseGoods:parameter:"), inPlace(&CTMediator_VAVIrezorir_Data::gotoECGoods_PurchaseGoods));
    registerBoth(QStringLiteral("gotoECData_RewardAccountDetail:parameter:"), inPlace(&CTMediator_VAVIrezorir_Data::gotoECData_RewardAccountDetail));
    registerBoth(QStringLiteral("gotoECData_SettlementRecord:parameter:"), inPlace(&CTMediator_VAVIrezorir_Data::gotoECData_SettlementRecord));
    // Keeps its own short name, "gotoECCustomer_SelectCustomer", apart from the plain
    // "selectCustomer" registered further down from another class.
    registerBoth(QStringLiteral("gotoECCustomer_SelectCustomer:parameter:"), inPlace(&CTMediator_VAVIrezorir_Goods::gotoECCustomer_SelectCustomer));
    // The three functions taken from CTMediator_VAVIrezorir_GroupBuy use a const reference, unlike
    // the entries before and after them, so they need copied().
    registerBoth(QStringLiteral("goToECLogistics:parameter:"), copied(&CTMediator_VAVIrezorir_GroupBuy::goToECLogistics));
    registerBoth(QStringLiteral("goToGroupBugDataTabVC:parameter:"), copied(&CTMediator_VAVIrezorir_GroupBuy::goToGroupBugDataTabVC));
    registerBoth(QStringLiteral("goToAM_UpdatePhoneNumber:parameter:"), copied(&CTMediator_VAVIrezorir_GroupBuy::goToAM_UpdatePhoneNumber));
    registerBoth(QStringLiteral("gotoOrderRank:parameter:"), inPlace(&CTMediator_VAVIrezorir_Market::gotoOrderRank));
    // The functions from CTMediator_VAVIrezorir_Transaction, from here to the end, take a pointer.
    // A function added to this group with a const reference would need copied() in spite of its
    // neighbours.
    registerBoth(QStringLiteral("selectCustomer:parameter:"), inPlace(&CTMediator_VAVIrezorir_Transaction::selectCustomer));
    registerBoth(QStringLiteral("gotoOpenMembers:parameter:"), inPlace(&CTMediator_VAVIrezorir_Transaction::gotoOpenMembers));
    registerBoth(QStringLiteral("gotoOpenMembersResult:parameter:"), inPlace(&CTMediator_VAVIrezorir_Transaction::gotoOpenMembersResult));
    registerBoth(QStringLiteral("gotoOpenMembersAddData:parameter:"), inPlace(&CTMediator_VAVIrezorir_Transaction::gotoOpenMembersAddData));
    registerBoth(QStringLiteral("gotoGoodsDetailH5:parameter:"), inPlace(&CTMediator_VAVIrezorir_Transaction::gotoGoodsDetailH5));
    // Last in operationSelectors() as well; an operation appended here belongs at the end of that
    // list too, so that both keep the same order.
    registerBoth(QStringLiteral("gotoParticipatingGoods:parameter:"), inPlace(&CTMediator_VAVIrezorir_Transaction::gotoParticipatingGoods));
}
