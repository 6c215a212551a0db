// The screens walk program: launches the app as its main() does and walks the way of a
// first-time user headless against the sandbox gateway, one PNG each into DIR, then quits with
// the list of PNGs (status 1 and the reason when the walk stops early).
// Options:
//   --screens DIR   where the PNGs go (needed).
//   --request-log   also print the app's debug log (requests and answers).
//   --answers bad:KIND|sparse  what the sandbox serves (its answer modes): the walk goes on at the next
//                   feature when a step cannot be taken, and judges as QNWalk::Answers says.
//   --from-ecommerce  start at the e-commerce merchant's sign-in, past the sign-up and the merged
//                   workbench.
// The app's own options (--debug, --exit-after-first-paint) work as in the app.

#include "AMAccountCentreWalkSteps.h"
#include "AMWalkSteps.h"
#include "ECOtherWalkSteps.h"
#include "ECPrintWalkSteps.h"
#include "ECLogisticsWalkSteps.h"
#include "ECCitySendWalkSteps.h"
#include "ECPackageWalkSteps.h"
#include "ECRightsDetailWalkSteps.h"
#include "ECRightsWalkSteps.h"
#include "ECPickupWalkSteps.h"
#include "ECPrescriptionWalkSteps.h"
#include "ECSelfPickupWalkSteps.h"
#include "ECShippingWalkSteps.h"
#include "ECTransactionWalkSteps.h"
#include "ECSettlementDeliveryWalkSteps.h"
#include "ECGoodsStockUpdateWalkSteps.h"
#include "ECGSCreatGoodsWalkSteps.h"
#include "ECGoodsWalkSteps.h"
#include "ECGroupBuyWalkSteps.h"
#include "ECInventoryWalkSteps.h"
#include "ECNRGoodsFilterWalkSteps.h"
#include "ECNRGoodsPriceWalkSteps.h"
#include "ECNRGoodsSearchWalkSteps.h"
#include "ECNRGoodsShareWalkSteps.h"
#include "ECNRGoodsStockWalkSteps.h"
#include "ECNRGoodsWalkSteps.h"
#include "ECCustomerDetailWalkSteps.h"
#include "ECCustomerFilterWalkSteps.h"
#include "ECCustomerInfoWalkSteps.h"
#include "ECCustomerSearchWalkSteps.h"
#include "ECCustomerPointsWalkSteps.h"
#include "ECCustomerTabsWalkSteps.h"
#include "ECCustomerTaggingWalkSteps.h"
#include "ECCustomerTagsWalkSteps.h"
#include "ECCustomerWalkSteps.h"
#include "ECOpenMembersWalkSteps.h"
#include "ECRechargeWalkSteps.h"
#include "ECSendCouponsWalkSteps.h"
#include "ECGuideTaskWalkSteps.h"
#include "ECPurchaseGoodsWalkSteps.h"
#include "ECGuideTaskCustomersWalkSteps.h"
#include "ECMaterialPromotionWalkSteps.h"
#include "ECActivityCenterWalkSteps.h"
#include "ECActivityDetailWalkSteps.h"
#include "ECAppointmentWalkSteps.h"
#include "ECContentMaterialWalkSteps.h"
#include "ECCouponsWalkSteps.h"
#include "ECDataWalkSteps.h"
#include "ECSalesDetailWalkSteps.h"
#include "ECRewardWalkSteps.h"
#include "ECVerificationWalkSteps.h"
#include "ECGuideSubPagesWalkSteps.h"
#include "ECWorkBenchWalkSteps.h"
#include "QNAppLaunch.h"
#include "QNMWBApplyWalkSteps.h"
#include "PZPWalkSteps.h"
#include "QNMWBEditWalkSteps.h"
#include "QNMWBOrganizationWalkSteps.h"
#include "QNMWBWalkSteps.h"
#include "PZMiniAppWalkSteps.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNPublicVersionUpdatePopController.h"
#include "QNWalk.h"
#include "QNDevToolsBuild.h"
#if QN_DEV_TOOLS
#include "PZCommonToolWalkSteps.h"
#endif
#include "PZButton.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The sandbox's fixture accounts: a merchant of the merged workbench, and an e-commerce merchant
// (stores of the e-commerce business line only).
const QString kWalkPhone = QStringLiteral("13800000001");
const QString kWalkEcommercePhone = QStringLiteral("13800000006");
// Its account of the new-retail business line, and the store it manages there with guides ranked.
const QString kWalkNewRetailAccount = QStringLiteral("导购测试门店");
// The fixture account a store does not bind: it can be cancelled (it holds the organisation store too).
const QString kWalkCancellationPhone = QStringLiteral("13800000012");
constexpr qint64 kNewRetailDataStoreId = 7020;

