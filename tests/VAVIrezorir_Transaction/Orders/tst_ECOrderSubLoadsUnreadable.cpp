// The order's and the after-sale's smaller pages against load answers they cannot read: the
// receipt-extension and freight-insurance sheets, the coupon codes sheet, the cancel reasons, the
// order search's store lookup, the order read again after an operation, the related after-sale status, the exchange detail, and the
// self-pickup pages: the pickup and batch code checks, the code search, the stock-up and pickup
// lists, the pickup order's detail and the scan-code-buy lookup; the prescription tabs, list and
// detail. Each is told with its page's
// message and keeps nothing of the answer: no rows, no record, no order to verify, no reason to
// send, no empty state under the message.

#include "QNTestMain.h"
#include "ECExchangeRightsDetailViewModel.h"
#include "ECExtendTrackingListViewModel.h"
#include "ECFreightInsuranceListViewModel.h"
#include "ECOrderCalcelReasonController.h"
#include "ECOrderCalcelReasonViewModel.h"
#include "ECOrderDetailCouponNumViewModel.h"
#include "ECOrderSearchRetrievalViewModel.h"
#include "ECOrderSingliInfoViewModel.h"
#include "ECPVerificationCheckViewModel.h"
#include "ECPVerificationDetailViewModel.h"
#include "ECPVerificationListViewModel.h"
#include "ECSweepCodeBuyViewModel.h"
#include "ECVerificationOrderListViewModel.h"
#include "ECRightsStatusViewModel.h"
#include "ECPrescriptionDetailViewModel.h"
#include "ECPrescriptionsFilterViewModel.h"
#include "ECTestOrders.h"
#include "ECTestPrescriptions.h"
#include "ECTestStore.h"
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
// The constants hold two forms of key, dotted API names and slash routes, and the gateway takes
// both in setBehaviour, setFixture and count. A key has to match the one the view model's request
// goes out under: with another key the fault is set on a call that the test never makes, and the
// load runs unfaulted.
const QString kOslRecordApi = QStringLiteral("VAVIrezorir.order.queryDelayReceivedRecord");
const QString kOslInsuranceApi = QStringLiteral("VAVIrezorir.order.queryFreightInsuranceInfo");
const QString kOslCouponNumApi = QStringLiteral("VAVIrezorir.order.queryDeliveryOrderDetail");
const QString kOslReasonsRoute = QStringLiteral("/zodud/ec/order/findCancelReasonList");
const QString kOslCancelRoute = QStringLiteral("/zodud/ec/order/cancelOrder");
const QString kOslStoresApi = QStringLiteral("VAVIrezorir.store.queryStoreListWithDepartment");
const QString kOslRightsStatusRoute = QStringLiteral("/zodud/ec/rights/queryRelatedRightsOrder");
const QString kOslExchangeDetailApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsDetail");
const QString kOslPickupCodeRoute = QStringLiteral("/zodud/ec/selfPickup/querySelfPickupOrderDetail");
const QString kOslBatchCodeApi = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderDetailByBatchCode");
const QString kOslPickupSearchApi = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderList");
// Two view models load from this route, the stock-up list and the self-pickup tabs, and each tells
// its own message for the same fault. A change to the route therefore touches both tests.
const QString kOslPickupListRoute = QStringLiteral("/zodud/ec/selfPickup/queryOrderList");
const QString kOslPickupRowRoute = QStringLiteral("/zodud/ec/selfPickup/getOrderInfo");
const QString kOslPickupDetailRoute = QStringLiteral("/zodud/ec/selfPickup/queryOrderDetail");
const QString kOslSweepCodeApi = QStringLiteral("VAVIrezorir.trading.querySweepCodeOrderDetail");
const QString kOslPrescriptionFilterApi = QStringLiteral("VAVIrezorir.order.queryFilterCondition");
// Used both for the prescription list and for the single form read again after a decision, so the
// same fault and the same list message serve both tests.
const QString kOslPrescriptionListApi = QStringLiteral("VAVIrezorir.order.queryMedicalFormList");
const QString kOslPrescriptionDetailApi = QStringLiteral("VAVIrezorir.order.queryMedicalFormDetail");
const QString kOslPrescriptionRights =
    QStringLiteral("zoDud#work.order#all;zoDud#work.prescription#all;zoDud#work.prescription#verify");
