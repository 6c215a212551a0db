// The order pages against load answers they cannot read: the order list and detail, the
// after-sale list and detail, the ship detail, the package info, the city delivery settings and
// the parcel and rider traces. Each is told; a list shows no rows made of it and no "暂无数据"
// under the message, a detail no record of nothing (nor its operations), a load holds nothing.

#include "QNTestMain.h"
#include "ECOrderDetailController.h"
#include "ECOrderFilterViewModel.h"
#include "ECOrderListController.h"
#include "ECOrderListHomeController.h"
#include "ECLoadLogisticsViewModel.h"
#include "ECOrderCityViewModel.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECQueryPackageInfoViewModel.h"
#include "ECRightsDetailViewController.h"
#include "ECRightsListViewController.h"
#include "ECRightsListViewModel.h"
#include "ECExchangeRightsListViewController.h"
#include "ECExchangeRightsListViewModel.h"
#include "ECStoreContext.h"
#include "QNJumpVCViewModel.h"
#include "QNTestTransfers.h"
#include "ECTestOrders.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kOluListRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
const QString kOluFilterRoute = QStringLiteral("/zodud/ec/basicMsg/orderFilter");
const QString kOluDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kOluRightsListRoute = QStringLiteral("/zodud/ec/rights/rightsList");
const QString kOluExchangeListApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsList");
const QString kOluRightsDetailRoute = QStringLiteral("/zodud/ec/rights/rightsDetail");
const QString kOluShipDetailRoute = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kOluPackageInfoApi = QStringLiteral("VAVIrezorir.order.queryPackageInfo");
const QString kOluCitySettingsRoute = QStringLiteral("/zodud/ec/basicMsg/deliveryCompany");
const QString kOluTraceRoute = QStringLiteral("/zodud/ec/order/queryLogisticsInfo");
const QString kOluCityTraceRoute = QStringLiteral("/zodud/ec/order/queryCityDeliveryDetail");

// What one load of a view model ended with.
struct OluOutcome
{
    int successes = 0;
    int failures = 0;
    QString message;
    bool done() const { return successes + failures > 0; }
};
} // namespace

class tst_ECOrderLoadsUnreadable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    static void addKinds(const QString &pageMessage) { QNTestBadAnswers::addRows(pageMessage); }

    void serve(const QString &route, int kind)
    {
        gateway().setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
    }

    // A view model's load, started by `start` with the two blocks, until it ended; the outcome
    // must be a failure that told `message` (by toast, or by the message the page toasts).
    // An empty `message`: the load succeeds and nothing is told.
    template<class Start>
    static void expectToldFailure(Start start, const QString &message)
    {
        OluOutcome outcome;
        start([&outcome] { ++outcome.successes; },
              [&outcome](const QString &text) {
                  ++outcome.failures;
                  outcome.message = text;
              });
        QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), ECTestOrders::kPatienceMs);
        if (message.isEmpty()) {
            QCOMPARE(outcome.successes, 1);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        if (outcome.message != message)
            QVERIFY(QNTestToast::consume(message));
    }