// The walk's output is its list of pictures and its verdict; the request log (and the rest of
// what the app prints on the error stream) would drown both. The process's error stream goes to
// /dev/null and the returned stream, the real one, is the walk's own.
std::FILE *quietErrorStreamForTheWalk()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qn.debug=false"));
    std::FILE *walkErrors = stderr;
    const int kept = ::dup(STDERR_FILENO);
    const int sink = ::open("/dev/null", O_WRONLY);
    if (kept >= 0 && sink >= 0 && ::dup2(sink, STDERR_FILENO) >= 0) {
        if (std::FILE *stream = ::fdopen(kept, "w"))
            walkErrors = stream;
    }
    if (sink >= 0)
        ::close(sink);
    return walkErrors;
}

// What may come up over any page, passed wherever it does.
void addInterruptions(QNWalk &walk)
{
    AMWalkSteps::addConsentPrompt(walk);
    // The update card a fresh install finds over its first page is put aside.
    walk.addInterruption([&walk] {
        auto *card = walk.visible<QNPublicVersionUpdatePopController>();
        if (!card)
            return false;
        walk.tap(card->cancelButton());
        return true;
    });
    ECTransactionWalkSteps::addCustomerPicker(walk);
    ECActivityCenterWalkSteps::addNoticeInterruption(walk);
}

void composeEcommerce(QNWalk &walk);

// The walk in its order: the first-time merchant's sign-up, then (the app started again) the
// merged workbench's merchant, then the e-commerce merchant's orders, printing, counter sales
// (one opening a membership) and the shopping guide's workbench.
void composeWalk(QNWalk &walk)
{
    addInterruptions(walk);
    AMWalkSteps::addFirstTimeMerchant(walk);
    AMWalkSteps::addSignIn(walk, kWalkPhone);
    QNMWBWalkSteps::addWorkbench(walk);
    ECPurchaseGoodsWalkSteps::addGoodsQRPoster(walk);
    QNMWBOrganizationWalkSteps::addChangeOrganization(walk);
    QNMWBApplyWalkSteps::addApps(walk);
    // The report mini program (the merged workbench's "page://vantor/report" kind of entry).
    QNMWBApplyWalkSteps::addOpenApp(walk, QStringLiteral("数据报表"));
    PZPWalkSteps::addMiniProgram(walk);
    PZMiniAppWalkSteps::addMiniAppPage(walk);
    QNMWBEditWalkSteps::addEditor(walk);
    QNMWBWalkSteps::addOpenEntry(walk, QStringLiteral("任务记录"));
    ECOtherWalkSteps::addTaskRecordCentre(walk);

    AMWalkSteps::addSignInAgain(walk, kWalkEcommercePhone, QStringLiteral("ec-store-list"));
    composeEcommerce(walk);
}

// The walk from its e-commerce merchant on: `--from-ecommerce` starts here (the welcome page's
// login, then the e-commerce account), for a sandbox mode in which the merged workbench stops
// the whole walk.
void composeFromEcommerce(QNWalk &walk)
{
    addInterruptions(walk);
    AMWalkSteps::addWelcomeToLogin(walk);
    AMWalkSteps::addSignInFromLogin(walk, kWalkEcommercePhone, QStringLiteral("ec-store-list"));
    composeEcommerce(walk);
}

