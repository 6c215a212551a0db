// Scan-to-collect against the sandbox gateway, as the merchant works it: what the page offers for
// the order, a typed pay code sent once and not kept, the result page it opens (a waiting payment
// there answered by the manual query), cash after the confirmation, and leaving: "取消收款" or
// back's "确认取消" cancel the order on the server and leave only when it was cancelled.

#include "ECTestCart.h"
#include "ECTestLostAnswer.h"
#include "QNTestToast.h"
#include "QNTestMain.h"
#include "BluetoothCentral.h"
#include "ECBluetoothManager.h"
#include "ECTestPrinter.h"
#include "JWBluetoothManage.h"
#include "ECScanCollectViewController.h"
#include "ECService.h"
#include "ECSettlementOrderModel.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECSettlementResultStatusIconCell.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNCodeReader.h"
#include "QNScanFrameSource.h"
#include "QNTestInput.h"
#include "SandboxPayments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
// Keys under which the gateway is scripted and asked for counts and parameters. Three are url
// paths and one is an api name, so a test must use the form that the page itself sends.
const QString kScanPayRoute = QStringLiteral("/zodud/ec/guideOpenBill/payOperate");
const QString kScanCancelRoute = QStringLiteral("/zodud/ec/order/cancelOrder");
const QString kScanStatusApi = QStringLiteral("ZODud.billing.getPaymentStatusInfo");
const QString kScanFinishRoute = QStringLiteral("/zodud/ec/guideOpenBill/queryFinishInfo");

// Wraps data in the envelope of a successful answer. errcode is the string "0";
// refusedPaymentStillOpensTheResult() builds its own envelope with another code to get a refusal.
QJsonObject scanOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

ECSettlementOrderModel scanOrder(bool withCash, bool hiddenCancel)
{
    // Trade id, payment id and product code differ between the two methods, so a request that
    // mixed up card code and cash would show in the values compared later.
    QJsonArray methods{QJsonObject{{"productCode", 1005},
                                   {"paymentMethodDes", "请扫描客户微信或支付宝付款码"},
                                   {"tradeId", "T-1005"},
                                   {"paymentId", 51},
                                   {"partnerMode", 2}}};
    if (withCash)
        methods.append(QJsonObject{{"productCode", 888}, {"tradeId", "T-888"}, {"paymentId", 88}, {"partnerMode", 1}});
    // The parent order ends in 001 and its single child in 002, because payment answers name the
    // parent while the cancel request must carry the child. The amount has one decimal, "12.5", so
    // that a page showing "12.50" proves it formats the value.
    ECSettlementOrderModel order = ECSettlementOrderModel::fromJson(QJsonObject{
        {"orderInfo", QJsonObject{{"parentOrderNo", 202612170001LL},
                                  {"orderList", QJsonArray{QJsonObject{{"pid", 3006}, {"orderNo", 202612170002LL}}}}}},
        {"paymentInfo", QJsonObject{{"paymentAmount", "12.5"}, {"paymentMethodList", methods}}},
        {"ecBizWid", "10086"}});
    // These fields are not in the JSON above; they are set on the model after parsing, as
    // commitOnGateway() does too.
    order.currentCodeType = 1005;
    order.isHiddenCancelPayment = hiddenCancel;
    order.bizLineType = hiddenCancel ? 3 : 6;
    order.tradeTrackId = QStringLiteral("TT-1");
    return order;
}
} // namespace

