// The operation buttons under each order, tapped as a merchant taps them, against the sandbox
// gateway's order state: a confirmed charge-off drops the order from its tab, a pre-sale order
// asks before shipping early, a failed scan-code-buy verification explains itself and leaves the
// order as it was, a logistics cancellation without logistics orders sends nothing, a handover
// re-reads and drops its order, and an operation that opens a page pushes it with its keys.

#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNGeneralButtonsView.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"
#include "QNTestHandOff.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kOpsListRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
const QString kOpsInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
const QString kOpsChargeOffRoute = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");
const QString kOpsHandoverRoute = QStringLiteral("/zodud/ec/order/deliveryOrder");
// This constant and the next hold dotted method names, while the ones above are paths; the
// gateway's count() is asked with either form.
const QString kOpsCancelLogisticsApi = QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder");
const QString kOpsSweepCodeApi = QStringLiteral("VAVIrezorir.trading.checkOrderRangeSweepCode");
// The QTRY macros return as soon as their condition holds, so this limit costs its full time just
// in a run that fails.
constexpr int kOpsWaitMs = QNTestRunner::kPatienceMs;

// Stands in for the shipping page, which is not part of this build.
class OpsShipStandIn : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QVariant filterType MEMBER filterType)
public:
    // Q_INVOKABLE makes the method reachable by name through the meta-object system; the declared
    // properties are what the tests read after the push.
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return QNTestHandOff::byProperties(this, params); }
    // An invokable constructor lets QMetaObject::newInstance build the page without the caller
    // knowing its type at compile time.
    Q_INVOKABLE explicit OpsShipStandIn(QWidget *parent = nullptr) : QNBaseViewController(parent) {}
    QString orderNo;
    // Kept as a QVariant so that it takes whatever type the opening page hands over; the pre-sale
    // test converts it with toInt() before comparing it with 20.
    QVariant filterType;
};
} // namespace