// From the e-commerce account's merchant workbench to the end.
void composeEcommerce(QNWalk &walk)
{
    ECWorkBenchWalkSteps::addMerchantWorkbench(walk);
    ECTransactionWalkSteps::addOrderManagement(walk);
    ECPrintWalkSteps::addPrinting(walk, ECTransactionWalkSteps::orderDetailPrintEntry(walk));
    ECTransactionWalkSteps::addReceiverEditAndSearch(walk);
    ECShippingWalkSteps::addShipping(walk, [](QNWalk &orders) {
        ECSelfPickupWalkSteps::addStockUp(orders);
        ECLogisticsWalkSteps::addViewLogistics(orders);
        ECCitySendWalkSteps::addCitySend(orders);
        ECPackageWalkSteps::addPackages(orders);
    });
    ECRightsWalkSteps::addRightsManagement(walk, [](QNWalk &list) { ECRightsDetailWalkSteps::addRightsDetail(list); });
    // The counter recharge: 储值管理 → the picker → the recharge page and its grants, back.
    ECVerificationWalkSteps::addCouponVerification(walk);
    ECCouponsWalkSteps::addCouponManagement(walk);
    ECActivityCenterWalkSteps::addActivityCenter(walk);
    ECActivityCenterWalkSteps::addGroupBoard(walk);
    ECActivityDetailWalkSteps::addActivityDetail(walk);
    ECContentMaterialWalkSteps::addContentMaterial(walk);
    ECAppointmentWalkSteps::addAppointments(walk);
    ECRechargeWalkSteps::addRecharge(walk);
    ECWorkBenchWalkSteps::addOpenTile(walk, QStringLiteral("开单"));
    ECTransactionWalkSteps::addBillingToCollection(walk);
    ECWorkBenchWalkSteps::addOpenTile(walk, QStringLiteral("开单"));
    ECTransactionWalkSteps::addCashSaleAndGoods(walk);
    ECWorkBenchWalkSteps::addOpenTile(walk, QStringLiteral("开单"));
    ECSettlementDeliveryWalkSteps::addDeliverySale(walk);
    ECWorkBenchWalkSteps::addOpenTile(walk, QStringLiteral("开单"));
    // The membership road: members-only goods for the book's non-member 1006.
    ECTransactionWalkSteps::addNextCustomerPick(walk, 1006, QStringLiteral("杨丽"), QStringLiteral("13900001006"));
    ECOpenMembersWalkSteps::addOpenMembers(walk);
    // Prescription review: the list, a form's detail and its review page.
    ECPrescriptionWalkSteps::addPrescriptions(walk);
    ECWorkBenchWalkSteps::addOpenTile(walk, QStringLiteral("商品管理"));
    ECGoodsWalkSteps::addGoodsManagement(walk);
    ECWorkBenchWalkSteps::addOpenTile(walk, QStringLiteral("商品管理"));
    ECGoodsStockUpdateWalkSteps::addStockAndPriceChange(walk);
    ECWorkBenchWalkSteps::addOpenTile(walk, QStringLiteral("商品管理"));
    ECGSCreatGoodsWalkSteps::addCreateGoods(walk);
    ECWorkBenchWalkSteps::addOpenTile(walk, QStringLiteral("客户管理"));
    ECCustomerWalkSteps::addCustomerBook(walk, [](QNWalk &list) {
        ECCustomerFilterWalkSteps::addCustomerFilter(list);
        ECCustomerSearchWalkSteps::addCustomerSearch(list);
        ECCustomerDetailWalkSteps::addCustomerDetail(list, [](QNWalk &detail) {
            ECCustomerInfoWalkSteps::addCustomerInfo(detail);
            ECCustomerTabsWalkSteps::addCustomerTabs(detail);
            ECCustomerTagsWalkSteps::addTagsTab(detail);
            ECCustomerTaggingWalkSteps::addTagging(detail);
            ECCustomerPointsWalkSteps::addModifyPoints(detail);
            ECSendCouponsWalkSteps::addSendCoupons(detail);
        });
    });
    // The store's own customers: "我的客户" with its customers and groups tabs, one group's list.
    ECWorkBenchWalkSteps::addOpenTile(walk, QStringLiteral("我的客户"));
    ECCustomerWalkSteps::addMyCustomerGroups(walk);
    // The material promotion centre, from its tile beside the content material.
    ECMaterialPromotionWalkSteps::addMaterialPromotion(walk);
    ECWorkBenchWalkSteps::addNewRetailWorkbench(walk, [](QNWalk &store) {
        ECWorkBenchWalkSteps::addOpenTile(store, QStringLiteral("商品管理"));
        ECNRGoodsWalkSteps::addGoodsManager(store);
        ECNRGoodsFilterWalkSteps::addGoodsFilter(store);
        ECNRGoodsSearchWalkSteps::addGoodsSearch(store);
        ECNRGoodsStockWalkSteps::addSellableStock(store);
        ECNRGoodsShareWalkSteps::addGoodsShare(store);
        ECNRGoodsWalkSteps::addGoodsDetail(store);
        ECNRGoodsPriceWalkSteps::addSalesPropertiesAndPrice(store);
        ECNRGoodsWalkSteps::addBackToWorkbench(store, "ECNRGoodsDetailViewController");
        ECWorkBenchWalkSteps::addOpenTile(store, QStringLiteral("库存管理"));
        ECInventoryWalkSteps::addInventory(store);
        ECNRGoodsWalkSteps::addBackToWorkbench(store, "ECInventoryController");
        // The store's own data, from its tile.
        ECDataWalkSteps::addStoreDataHubFromWorkbench(store);
    });
    // The guide's store chosen in the picker sheet opens the guide's tab bar at once.
    ECWorkBenchWalkSteps::addGuideWorkbench(walk);
    // The guide's workbench: its task card's "更多" to the tasks, and a revisit task's customers.
    ECGuideTaskWalkSteps::addGuideTasks(walk);
    // The task statistics from the task page's data button.
    ECGuideTaskWalkSteps::addOpenTaskPage(walk);
    ECSalesDetailWalkSteps::addTaskStatistics(walk);
    // The guide goods of a goods task (list, search, share sheet) and the hot-selling ranking.
    ECGuideTaskWalkSteps::addOpenTaskPage(walk);
    ECPurchaseGoodsWalkSteps::addGuideGoods(walk);
    ECPurchaseGoodsWalkSteps::addHotRanking(walk);
    // The store data hub from the guide's data board: its tab, the filter sheet, a new period.
    ECDataWalkSteps::addStoreDataHub(walk);
    // The reward account from the data board's commission figure: withdrawal, settlement account, records.
    ECRewardWalkSteps::addRewardAccount(walk);
    ECGuideTaskCustomersWalkSteps::addTaskCustomers(walk);
    // The material task's own material list, from its row on the task page.
    ECMaterialPromotionWalkSteps::addTaskMaterialList(walk);
    // The guide workbench's sub-pages: the apps tab, data management with its explanations, the scan page.
    ECGuideSubPagesWalkSteps::addGuideSubPages(walk);
    // The pickup point: its orders, the code scan and entry, verification and the customer's orders.
    ECWorkBenchWalkSteps::addChooseStoreFromWorkbench(walk, 7010);
    ECPickupWalkSteps::addPickupOrders(walk);
    // Its plug-in centre: the plug-in page works for the plug-in store until the next store is chosen.
    ECGuideSubPagesWalkSteps::addPlugInPage(walk);
    // The community store: its workbench, the group-buy activities and an activity's detail.
    ECWorkBenchWalkSteps::addChooseStoreFromWorkbench(walk, 7030);
    ECGroupBuyWalkSteps::addActivities(walk);

    // The same user's new-retail account: the store guide performance as the manager of store
    // 7020, then the guide's own performance in the guide's store.
    AMWalkSteps::addSignInAgain(walk, kWalkEcommercePhone, QStringLiteral("nr-account-list"), kWalkNewRetailAccount);
    ECWorkBenchWalkSteps::addChooseStore(walk, kNewRetailDataStoreId, QStringLiteral("nr-store-picker"));
    ECSalesDetailWalkSteps::addStorePerformance(walk);
    ECWorkBenchWalkSteps::addChooseStoreFromWorkbench(walk, ECWorkBenchWalkSteps::kGuideStoreId.toLongLong());
    ECSalesDetailWalkSteps::addOwnPerformance(walk);
    // The account centre from the tab bar's "我的"; it signs out by its own button, so only the
    // developer tools come after it.
    AMAccountCentreWalkSteps::addAccountCentre(walk);
    // The throw-away cancellation account, in its organisation: the device manager, then the
    // cancellation to its result.
    AMWalkSteps::addSignInFromLogin(walk, kWalkCancellationPhone, QStringLiteral("cancel-account-list"),
                                    QStringLiteral("测试连锁集团"));
    AMAccountCentreWalkSteps::addOrganisationAndCancellation(walk);
    // Signed in again, "注销账号" shows the application already made.
    AMWalkSteps::addSignInAgain(walk, kWalkCancellationPhone, QStringLiteral("cancel-account-list-again"),
                                QStringLiteral("测试连锁集团"));
    AMAccountCentreWalkSteps::addCancellationAgain(walk);
#if QN_DEV_TOOLS
    // Last, since the override login signs the merchant in anew (from the login scene the
    // account centre left): the developer tools.
    PZCommonToolWalkSteps::addDeveloperTools(walk);
#endif
}
} // namespace

