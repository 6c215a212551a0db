// The sandbox's counter recharge on its own: confirm orders made and re-priced by key, the grants
// of the amount's tier, refusals that leave the order as it was (own amounts outside the limits,
// amounts not offered, foreign keys, rights, unknown guides), the payment commit that must carry
// the confirm order's amount, the balance a paid recharge raises, and the state file.

#include "QNTestMain.h"
#include "SandboxCashierGuides.h"
#include "SandboxGateway.h"
#include "SandboxPayments.h"
#include "SandboxRecharge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Sends one confirm order request and returns the parsed reply. An empty store leaves storeId out
// of the request. The session is set beside the body, so a test can act as another account while
// sending the same param.
QJsonObject rcAsk(SandboxRecharge &service, QJsonObject param, const QString &store = QStringLiteral("7001"),
                  const QString &session = QStringLiteral("10006"))
{
    if (!store.isEmpty())
        param.insert(QStringLiteral("storeId"), store);
    RequestContext request;
    request.routeKey = QString::fromLatin1(SandboxRecharge::ConfirmOrderApi);
    request.isApi = true;
    request.json = QJsonObject{{"param", param}};
    request.sessionWid = session;
    request.gatewayAddress = QStringLiteral("http://127.0.0.1:1");
    return QJsonDocument::fromJson(service.answer(request).body).object();
}

// Reads the code as text whether it was sent as a number or a string, so the same helper serves
// the recharge and the payments replies.
QString rcCode(const QJsonObject &answer)
{
    return answer.value(QStringLiteral("errcode")).toVariant().toString();
}

// Builds the request body. Empty parts are left out instead of being sent empty: without a key the
// service makes a new order, and with one it re-prices the order of that key.
QJsonObject rcParam(qint64 customer, const QString &key = QString(), const QJsonObject &biz = {})
{
    QJsonObject param{{"bizLineType", 2}, {"source", 2}, {"channelType", 9}, {"entryType", 3}, {"ecBizWid", customer}};
    if (!key.isEmpty())
        param.insert("confirmOrderKey", key);
    if (!biz.isEmpty())
        param.insert("rechargeBizInfo", biz);
    return param;
}

// The amount is a JSON value so that rows can send it as a number or as text. Guide 0 stands for
// no guide and also clears the isSelectGuide flag.
QJsonObject rcBiz(const QJsonValue &amount, bool own, qint64 guide = 0)
{
    return QJsonObject{{"rechargeBalance", amount}, {"isUserDefined", own}, {"guideWidId", guide}, {"isSelectGuide", guide != 0}};
}

// Commits a payment as session 10006. The buyer is fixed at 1001 whatever customer the order was
// made for; the balance follows the order, as stateSurvivesARestart shows with customer 1002.
QJsonObject rcCommit(SandboxPayments &payments, const QString &key, const QJsonValue &amount)
{
    const QJsonObject param{{"sceneSource", 2}, {"channelType", "9"}, {"sourceType", 2}, {"bizLineType", 2},
                            {"entryType", "3"}, {"orderAmount", amount}, {"confirmOrderKey", key},
                            {"paymentMethodInfo", QJsonObject{{"productCode", 888}}},
                            {"buyerInfo", QJsonObject{{"wid", 1001}}}};
    return payments.answer(QStringLiteral("ZODud.recharge.commitDirectTradeConfirmOrder"), QJsonObject{{"param", param}},
                           QStringLiteral("10006"));
}
} // namespace

// Runs the recharge and payment services side by side, joined only by the callbacks that init
// installs. A test usually opens an order with opened, re-prices it through rcAsk or pays it
// through rcCommit, and then reads the stored order and the added balance from m_service, so that
// a refusal is judged by its effect as well as by its code.
class tst_SandboxRecharge : public QObject
{
    Q_OBJECT

    SandboxCashierGuides m_guides{SandboxGateway::defaultFixturesDir()};
    SandboxRecharge m_service{SandboxGateway::defaultFixturesDir()};
    SandboxPayments m_payments;

    // Makes a new order as session 10006 at store 7001 and returns its key. If the service
    // refuses, the key is empty, because the missing fields read as empty text.
    QString opened(qint64 customer = 1001, const QJsonObject &biz = {})
    {
        return rcAsk(m_service, rcParam(customer, QString(), biz)).value("data").toObject().value("confirmOrderKey").toString();
    }

private slots:
    // Runs before every row, so no order or balance carries over. Payments learns an order's
    // amount through the first callback and reports a payment through the second; without them a
    // commit could neither check the amount nor raise the balance. The lambdas refer to members of
    // this object, which live as long as the test.
    void init()
    {
        m_service.reset();
        m_payments.reset();
        m_service.setGuideSource([this](const QString &store) { return m_guides.guides(store); });
        m_payments.setRechargeOrders([this](const QString &key) { return m_service.orderCents(key); },
                                     [this](const QString &key) { m_service.markPaid(key); });
    }

