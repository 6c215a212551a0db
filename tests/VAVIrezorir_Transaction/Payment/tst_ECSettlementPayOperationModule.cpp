// The pay operation against the sandbox gateway: the pay parameters picked from the committed
// order, the pay request's body and route per order kind, what the answer makes of the result
// (paid, waiting, failed, refused), cancelling, and renewing the trade ids with the order's own
// business line before a new attempt.

#include "ECTestCart.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECSettlementPayOperationModule.h"
#include "ECSettlementRecivablesModule.h"
#include "QNBaseViewController.h"
#include "QNGlobalVariable.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"
#include "SandboxPayments.h"
#include "SandboxRecharge.h"

#include <QJsonArray>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <optional>

namespace {
// The ordinary pay request, sent when the pay call gets false for its push argument. These texts
// are lookup keys into the gateway's record of requests, so they must match what the module sends
// exactly.
const QString kPoPayRoute = QStringLiteral("/zodud/ec/guideOpenBill/payOperate");
// The route taken when the push argument is true, as the recharge and membership rows below do.
const QString kPoRechargePayRoute = QStringLiteral("ZODud.recharge.payOrder");
const QString kPoRefreshRoute = QStringLiteral("ZODud.billing.queryPaymentMethodList");
const QString kPoCancelRoute = QStringLiteral("/zodud/ec/order/cancelOrder");

// Code 888 yields the cash values, and another code yields the pay-code ones: 1005 gives method id
// 12, type 2 and BARCODE.
ECSettlementPaymentMethodModel poMethod(qint64 code)
{
    ECSettlementPaymentMethodModel method;
    method.setProductCode(code);
    method.paymentMethodId = code == 888 ? 11 : 12;
    method.paymentType = code == 888 ? 1 : 2;
    method.financePaymentMode = code == 888 ? QStringLiteral("CASH") : QStringLiteral("BARCODE");
    return method;
}
} // namespace