int main(int argc, char *argv[])
{
    const QCommandLineOption screens(QStringLiteral("screens"),
                                     QStringLiteral("Walk the way in of a first-time user, saving a PNG of each page into DIR."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption requestLog(QStringLiteral("request-log"),
                                        QStringLiteral("Print the debug log of requests and answers too."));
    const QCommandLineOption answers(QStringLiteral("answers"),
                                     QStringLiteral("What the sandbox serves: bad:KIND (a page may stop the walk once it told why) or sparse (every "
                                                    "page reads it); the walk goes on at the next feature when a step cannot be taken."),
                                     QStringLiteral("bad:KIND|sparse"));
    const QCommandLineOption fromEcommerce(QStringLiteral("from-ecommerce"),
                                           QStringLiteral("Start at the e-commerce merchant's sign-in (the welcome page's login)."));
    std::FILE *walkErrors = stderr;

    QNAppLaunch::Extension extension;
    extension.addOptions = [&](QCommandLineParser &parser) {
        parser.addOption(screens);
        parser.addOption(requestLog);
        parser.addOption(fromEcommerce);
        parser.addOption(answers);
    };
    extension.wantsDebugLog = [&](const QCommandLineParser &parser) { return parser.isSet(requestLog); };
    extension.beforeLaunch = [&](const QCommandLineParser &parser) {
        if (!parser.isSet(screens)) {
            std::fprintf(stderr, "QNMerchantWalk: --screens DIR names the folder of the PNGs\n");
            std::exit(2);
        }
        if (parser.isSet(answers) && !parser.value(answers).startsWith(QLatin1String("bad")) && parser.value(answers) != QLatin1String("sparse")) {
            std::fprintf(stderr, "QNMerchantWalk: --answers takes bad:KIND or sparse\n");
            std::exit(2);
        }
        if (!parser.isSet(requestLog))
            walkErrors = quietErrorStreamForTheWalk();
    };
    extension.launched = [&](QWidget *window, const QCommandLineParser &parser) {
        // Owned by the application object: it goes with the event loop's end.
        auto *walk = new QNWalk(window, parser.value(screens), parser.isSet(requestLog), qApp);
        walk->setErrorStream(walkErrors);
        if (parser.value(answers).startsWith(QLatin1String("bad"))) {
            walk->setAnswers(QNWalk::Answers::Bad);
            walk->setBadKind(parser.value(answers).section(QLatin1Char(':'), 1));
        }
        else if (parser.value(answers) == QLatin1String("sparse"))
            walk->setAnswers(QNWalk::Answers::Sparse);
        walk->setRestart(
            [window] { QNMainSceneViewModer::sharedQNMainSceneViewModer().into(qobject_cast<QNMainWindow *>(window)); });
        if (parser.isSet(fromEcommerce))
            composeFromEcommerce(*walk);
        else
            composeWalk(*walk);
        walk->start();
    };
    return QNAppLaunch::run(argc, argv, QN_APP_VERSION, extension);
}
