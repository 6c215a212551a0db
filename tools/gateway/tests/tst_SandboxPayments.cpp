// The sandbox's payment collection on its own: what a commit needs and answers per flow, the pay
// checks (amount, trade id, order kind and business line), cancelling only what is not paid, a
// waiting payment settled later, and status, finish facts and renewed trade ids answered only
// under the order's own business line.

#include "QNTestMain.h"
#include "SandboxPayments.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kSpCommit = QStringLiteral("ZODud.billing.commitOrder");
const QString kSpRechargeCommit = QStringLiteral("ZODud.recharge.commitDirectTradeConfirmOrder");
const QString kSpPay = QStringLiteral("/zodud/ec/guideOpenBill/payOperate");
const QString kSpRechargePay = QStringLiteral("ZODud.recharge.payOrder");
const QString kSpCancel = QStringLiteral("/zodud/ec/order/cancelOrder");
const QString kSpRefresh = QStringLiteral("ZODud.billing.queryPaymentMethodList");
const QString kSpStatus = QStringLiteral("ZODud.billing.getPaymentStatusInfo");
const QString kSpFinish = QStringLiteral("/zodud/ec/guideOpenBill/queryFinishInfo");

QJsonObject spAsk(SandboxPayments &payments, const QString &route, const QJsonObject &param)
{
    return payments.answer(route, QJsonObject{{"param", param}}, QStringLiteral("10006"));
}

QJsonObject spCommitParam(qint64 source, qint64 line, const QJsonValue &amount, qint64 code)
{
    QJsonObject param{{"sceneSource", 2}, {"channelType", "9"}, {"sourceType", source}, {"bizLineType", line},
                      {"orderAmount", amount}, {"confirmOrderKey", source == 0 ? "CK" : ""}};
    if (code)
        param.insert("productCode", code);
    return param;
}

QString spTradeId(const QJsonObject &data, qint64 code)
{
    for (const QJsonValue &method : data.value("paymentInfo").toObject().value("paymentMethodList").toArray()) {
        const QJsonObject m = method.toObject();
        if (m.value("productCode").toInteger(m.value("productNo").toInteger()) == code)
            return m.value("tradeId").toString();
    }
    return {};
}
} // namespace

class tst_SandboxPayments : public QObject
{
    Q_OBJECT

    SandboxPayments m_payments;

    // An unpaid counter-billing (or other) order of 10.00 committed with the pay-code method.
    QJsonObject unpaid(qint64 source = 0, qint64 line = 6)
    {
        const QString route = source == 0 ? kSpCommit : kSpRechargeCommit;
        return spAsk(m_payments, route, spCommitParam(source, line, "10.00", 1005)).value("data").toObject();
    }

    QJsonObject payParam(const QJsonObject &order, qint64 code, const QString &authCode = QString())
    {
        QJsonObject param{{"channelType", "9"},
                          {"parentOrderNo", order.value("orderInfo").toObject().value("parentOrderNo")},
                          {"payAmount", 10.0},
                          {"productNo", code},
                          {"tradeId", spTradeId(order, code)}};
        if (!authCode.isEmpty())
            param.insert("authCode", authCode);
        return param;
    }

private slots:
    void init() { m_payments.reset(); }