class tst_ECOrderListOperations : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started with still
    // exists at that point.
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    // Asks the harness at each call instead of keeping the pointer, so nothing has to be set up
    // once the stage has started.
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        // A borrowed pointer that this class does not delete. It is read after startStage has
        // succeeded, since QVERIFY leaves the function on failure.
        m_gateway = m_stage.gateway();
        QNClassRegistry::instance().registerClass<OpsShipStandIn>(QStringLiteral("ECOrderSendGoodsSingleController"));
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Qt Test runs this before each test function and each data row. The tests compare absolute
    // request counts such as 0 or 1, so they depend on a fresh stage here.
    void init()
    {
        // The merchant's store, with the rights of order handling and self-pickup.
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        PZToastPresenter::clearRecentMessages();
        // A toast still on screen would hold the next one back in the queue.
        QNSVP::dismissAll();
    }

    void cleanup()
    {
        // A failed QVERIFY returns from its test at once and may leave an alert open. Tests that
        // answered theirs can arrive here with none, hence the null check.
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
        QNSVP::dismiss();
    }

    // The tab holds two orders, so the test can tell one order dropped from a list emptied: the
    // tap leads to the alert, the charge-off request, the re-read and then the removal.
    void chargeOffDropsItsOrder()
    {
        ECOrderListController *page = ECTestOrders::openTab(m_stage, 25, "2026121800000003");
        QVERIFY(ECTestOrders::shownOrders(page).contains("2026121800000004"));
        QNButton *button = ECTestOrders::operationButton(page, "2026121800000003", "核销");
        QVERIFY(button);
        QN_TAP(button);
        QVERIFY(ECTestOrders::alertShows(QStringLiteral("确认要核销该笔订单?核销后将不能取消。")));
        QPushButton *confirm = ECTestOrders::alertButton(QStringLiteral("确定"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kOpsChargeOffRoute), 1, kOpsWaitMs);
        // Waited for before lastParam is read, because that parameter belongs to this re-read and
        // has no meaning until the request has reached the gateway.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kOpsInfoRoute), 1, kOpsWaitMs);
        QCOMPARE(m_gateway->lastParam(kOpsInfoRoute).value("orderNo").toString(), QStringLiteral("2026121800000003"));
        // Charged off, the order has left the tab of orders waiting for pickup; the other stays.
        QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(page).contains("2026121800000003"), kOpsWaitMs);
        QVERIFY(ECTestOrders::shownOrders(page).contains("2026121800000004"));
        // The table has one section per order, so this catches a list whose data lost the order
        // while the table still shows the old number of sections.
        QCOMPARE(page->tableView()->numberOfSections(), int(ECTestOrders::shownOrders(page).size()));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("核销完成"));
        QTRY_VERIFY(!page->isLoadingShown());
        // Looks at the gateway's own record: the order left the tab because its state there became
        // 40, not just because the page hid it.
        QCOMPARE(m_gateway->service<SandboxOrders>().order("2026121800000003")->value("orderStatus").toInt(), 40);
    }

    void chargeOffCancelledSendsNothing()
    {
        ECOrderListController *page = ECTestOrders::openTab(m_stage, 25, "2026121800000003");
        QN_TAP(ECTestOrders::operationButton(page, "2026121800000003", "核销"));
        QPushButton *cancel = ECTestOrders::alertButton(QStringLiteral("取消"));
        QVERIFY(cancel);
        QN_SETTLE(cancel);
        QN_TAP(cancel);
        // That something does not happen cannot be polled for, so a fixed pause gives a wrongly
        // sent request time to reach the gateway before the count is read.
        QTest::qWait(200);
        QCOMPARE(m_gateway->count(kOpsChargeOffRoute), 0);
        QVERIFY(ECTestOrders::shownOrders(page).contains("2026121800000003"));
    }

    // A pre-sale order before its shipping date: "取消" leaves everything, "确认" goes on.
    void preSaleAsksBeforeShippingEarly_data()
    {
        // The row names are the texts of the two alert buttons; the flag picks which of them is
        // tapped.
        QTest::addColumn<bool>("confirmEarly");
        QTest::newRow("取消") << false;
        QTest::newRow("确认") << true;
    }

    void preSaleAsksBeforeShippingEarly()
    {
        QFETCH(bool, confirmEarly);
        ECOrderListController *page = ECTestOrders::openTab(m_stage, 20, "2026121800000008");
        QN_TAP(ECTestOrders::operationButton(page, "2026121800000008", "发货"));
        QVERIFY(ECTestOrders::alertShows(QStringLiteral("此预售订单未到发货时间，确认提前发货？")));
        QPushButton *answer = ECTestOrders::alertButton(confirmEarly ? QStringLiteral("确认") : QStringLiteral("取消"));
        QVERIFY(answer);
        QN_SETTLE(answer);
        QN_TAP(answer);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        if (!confirmEarly) {
            // A short extra pause, so that a page pushed late would already be on top when the
            // next line checks that the list still is.
            QTest::qWait(100);
            QCOMPARE(nav()->topViewController(), page);
            return;
        }
        auto *ship = qobject_cast<OpsShipStandIn *>(nav()->topViewController());
        // The cast is repeated within the condition because the top controller can change between
        // polls; ship ends up as the one seen by the poll that succeeded.
        QTRY_VERIFY((ship = qobject_cast<OpsShipStandIn *>(nav()->topViewController())));
        QCOMPARE(ship->orderNo, QStringLiteral("2026121800000008"));
        // The shipping page receives the tab the order was opened from, here 20, along with the
        // order number.
        QCOMPARE(ship->filterType.toInt(), 20);
    }

    // An order that ships normally opens the shipping page at once.
    void ordinaryShipOpensItsPage()
    {
        ECOrderListController *page = ECTestOrders::openTab(m_stage, 20, "2026121800000001");
        QN_TAP(ECTestOrders::operationButton(page, "2026121800000001", "发货"));
        OpsShipStandIn *ship = nullptr;
        QTRY_VERIFY((ship = qobject_cast<OpsShipStandIn *>(nav()->topViewController())));
        QCOMPARE(ship->orderNo, QStringLiteral("2026121800000001"));
        // With no alert presented, the push came directly from the tap, unlike the pre-sale order,
        // which has to be confirmed first.
        QVERIFY(!QNAlertView::lastPresented());
    }

    // Two alerts follow each other here: the question with its confirm button, then, after the
    // gateway's refusal, an explanation that can just be acknowledged.
    void failedScanCodeBuyVerificationExplains()
    {
        ECOrderListController *page = ECTestOrders::openTab(m_stage, 20, "2026121800000010");
        QN_TAP(ECTestOrders::operationButton(page, "2026121800000010", "核销"));
        QVERIFY(ECTestOrders::alertShows(QStringLiteral("确认要核销该笔订单?")));
        QPushButton *confirm = ECTestOrders::alertButton(QStringLiteral("确认"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kOpsSweepCodeApi), 1, kOpsWaitMs);
        QPushButton *understood = nullptr;
        // Polls for the button that belongs to the second alert, since the first one may still be
        // the last presented when the request is counted.
        QTRY_VERIFY_WITH_TIMEOUT((understood = ECTestOrders::alertButton(QStringLiteral("我知道了"))), kOpsWaitMs);
        QVERIFY(ECTestOrders::alertShows(QStringLiteral("扫码购核销失败")));
        QCOMPARE(QNAlertView::lastPresented()->buttons().size(), 1);
        QN_SETTLE(understood);
        QN_TAP(understood);
        QTRY_VERIFY(!QNAlertView::lastPresented());
        // The order stays as it was: not re-read, still in its tab.
        QCOMPARE(m_gateway->count(kOpsInfoRoute), 0);
        // Order 2026121800000010 is one the sandbox refuses to verify, so its status remains 20
        // and it still belongs in this tab.
        QVERIFY(ECTestOrders::shownOrders(page).contains("2026121800000010"));
        QTRY_VERIFY(!page->isLoadingShown());
    }

    void scanCodeBuyVerificationMovesItsOrderOn()
    {
        ECOrderListController *page = ECTestOrders::openTab(m_stage, 20, "2026121800000009");
        QN_TAP(ECTestOrders::operationButton(page, "2026121800000009", "核销"));
        QPushButton *confirm = ECTestOrders::alertButton(QStringLiteral("确认"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(page).contains("2026121800000009"), kOpsWaitMs);
        // No wait is needed: the order has already gone from the tab, and the re-read is what
        // tells the page that it moved on.
        QCOMPARE(m_gateway->count(kOpsInfoRoute), 1);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("核销成功"));
    }

    void logisticsCancellationWithoutLogisticsOrdersSendsNothing()
    {
        ECOrderListController *page = ECTestOrders::openTab(m_stage, 30, "2026121800000007");
        QN_TAP(ECTestOrders::operationButton(page, "2026121800000007", "取消物流"));
        // The confirm button carries the same text as the operation under the order, so it is
        // looked up in the alert and not in the page.
        QPushButton *confirm = ECTestOrders::alertButton(QStringLiteral("取消物流"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        QTest::qWait(200);
        QCOMPARE(m_gateway->count(kOpsCancelLogisticsApi), 0);
        QTRY_VERIFY(!page->isLoadingShown());
        // The page stays usable: the other order's cancellation goes through and drops it.
        QN_TAP(ECTestOrders::operationButton(page, "2026121800000006", "取消物流"));
        QPushButton *again = ECTestOrders::alertButton(QStringLiteral("取消物流"));
        QVERIFY(again);
        QN_SETTLE(again);
        QN_TAP(again);
        // The count runs on from the first attempt, so exactly 1 also shows that the order without
        // logistics sent nothing late.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kOpsCancelLogisticsApi), 1, kOpsWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(page).contains("2026121800000006"), kOpsWaitMs);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("取消成功"));
    }

    void handoverReReadsItsOrder()
    {
        ECOrderListController *page = ECTestOrders::openTab(m_stage, 20, "2026121800000005");
        QN_TAP(ECTestOrders::operationButton(page, "2026121800000005", "确认交付"));
        QVERIFY(ECTestOrders::alertShows(QStringLiteral("该订单商品无需配送,是否确认已交付给客户？")));
        QPushButton *confirm = ECTestOrders::alertButton(QStringLiteral("确定"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kOpsHandoverRoute), 1, kOpsWaitMs);
        // The handover moves the order from 20 to 30, so after the re-read it no longer fits the
        // tab opened with 20.
        QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(page).contains("2026121800000005"), kOpsWaitMs);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("发货成功"));
    }
};

// The Q_OBJECT classes are defined in a .cpp, so the output of moc has to be included at its end,
// as the line below does.
QN_TEST_MAIN(tst_ECOrderListOperations)
#include "tst_ECOrderListOperations.moc"