// Tests against the gateway follow one path: commit() pushes a page and obtains an order,
// operation() builds the module on that page, and run() turns a callback request into a value. The
// order matters, because operation() uses the page that the last commit() stored.
class tst_ECSettlementPayOperationModule : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Destroyed before the directory declared above it, so the directory outlives the harness that
    // was started with it.
    QNPageHarness m_harness;
    // A QPointer, so that it becomes null instead of dangling when the page is deleted between
    // tests.
    QPointer<QNBaseViewController> m_page;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // An unpaid order committed with the pay-code method (source 0 unless said otherwise).
    std::optional<ECSettlementOrderModel> commit(qint64 bizLineType, qint64 sourceType, const QString &amount)
    {
        // A new page for each commit; it is kept in the member because operation() needs the same
        // one.
        m_page = m_harness.push(new QNBaseViewController);
        auto *module = ECSettlementRecivablesModule::moduleWithParentViewController(m_page);
        // Taken by reference, so the assignments below reach the module itself; a copy would leave
        // its parameters at their defaults.
        ECSettlementOrderParamsModel &params = module->orderParamsModel;
        params.sceneSource = 2;
        params.channelType = QStringLiteral("9");
        params.bizLineType = bizLineType;
        params.sourceType = sourceType;
        // Source 0 uses a fixed key and source 3 goes without one. For source 2 the empty key is
        // replaced just below by an opened recharge priced in cents: "66.00" is passed as 6600,
        // rounded so that a binary fraction cannot lose a cent.
        params.confirmOrderKey = sourceType == 0 ? QStringLiteral("CK-9") : QString();
        // A recharge commit pays a confirm order the server priced at the same amount.
        if (sourceType == 2)
            params.confirmOrderKey = gateway()->service<SandboxRecharge>().open(QStringLiteral("7001"), QString(), 880066,
                                                                                 std::llround(amount.toDouble() * 100));
        params.tradeTrackId = QStringLiteral("TT-9");
        params.orderAmount = amount;
        params.buyerInfo.wid = 880066;
        // Two results are tracked: done says that an answer came, and committed is filled if it
        // was a success. A timeout and a refusal therefore both return an empty optional, which
        // callers catch with QVERIFY(order).
        std::optional<ECSettlementOrderModel> committed;
        bool done = false;
        // The commit uses the pay-code method whichever method later pays, so a test that pays
        // cash also covers a change of method after the commit.
        module->requestCommitOrderWithPaymentMethodModel(poMethod(1005), [&](bool ok, const ECSettlementOrderModel &order) {
            done = true;
            if (ok)
                committed = order;
        });
        if (!QNTestRunner::waitFor([&] { return done; }))
            return std::nullopt;
        return committed;
    }

    ECSettlementPayOperationModule *operation(const ECSettlementOrderModel &order)
    {
        // Built on the page stored by commit(), whose request name it also takes over, so a commit
        // has to come first.
        auto *module = new ECSettlementPayOperationModule(m_page);
        module->setRequestVCName(QNBaseViewModel::requestVCNameForPage(m_page));
        // The module gets its own copy of the order. A test can alter that copy, or a refresh can
        // renew its trade ids, while the committed order keeps the first values for comparison.
        module->orderModel = order;
        return module;
    }

    // Takes a function that starts the request with the callback it is given. There are three
    // outcomes: true, false, or empty when no answer came in time. Comparing with
    // std::optional<bool>(false) thus tells a refusal from silence.
    static std::optional<bool> run(const std::function<void(std::function<void(bool)>)> &request)
    {
        std::optional<bool> outcome;
        request([&outcome](bool ok) { outcome = ok; });
        if (!QNTestRunner::waitFor([&] { return outcome.has_value(); }))
            return std::nullopt;
        return outcome;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        // The harness is reset first, and the sandbox orders, the store identity and the account
        // id are then set up on the clean state.
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxPayments>().reset();
        ECTestStore::actAsStore();
        // The merchant id is stored as text; the refresh test later expects it in the request as
        // the number 61001.
        QNUserDefaults::setStr(QStringLiteral("61001"), QString::fromLatin1(AMAccountPid));
        // Old toasts are dropped so that a check for the absence of a message sees just what the
        // current test produced.
        QNSVP::clearRecentMessages();
    }

    void payParametersComeFromTheOrder_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("payAmount");
        QTest::newRow("12.346") << "12.346" << "12.35";
        QTest::newRow("12") << "12" << "12.00";
        // 0.005 has no exact binary form; the nearest double lies slightly above half a cent, so
        // it rounds up to 0.01 and not to the even cent 0.00.
        QTest::newRow("0.005") << "0.005" << "0.01";
    }

    void payParametersComeFromTheOrder()
    {
        QFETCH(QString, amount);
        QFETCH(QString, payAmount);
        // The order is put together by hand and nothing is sent, so this test covers just the
        // picking of parameters and the building of the body.
        ECSettlementOrderModel order;
        order.tradeTrackId = QStringLiteral("TT");
        order.ecBizWid = QStringLiteral("880066");
        order.orderInfo.parentOrderNo = 4001;
        order.paymentInfo.paymentAmount = amount;
        // Code 1005 appears twice, around the cash entry. Both of its entries have payment id 72
        // and partner mode 2, so the trade id alone shows which one was chosen.
        for (const auto &[code, trade] : {std::pair<qint64, const char *>{1005, "T-A"}, {888, "T-C"}, {1005, "T-B"}}) {
            ECSettlementPaymentMethodModel method = poMethod(code);
            method.tradeId = QString::fromLatin1(trade);
            method.partnerMode = code == 888 ? 1 : 2;
            method.paymentId = code == 888 ? 71 : 72;
            order.paymentInfo.paymentMethodList.append(method);
        }
        ECSettlementPayOperationModule module;
        module.orderModel = order;
        // Reads from orderModel, which therefore has to be assigned first.
        module.createCashResultModelWithCodeType(1005, QStringLiteral("280000000000000001"));
        QCOMPARE(module.cashInfo.payAmount, payAmount);
        QCOMPARE(module.cashInfo.tradeId, QStringLiteral("T-B")); // the later match wins
        QCOMPARE(module.cashInfo.partnerMode, qint64(2));
        QCOMPARE(module.cashInfo.paymentId, qint64(72));
        // The order holds this id as text and the pay parameters hold it as a number.
        QCOMPARE(module.cashInfo.ecBizWid, qint64(880066));
        QCOMPARE(module.cashInfo.parentOrderNo, qint64(4001));
        // The order built above has no channel set, so "9" is the value the module ends up with in
        // that case.
        QCOMPARE(module.cashInfo.channelType, QStringLiteral("9"));
        QCOMPARE(module.cashInfo.productNo, qint64(1005));
        const QJsonObject body = module.payRequestBody(false);
        // The body carries the rounded amount as a number: "12.346" is first turned into "12.35"
        // and then sent as 12.35.
        QCOMPARE(body.value("payAmount"), QJsonValue(payAmount.toDouble()));
        QVERIFY(!body.contains("bizLineType"));
        // No method of the code: no trade data.
        module.createCashResultModelWithCodeType(3001, QString());
        // The module is used a second time on purpose: T-B and payment id 72 from the first call
        // must not linger when no method matches.
        QVERIFY(module.cashInfo.tradeId.isEmpty());
        QCOMPARE(module.cashInfo.paymentId, qint64(0));
        // An empty pay code leaves the key out of the body instead of sending empty text.
        QVERIFY(!module.payRequestBody(false).contains("authCode"));
    }

    void cashOnACounterOrder()
    {
        const auto order = commit(6, 0, QStringLiteral("18.80"));
        QVERIFY(order);
        auto *op = operation(*order);
        op->createCashResultModelWithCodeType(888, QString());
        QCOMPARE(run([op](auto done) { op->requestPayActionWithIsResultFromPush(false, done); }), std::optional<bool>(true));
        const QJsonObject body = gateway()->lastParam(kPoPayRoute);
        QCOMPARE(body.value("productNo"), QJsonValue(888));
        QVERIFY(!body.contains("authCode"));
        QVERIFY(!body.contains("bizLineType"));
        // The sandbox keeps trade ids per product code. The order was committed with 1005, so this
        // proves that the cash trade is sent and not that of the committed method.
        QCOMPARE(body.value("tradeId"), QJsonValue(gateway()->service<SandboxPayments>().order(order->orderInfo.parentOrderNo)
                                                       ->value("tradeIds").toObject().value("888")));
        QCOMPARE(body.value("payAmount"), QJsonValue(18.8));
        QCOMPARE(body.value("ecBizWid"), QJsonValue(880066));
        // The enum value is cast because QCOMPARE needs both sides to have the same type.
        QCOMPARE(op->payResultInfo.payResultStatus, qint64(ECSettlementPayResultModel::Succeeded));
        QCOMPARE(op->payResultInfo.ecBizWid, QStringLiteral("880066"));
        QCOMPARE(op->payResultInfo.tradeTrackId, QStringLiteral("TT-9"));
        // Looks at the sandbox's own record as well, so that a result made up on the client side
        // would not pass.
        QCOMPARE(gateway()->service<SandboxPayments>().order(order->orderInfo.parentOrderNo)->value("status"), QJsonValue("paid"));
    }

    // Amount and business line are the same in all rows; the pay code alone steers the sandbox to
    // its outcome.
    void payCodeOutcomes_data()
    {
        QTest::addColumn<QString>("authCode");
        QTest::addColumn<bool>("requestSucceeds");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("orderStatus");
        QTest::newRow("paid") << "280000000000000001" << true << qint64(0) << QString() << "paid";
        QTest::newRow("waiting") << "130000000000000001" << true << qint64(1) << QString() << "paying";
        // A declined payment is still an answered request: the callback gets true, and the refusal
        // is found in status 2 and its reason.
        QTest::newRow("declined") << "190000000000000001" << true << qint64(2) << "余额不足" << "unpaid";
        // Here the request itself fails and the callback gets false, yet the result must still
        // carry status 2 and the message so that there is something to show.
        QTest::newRow("unreadable code") << "12345" << false << qint64(2) << "付款码无效，请重新扫描" << "unpaid";
    }

    void payCodeOutcomes()
    {
        QFETCH(QString, authCode);
        QFETCH(bool, requestSucceeds);
        QFETCH(qint64, status);
        QFETCH(QString, reason);
        QFETCH(QString, orderStatus);
        const auto order = commit(6, 0, QStringLiteral("7.00"));
        QVERIFY(order);
        auto *op = operation(*order);
        // The code is taken from the committed order, which has to remember the method it was
        // committed with; the productNo check below confirms that it is 1005.
        op->createCashResultModelWithCodeType(order->currentCodeType, authCode);
        QCOMPARE(run([op](auto done) { op->requestPayActionWithIsResultFromPush(false, done); }),
                 std::optional<bool>(requestSucceeds));
        // The sent code is read from the gateway, since the module's own copy is gone by now.
        QCOMPARE(gateway()->lastParam(kPoPayRoute).value("authCode"), QJsonValue(authCode));
        // The pay code went out once and is not kept.
        QVERIFY(op->cashInfo.authCode.isEmpty());
        QCOMPARE(gateway()->lastParam(kPoPayRoute).value("productNo"), QJsonValue(1005));
        QCOMPARE(op->payResultInfo.payResultStatus, status);
        QCOMPARE(op->payResultInfo.failReason, reason);
        // A waiting payment leaves the order "paying", while both failures leave it "unpaid" and
        // open to another attempt.
        QCOMPARE(gateway()->service<SandboxPayments>().order(order->orderInfo.parentOrderNo)->value("status"), QJsonValue(orderStatus));
        // A failed pay shows on the result page, not as a toast.
        QVERIFY(!QNSVP::recentMessages().contains(QStringLiteral("付款码无效，请重新扫描")));
    }

    // The first row keeps the ordinary route but must still send its line. The other two differ in
    // source and go through the recharge route with the push argument set.
    void businessLineTravelsWithThePay_data()
    {
        QTest::addColumn<qint64>("bizLineType");
        QTest::addColumn<qint64>("sourceType");
        QTest::addColumn<bool>("fromPush");
        QTest::addColumn<QString>("route");
        QTest::newRow("virtual goods") << qint64(11) << qint64(0) << false << kPoPayRoute;
        QTest::newRow("recharge") << qint64(2) << qint64(2) << true << kPoRechargePayRoute;
        QTest::newRow("membership opening") << qint64(8) << qint64(3) << true << kPoRechargePayRoute;
    }

    void businessLineTravelsWithThePay()
    {
        QFETCH(qint64, bizLineType);
        QFETCH(qint64, sourceType);
        QFETCH(bool, fromPush);
        QFETCH(QString, route);
        const auto order = commit(bizLineType, sourceType, QStringLiteral("66.00"));
        QVERIFY(order);
        auto *op = operation(*order);
        op->createCashResultModelWithCodeType(1005, QStringLiteral("280000000000000009"));
        QCOMPARE(run([op, fromPush](auto done) { op->requestPayActionWithIsResultFromPush(fromPush, done); }),
                 std::optional<bool>(true));
        // The lookup uses the row's route, so a request sent to the wrong one fails here too. The
        // line is a number in this body, while the refresh request sends it as text.
        QCOMPARE(gateway()->lastParam(route).value("bizLineType"), QJsonValue(bizLineType));
        QCOMPARE(op->payResultInfo.payResultStatus, qint64(0));
        // In the push case the result has to identify the order by itself, so its numbers and
        // trade id are compared with the committed order and the pay parameters.
        if (fromPush) {
            QCOMPARE(op->payResultInfo.parentOrderNo, order->orderInfo.parentOrderNo);
            // The result's orders are untyped maps, so the number is read by key; a missing one
            // reads as 0 and fails the comparison.
            QCOMPARE(op->payResultInfo.orderList.value(0).toMap().value("orderNo").toLongLong(),
                     order->orderInfo.orderList.value(0).orderNo);
            QCOMPARE(op->payResultInfo.tradeId, op->cashInfo.tradeId);
        }
    }

    void cancelReportsWhatTheServerDid_data()
    {
        QTest::addColumn<bool>("payFirst");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("unpaid order") << false << true;
        // The sandbox does not cancel an order that is already paid, and that must reach the
        // callback as false, not as a success.
        QTest::newRow("paid order: success false") << true << false;
    }

    void cancelReportsWhatTheServerDid()
    {
        QFETCH(bool, payFirst);
        QFETCH(bool, cancelled);
        const auto order = commit(6, 0, QStringLiteral("5.00"));
        QVERIFY(order);
        auto *op = operation(*order);
        // Cash is used because it settles at once and needs no pay code.
        if (payFirst) {
            op->createCashResultModelWithCodeType(888, QString());
            QCOMPARE(run([op](auto done) { op->requestPayActionWithIsResultFromPush(false, done); }), std::optional<bool>(true));
        }
        QCOMPARE(run([op](auto done) { op->requestCancelPayWithCompletionBlock(done); }), std::optional<bool>(cancelled));
        // Cancelling names the first entry of the order list, not the parent order number that the
        // sandbox lookup below uses.
        QCOMPARE(gateway()->lastParam(kPoCancelRoute).value("orderNo"), QJsonValue(order->orderInfo.orderList.value(0).orderNo));
        QCOMPARE(gateway()->service<SandboxPayments>().order(order->orderInfo.parentOrderNo)->value("status"),
                 QJsonValue(cancelled ? "cancelled" : "paid"));
    }

    void renewedTradeIdsPayAgain_data()
    {
        QTest::addColumn<qint64>("bizLineType");
        QTest::addColumn<qint64>("sourceType");
        QTest::newRow("counter billing") << qint64(6) << qint64(0);
        QTest::newRow("consume") << qint64(3) << qint64(0);
        QTest::newRow("recharge") << qint64(2) << qint64(2);
    }

    void renewedTradeIdsPayAgain()
    {
        QFETCH(qint64, bizLineType);
        QFETCH(qint64, sourceType);
        // Source 0 takes the ordinary route and the recharge takes the push route, in all three
        // pay attempts below.
        const bool fromPush = sourceType != 0;
        const auto order = commit(bizLineType, sourceType, QStringLiteral("9.00"));
        QVERIFY(order);
        auto *op = operation(*order);
        // This code is declined, which leaves the order unpaid with a trade id that has been used:
        // the state in which trade ids need renewing.
        op->createCashResultModelWithCodeType(1005, QStringLiteral("190000000000000001"));
        QCOMPARE(run([op, fromPush](auto done) { op->requestPayActionWithIsResultFromPush(fromPush, done); }),
                 std::optional<bool>(true));
        QCOMPARE(op->payResultInfo.payResultStatus, qint64(2));
        // Kept before the refresh as the value the renewed id must differ from.
        const QString oldTrade = op->cashInfo.tradeId;

        QCOMPARE(run([op](auto done) { op->requestUpdatePaymentListWithCompletionBlock(done); }), std::optional<bool>(true));
        const QJsonObject body = gateway()->lastParam(kPoRefreshRoute);
        // The order's own business line, as text.
        QCOMPARE(body.value("bizLineType"), QJsonValue(QString::number(bizLineType)));
        QCOMPARE(body.value("channelType"), QJsonValue("9"));
        // The scene is the number 2 in the parameters but travels as text in this request, like
        // the business line and the channel.
        QCOMPARE(body.value("sceneSource"), QJsonValue("2"));
        // The amount goes the other way: the text "9.00" is sent as the number 9.
        QCOMPARE(body.value("paymentAmount"), QJsonValue(9));
        QCOMPARE(body.value("parentOrderNo"), QJsonValue(order->orderInfo.parentOrderNo));
        QCOMPARE(body.value("financePaymentMode"), QJsonValue("BARCODE"));
        const QJsonObject merchant = body.value("merchantVoList").toArray().first().toObject();
        // The merchant is the account id stored by init(), sent as a number, while the store ids
        // in the next check are text.
        QCOMPARE(merchant.value("pid"), QJsonValue(61001));
        QCOMPARE(merchant.value("storeIdList"), QJsonValue(QJsonArray{"7001"}));

        QString renewed;
        // The loop runs to the end, so the last 1005 entry counts, in line with the rule that the
        // later match wins when pay parameters are picked.
        for (const auto &method : op->orderModel.paymentInfo.paymentMethodList)
            if (method.productCode() == 1005)
                renewed = method.tradeId;
        QVERIFY(!renewed.isEmpty());
        QVERIFY(renewed != oldTrade);
        // The old trade no longer pays; the next attempt picks up the new one.
        QCOMPARE(run([op, fromPush](auto done) { op->requestPayActionWithIsResultFromPush(fromPush, done); }),
                 std::optional<bool>(false));
        // Refreshing changes the order's method list but not the pay parameters already built,
        // which is why the attempt above failed. Creating them again copies the renewed trade id
        // and sets a pay code that the sandbox accepts.
        op->createCashResultModelWithCodeType(1005, QStringLiteral("280000000000000001"));
        QCOMPARE(op->cashInfo.tradeId, renewed);
        QCOMPARE(run([op, fromPush](auto done) { op->requestPayActionWithIsResultFromPush(fromPush, done); }),
                 std::optional<bool>(true));
        QCOMPARE(op->payResultInfo.payResultStatus, qint64(0));
    }

    void refreshAnswerForAnotherCodeChangesNothing()
    {
        const auto order = commit(6, 0, QStringLiteral("4.00"));
        QVERIFY(order);
        auto *op = operation(*order);
        op->createCashResultModelWithCodeType(1005, QString());
        // The prepared answer is a success naming product code 4242, which the order does not
        // have, so there is no method to update.
        gateway()->setFixture(kPoRefreshRoute,
                              QJsonObject{{"errcode", "0"},
                                          {"data", QJsonObject{{"paymentMethodList",
                                                                QJsonArray{QJsonObject{{"productCode", 4242}, {"tradeId", "X"}}}}}}});
        const auto before = op->orderModel.paymentInfo.paymentMethodList;
        // The callback still gets true: it reports that the request was answered, not that a trade
        // id was replaced.
        QCOMPARE(run([op](auto done) { op->requestUpdatePaymentListWithCompletionBlock(done); }), std::optional<bool>(true));
        // Compares the whole list, so an added entry would fail just as a changed trade id would.
        QCOMPARE(op->orderModel.paymentInfo.paymentMethodList, before);
    }

    void gatewayRefusesAForeignBusinessLine()
    {
        // A consume order refreshed under the cart's line is refused: the line must be the order's.
        const auto order = commit(3, 0, QStringLiteral("4.00"));
        QVERIFY(order);
        auto *op = operation(*order);
        op->createCashResultModelWithCodeType(1005, QString());
        op->orderModel.bizLineType = 6;
        // Expects false, not an empty optional: the gateway has to answer with a refusal, and a
        // timeout would not pass.
        QCOMPARE(run([op](auto done) { op->requestUpdatePaymentListWithCompletionBlock(done); }), std::optional<bool>(false));
    }
};

QN_TEST_MAIN(tst_ECSettlementPayOperationModule)
#include "tst_ECSettlementPayOperationModule.moc"