    void commitRules_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("finished");
        QTest::newRow("cash finishes") << kSpCommit << spCommitParam(0, 6, "8.00", 888) << "0" << true;
        QTest::newRow("confirmed collection finishes") << kSpCommit << spCommitParam(0, 6, "8.00", 301) << "0" << true;
        QTest::newRow("pay code stays unpaid") << kSpCommit << spCommitParam(0, 11, 8.5, 1005) << "0" << false;
        QTest::newRow("zero amount without method") << kSpCommit << spCommitParam(0, 3, "0.00", 0) << "0" << true;
        QTest::newRow("amount without method") << kSpCommit << spCommitParam(0, 6, "8.00", 0) << "60008" << false;
        QTest::newRow("method not open") << kSpCommit << spCommitParam(0, 6, "8.00", 4242) << "60008" << false;
        QTest::newRow("recharge on the billing route") << kSpCommit << spCommitParam(2, 2, "8.00", 888) << "40002" << false;
        QTest::newRow("recharge") << kSpRechargeCommit << spCommitParam(2, 2, "8.00", 1005) << "0" << false;
        QTest::newRow("recharge sent to customer") << kSpRechargeCommit << spCommitParam(2, 2, "8.00", 999) << "60008" << false;
        QTest::newRow("membership on line 2") << kSpRechargeCommit << spCommitParam(3, 2, "8.00", 888) << "40002" << false;
        QJsonObject noKey = spCommitParam(0, 6, "8.00", 888);
        noKey.remove("confirmOrderKey");
        QTest::newRow("billing without confirm order") << kSpCommit << noKey << "40002" << false;
        QJsonObject channel = spCommitParam(0, 6, "8.00", 888);
        channel.insert("channelType", "1");
        QTest::newRow("other channel") << kSpCommit << channel << "40002" << false;
        QTest::newRow("three decimals") << kSpCommit << spCommitParam(0, 6, "8.001", 888) << "40002" << false;
    }

    void commitRules()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        QFETCH(bool, finished);
        const QJsonObject answer = spAsk(m_payments, route, param);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        if (errcode != QLatin1String("0")) {
            QCOMPARE(m_payments.lastParentOrderNo(), qint64(0));
            return;
        }
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("isJumpToOrderFinishPage").toBool(), finished);
        const qint64 parent = data.value("orderInfo").toObject().value("parentOrderNo").toInteger();
        QCOMPARE(m_payments.order(parent)->value("status").toString(), QString(finished ? "paid" : "unpaid"));
        QVERIFY(data.value("commitOrderSwitches").toObject().value("enableCommit").toBool());
    }

    void refusedCommitCreatesNothing()
    {
        m_payments.refuseNextCommit(QStringLiteral("库存不足"), QJsonValue(3));
        const QJsonObject data = spAsk(m_payments, kSpCommit, spCommitParam(0, 6, "8.00", 888)).value("data").toObject();
        const QJsonObject switches = data.value("commitOrderSwitches").toObject();
        QVERIFY(!switches.value("enableCommit").toBool());
        QCOMPARE(switches.value("unableFactorList").toArray().first().toObject().value("showType"), QJsonValue(3));
        QCOMPARE(m_payments.lastParentOrderNo(), qint64(0));
        // Only the next commit is refused.
        QCOMPARE(spAsk(m_payments, kSpCommit, spCommitParam(0, 6, "8.00", 888)).value("errcode"), QJsonValue("0"));
    }

    void payChecks_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("as committed") << "" << "0";
        QTest::newRow("another amount") << "amount" << "60004";
        QTest::newRow("another trade id") << "trade" << "60005";
        QTest::newRow("unknown order") << "order" << "60001";
        QTest::newRow("business line on a goods order") << "line" << "60007";
        QTest::newRow("recharge route for a billing order") << "route" << "40002";
        QTest::newRow("unreadable pay code") << "code" << "60006";
    }

    void payChecks()
    {
        QFETCH(QString, change);
        QFETCH(QString, errcode);
        const QJsonObject order = unpaid();
        QJsonObject param = payParam(order, 1005, QStringLiteral("280000000000000001"));
        QString route = kSpPay;
        if (change == QLatin1String("amount"))
            param.insert("payAmount", "10.01");
        else if (change == QLatin1String("trade"))
            param.insert("tradeId", "TR-forged");
        else if (change == QLatin1String("order"))
            param.insert("parentOrderNo", 1);
        else if (change == QLatin1String("line"))
            param.insert("bizLineType", 6);
        else if (change == QLatin1String("route"))
            route = kSpRechargePay;
        else if (change == QLatin1String("code"))
            param.insert("authCode", "28000");
        QCOMPARE(spAsk(m_payments, route, param).value("errcode").toString(), errcode);
        const qint64 parent = order.value("orderInfo").toObject().value("parentOrderNo").toInteger();
        QCOMPARE(m_payments.order(parent)->value("status").toString(), QString(errcode == "0" ? "paid" : "unpaid"));
    }

    void waitingPaymentSettlesLater()
    {
        const QJsonObject order = unpaid();
        const qint64 parent = order.value("orderInfo").toObject().value("parentOrderNo").toInteger();
        const QJsonObject data =
            spAsk(m_payments, kSpPay, payParam(order, 1005, QStringLiteral("130000000000000001"))).value("data").toObject();
        QCOMPARE(data.value("paymentStatus"), QJsonValue("PAYING"));
        const QJsonObject ask{{"bizLineType", 6}, {"tradeId", spTradeId(order, 1005)}};
        QCOMPARE(spAsk(m_payments, kSpStatus, ask).value("data").toObject().value("tradeStatus"), QJsonValue(0));
        QVERIFY(m_payments.settlePayment(parent, true));
        QCOMPARE(spAsk(m_payments, kSpStatus, ask).value("data").toObject().value("tradeStatus"), QJsonValue(1));
        // Paid: no cancel, no second payment.
        QCOMPARE(spAsk(m_payments, kSpCancel, {{"orderNo", parent * 10 + 1}}).value("data").toObject().value("success"),
                 QJsonValue(false));
        QCOMPARE(spAsk(m_payments, kSpPay, payParam(order, 1005, QStringLiteral("280000000000000001"))).value("errcode"),
                 QJsonValue("60003"));
    }

    void cancelledOrderPaysNoMore()
    {
        const QJsonObject order = unpaid();
        const qint64 parent = order.value("orderInfo").toObject().value("parentOrderNo").toInteger();
        QVERIFY(m_payments.handles(kSpCancel, QJsonObject{{"param", QJsonObject{{"orderNo", parent * 10 + 1}}}}));
        QVERIFY(!m_payments.handles(kSpCancel, QJsonObject{{"param", QJsonObject{{"orderNo", qint64(2026121800000001)}}}}));
        QCOMPARE(spAsk(m_payments, kSpCancel, {{"orderNo", parent * 10 + 1}}).value("data").toObject().value("success"),
                 QJsonValue(true));
        QCOMPARE(spAsk(m_payments, kSpPay, payParam(order, 888)).value("errcode"), QJsonValue("60002"));
    }

    void orderQueriesTakeOnlyTheOrdersLine_data()
    {
        QTest::addColumn<qint64>("source");
        QTest::addColumn<qint64>("line");
        QTest::newRow("counter billing") << qint64(0) << qint64(6);
        QTest::newRow("consume") << qint64(0) << qint64(3);
        QTest::newRow("recharge") << qint64(2) << qint64(2);
        QTest::newRow("membership opening") << qint64(3) << qint64(8);
    }

    void orderQueriesTakeOnlyTheOrdersLine()
    {
        QFETCH(qint64, source);
        QFETCH(qint64, line);
        const QJsonObject order = unpaid(source, line);
        const qint64 parent = order.value("orderInfo").toObject().value("parentOrderNo").toInteger();
        for (const qint64 sent : {line, line == 6 ? qint64(11) : qint64(6)}) {
            const bool own = sent == line;
            const QJsonObject status{{"bizLineType", sent}, {"tradeId", spTradeId(order, 1005)}};
            QCOMPARE(spAsk(m_payments, kSpStatus, status).value("errcode").toString(), QString(own ? "0" : "60007"));
            const QJsonObject finish{{"bizLineType", QString::number(sent)}, {"parentOrderNo", parent}};
            const QJsonObject facts = spAsk(m_payments, kSpFinish, finish);
            QCOMPARE(facts.value("errcode").toString(), QString(own ? "0" : "60007"));
            if (own)
                QCOMPARE(facts.value("data").toObject().value("keyValues").toArray().first().toObject().value("value"),
                         QJsonValue(QString::number(parent)));
            const QJsonObject refresh{{"bizLineType", QString::number(sent)}, {"parentOrderNo", parent},
                                      {"channelType", "9"}, {"sceneSource", "2"}};
            const QJsonObject renewed = spAsk(m_payments, kSpRefresh, refresh);
            QCOMPARE(renewed.value("errcode").toString(), QString(own ? "0" : "60007"));
            if (own) {
                // The renewed trade id pays; the old one does not.
                QJsonObject stale = payParam(order, 888);
                if (source != 0)
                    stale.insert("bizLineType", line);
                const QString route = source == 0 ? kSpPay : kSpRechargePay;
                QCOMPARE(spAsk(m_payments, route, stale).value("errcode"), QJsonValue("60005"));
                QJsonObject fresh = stale;
                fresh.insert("tradeId", spTradeId(QJsonObject{{"paymentInfo", renewed.value("data")}}, 888));
                QCOMPARE(spAsk(m_payments, route, fresh).value("errcode"), QJsonValue("0"));
            }
        }
    }
};

QN_TEST_MAIN(tst_SandboxPayments)
#include "tst_SandboxPayments.moc"
