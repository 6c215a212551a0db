// The order's and the after-sale's smaller pages against load answers they cannot read: the
// receipt-extension and freight-insurance sheets, the coupon codes sheet, the cancel reasons, the
// order search's store lookup, the related after-sale status and the exchange detail. Each is
// told with its page's message and keeps nothing of the answer: no rows, no record, no reason to
// send, no empty state under the message.

#include "QNTestMain.h"
#include "ECExchangeRightsDetailViewModel.h"
#include "ECExtendTrackingListViewModel.h"
#include "ECFreightInsuranceListViewModel.h"
#include "ECOrderCalcelReasonController.h"
#include "ECOrderCalcelReasonViewModel.h"
#include "ECOrderDetailCouponNumViewModel.h"
#include "ECOrderSearchRetrievalViewModel.h"
#include "ECRightsStatusViewModel.h"
#include "ECTestOrders.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString kOslRecordApi = QStringLiteral("VAVIrezorir.order.queryDelayReceivedRecord");
const QString kOslInsuranceApi = QStringLiteral("VAVIrezorir.order.queryFreightInsuranceInfo");
const QString kOslCouponNumApi = QStringLiteral("VAVIrezorir.order.queryDeliveryOrderDetail");
const QString kOslReasonsRoute = QStringLiteral("/zodud/ec/order/findCancelReasonList");
const QString kOslCancelRoute = QStringLiteral("/zodud/ec/order/cancelOrder");
const QString kOslStoresApi = QStringLiteral("VAVIrezorir.store.queryStoreListWithDepartment");
const QString kOslRightsStatusRoute = QStringLiteral("/zodud/ec/rights/queryRelatedRightsOrder");
const QString kOslExchangeDetailApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsDetail");

struct OslOutcome
{
    int successes = 0;
    int failures = 0;
    QString message;
    bool done() const { return successes + failures > 0; }
};
} // namespace

class tst_ECOrderSubLoadsUnreadable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    void serve(const QString &route, int kind)
    {
        gateway().setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
    }

    // A load started by `start` with a success and a failure block, until it ended; with a
    // `message` it failed and told it (handed to the page, or toasted), without one it succeeded
    // and nothing was told.
    template<class Start>
    static void expectTold(Start start, const QString &message)
    {
        OslOutcome outcome;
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

    // Short answers: made huge they stay within what the app reads, and are shown as they came
    // (a long list in a table that makes only the rows in view).
    static QNTestBadAnswers::Telling shortAnswer()
    {
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        return telling;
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
        gateway().clearFixtures();
        QNTestToast::clearAll();
    }
    void cleanupTestCase() { m_stage.finish(); }

    void extendTrackingLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("收货延长记录数据有误，请稍后重试"), shortAnswer()); }
    void extendTrackingLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Two extensions made: an order's history as the sheet shows it.
        const QJsonObject record{{"operationTime", 1766016000000.0}, {"operationContext", "商家延长自动收货时间3天"}};
        gateway().setFixture(kOslRecordApi, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonArray{record, record}}});
        serve(kOslRecordApi, kind);
        ECExtendTrackingListViewModel model;
        model.orderNo = QStringLiteral("2026121800000006");
        expectTold([&model](auto success, auto failure) {
            model.queryDelayReceivedRecordSuccessBlock([success](const auto &) { success(); }, failure);
        }, message);
        if (!message.isEmpty())
            QVERIFY(model.dataList().isEmpty());
    }

    void freightInsuranceLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("运费险记录数据有误，请稍后重试"), shortAnswer()); }
    void freightInsuranceLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslInsuranceApi, kind);
        ECFreightInsuranceListViewModel model;
        model.insuranceNo = QStringLiteral("FI2026121800000001");
        expectTold([&model](auto success, auto failure) {
            model.queryFreightInsuranceInfoSuccessBlock([success](const auto &) { success(); }, failure);
        }, message);
        if (!message.isEmpty())
            QVERIFY(model.dataList().isEmpty());
    }

    void couponNumLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("券码信息有误，请稍后重试")); }
    void couponNumLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslCouponNumApi, kind);
        ECOrderDetailCouponNumViewModel model;
        model.orderNo = QStringLiteral("2026121800000001");
        expectTold([&model](auto success, auto failure) {
            model.loadCouponData([&model, success, failure](bool ok) {
                if (ok)
                    success();
                else
                    failure(model.detailError);
            });
        }, message);
        QVERIFY(model.sections().isEmpty());
    }

    // The reason list opened from the cancel form: no reason of nothing to pick, no "暂无数据".
    void cancelReasonsLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("取消理由数据有误，请稍后重试"), shortAnswer()); }
    void cancelReasonsLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslReasonsRoute, kind);
        auto reasons = std::make_shared<ECOrderCalcelReasonViewModel>();
        reasons->orderNo = QStringLiteral("2026121800000011");
        auto *page = new ECOrderCalcelReasonController;
        page->setViewModel(reasons);
        m_stage.push(page);
        QTRY_COMPARE_WITH_TIMEOUT(gateway().count(kOslReasonsRoute), 1, ECTestOrders::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing());
        if (message.isEmpty()) { // a long list, shown as it came
            QTRY_VERIFY(page->tableView()->totalRows() > 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(!reasons->hasLoaded);
        QCOMPARE(reasons->dataList().size(), 0);
        QCOMPARE(page->tableView()->totalRows(), 0);
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        QCOMPARE(gateway().count(kOslCancelRoute), 0);
    }

    // The count of this lookup's answer is given as text: in markup it is no count.
    void storeLookupLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("门店列表数据有误，请稍后重试"), shortAnswer()); }
    void storeLookupLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslStoresApi, kind);
        ECOrderSearchRetrievalViewModel model;
        model.searchString = QStringLiteral("杭州");
        int completes = 0;
        int errors = 0;
        model.loadDatas(true, [&](bool) { ++completes; }, [&] { ++errors; });
        QTRY_VERIFY_WITH_TIMEOUT(completes + errors > 0, ECTestOrders::kPatienceMs);
        if (message.isEmpty()) { // a long page, shown as it came
            QCOMPARE(completes, 1);
            QVERIFY(model.dataList().size() > 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QCOMPARE(errors, 1);
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(model.dataList().size(), 0);
    }

    void rightsStatusLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("关联售后单数据有误，请稍后重试")); }
    void rightsStatusLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslRightsStatusRoute, kind);
        ECRightsStatusViewModel model;
        expectTold([&model](auto success, auto failure) {
            model.queryRelatedRightsOrderWithRightsId(9207, 2026121800000110, success, failure);
        }, message);
        // No goods of nothing to agree or refuse for.
        QCOMPARE(model.dataList().size(), 0);
    }

    void exchangeDetailLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("换货单详情数据格式错误")); }
    void exchangeDetailLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslExchangeDetailApi, kind);
        ECExchangeRightsDetailViewModel model;
        model.rightsId = QStringLiteral("9001");
        expectTold([&model](auto success, auto failure) {
            model.requestDetailSuccessBlock([success](const auto &) { success(); }, failure);
        }, message);
        if (!message.isEmpty())
            QVERIFY(model.rightsDetailModel == nullptr);
    }
};

QN_TEST_MAIN(tst_ECOrderSubLoadsUnreadable)
#include "tst_ECOrderSubLoadsUnreadable.moc"
