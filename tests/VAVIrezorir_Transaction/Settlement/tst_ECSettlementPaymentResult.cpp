// The page a sale ends on, as the cashier sees it against the sandbox gateway: the outcome's
// header, order facts or failure reason, the bar's buttons and where each leads, the receipt the
// recording printer double gets, and the manual status query of a waiting payment.

#include "ECTestCart.h"
#include "QNTestMain.h"
#include "QNTestTransfers.h"
#include "BluetoothCentral.h"
#include "ECBluetoothManager.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECPrintSettingModel.h"
#include "ECPrinterManager.h"
#include "ECSettlementPayResultModel.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECSettlementResultErrorCell.h"
#include "ECSettlementResultInfoCell.h"
#include "ECSettlementResultOherCell.h"
#include "ECSettlementSelectCustomerModel.h"
#include "ECSettlementResultStatusIconCell.h"
#include "ECTestPrinter.h"
#include "JWBluetoothManage.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These route strings key the canned answers as well as the request counts and parameters read
// back, so a route must be spelled the same in both uses.
const QString kResultFinishInfo = QStringLiteral("/zodud/ec/guideOpenBill/queryFinishInfo");
const QString kResultStatusApi = QStringLiteral("ZODud.billing.getPaymentStatusInfo");
const QString kResultReceiptApi = QStringLiteral("ZODud.guideCommon.printReceipt");

const platform::BluetoothPeripheral kResultPrinter{QStringLiteral("6F1C2D3E-0000-4000-8000-00000000C003"),
                                                   QStringLiteral("Printer-58")};

QJsonObject resultOk(const QJsonValue &data)
{
    // The errcode is the string "0"; refusedQueryKeepsThePage answers with "50010" instead, and
    // the page then shows errmsg rather than reading data.
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QJsonObject resultFacts()
{
    // Two pairs here are what the facts column of the outcome table counts as 2. The first pair is
    // also compared by text, so adding or reordering pairs means changing
    // outcomeAsTheCashierSeesIt too.
    return resultOk(QJsonObject{{"keyValues", QJsonArray{QJsonObject{{"key", "订单编号"}, {"value", "202612170001"}},
                                                         QJsonObject{{"key", "实付金额"}, {"value", "￥457.00"}}}}});
}
} // namespace

// Stands for a page that started the collection and can refresh its methods.
class ResultRepayProbe : public QNBaseViewController
{
    Q_OBJECT
public:
    // Counts calls rather than setting a flag, so a page that refreshed twice would fail the
    // comparison with 1.
    int refreshed = 0;
    Q_INVOKABLE void updatePaymentMethodList() { ++refreshed; }
};

// Stands for the billing container: its goods list, a child, starts the next sale.
class ResultRestartChild : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    int restarted = 0;
    // Q_INVOKABLE makes this reachable by name through the meta-object, which a caller needs when
    // it does not know the child's class.
    Q_INVOKABLE void reStartOperation() { ++restarted; }
};