const QString kOslOrderRereadRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
const QString kOslPickupMessage = QStringLiteral("订单数据格式有误，请稍后重试");
const QString kOslPickupPoint = QStringLiteral("7010"); // the store whose self-pickup orders the sandbox keeps

// Counters rather than flags: a block called twice, or a success followed by a failure before the
// checks run, shows up as a wrong count instead of being hidden by an already set flag.
struct OslOutcome
{
    int successes = 0;
    int failures = 0;
    QString message;
    // True from the first block called, whichever it is, so a wait on it ends on the wrong outcome
    // too and the comparisons after it can say which one came.
    bool done() const { return successes + failures > 0; }
};
} // namespace

// Each load test follows one pattern: its _data function makes one row per kind of bad answer, the
// test puts that fault on the route, starts the load on a fresh view model, waits for its end and
// then looks at what the model kept. The stage and its gateway are shared by all tests, so what
// one test sets on them has to be undone before the next.
class tst_ECOrderSubLoadsUnreadable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, which it is started with, so it is destroyed first and the temporary
    // directory is removed only once the stage is gone.
    QNPageHarness m_stage;

    // Dereferences the stage's gateway, so it may be called only after initTestCase has started
    // the stage.
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // `kind` is an index into QNTestBadAnswers::kinds(), not the fault itself, and must lie within
    // that list. The fault has to be set before the load starts, and it stays on the route until
    // cleanup() clears it.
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
        // The blocks hold this local by reference, which works because the function waits here for
        // the load to end. A failed check in this helper returns from the helper only, so the
        // checks that the calling test makes afterwards still run.
        OslOutcome outcome;
        start([&outcome] { ++outcome.successes; },
              [&outcome](const QString &text) {
                  ++outcome.failures;
                  outcome.message = text;
              });
        // Waits for either block, so a load that wrongly succeeds fails at once on the counts
        // below instead of running into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), ECTestOrders::kPatienceMs);
        // An empty message marks a row whose answer the app is expected to read. Then the success
        // block must have come exactly once, and a toast of any text fails the row.
        if (message.isEmpty()) {
            QCOMPARE(outcome.successes, 1);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        // View models differ in how they tell a failure: some hand the text to the block, others
        // toast it. If the block got the expected text, the toast is not looked at; if it got an
        // empty or a different text, a toast with exactly the expected one must be there.
        if (outcome.message != message)
            QVERIFY(QNTestToast::consume(message));
    }

    // Short answers: made huge they stay within what the app reads, and are shown as they came
    // (a long list in a table that makes only the rows in view).
    static QNTestBadAnswers::Telling shortAnswer()
    {
        QNTestBadAnswers::Telling telling;
        // With this text empty, the row for the huge answer gets an empty message, which the tests
        // take to mean that the load succeeds. The other kinds keep their message.
        telling.huge.clear();
        return telling;
    }