private slots:
    void initTestCase() { QVERIFY(ECTestOrders::startStage(m_stage, m_dir)); }
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all")));
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QNTestToast::clearAll();
    }
    void cleanupTestCase() { m_stage.finish(); }

    void listLoadIsTold_data() { addKinds(QStringLiteral("订单列表数据有误，请稍后重试")); }
    void listLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setBehaviour(kOluListRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *page = new ECOrderListController;
        page->filterType = 40; // a tab with orders
        m_stage.push(page);
        page->filtrateReloadData();
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(gateway().count(kOluListRoute) >= 1);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->tableView()->isEmptyDataSetVisible()); // no "暂无数据" under the message
    }

    // The list's tabs: no tab (nor a list under it) made of filters it cannot read.
    void tabsLoadIsTold_data() { addKinds(QStringLiteral("订单筛选条件有误，请稍后重试")); }
    void tabsLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOluFilterRoute, kind);
        auto *page = new ECOrderListHomeController;
        m_stage.push(page);
        QTRY_VERIFY(gateway().count(kOluFilterRoute) >= 1);
        QVERIFY(QNTestToast::consume(message));
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
        QVERIFY(page->tabPages().isEmpty());
        QCOMPARE(gateway().count(kOluListRoute), 0);
        QVERIFY(m_stage.popToRoot());
    }

    void detailLoadIsTold_data() { addKinds(QStringLiteral("订单详情数据有误，请稍后重试")); }
    void detailLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setBehaviour(kOluDetailRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *page = new ECOrderDetailController;
        page->orderNo = QStringLiteral("2026121800000001");
        m_stage.push(page);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(!page->isLoadingShown());
        // No order of nothing: no number, no state, no goods drawn from the answer.
        QVERIFY(page->viewModelDetail()->orderDetail == nullptr || page->viewModelDetail()->orderDetail->orderNo.isEmpty());
        QCOMPARE(page->tableView()->numberOfSections(), 0);
    }

    void rightsListLoadIsTold_data() { addKinds(QStringLiteral("售后单数据格式错误")); }
    void rightsListLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOluRightsListRoute, kind);
        ECRightsListViewController *list = ECRightsListViewController::initWithStatus(qint64(-100), QVariant(), ECStoreContext::current());
        m_stage.push(list);
        list->beginPullRefresh();
        QVERIFY(QNTestToast::consume(message));
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
        QTRY_VERIFY(!list->tableView()->refreshHeader()->isRefreshing());
        // No case of nothing, and no "暂无数据" standing for "no cases".
        QCOMPARE(list->listViewModel()->dataList().size(), 0);
        QCOMPARE(list->tableView()->totalRows(), 0);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    void exchangeListLoadIsTold_data() { addKinds(QStringLiteral("换货单数据格式错误")); }
    void exchangeListLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOluExchangeListApi, kind);
        ECExchangeRightsListViewController *list = ECExchangeRightsListViewController::initWithStatus(1, ECStoreContext::current());
        m_stage.push(list); // its first load starts as it is shown
        QVERIFY(QNTestToast::consume(message));
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
        QTRY_VERIFY(!list->tableView()->refreshHeader()->isRefreshing());
        // No exchange of nothing, and no "暂无数据" standing for "no exchanges".
        QCOMPARE(list->listViewModel()->dataList().size(), 0);
        QCOMPARE(list->tableView()->totalRows(), 0);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    void rightsDetailLoadIsTold_data() { addKinds(QStringLiteral("售后详情数据有误，请稍后重试")); }
    void rightsDetailLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOluRightsDetailRoute, kind);
        QVERIFY(QNJumpVCViewModel::viewController(m_stage.navigation()->topViewController(),
                                                  QStringLiteral("ECRightsDetailViewController"), true,
                                                  {{QStringLiteral("rightsId"), QStringLiteral("9101")}}));
        ECRightsDetailViewController *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECRightsDetailViewController *>(m_stage.navigation()->topViewController())),
                                 ECTestOrders::kPatienceMs);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), ECTestOrders::kPatienceMs);
        // No case of nothing, and none of its operations offered.
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QCOMPARE(page->viewModel()->rightsDetailModel().rightsId, qint64(0));
        QVERIFY(!page->buttonsView());
    }

    void shipDetailLoadIsTold_data() { addKinds(QStringLiteral("发货信息加载失败，请稍后重试")); }
    void shipDetailLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOluShipDetailRoute, kind);
        ECQueryDeliveryDetailViewModel model;
        model.orderNo = QStringLiteral("2026121800000031");
        expectToldFailure([&model](auto success, auto failure) { model.loadDeliveryDetailSuccess(success, failure); }, message);
        QVERIFY(!model.hasDeliveryDetail());
        QVERIFY(model.deliveryDetailModel.orderNo.isEmpty());
    }

    void packageInfoLoadIsTold_data() { addKinds(QStringLiteral("包裹信息加载失败，请稍后重试")); }
    void packageInfoLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOluPackageInfoApi, kind);
        ECQueryPackageInfoViewModel model;
        model.orderNo = QStringLiteral("2026121800000035");
        expectToldFailure([&model](auto success, auto failure) { model.loadDeliveryDetailSuccess(success, failure); }, message);
        QVERIFY(!model.hasPackageInfo());
        QVERIFY(model.packageInfoModel.beatchModel.orderNo.isEmpty());
    }

    void citySettingsLoadIsTold_data()
    {
        QNTestBadAnswers::addRows(QStringLiteral("同城配送设置加载失败，请稍后重试"), shortAnswer());
    }
    void citySettingsLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOluCitySettingsRoute, kind);
        ECOrderCityViewModel model;
        expectToldFailure(
            [&model](auto success, auto failure) { model.viewDeliveryCompanyOrderdetaiSuccessBlock(success, failure); }, message);
        if (message.isEmpty())
            return;
        // No settings of nothing: the page keeps to its own riders.
        QVERIFY(!model.cityThirdLogisticsModel.has_value());
        QVERIFY(!model.openThirdLogistics());
    }

    // Settings and traces are short: made huge they are still within what the app reads, and
    // shown as they came. A trace shows its texts as written, markup and all.
    static QNTestBadAnswers::Telling shortAnswer(bool markupShown = false)
    {
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        telling.markupShown = markupShown;
        return telling;
    }

    // A trace whose steps kept only their text is an answer as a carrier may give it (no time
    // yet), and markup is shown as written: both shown, nothing told.
    static void addTraceKinds(bool city)
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int i = 0; i < kinds.size(); ++i) {
            // A city answer's first key is its step list: without its company it is no delivery.
            const bool shown = !city && kinds.at(i).fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(kinds.at(i).name)
                << i << (shown ? QString() : QNTestBadAnswers::toldFor(kinds.at(i).fault, QStringLiteral("物流信息加载失败，请稍后重试"),
                                                                    shortAnswer(true)));
        }
    }
    void traceLoadIsTold_data() { addTraceKinds(false); }
    void traceLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOluTraceRoute, kind);
        ECLoadLogisticsViewModel model;
        model.deliveryNo = QStringLiteral("SF1000000041");
        model.deliveryCompanyCode = QStringLiteral("SF");
        expectToldFailure([&model](auto success, auto failure) {
            model.logisticsDetailSuccessBlock([success](const auto &) { success(); }, failure);
        }, message);
        if (!message.isEmpty())
            QVERIFY(model.steps().isEmpty());
    }

    void cityTraceLoadIsTold_data() { addTraceKinds(true); }
    void cityTraceLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOluCityTraceRoute, kind);
        ECLoadLogisticsViewModel model;
        model.deliveryNo = QStringLiteral("CD204400001");
        expectToldFailure([&model](auto success, auto failure) {
            model.cityLogisticsDetailSuccessBlock([success](const auto &) { success(); }, failure);
        }, message);
        if (message.isEmpty())
            return;
        QVERIFY(model.steps().isEmpty());
        QVERIFY(model.cityLogisticsModel.deliveryCompanyName.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECOrderLoadsUnreadable)
#include "tst_ECOrderLoadsUnreadable.moc"