// The cases share one stage, one set of singletons and one printer double. init() puts them back
// to a known state, so a case must not count on what an earlier one left.
class tst_ECSettlementPaymentResult : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // Filled through ECTestPrinter once the Bluetooth manager is first asked for, not by the cases
    // themselves. The first entry is the radio that init() and connectPrinter() switch on.
    QList<platform::MemoryBluetoothCentral *> m_centrals;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    static ECSettlementPayResultModel payInfo(qint64 status)
    {
        ECSettlementPayResultModel info;
        info.payResultStatus = status;
        // Too large for a 32-bit integer, hence the LL suffix here and toInteger() in the checks:
        // toInt() on such a JSON number would give its default of 0.
        info.parentOrderNo = 202612170001LL;
        info.ecBizWid = QStringLiteral("10086");
        info.tradeId = QStringLiteral("T-8001");
        info.tradeTrackId = QStringLiteral("TT-1");
        // The child order ends in 2 and the parent in 1, so a check on the order number can tell
        // which of the two was sent.
        info.orderList = QVariantList{QVariantMap{{"pid", 3006}, {"orderNo", 202612170002LL}}};
        // A status such as 7 gets no reason, which is why the "unknown outcome" row expects the
        // failure header without a failure row.
        if (status == ECSettlementPayResultModel::Failed)
            info.failReason = QStringLiteral("余额不足");
        return info;
    }

    // Opens the result page as the collection module does: with what the payment handed over.
    ECSettlementPaymentResultViewController *open(const ECSettlementPayResultModel &info, QWidget *from = nullptr,
                                                  qint64 bizLineType = 0)
    {
        QWidget *sender = from ? from : nav()->topViewController();
        // With a bizLineType of 0 the line that is sent follows the cart: 11 when isVirtualGoods
        // is set, otherwise 6. A given 11 is sent even when the cart says otherwise.
        auto *page = ECSettlementPaymentResultViewController::open(sender, {info, bizLineType}, false);
        // The push must be over before a case taps or pushes again. QVERIFY cannot be used here
        // because it returns without a value, so failure comes back as null and the callers check
        // the page themselves.
        if (!page || !QNTestRunner::waitFor([this] { return !nav()->isTransitionRunning(); }))
            return nullptr;
        return page;
    }

    static ECSettlementResultStatusIconCell *statusCell(ECSettlementPaymentResultViewController *page)
    {
        // The table has the status header in section 0, the order facts in 1, the failure reason
        // in 2 and the extra row in 3. The cast gives null when the row is missing or is of
        // another class.
        return qobject_cast<ECSettlementResultStatusIconCell *>(
            page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
    }

    QList<QJsonObject> sentParams(const QString &routeKey) const
    {
        return QNTestRequests::params(*gateway(), routeKey);
    }

    bool connectPrinter()
    {
        ECBluetoothManager *manager = ECBluetoothManager::sharedshareInstance();
        // value(0) is null on an empty list, so this relies on init() having checked that a
        // central exists. The radio is reported on before the connection is asked for.
        m_centrals.value(0)->report(platform::BluetoothCentral::PoweredOn);
        manager->connectPrinter(kResultPrinter);
        // Both conditions are needed: the manager must hold a printer and the Bluetooth layer must
        // have reached the stage compared here. A timeout returns false, which the callers turn
        // into a failed case.
        return QNTestRunner::waitFor(
            [&] { return !manager->printer().isNull() && JWBluetoothManage::sharedInstance()->stage() == 2; });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
        ECTestPrinter::install(m_centrals);
    }
    void cleanupTestCase()
    {
        // Taken down in the reverse of the order in initTestCase().
        ECTestPrinter::uninstall();
        m_harness.finish();
    }
    void init()
    {
        // A request the case before left on its way would reach the sandbox after the reset and
        // count for this case: let it land first.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_harness.reset());
        ECTestPrinter::reset();
        // Emptied before the manager is asked for, so the check below proves that a central was
        // made for this case and is not one left from the case before.
        m_centrals.clear();
        // The radio is on; no printer is connected unless a case connects one.
        ECBluetoothManager::sharedshareInstance();
        QVERIFY(!m_centrals.isEmpty());
        m_centrals.first()->report(platform::BluetoothCentral::PoweredOn);
        // Drops the automatic print that printsTheReceiptOfTheParentOrder stores.
        // noAutomaticPrintWhenSettingsSayNo sets nothing itself and depends on this removal.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECPrintSettingModel::kStorageKey));
        // The cart is a singleton: without this, a virtual-goods flag or a key set by one case
        // would change the business line and the rows seen by the next.
        ECOpenBillGoodsSingleton::clearInstance();
        gateway()->setFixture(kResultFinishInfo, resultFacts());
        // refusedQueryKeepsThePage searches the recent messages, and a leftover message would let
        // it pass too early.
        QNSVP::clearRecentMessages();
    }

    void outcomeAsTheCashierSeesIt_data()
    {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("virtualGoods");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // The number of rows in section 1. The next two columns say whether sections 2 and 3 have
        // their single row, and the last is how often the finish information is asked for.
        QTest::addColumn<int>("facts");
        QTest::addColumn<bool>("failureRow");
        QTest::addColumn<bool>("otherRow");
        QTest::addColumn<int>("finishRequests");
        QTest::newRow("paid") << qint64(0) << false << "收款成功" << "打印小票" << "继续开单" << 2 << false << false << 1;
        QTest::newRow("paid, virtual goods") << qint64(0) << true << "收款成功" << "打印小票" << "继续开单" << 2 << false
                                            << true << 1;
        // While waiting, "继续开单" is on the left and the query on the right; once paid, the same
        // "继续开单" is on the right.
        QTest::newRow("waiting") << qint64(1) << false << "已发起支付请求，请手动查询收款状态" << "继续开单"
                                 << "手动查询" << 2 << false << false << 1;
        // A failed payment asks for no finish information, so no facts can arrive, while the
        // reason and the extra row both show.
        QTest::newRow("failed") << qint64(2) << false << "收款失败" << "返回" << "重新收款" << 0 << true << true << 0;
        // A status outside 0 to 2 falls back to the failure header and buttons. It still asks for
        // the finish information once, yet shows no facts although the gateway answers with two.
        QTest::newRow("unknown outcome") << qint64(7) << false << "收款失败" << "返回" << "重新收款" << 0 << false
                                         << false << 1;
    }
    void outcomeAsTheCashierSeesIt()
    {
        QFETCH(qint64, status);
        QFETCH(bool, virtualGoods);
        QFETCH(QString, headline);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, facts);
        QFETCH(bool, failureRow);
        QFETCH(bool, otherRow);
        QFETCH(int, finishRequests);
        // Set before the page opens, because the request sent on opening already carries the
        // business line taken from this flag.
        ECOpenBillGoodsSingleton::shareInstance()->isVirtualGoods = virtualGoods;
        ECSettlementPaymentResultViewController *page = open(payInfo(status));
        QVERIFY(page);
        QN_SETTLE(page->rightBtn());
        QCOMPARE(page->leftBtn()->text(), left);
        QCOMPARE(page->rightBtn()->text(), right);
        QTRY_COMPARE(gateway()->count(kResultFinishInfo), finishRequests);
        // The facts come with the gateway's answer, after the request has been counted, so this
        // has to wait as well.
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(1), facts);
        QVERIFY(statusCell(page));
        QCOMPARE(statusCell(page)->statusLabel()->text(), headline);
        QCOMPARE(page->tableView()->numberOfRowsInSection(2), failureRow ? 1 : 0);
        QCOMPARE(page->tableView()->numberOfRowsInSection(3), otherRow ? 1 : 0);
        if (facts > 0) {
            auto *first = qobject_cast<ECSettlementResultInfoCell *>(
                page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 1)));
            QVERIFY(first);
            QCOMPARE(first->leftTitleLabel()->text(), QStringLiteral("订单编号"));
            QCOMPARE(first->rightContentLabel()->text(), QStringLiteral("202612170001"));
        }
        if (failureRow) {
            auto *failure = qobject_cast<ECSettlementResultErrorCell *>(
                page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 2)));
            QVERIFY(failure);
            QCOMPARE(failure->errorReasonLabel()->text(), QStringLiteral("余额不足"));
        }
        if (finishRequests > 0) {
            const QJsonObject sent = sentParams(kResultFinishInfo).constLast();
            QCOMPARE(sent.value("parentOrderNo").toInteger(), 202612170001LL);
            QCOMPARE(sent.value("ecBizWid").toString(), QStringLiteral("10086"));
            QCOMPARE(sent.value("tradeTrackId").toString(), QStringLiteral("TT-1"));
            QCOMPARE(sent.value("orderList").toArray().size(), 1);
            // The line travels as a string here but as a number in the status query. toString() on
            // a JSON number gives an empty string, so the type is checked along with the value.
            QCOMPARE(sent.value("bizLineType").toString(), virtualGoods ? QStringLiteral("11") : QStringLiteral("6"));
        }
    }

    // The finish information and the status query ask in the order's own business line, not in
    // whatever the cart holds by the time the page opens.
    void requestsUseTheOrdersOwnLine()
    {

        gateway()->setFixture(kResultStatusApi, resultOk(QJsonObject{{"tradeStatus", 0}}));
        // The cart alone would give 6, so the 11 expected in both requests can only come from the
        // value passed to open().
        ECOpenBillGoodsSingleton::shareInstance()->isVirtualGoods = false;
        ECSettlementPaymentResultViewController *page =
            open(payInfo(1), nullptr, 11);
        QVERIFY(page);
        QTRY_COMPARE(gateway()->count(kResultFinishInfo), 1);
        QCOMPARE(sentParams(kResultFinishInfo).constLast().value("bizLineType").toString(), QStringLiteral("11"));
        QN_SETTLE(page->rightBtn());
        QN_TAP(page->rightBtn());
        QTRY_COMPARE(gateway()->count(kResultStatusApi), 1);
        QCOMPARE(sentParams(kResultStatusApi).constLast().value("bizLineType").toInt(), 11);
    }

    void manualQueryOfAWaitingPayment_data()
    {
        // This scale is not that of payResultStatus: here 0 is still open and 1 is paid, while
        // there 0 is paid and 1 is waiting.
        QTest::addColumn<int>("tradeStatus");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("still open") << 0 << "已发起支付请求，请手动查询收款状态" << "继续开单" << "手动查询";
        QTest::newRow("paid meanwhile") << 1 << "收款成功" << "打印小票" << "继续开单";
    }
    void manualQueryOfAWaitingPayment()
    {
        QFETCH(int, tradeStatus);
        QFETCH(QString, headline);
        QFETCH(QString, left);
        QFETCH(QString, right);
        gateway()->setFixture(kResultStatusApi, resultOk(QJsonObject{{"tradeStatus", tradeStatus}}));
        ECSettlementPaymentResultViewController *page = open(payInfo(1));
        QVERIFY(page);
        // Waiting for the opening request before the tap makes the final count of 2 mean one
        // request on opening and one after the query.
        QTRY_COMPARE(gateway()->count(kResultFinishInfo), 1);
        QN_SETTLE(page->rightBtn());
        QN_TAP(page->rightBtn());
        QTRY_COMPARE(gateway()->count(kResultStatusApi), 1);
        // The buttons and headline are compared once, without retrying, so the answer has to be
        // dealt with first.
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->rightBtn()->text(), right);
        QCOMPARE(page->leftBtn()->text(), left);
        QCOMPARE(statusCell(page)->statusLabel()->text(), headline);
        const QJsonObject sent = sentParams(kResultStatusApi).constLast();
        QCOMPARE(sent.value("bizLineType").toInt(), 6);
        QCOMPARE(sent.value("tradeId").toString(), QStringLiteral("T-8001"));
        QCOMPARE(sent.value("ecBizWid").toString(), QStringLiteral("10086"));
        // The order facts are asked again after every answered query.
        QTRY_COMPARE(gateway()->count(kResultFinishInfo), 2);
    }

    void refusedQueryKeepsThePage()
    {
        gateway()->setFixture(kResultStatusApi, QJsonObject{{"errcode", "50010"}, {"errmsg", "交易不存在"}});
        ECSettlementPaymentResultViewController *page = open(payInfo(1));
        QVERIFY(page);
        QN_SETTLE(page->rightBtn());
        QN_TAP(page->rightBtn());
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("交易不存在")));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->rightBtn()->text(), QStringLiteral("手动查询"));
        // The refusal leaves the stored status at waiting, so the cashier can query again.
        QCOMPARE(page->viewModel()->payInfo().payResultStatus, qint64(1));
    }

    // Paid: the receipt is printed automatically only where the print settings say so, and by
    // hand whenever "打印小票" is tapped, as counter-bill receipt of the parent order.
    void printsTheReceiptOfTheParentOrder()
    {
        ECPrintSettingModel settings = ECPrinterManager::storedPrintSetting();
        settings.isAutomaticPrint = true;
        // Saved before the page opens, because a paid page decides on the automatic print without
        // any tap. The printer is connected beforehand for the same reason.
        ECPrinterManager().saveLocalPrintSettingInfoWithModel(settings);
        QVERIFY(connectPrinter());
        gateway()->clearReceived();
        ECSettlementPaymentResultViewController *page = open(payInfo(0));
        QVERIFY(page);
        // The first receipt comes without a tap. Waiting for it, and then for the loading view to
        // go, keeps it apart from the one the tap asks for.
        QTRY_COMPARE(gateway()->count(kResultReceiptApi), 1);
        QN_SETTLE(page->leftBtn());
        QTRY_VERIFY(!page->isLoadingShown());
        QN_TAP(page->leftBtn());
        QTRY_COMPARE(gateway()->count(kResultReceiptApi), 2);
        for (const QJsonObject &sent : sentParams(kResultReceiptApi)) {
            QCOMPARE(sent.value("receiptType").toInt(), 1);
            // Both receipts must name the parent, ending in 1, and not the child order ending in 2
            // from orderList.
            QCOMPARE(sent.value("printReceiptInfoVo").toObject().value("orderNo").toInteger(), 202612170001LL);
        }
    }

    void noAutomaticPrintWhenSettingsSayNo()
    {
        // With a printer connected, the absence of a receipt can be put down to the settings and
        // not to a missing printer.
        QVERIFY(connectPrinter());
        gateway()->clearReceived();
        ECSettlementPaymentResultViewController *page = open(payInfo(0));
        QVERIFY(page);
        QTRY_COMPARE(gateway()->count(kResultFinishInfo), 1);
        // An absence cannot be waited for. The finish request shows that the page is at work, and
        // this pause gives an unwanted receipt time to appear.
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kResultReceiptApi), 0);
    }

    // A consume sale (a consume settlement page below) continues with "继续消费" and prints the
    // consume receipt.
    void consumeSaleIsNamedAndPrintedAsConsume()
    {
        QObject *made = QNClassRegistry::instance().create(QStringLiteral("ECConsumeSettlementViewController"));
        auto *consume = qobject_cast<QWidget *>(made);
        // Also fails when the registry does not know the name, since the cast of a null object is
        // null.
        QVERIFY(consume);
        m_harness.push(consume);
        ECSettlementPaymentResultViewController *page = open(payInfo(0));
        QVERIFY(page);
        QCOMPARE(page->rightBtn()->text(), QStringLiteral("继续消费"));
        // Connected after the page is open and with automatic print off, so the one receipt
        // counted below comes from the tap.
        QVERIFY(connectPrinter());
        gateway()->clearReceived();
        QN_SETTLE(page->leftBtn());
        QN_TAP(page->leftBtn());
        QTRY_COMPARE(gateway()->count(kResultReceiptApi), 1);
        QCOMPARE(sentParams(kResultReceiptApi).constFirst().value("receiptType").toInt(), 2);
    }

    void collectAgainRefreshesThePageBelow()
    {
        auto *below = m_harness.push(new ResultRepayProbe);
        ECSettlementPaymentResultViewController *page = open(payInfo(2));
        QVERIFY(page);
        QN_SETTLE(page->rightBtn());
        QN_TAP(page->rightBtn());
        QTRY_COMPARE(nav()->topViewController(), below);
        QCOMPARE(below->refreshed, 1);
        // The second page is pushed onto the same stack, so the pop has to finish first.
        QTRY_VERIFY(!nav()->isTransitionRunning());

        // Failure's "返回" goes back to the root, the cart untouched.
        ECOpenBillGoodsSingleton::shareInstance()->confirmOrderKey = QStringLiteral("K1");
        page = open(payInfo(2));
        QVERIFY(page);
        QN_SETTLE(page->leftBtn());
        QN_TAP(page->leftBtn());
        // The stack was root, probe and result page, so a size of 1 shows that the probe was
        // passed over and not merely returned to.
        QTRY_COMPARE(nav()->viewControllers().size(), 1);
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->confirmOrderKey, QStringLiteral("K1"));
    }

    void continueStartsTheNextSaleOnTheSecondPage()
    {
        auto *container = m_harness.push(new QNBaseViewController);
        auto *child = new ResultRestartChild(container);
        // Becomes null once the page is deleted. The check at the end waits, because the deletion
        // may come after the pop.
        QPointer<QWidget> settlement = m_harness.push(new QNBaseViewController);
        ECSettlementPaymentResultViewController *page = open(payInfo(0));
        QVERIFY(page);
        QN_SETTLE(page->rightBtn());
        QN_TAP(page->rightBtn());
        // Four pages become two: root and container stay, while the settlement page and the result
        // page go.
        QTRY_COMPARE(nav()->viewControllers().size(), 2);
        QCOMPARE(nav()->topViewController(), container);
        QCOMPARE(child->restarted, 1);
        QTRY_VERIFY(!settlement);
    }

    // A virtual-goods sale's extra row: back to the billing container for the same customer, the
    // cart emptied.
    void otherRowBillsAgainForTheSameCustomer()
    {
        QObject *made = QNClassRegistry::instance().create(QStringLiteral("ECOpenBillMainContainer"));
        auto *container = qobject_cast<QWidget *>(made);
        QVERIFY(container);
        m_harness.push(container);
        // A page between the container and the result page, so that a plain step back would land
        // on the wrong one.
        m_harness.push(new QNBaseViewController);
        ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
        cart->isVirtualGoods = true;
        cart->cartKey = QStringLiteral("CART-1");
        ECSettlementSelectCustomerModel customer;
        customer.wid = 10086;
        // The extra button must carry this customer over the emptying of the cart, whereas the
        // flag and cartKey set above must be gone afterwards.
        cart->customerInfo = customer;
        ECSettlementPaymentResultViewController *page = open(payInfo(0));
        QVERIFY(page);
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(3), 1);
        auto *other = qobject_cast<ECSettlementResultOherCell *>(
            page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 3)));
        QVERIFY(other);
        QN_SETTLE(other->openBillButton());
        QN_TAP(other->openBillButton());
        QTRY_COMPARE(nav()->topViewController(), container);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        // Read through the pointer taken before the tap, so the cart has to be emptied in place;
        // replacing the singleton would leave this pointer dangling.
        QVERIFY(!cart->isVirtualGoods);
        QVERIFY(cart->cartKey.isEmpty());
        QVERIFY(cart->customerInfo);
        QCOMPARE(cart->customerInfo->wid, qint64(10086));
    }

    void swipeAndBackItemLeaveOnlyToTheRoot()
    {
        // Makes the stack three deep: one step back would leave two pages, so the final size of 1
        // proves the return to the root.
        m_harness.push(new QNBaseViewController);
        ECSettlementPaymentResultViewController *page = open(payInfo(1));
        QVERIFY(page);
        QVERIFY(QNNavigationViewController::isInteractivePopDisabled(page));
        QVERIFY(!nav()->edgeDragArea()->isVisible());
        // Calls the navigation's back handler directly, since the edge drag is switched off for
        // this page.
        nav()->vcRespondsbackSel(page, false, true);
        QTRY_COMPARE(nav()->viewControllers().size(), 1);
    }
};

QN_TEST_MAIN(tst_ECSettlementPaymentResult)
#include "tst_ECSettlementPaymentResult.moc"