// Tests opened with scanOrder() rely on fixtures for the answers they need, while those opened
// with commitOnGateway() leave the order in SandboxPayments, whose status can be read back
// afterwards. In the second kind the typed code decides the outcome: "13..." stays waiting,
// "19..." is refused and "28..." is paid. On the result page payResultStatus reads 0 for paid, 1
// for waiting and 2 for failed.
class tst_ECScanCollect : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // Not owned: the factory hands the central to whoever asked for it. init() sets this to null
    // before each test so that the next central created is the one remembered.
    platform::MemoryBluetoothCentral *m_radio = nullptr;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // Opens the page as the collection module does, with the camera replaced by a still source.
    ECScanCollectViewController *open(const ECSettlementOrderModel &order, qint64 sourceType = 0)
    {
        // Order and frame source are set before the push, so both are in place when the navigation
        // shows the page.
        auto *page = new ECScanCollectViewController;
        page->setArgs({order, sourceType, QVariantMap()});
        page->setFrameSource(new QNImageFrameSource);
        m_harness.push(page);
        // The cash bar serves as the sign that the page has built its views. It exists even when
        // the order has no cash method, where it is merely hidden. On a time-out the caller gets
        // null, hence the QVERIFY(page) after each open().
        if (!QNTestRunner::waitFor([page] { return page->cashBar() != nullptr; }))
            return nullptr;
        return page;
    }

    static QJsonObject lastBody(SandboxGateway *gateway, const QString &route)
    {
        return gateway->lastParam(route);
    }

    // Commits a counter-billing order of 12.50 for the pay code method, as the collection module
    // does, and answers the committed order the way the module hands it on.
    std::optional<ECSettlementOrderModel> commitOnGateway()
    {
        // Same amount, product code, business line and tracking id as the locally built order, so
        // both kinds of order lead the page through the same choices.
        const QVariantMap body{{"channelType", "9"},        {"sceneSource", 2},   {"sourceType", 0},
                               {"bizLineType", 6},          {"confirmOrderKey", "CK-1"},
                               {"orderAmount", "12.50"},    {"productCode", 1005}, {"tradeTrackId", "TT-1"}};
        std::optional<ECSettlementOrderModel> order;
        bool done = false;
        // The callbacks write to locals by reference, which is why the function waits below for
        // one of them before it returns.
        ECService::postWithLumexorUrl(
            QStringLiteral("ZODud.billing.commitOrder"), QString(), body,
            [&](const PZNetworkResponseModel &response) {
                order = ECSettlementOrderModel::fromJson(response.data.toObject());
                done = true;
            },
            [&](const PZNetworkResponseModel &, const PZNetworkError &) { done = true; });
        // Both callbacks set done, so a refusal ends the wait at once rather than by time-out.
        // Only success fills order, so refusal and time-out alike come back as nullopt.
        if (!QNTestRunner::waitFor([&] { return done; }) || !order)
            return std::nullopt;
        // The model is parsed from the answer alone, so what the page needs from the request is
        // copied over by hand and has to match the body above.
        order->currentCodeType = 1005;
        order->bizLineType = 6;
        order->tradeTrackId = QStringLiteral("TT-1");
        return order;
    }

    // Enters the code as a merchant would and taps collect. It returns false at the first step
    // that fails, so wrap it in QVERIFY; it does not wait for the payment, which resultOnTop()
    // does.
    bool typeAndCollect(ECScanCollectViewController *page, const QString &code)
    {
        // The field is missing until the entry button has been tapped. Checking for it lets the
        // helper serve a fresh page and one returned to after a failed payment.
        if (!page->searchTextField()) {
            if (!QNTestInput::settle(page->entryButton()) || !QNTestInput::tap(page->entryButton()))
                return false;
            if (!QNTestRunner::waitFor([page] { return page->searchTextField() && page->searchTextField()->isVisible(); }))
                return false;
        }
        return QNTestInput::type(page->searchTextField(), code) && QNTestInput::tap(page->collectButton());
    }

    // Waits for the result page to be on top and for the push to end, since its buttons are tapped
    // next and would still be moving during the transition. Returns null on time-out.
    ECSettlementPaymentResultViewController *resultOnTop()
    {
        if (!QNTestRunner::waitFor([this] {
                return qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController())
                    && !nav()->isTransitionRunning();
            }))
            return nullptr;
        return qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController());
    }

    // Answers the open alert with the button of that title.
    static bool answerAlert(const QString &button)
    {
        // The alert opens after the tap that causes it, so it is waited for. An alert without a
        // button of that title gives false instead of a crash.
        if (!QNTestRunner::waitFor([] { return QNAlertView::lastPresented() != nullptr; }))
            return false;
        QPushButton *target = QNAlertView::lastPresented()->buttonWithTitle(button);
        return target && QNTestInput::settle(target) && QNTestInput::tap(target);
    }