private slots:
    void initTestCase() { QVERIFY(ECTestOrders::startStage(m_stage, m_dir)); }
    void init()
    {
        // Every test starts with the order and after-sale rights. The prescription tests need
        // others and set them in their own body, after this has run.
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all")));
        QNTestToast::clearAll();
    }
    // Runs after a failed test as well, so a fault or fixture never reaches the next row. That
    // matters most for routes used by several tests, such as the pickup list's.
    void cleanup()
    {
        gateway().clearBehaviours();
        gateway().clearFixtures();
        QNTestToast::clearAll();
    }
    void cleanupTestCase() { m_stage.finish(); }

    // addRows makes the `kind` and `message` columns that the test fetches, one row per kind of
    // bad answer. Passing shortAnswer() turns the huge kind into a row that must load.
    void extendTrackingLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("收货延长记录数据有误，请稍后重试"), shortAnswer()); }
    void extendTrackingLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Two extensions made: an order's history as the sheet shows it.
        const QJsonObject record{{"operationTime", 1766016000000.0}, {"operationContext", "商家延长自动收货时间3天"}};
        // Two equal records under the usual errcode, errmsg and data wrapper. The fixture and the
        // fault are both set under the same API name, and both before the model starts its load.
        gateway().setFixture(kOslRecordApi, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonArray{record, record}}});
        serve(kOslRecordApi, kind);
        ECExtendTrackingListViewModel model;
        model.orderNo = QStringLiteral("2026121800000006");
        // expectTold passes two plain blocks, and the lambda fits them to the model's signature.
        // The success block drops the records, since only the fact of the call counts here; what
        // was kept is read from the model afterwards.
        expectTold([&model](auto success, auto failure) {
            model.queryDelayReceivedRecordSuccessBlock([success](const auto &) { success(); }, failure);
        }, message);
        // Checked only for rows that tell a message. In a row that loads, the list may rightly
        // hold the records.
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
            // This model reports through one block with a flag, so it is split here into success
            // and failure. The error text is not an argument but is left in detailError, and it is
            // read inside the block, when the load has just ended.
            model.loadCouponData([&model, success, failure](bool ok) {
                if (ok)
                    success();
                else
                    failure(model.detailError);
            });
        }, message);
        // Holds for every row without looking at the message, as no row here is made with
        // shortAnswer() and so none is set up as a long but readable answer.
        QVERIFY(model.sections().isEmpty());
    }

    // The reason list opened from the cancel form: no reason of nothing to pick, no "暂无数据".
    void cancelReasonsLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("取消理由数据有误，请稍后重试"), shortAnswer()); }
    void cancelReasonsLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslReasonsRoute, kind);
        // Shared with the page, so the test can still read hasLoaded and the list from the very
        // model that the page loaded through.
        auto reasons = std::make_shared<ECOrderCalcelReasonViewModel>();
        reasons->orderNo = QStringLiteral("2026121800000011");
        auto *page = new ECOrderCalcelReasonController;
        page->setViewModel(reasons);
        m_stage.push(page);
        // The request is awaited first and the end of the transfers second. The other way round,
        // running() could be 0 simply because the page had not sent anything yet, and the checks
        // below would look at a page before its load.
        QTRY_COMPARE_WITH_TIMEOUT(gateway().count(kOslReasonsRoute), 1, ECTestOrders::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
        // The end of the transfer is not yet the end of the page's handling of it. The header
        // stops refreshing once the page has taken the result, and only then are its rows and its
        // empty state worth checking.
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing());
        if (message.isEmpty()) { // a long list, shown as it came
            QTRY_VERIFY(page->tableView()->totalRows() > 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // The model must not count the failed load as done, and the page must show neither rows
        // nor its empty state, which would tell the merchant that there are no reasons rather than
        // that they could not be read.
        QVERIFY(!reasons->hasLoaded);
        QCOMPARE(reasons->dataList().size(), 0);
        QCOMPARE(page->tableView()->totalRows(), 0);
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        // Opening the list with an unreadable answer must not send a cancel for the order.
        QCOMPARE(gateway().count(kOslCancelRoute), 0);
    }

    // The count of this lookup's answer is given as text: in markup it is no count.
    void storeLookupLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("门店列表数据有误，请稍后重试"), shortAnswer()); }
    // Does not go through expectTold: this model's error block carries no text, so the message can
    // be found only in the toast, and the ends of the load are counted by hand.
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
            // The success block of this call takes no argument, so both blocks are passed straight
            // on without a lambda around them.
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
        // A null record is what the page can tell apart from a loaded one; an object with empty
        // fields would look like an exchange that has been read.
        if (!message.isEmpty())
            QVERIFY(model.rightsDetailModel == nullptr);
    }
    // A code that found an order opens its verification: an answer it cannot read opens none.
    void pickupCodeCheckIsTold_data()
    {
        // The columns are made by hand because each kind is run for two codes, which addRows has
        // no column for. The result is two rows per kind, named by code and kind, for example
        // "ZT0301: " followed by the kind's name, so the names stay distinct.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (const QString &code : {QStringLiteral("ZT0301"), QStringLiteral("HB2026122000401")}) {
            for (int i = 0; i < kinds.size(); ++i)
                QTest::newRow(qPrintable(code + QStringLiteral(": ") + QLatin1String(kinds.at(i).name)))
                    << code << i << QNTestBadAnswers::toldFor(kinds.at(i).fault, kOslPickupMessage);
        }
    }
    void pickupCodeCheckIsTold()
    {
        // Set before the model is made and its load starts. The pickup tests each do this
        // themselves, since init() does not choose a store.
        ECTestStore::actAsStoreOf(kOslPickupPoint);
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The fault must go on the call that the code leads to: "HB2026122000401" starts with HB
        // and is looked up through the batch code API, "ZT0301" through the pickup route. On the
        // wrong one the lookup would get its normal answer and the expected message would never
        // come.
        serve(code.startsWith(QLatin1String("HB")) ? kOslBatchCodeApi : kOslPickupCodeRoute, kind);
        ECPVerificationCheckViewModel model;
        model.setCode(code);
        ECPVerificationCheckModelPtr found;
        expectTold([&model, &found](auto success, auto failure) {
            model.queryOrderDetailSuccessBlock([&found, success](const ECPVerificationCheckModelPtr &record) {
                found = record;
                success();
            }, failure);
        }, message);
        // Still null only if the success block never handed over a record, whichever of the two
        // lookups was made.
        QVERIFY(!found);
    }

    void pickupSearchIsTold_data() { QNTestBadAnswers::addRows(kOslPickupMessage); }
    void pickupSearchIsTold()
    {
        ECTestStore::actAsStoreOf(kOslPickupPoint);
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslPickupSearchApi, kind);
        ECVerificationOrderListViewModel model;
        model.code = QStringLiteral("ZT0301");
        // -1 stands for a block that was never called. Starting at 0 would make an unreadable
        // answer passed on as an empty list look the same as no list at all.
        int rows = -1;
        expectTold([&model, &rows](auto success, auto failure) {
            model.querySelfPickupOrderList(true, [&rows, success](QList<QNBaseModelPtr> &found) {
                rows = int(found.size());
                success();
            }, failure);
        }, message);
        QCOMPARE(rows, -1); // no orders of nothing to hand over
    }

    void stockupListIsTold_data() { QNTestBadAnswers::addRows(kOslPickupMessage); }
    void stockupListIsTold()
    {
        ECTestStore::actAsStoreOf(kOslPickupPoint);
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslPickupListRoute, kind);
        ECVerificationOrderListViewModel model;
        model.code = QStringLiteral("13900000501");
        // Starts at -1 for the same reason as in the search: an empty list handed to the page
        // would set it to 0 and fail the comparison.
        int rows = -1;
        expectTold([&model, &rows](auto success, auto failure) {
            model.queryStockupOrderList(true, [&rows, success](QList<QNBaseModelPtr> &found) {
                rows = int(found.size());
                success();
            }, failure);
        }, message);
        QCOMPARE(rows, -1);
    }

    // The self-pickup order tabs: the list notes an unreadable page, so it shows the message and
    // no "暂无数据" under it.
    void pickupListIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("自提订单数据有误，请稍后重试")); }
    void pickupListIsTold()
    {
        ECTestStore::actAsStoreOf(kOslPickupPoint);
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslPickupListRoute, kind);
        ECPVerificationListViewModel model;
        model.pVerificationType = ECPVerificationListViewModel::AwaitingVerification;
        bool ended = false;
        bool completed = false;
        // A completed load sets both flags, a failed one only `ended`. So the wait ends either
        // way, and `completed` still tells which block came.
        model.loadDatas(true, [&](bool) { ended = completed = true; }, [&] { ended = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ended, ECTestOrders::kPatienceMs);
        QVERIFY(!completed);
        // The error block has no text, so the toast is the only place for the message. There is no
        // branch for an empty message: every kind must end in the error block here.
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(model.dataList().size(), 0);
        QVERIFY(model.takeUnreadableAnswer());
    }

    void pickupDetailIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("订单详情数据有误，请稍后重试")); }
    void pickupDetailIsTold()
    {
        ECTestStore::actAsStoreOf(kOslPickupPoint);
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslPickupDetailRoute, kind);
        ECPVerificationDetailViewModel model;
        model.orderNo = QStringLiteral("2026122000000301");
        expectTold([&model](auto success, auto failure) {
            model.loadOrderdetaiSuccessBlock([success](QObject *) { success(); }, failure);
        }, message);
        // Two states count as nothing read: no record at all, or a record without an order number.
        // A check for null alone would refuse the second.
        QVERIFY(!model.orderDetail || model.orderDetail->orderNo.isEmpty());
    }

    void sweepCodeLookupIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("订单数据有误，请稍后重试")); }
    void sweepCodeLookupIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslSweepCodeApi, kind);
        ECSweepCodeBuyViewModel model;
        model.code = QStringLiteral("2026121800000009"); // a scan-code-buy order of the store
        expectTold([&model](auto success, auto failure) {
            model.checkOrderSuccessBlock([success](const auto &) { success(); }, failure);
        }, message);
        QVERIFY(!model.orderDetail);
    }
    // The tabs of the prescription list: no tabs of nothing.
    // The tabs' condition: told when it cannot be read. A condition that keeps only its first key
    // has no values, which is a page without tabs: read so.
    void prescriptionTabsAreTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        // Rows are made by hand because one kind needs its own expectation. FirstKeyOnly gets an
        // empty message and so must load; the rest go through toldFor, where shortAnswer() does
        // the same for the huge answer.
        for (int k = 0; k < kinds.size(); ++k) {
            const SandboxGateway::DataFault fault = kinds.at(k).fault;
            QTest::newRow(kinds.at(k).name)
                << k << (fault == SandboxGateway::DataFault::FirstKeyOnly
                             ? QString()
                             : QNTestBadAnswers::toldFor(fault, QStringLiteral("处方单筛选条件有误，请稍后重试"), shortAnswer()));
        }
    }
    void prescriptionTabsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The prescription tests keep one order: the counter case with its rights first, then the
        // fault or fixture, then the model and its load.
        QVERIFY(ECTestPrescriptions::beginCounterCase(m_stage, kOslPrescriptionRights));
        serve(kOslPrescriptionFilterApi, kind);
        ECPrescriptionsFilterViewModel model;
        expectTold([&model](auto success, auto failure) { model.loadOrderFilterSuccessBlock(success, failure); }, message);
        // Three results are told apart: a told fault leaves no condition at all; FirstKeyOnly
        // leaves a condition with an empty value list; a huge answer has to load without a toast,
        // which expectTold has already checked.
        if (!message.isEmpty())
            QVERIFY(!model.orderManageTypesModel);
        else if (QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::FirstKeyOnly)
            QVERIFY(model.orderManageTypesModel && model.orderManageTypesModel->filterValueList.isEmpty());
    }

    // Sparse conditions read as they are: no condition, or one without values, is a page without
    // tabs; a tab without its name is a tab with an empty title.
    void prescriptionTabsReadSparse_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("no condition") << QJsonObject{} << QStringList();
        QTest::newRow("no values") << QJsonObject{{"mainFilter", QJsonObject{{"fieldName", "medicalStatus"}}}} << QStringList();
        QTest::newRow("empty values") << QJsonObject{{"mainFilter", QJsonObject{{"filterValueList", QJsonArray{}}}}}
                                      << QStringList();
        // The first value has the name 待审核 and the second only a value, so two tabs are expected,
        // 待审核 and an empty title. Dropping the nameless value would give one tab and fail.
        QTest::newRow("a tab without its name")
            << QJsonObject{{"mainFilter", QJsonObject{{"filterValueList",
                                                       QJsonArray{QJsonObject{{"name", "待审核"}, {"value", 1}},
                                                                  QJsonObject{{"value", 2}}}}}}}
            << QStringList{"待审核", ""};
    }
    void prescriptionTabsReadSparse()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QStringList, tabs);
        QVERIFY(ECTestPrescriptions::beginCounterCase(m_stage, kOslPrescriptionRights));
        gateway().setFixture(kOslPrescriptionFilterApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECPrescriptionsFilterViewModel model;
        // The empty message makes expectTold require one success and no toast, so a sparse
        // condition must not be reported as a faulty one.
        expectTold([&model](auto success, auto failure) { model.loadOrderFilterSuccessBlock(success, failure); }, QString());
        // Even for a `data` without any key the condition object must exist. Here lies the
        // difference from an unreadable answer, which leaves it null.
        QVERIFY(model.orderManageTypesModel);
        QStringList shown;
        for (const ECPrescriptionsTypesItemModel &tab : model.orderManageTypesModel->filterValueList)
            shown << tab.name;
        // Compares number, order and titles at once. A null and an empty QString are equal in Qt,
        // so it makes no difference which of them a missing name is read as.
        QCOMPARE(shown, tabs);
    }

    void prescriptionListIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("处方单列表数据有误，请稍后重试")); }
    void prescriptionListIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QVERIFY(ECTestPrescriptions::beginCounterCase(m_stage, kOslPrescriptionRights));
        serve(kOslPrescriptionListApi, kind);
        ECPrescriptionsFilterViewModel model;
        bool ended = false;
        bool completed = false;
        // Same scheme as the pickup tabs: `completed` is set only by the success block, and an
        // error must still end the wait.
        model.loadDatas(true, [&](bool) { ended = completed = true; }, [&] { ended = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ended, ECTestOrders::kPatienceMs);
        QVERIFY(!completed);
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(model.dataList().size(), 0);
        QVERIFY(model.takeUnreadableAnswer()); // the list shows the message only
    }

    // A form read again after a decision, its answer unreadable: no form found, so no row
    // taken off the list; the list's message is told.
    void prescriptionRereadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("处方单列表数据有误，请稍后重试")); }
    void prescriptionRereadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QVERIFY(ECTestPrescriptions::beginCounterCase(m_stage, kOslPrescriptionRights));
        serve(kOslPrescriptionListApi, kind);
        ECPrescriptionsFilterViewModel model;
        int found = 0;
        int failed = 0;
        QString told;
        model.loadSingleModel(
            QStringLiteral("RX70010001"), [&](const ECPrescriptionsModelPtr &) { ++found; },
            [&](const QString &text) {
                ++failed;
                told = text;
            });
        QTRY_VERIFY_WITH_TIMEOUT(found + failed > 0, ECTestOrders::kPatienceMs);
        // The form must not be reported as found, since the caller would act on a form that was
        // never read; the failure has to come exactly once instead.
        QCOMPARE(found, 0);
        QCOMPARE(failed, 1);
        // Rows whose expected text is a different one are checked only for failing. For the list's
        // own message the check is stricter than expectTold: the text must reach the block and be
        // toasted as well, not just one of the two.
        if (message == QStringLiteral("处方单列表数据有误，请稍后重试")) {
            QCOMPARE(told, message);
            QVERIFY(QNTestToast::consume(message));
        }
    }

    void prescriptionDetailIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("处方单详情数据有误，请稍后重试")); }
    void prescriptionDetailIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QVERIFY(ECTestPrescriptions::beginCounterCase(m_stage, kOslPrescriptionRights));
        serve(kOslPrescriptionDetailApi, kind);
        ECPrescriptionDetailViewModel model;
        model.ID = QStringLiteral("RX70010001");
        expectTold([&model](auto success, auto failure) { model.loadPrescriptionDetailSuccessBlock(success, failure); }, message);
        if (!message.isEmpty()) {
            // Both the record and the rows derived for display must be empty. With only the record
            // gone, rows could still be shown for a form that was not read.
            QVERIFY(!model.detailModel);
            QVERIFY(model.diskeyValues.isEmpty());
        }
    }
    // After an operation the list reads the order again to replace its row: no row of nothing.
    void orderRereadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("订单数据有误，请稍后重试")); }
    void orderRereadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslOrderRereadRoute, kind);
        ECOrderSingliInfoViewModel model;
        model.orderNo = QStringLiteral("2026121800000001");
        // Filled only by the success block, so after a told failure it is still null and the list
        // has no order to put in its row's place.
        ECOrderModelPtr read;
        expectTold([&model, &read](auto success, auto failure) {
            model.orderSingleInfoSuccessBlock([&read, success](const ECOrderModelPtr &order) {
                read = order;
                success();
            }, failure);
        }, message);
        QVERIFY(!read);
    }
    // A pickup order's row read again after an operation: no row of nothing.
    void pickupRowRereadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("订单信息加载失败")); }
    void pickupRowRereadIsTold()
    {
        ECTestStore::actAsStoreOf(kOslPickupPoint);
        QFETCH(int, kind);
        QFETCH(QString, message);
        serve(kOslPickupRowRoute, kind);
        ECPVerificationListViewModel model;
        model.orderNo = QStringLiteral("2026122000000301");
        ECPVerificationListModelPtr read;
        expectTold([&model, &read](auto success, auto failure) {
            model.orderSingleInfoSuccessBlock([&read, success](const ECPVerificationListModelPtr &order) {
                read = order;
                success();
            }, failure);
        }, message);
        // Limited to rows with a message, as a row that loads may hand over the order.
        if (!message.isEmpty())
            QVERIFY(!read);
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the moc output has to be included here,
// after the class; without it the test's meta-object would not be linked.
QN_TEST_MAIN(tst_ECOrderSubLoadsUnreadable)
#include "tst_ECOrderSubLoadsUnreadable.moc"