    void firstRequestMakesTheOrderAndLaterOnesRepriceIt()
    {
        const QJsonObject first = rcAsk(m_service, rcParam(1001));
        QCOMPARE(rcCode(first), QStringLiteral("0"));
        const QJsonObject data = first.value("data").toObject();
        const QString key = data.value("confirmOrderKey").toString();
        QVERIFY(key.startsWith("RC"));
        const QJsonObject offer = data.value("confirmOrderBizInfo").toObject();
        QCOMPARE(offer.value("fixedAmountList").toArray().size(), 5);
        QCOMPARE(offer.value("isOpenCustomAmount"), QJsonValue(true));
        QCOMPARE(offer.value("minRechargeBalance").toDouble(), 1.0);
        QCOMPARE(offer.value("maxRechargeBalance").toDouble(), 5000.0);
        QCOMPARE(offer.value("availableRechargeActivityList").toArray().size(), 2);
        // No amount has been chosen yet, so no tier applies and no coupons are granted.
        QCOMPARE(offer.value("rewardInfo").toObject().value("rewardCouponList").toArray().size(), 0);
        QCOMPARE(data.value("merchantInfo").toObject().value("operatorWid").toString(), QStringLiteral("10006"));

        // The same key with a chosen amount and guide re-prices the order: 300 marks the third
        // fixed amount, grants the tier's 300 points and three coupons, and is stored as 30000
        // cents.
        const QJsonObject again = rcAsk(m_service, rcParam(1001, key, rcBiz(300, false, 6100002)));
        QCOMPARE(rcCode(again), QStringLiteral("0"));
        const QJsonObject repriced = again.value("data").toObject();
        QCOMPARE(repriced.value("confirmOrderKey").toString(), key);
        const QJsonObject biz = repriced.value("confirmOrderBizInfo").toObject();
        const QJsonArray amounts = biz.value("fixedAmountList").toArray();
        QCOMPARE(amounts.at(2).toObject().value("isSelected"), QJsonValue(true));
        QCOMPARE(amounts.at(0).toObject().value("isSelected"), QJsonValue(false));
        QCOMPARE(biz.value("guideInfoVO").toObject().value("guideName").toString(), QStringLiteral("李娜"));
        const QJsonObject reward = biz.value("rewardInfo").toObject();
        QCOMPARE(reward.value("rewardPoints").toInteger(), 300);
        QCOMPARE(reward.value("rewardCouponList").toArray().size(), 3);
        QCOMPARE(reward.value("rewardCouponList").toArray().at(1).toObject().value("coupon").toString(), QStringLiteral("8折优惠券"));
        QCOMPARE(m_service.orderCents(key), std::optional<qint64>(30000));
    }

    // Each row breaks one rule. An empty key means the order opened by the test is used, and a
    // filled one replaces it.
    void refusalsLeaveTheOrderAsItWas_data()
    {
        QTest::addColumn<QJsonObject>("biz");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString limits = QStringLiteral("充值金额需在1.00~5000.00元之间");
        QTest::newRow("own amount below the limit") << rcBiz(0.5, true) << "7001" << "" << "61002" << limits;
        QTest::newRow("own amount above the limit") << rcBiz("5000.01", true) << "7001" << "" << "61002" << limits;
        // 12.345 lies within the limits, so it is refused for its third decimal and gets a
        // different message from the two rows above.
        QTest::newRow("own amount with three decimals") << rcBiz(12.345, true) << "7001" << "" << "61002" << "充值金额不正确";
        // 150 would be within the limits as an own amount; it is refused because it is sent as a
        // fixed amount and is not on the list.
        QTest::newRow("fixed amount not offered") << rcBiz(150, false) << "7001" << "" << "61002" << "该充值金额不可用";
        QTest::newRow("unknown guide") << rcBiz(100, false, 99999) << "7001" << "" << "61003" << "该导购不存在";
        QTest::newRow("forged key") << rcBiz(100, false) << "7001" << "RC700199999" << "61001" << "充值确认单不存在";
        QTest::newRow("store without the recharge right") << rcBiz(100, false) << "7002" << "" << "40301"
                                                          << "您的账号无充值权限，请联系店长";
    }

    void refusalsLeaveTheOrderAsItWas()
    {
        QFETCH(QJsonObject, biz);
        QFETCH(QString, store);
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(QString, message);
        // The order starts at 200, an amount no row asks for, so any change a refused request
        // makes would show.
        const QString accepted = opened(1001, rcBiz(200, false));
        const QJsonObject answer = rcAsk(m_service, rcParam(1001, key.isEmpty() ? accepted : key, biz), store);
        QCOMPARE(rcCode(answer), code);
        QCOMPARE(answer.value("errmsg").toString(), message);
        QCOMPARE(m_service.orderCents(accepted), std::optional<qint64>(20000));
        // Still no guide on the order: the unknown guide must not be stored before the request is
        // refused.
        QCOMPARE(m_service.order(accepted).value("guideWid").toInteger(), 0);
    }

    // Both ends of the range are accepted, the counterpart to 0.5 and 5000.01 being refused above.
    // Amounts are compared in whole cents, for example 99.5 as 9950.
    void ownAmountsAtTheLimitsAreTaken_data()
    {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("lowest") << QJsonValue(1) << qint64(100);
        QTest::newRow("highest as text") << QJsonValue("5000.00") << qint64(500000);
        QTest::newRow("two decimals") << QJsonValue(99.5) << qint64(9950);
    }