private slots:
    void initTestCase()
    {
        // The stage has to stand before any page opens; if this fails, Qt Test skips the test
        // functions of the class.
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
        // The radio is on and no printer is connected: a paid result prints nothing.
        platform::BluetoothCentrals::setFactory([this] {
            auto central = std::make_unique<platform::MemoryBluetoothCentral>();
            central->currentState = platform::BluetoothCentral::PoweredOn;
            // Later centrals must not replace the first one, because init() reports the radio
            // state through this pointer.
            if (!m_radio)
                m_radio = central.get(); // the connection's state central comes first
            // The raw pointer kept above stays valid after the move, since moving a unique_ptr
            // transfers ownership and leaves the object where it is.
            return std::unique_ptr<platform::BluetoothCentral>(std::move(central));
        });
    }
    void cleanupTestCase()
    {
        ECTestPrinter::reset();
        // The factory captures this object, so it is taken out before the object goes away.
        platform::BluetoothCentrals::setFactory({});
        m_harness.finish();
    }
    // The order matters. Both resets run first, then m_radio is cleared, and only then is the
    // shared manager asked for, which makes it request a central from the factory. Clearing
    // m_radio after that call would lose the central and fail the check below.
    void init()
    {
        QVERIFY(m_harness.reset());
        ECTestPrinter::reset();
        m_radio = nullptr;
        ECBluetoothManager::sharedshareInstance();
        QVERIFY(m_radio);
        m_radio->report(platform::BluetoothCentral::PoweredOn);
        // Gives the finish-info query an empty list in every test here. It comes after the reset
        // so that it belongs to the test about to run.
        gateway()->setFixture(kScanFinishRoute, scanOk(QJsonObject{{"keyValues", QJsonArray{}}}));
    }

    // The last row asks for code type 3001, which is not among the order's methods. No method then
    // supplies a hint, and the page falls back to its own shorter text, "扫描客户付款码".
    void offersWhatTheOrderAllows_data()
    {
        QTest::addColumn<bool>("withCash");
        QTest::addColumn<bool>("hiddenCancel");
        QTest::addColumn<qint64>("codeType");
        QTest::addColumn<QString>("rightTitle");
        QTest::addColumn<QString>("hint");
        QTest::newRow("counter bill with cash") << true << false << qint64(1005) << "取消收款"
                                                << "请扫描客户微信或支付宝付款码";
        QTest::newRow("consume, no cash") << false << true << qint64(1005) << "" << "请扫描客户微信或支付宝付款码";
        QTest::newRow("code without its method") << true << false << qint64(3001) << "取消收款" << "扫描客户付款码";
    }
    void offersWhatTheOrderAllows()
    {
        QFETCH(bool, withCash);
        QFETCH(bool, hiddenCancel);
        QFETCH(qint64, codeType);
        QFETCH(QString, rightTitle);
        QFETCH(QString, hint);
        ECSettlementOrderModel order = scanOrder(withCash, hiddenCancel);
        // Overrides the 1005 that scanOrder() set, so that a row can name a type the method list
        // lacks.
        order.currentCodeType = codeType;
        ECScanCollectViewController *page = open(order);
        QVERIFY(page);
        QCOMPARE(page->title(), QStringLiteral("扫码收款"));
        QCOMPARE(page->rightNavcBarBtn->text(), rightTitle);
        QCOMPARE(page->scanHint(), hint);
        QCOMPARE(page->cashBar()->isVisible(), withCash);
        QCOMPARE(page->entryButton()->text(), QStringLiteral("请输入客户的付款码"));
        // The model was given "12.5"; the label must show two decimals.
        QVERIFY(page->amountLabel()->text().contains(QStringLiteral("12.50")));
        // The swipe back must be off, otherwise the merchant could leave without being asked and
        // with the order still open.
        QVERIFY(QNNavigationViewController::isInteractivePopDisabled(page));
    }

    // A typed code goes out once with the order's method; the payment still open on the result
    // page becomes paid through the manual query; back on the page the entry is closed again.
    void typedCodeToWaitingToQuery()
    {
        // The two status scales differ: tradeStatus 0 in this answer is an open payment and
        // becomes payResultStatus 1 on the result page. The query's tradeStatus 1 then means paid.
        gateway()->setFixture(kScanPayRoute, scanOk(QJsonObject{{"tradeStatus", 0}, {"tradeId", "T-1005"},
                                                                {"parentOrderNo", 202612170001LL}}));
        gateway()->setFixture(kScanStatusApi, scanOk(QJsonObject{{"tradeStatus", 1}}));
        ECScanCollectViewController *page = open(scanOrder(true, false));
        QVERIFY(page);
        QN_SETTLE(page->entryButton());
        QN_TAP(page->entryButton());
        QTRY_VERIFY(page->searchTextField() && page->searchTextField()->isVisible());
        QN_TYPE(page->searchTextField(), QStringLiteral("134567890123456789"));
        QN_TAP(page->collectButton());
        QTRY_COMPARE(gateway()->count(kScanPayRoute), 1);
        const QJsonObject sent = lastBody(gateway(), kScanPayRoute);
        QCOMPARE(sent.value("authCode").toString(), QStringLiteral("134567890123456789"));
        QCOMPARE(sent.value("productNo").toInt(), 1005);
        QCOMPARE(sent.value("tradeId").toString(), QStringLiteral("T-1005"));
        QCOMPARE(sent.value("paymentId").toInt(), 51);
        // The business line stays out of the pay request although the order carries 6. The result
        // page still has to know it, which is checked on its view model below.
        QVERIFY(!sent.contains("bizLineType"));

        QTRY_VERIFY(qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController()));
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *result = qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController());
        QCOMPARE(result->viewModel()->payInfo().payResultStatus, qint64(1));
        QCOMPARE(result->viewModel()->bizLineType, qint64(6));
        // The code is not kept on the page below.
        QVERIFY(!page->searchTextField() || page->searchTextField()->text().isEmpty());
        QN_SETTLE(result->rightBtn());
        QCOMPARE(result->rightBtn()->text(), QStringLiteral("手动查询"));
        QN_TAP(result->rightBtn());
        // The left button turning into "打印小票" is what tells that the page now counts the payment
        // as made.
        QTRY_COMPARE(result->leftBtn()->text(), QStringLiteral("打印小票"));
        QCOMPARE(gateway()->lastParam(kScanStatusApi).value("tradeId").toString(), QStringLiteral("T-1005"));
        // An alert could still come a moment after the title changed. Checking at once would pass
        // too early, so the event loop gets 50 ms first.
        QTest::qWait(50);
        QVERIFY(!QNAlertView::lastPresented());
    }

    // The gateway keeps a payment whose code starts "13" waiting: the result page says so, and its
    // manual query turns to paid once the payment went through.
    void typedCodeWaitsUntilTheQueryFindsItPaid()
    {
        const std::optional<ECSettlementOrderModel> order = commitOnGateway();
        QVERIFY(order);
        ECScanCollectViewController *page = open(*order);
        QVERIFY(page);
        QVERIFY(typeAndCollect(page, QStringLiteral("134567890123456789")));
        ECSettlementPaymentResultViewController *result = resultOnTop();
        QVERIFY(result);
        QCOMPARE(result->viewModel()->payInfo().payResultStatus, qint64(1));
        QN_SETTLE(result->rightBtn());
        QCOMPARE(result->rightBtn()->text(), QStringLiteral("手动查询"));
        QN_TAP(result->rightBtn());
        QTRY_VERIFY(!result->isLoadingShown());
        QCOMPARE(result->rightBtn()->text(), QStringLiteral("手动查询"));
        // Completes the payment on the server behind the page's back, as the customer's
        // confirmation would. The page learns of it only through the next query.
        QVERIFY(gateway()->service<SandboxPayments>().settlePayment(order->orderInfo.parentOrderNo, true));
        QN_TAP(result->rightBtn());
        QTRY_COMPARE(result->leftBtn()->text(), QStringLiteral("打印小票"));
        QCOMPARE(gateway()->service<SandboxPayments>().order(order->orderInfo.parentOrderNo)->value("status").toString(),
                 QStringLiteral("paid"));
        // The white button's title is black; the filled one's white.
        QVERIFY(result->leftBtn()->styleSheet().contains(QStringLiteral("color:#000000")));
        QVERIFY(result->rightBtn()->styleSheet().contains(QStringLiteral("color:#ffffff")));
    }

    // A refused code ends on the failed result; "重新收款" comes back here with renewed trade ids,
    // which the next code pays with.
    void collectAgainWithRenewedTradeIds()
    {
        const std::optional<ECSettlementOrderModel> order = commitOnGateway();
        QVERIFY(order);
        ECScanCollectViewController *page = open(*order);
        QVERIFY(page);
        // Trade ids are kept per product code, so the one for the pay code method is found under
        // "1005".
        const QString firstTrade = gateway()->service<SandboxPayments>().order(order->orderInfo.parentOrderNo)->value("tradeIds").toObject().value("1005").toString();
        QVERIFY(!firstTrade.isEmpty());
        QVERIFY(typeAndCollect(page, QStringLiteral("194567890123456789")));
        ECSettlementPaymentResultViewController *result = resultOnTop();
        QVERIFY(result);
        QCOMPARE(result->viewModel()->payInfo().payResultStatus, qint64(2));
        QN_SETTLE(result->rightBtn());
        QCOMPARE(result->rightBtn()->text(), QStringLiteral("重新收款"));
        QN_TAP(result->rightBtn());
        // Compares the page pointer, so collecting again must return to the existing page; opening
        // a new one would fail here.
        QTRY_COMPARE(nav()->topViewController(), page);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        // The methods are being read again at this point. Typing before that ends could send the
        // payment with the old trade id.
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(gateway()->count(QStringLiteral("ZODud.billing.queryPaymentMethodList")), 1);
        // Back on the page the entry is closed again and the code typed before is gone.
        QTRY_VERIFY(page->entryButton() && page->entryButton()->isVisible());
        // The entry is closed again, so the helper has to open it a second time before it can
        // type.
        QVERIFY(typeAndCollect(page, QStringLiteral("284567890123456789")));
        result = resultOnTop();
        QVERIFY(result);
        QCOMPARE(result->viewModel()->payInfo().payResultStatus, qint64(0));
        QVERIFY(!firstTrade.isEmpty());
        QVERIFY(gateway()->lastParam(kScanPayRoute).value("tradeId").toString() != firstTrade);
    }

    // The answer of a payment is lost after the server took the money: the order's payment
    // status is read again and the result page shows the payment made, with "网络异常，已刷新最新
    // 状态"; the order was paid by one request.
    void lostAnswerOfAPayment_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8().constData()) << kind;
    }
    void lostAnswerOfAPayment()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        // The rows share the toast record; without clearing it, the notice of an earlier row could
        // satisfy the check below.
        QNTestToast::clearAll();
        const std::optional<ECSettlementOrderModel> order = commitOnGateway();
        QVERIFY(order);
        ECScanCollectViewController *page = open(*order);
        QVERIFY(page);
        // Set after the commit and limited to the pay route, so the order is created normally and
        // just the payment's answer gets lost.
        gateway()->setBehaviour(kScanPayRoute, ECTestLostAnswer::behaviour(kind));
        QVERIFY(typeAndCollect(page, QStringLiteral("284567890123456789")));
        // Must follow the tap, since there has to be a request under way whose answer can be lost.
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kScanPayRoute, kind));
        ECSettlementPaymentResultViewController *result = resultOnTop();
        QVERIFY(result);
        // Status 0 although the page got no usable answer: the result comes from reading the
        // order's status again.
        QCOMPARE(result->viewModel()->payInfo().payResultStatus, qint64(0));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE(result->leftBtn()->text(), QStringLiteral("打印小票"));
        QCOMPARE(gateway()->service<SandboxPayments>().order(order->orderInfo.parentOrderNo)->value("status").toString(),
                 QStringLiteral("paid"));
        // Sending the payment again after a lost answer could charge the customer twice, so
        // exactly one request is allowed.
        QCOMPARE(gateway()->count(kScanPayRoute), 1);
    }

    // The payment never reached the server (held before it acted, past the time-out): the status
    // read again says unpaid, so the result page shows the failure with the engine's text and
    // no word of a change made.
    void paymentNotMadeIsToldAsAFailure()
    {
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        const std::optional<ECSettlementOrderModel> order = commitOnGateway();
        QVERIFY(order);
        ECScanCollectViewController *page = open(*order);
        QVERIFY(page);
        // Holds one request before the server acts on it. This is the counterpart of the lost
        // answer: the page sees a missing answer in both cases, but here no money was taken.
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        gateway()->setBehaviour(kScanPayRoute, held);
        QVERIFY(typeAndCollect(page, QStringLiteral("284567890123456789")));
        QVERIFY(ECTestLostAnswer::timeOutHeldRequest(*gateway(), kScanPayRoute));
        ECSettlementPaymentResultViewController *result = resultOnTop();
        QVERIFY(result);
        QCOMPARE(result->viewModel()->payInfo().payResultStatus, qint64(2));
        // The order's status alone gives no reason for the failure, so the text of the time-out
        // has to survive the second read and reach the result page.
        QCOMPARE(result->viewModel()->payInfo().failReason, QStringLiteral("请求超时，请稍后重试"));
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QCOMPARE(gateway()->service<SandboxPayments>().order(order->orderInfo.parentOrderNo)->value("status").toString(),
                 QStringLiteral("unpaid"));
    }

    // A code read off the camera pays with the order's method, as a typed one does.
    void scannedCodePays()
    {
        const std::optional<ECSettlementOrderModel> order = commitOnGateway();
        QVERIFY(order);
        ECScanCollectViewController *page = open(*order);
        QVERIFY(page);
        // The picture is fed once, so it must not arrive before the page has begun to read frames.
        QTRY_VERIFY(page->isScanning());
        QImage photo(480, 360, QImage::Format_RGB32);
        photo.fill(Qt::white);
        // The code is centred: (480 - 200) / 2 = 140 and (360 - 200) / 2 = 80, which leaves a
        // white margin on all sides for the reader. The painter is a temporary and ends with this
        // statement, so the image is finished before it is fed.
        QPainter(&photo).drawImage(140, 80, QNCodeReader::encodeQRCode(QStringLiteral("284567890123456789"), 200));
        // Gets back the still source that open() installed; a null here would mean the page
        // replaced it.
        auto *camera = qobject_cast<QNImageFrameSource *>(page->frameSource());
        QVERIFY(camera);
        camera->feed(photo);
        ECSettlementPaymentResultViewController *result = resultOnTop();
        QVERIFY(result);
        QCOMPARE(result->viewModel()->payInfo().payResultStatus, qint64(0));
        const QJsonObject sent = gateway()->lastParam(kScanPayRoute);
        QCOMPARE(sent.value("productNo").toInt(), 1005);
        QCOMPARE(sent.value("authCode").toString(), QStringLiteral("284567890123456789"));
        // Still below the result page, for a new attempt.
        QVERIFY(nav()->viewControllers().contains(page));
    }

    // Covers both answers to the confirmation in turn: "取消" must send nothing and leave the button
    // usable, and "完成收款" must send one payment.
    void cashAfterTheConfirmation()
    {
        // Cash is answered with paymentStatus "SUCCESS" instead of the numeric tradeStatus used
        // for pay codes.
        gateway()->setFixture(kScanPayRoute, scanOk(QJsonObject{{"paymentStatus", "SUCCESS"}}));
        ECScanCollectViewController *page = open(scanOrder(true, false));
        QVERIFY(page);
        QN_SETTLE(page->cashButton());
        QN_TAP(page->cashButton());
        QTRY_VERIFY(QNAlertView::lastPresented());
        QCOMPARE(QNAlertView::lastPresented()->message(), QStringLiteral("已收款:12.50"));
        QVERIFY(answerAlert(QStringLiteral("取消")));
        // Leaves time for a request sent by mistake to arrive; a count taken straight after the
        // tap would be 0 either way.
        QTest::qWait(50);
        QCOMPARE(gateway()->count(kScanPayRoute), 0);
        QN_TAP(page->cashButton());
        QVERIFY(answerAlert(QStringLiteral("完成收款")));
        QTRY_COMPARE(gateway()->count(kScanPayRoute), 1);
        const QJsonObject sent = lastBody(gateway(), kScanPayRoute);
        // Cash goes through the same route as a pay code. What sets it apart is product 888 with
        // its own trade id and an empty authCode, as there is no customer code.
        QCOMPARE(sent.value("productNo").toInt(), 888);
        QCOMPARE(sent.value("tradeId").toString(), QStringLiteral("T-888"));
        QVERIFY(sent.value("authCode").toString().isEmpty());
        QTRY_VERIFY(qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController()));
    }

    // A refusal must not leave the merchant on the scan page without an outcome: the result page
    // opens as failed and shows the gateway's errmsg as the reason. The four-digit code is sent as
    // typed, so the page leaves judging it to the server.
    void refusedPaymentStillOpensTheResult()
    {
        gateway()->setFixture(kScanPayRoute, QJsonObject{{"errcode", "60001"}, {"errmsg", "付款码已失效"}});
        ECScanCollectViewController *page = open(scanOrder(true, false));
        QVERIFY(page);
        QN_SETTLE(page->entryButton());
        QN_TAP(page->entryButton());
        QTRY_VERIFY(page->searchTextField());
        QN_TYPE(page->searchTextField(), QStringLiteral("1345"));
        QN_TAP(page->collectButton());
        QTRY_VERIFY(qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController()));
        auto *result = qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController());
        QCOMPARE(result->viewModel()->payInfo().payResultStatus, qint64(2));
        QCOMPARE(result->viewModel()->payInfo().failReason, QStringLiteral("付款码已失效"));
    }

    // Crosses the two ways out with the two answers of the server, since both ways have to obey
    // the same rule.
    void leavingCancelsTheOrderFirst_data()
    {
        QTest::addColumn<bool>("throughBack");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("取消收款, cancelled") << false << true;
        QTest::newRow("取消收款, refused") << false << false;
        QTest::newRow("back, cancelled") << true << true;
        QTest::newRow("back, refused") << true << false;
    }
    void leavingCancelsTheOrderFirst()
    {
        QFETCH(bool, throughBack);
        QFETCH(bool, cancelled);
        // A refusal still arrives with errcode "0"; only success inside data tells the two apart.
        // A page that looked at errcode alone would leave in the refused rows.
        gateway()->setFixture(kScanCancelRoute, scanOk(QJsonObject{{"success", cancelled}}));
        ECScanCollectViewController *page = open(scanOrder(true, false));
        QVERIFY(page);
        if (throughBack) {
            auto *back = page->findChild<QPushButton *>(QStringLiteral("scanBackButton"));
            QVERIFY(back);
            QN_SETTLE(back);
            QN_TAP(back);
            QTRY_VERIFY(QNAlertView::lastPresented());
            // The back button puts its question in the alert's title and the cancel button in the
            // message. The texts differ too: full-width "？" here, plain "?" below.
            QCOMPARE(QNAlertView::lastPresented()->title(), QStringLiteral("正在支付中，是否取消支付？"));
        } else {
            QN_SETTLE(page->rightNavcBarBtn);
            QN_TAP(page->rightNavcBarBtn);
            QTRY_VERIFY(QNAlertView::lastPresented());
            QCOMPARE(QNAlertView::lastPresented()->message(), QStringLiteral("正在支付中，是否取消支付?"));
        }
        QVERIFY(answerAlert(QStringLiteral("确认取消")));
        QTRY_COMPARE(gateway()->count(kScanCancelRoute), 1);
        // The child order's number, ending in 002, is expected and not the parent's, which ends in
        // 001.
        QCOMPARE(gateway()->lastParam(kScanCancelRoute).value("orderNo").toInteger(), 202612170002LL);
        if (cancelled) {
            // One controller left means the page was popped and the root is showing.
            QTRY_COMPARE(nav()->viewControllers().size(), 1);
        } else {
            // After a refusal the order is still open, so the page must stay, drop its loading
            // state and let the merchant go on collecting.
            QTRY_VERIFY(!page->isLoadingShown());
            QCOMPARE(nav()->topViewController(), page);
            QVERIFY(page->cashButton()->isEnabled());
        }
    }

    // With the cancel button hidden, back still asks first, but the same "确认取消" then leaves
    // without a cancel request. The count is read after the pop, so a request sent before leaving
    // would be seen.
    void consumeBackLeavesWithoutCancelling()
    {
        ECScanCollectViewController *page = open(scanOrder(false, true));
        QVERIFY(page);
        auto *back = page->findChild<QPushButton *>(QStringLiteral("scanBackButton"));
        QVERIFY(back);
        QN_SETTLE(back);
        QN_TAP(back);
        QVERIFY(answerAlert(QStringLiteral("确认取消")));
        QTRY_COMPARE(nav()->viewControllers().size(), 1);
        QCOMPARE(gateway()->count(kScanCancelRoute), 0);
    }
};

// The class sits in a .cpp file, so the moc output included below is needed for its Q_OBJECT to
// link.
QN_TEST_MAIN(tst_ECScanCollect)
#include "tst_ECScanCollect.moc"