    void ownAmountsAtTheLimitsAreTaken()
    {
        QFETCH(QJsonValue, amount);
        QFETCH(qint64, cents);
        const QString key = opened();
        const QJsonObject answer = rcAsk(m_service, rcParam(1001, key, rcBiz(amount, true)));
        QCOMPARE(rcCode(answer), QStringLiteral("0"));
        QCOMPARE(m_service.orderCents(key), std::optional<qint64>(cents));
        // An own amount marks no fixed amount.
        for (const QJsonValue &fixed : answer.value("data").toObject().value("confirmOrderBizInfo").toObject().value("fixedAmountList").toArray())
            QCOMPARE(fixed.toObject().value("isSelected"), QJsonValue(false));
    }

    // The key is genuine and the store is the same; only the session differs. Knowing a key is
    // therefore not enough to re-price the order, and it stays at 10000 cents.
    void anotherAccountsOrderIsRefused()
    {
        const QString key = opened(1001, rcBiz(100, false));
        const QJsonObject answer = rcAsk(m_service, rcParam(1001, key, rcBiz(200, false)), QStringLiteral("7001"), QStringLiteral("10007"));
        QVERIFY(rcCode(answer) != QStringLiteral("0"));
        QCOMPARE(m_service.orderCents(key), std::optional<qint64>(10000));
    }

    void commitMustCarryTheConfirmOrdersAmount_data()
    {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<bool>("forgedKey");
        QTest::addColumn<QString>("code");
        QTest::newRow("the priced amount") << QJsonValue("300.00") << false << "0";
        // The amount must match exactly, not merely cover the price: 0.01 is refused, and so is
        // 300.01, a single cent too much.
        QTest::newRow("a forged lower amount") << QJsonValue("0.01") << false << "60004";
        QTest::newRow("a forged higher amount") << QJsonValue(300.01) << false << "60004";
        QTest::newRow("a key no order has") << QJsonValue("300.00") << true << "60001";
    }

    void commitMustCarryTheConfirmOrdersAmount()
    {
        QFETCH(QJsonValue, amount);
        QFETCH(bool, forgedKey);
        QFETCH(QString, code);
        const QString key = opened(1001, rcBiz(300, false));
        const QJsonObject answer = rcCommit(m_payments, forgedKey ? QStringLiteral("RC7001-forged") : key, amount);
        QCOMPARE(rcCode(answer), code);
        // Only code 0 may mark the order paid and add its 30000 cents; each refusal must leave the
        // order unpaid and the balance at 0.
        const bool paid = code == QLatin1String("0");
        QCOMPARE(m_service.order(key).value("paid").toBool(), paid);
        QCOMPARE(m_service.addedBalanceCents(1001), paid ? qint64(30000) : qint64(0));
    }

    void aPaidOrderIsClosedAndTheBalanceShows()
    {
        const QString key = opened(1001, rcBiz(100, false));
        QCOMPARE(rcCode(rcCommit(m_payments, key, "100.00")), QStringLiteral("0"));
        // Neither paid twice nor changed after payment.
        QCOMPARE(rcCode(rcCommit(m_payments, key, "100.00")), QStringLiteral("60001"));
        QCOMPARE(rcCode(rcAsk(m_service, rcParam(1001, key, rcBiz(200, false)))), QStringLiteral("61001"));
        // 10000 cents and not 20000: the refused second commit has added nothing.
        QCOMPARE(m_service.addedBalanceCents(1001), qint64(10000));
        // A request without a key makes a new order, and its balance is given in whole currency
        // units: 10000 cents read as 100.0.
        const QJsonObject next = rcAsk(m_service, rcParam(1001)).value("data").toObject();
        QCOMPARE(next.value("confirmOrderBizInfo").toObject().value("currentBalance").toDouble(), 100.0);
    }

    // Saves one unpaid order and one paid recharge of another customer, then loads them into a
    // second service instance. Both the open order and the raised balance must come through.
    void stateSurvivesARestart()
    {
        const QString key = opened(1001, rcBiz(500, false));
        rcCommit(m_payments, opened(1002, rcBiz(100, false)), "100.00");
        // The state goes through JSON text and back, as it would in a file, so a value that does
        // not survive being written out is caught here.
        const QJsonObject saved = QJsonDocument::fromJson(QJsonDocument(m_service.state()).toJson()).object();
        SandboxRecharge restarted{SandboxGateway::defaultFixturesDir()};
        restarted.restoreState(saved);
        QCOMPARE(restarted.orderCents(key), std::optional<qint64>(50000));
        QCOMPARE(restarted.addedBalanceCents(1002), qint64(10000));
        // A new order after the restart must get a key of its own; repeating a saved key would
        // make two orders share one entry.
        QVERIFY(restarted.open("7001", "10006", 1001, 100) != key);
    }
};

QN_TEST_MAIN(tst_SandboxRecharge)
#include "tst_SandboxRecharge.moc"
