// The sandbox's repricing and cancellation on their own: cuts are summed in whole cents and a
// cut beyond what was paid leaves the order as it was, the new amounts are what the next list
// read carries, another store's order or a missing reason is refused, and a cancelled order
// offers nothing more.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrderDetail.h"
#include "SandboxOrderEdits.h"
#include "SandboxOrderReceiver.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Reprices and cancels one fixture order through these route strings, which answer() is given to
// tell the operations apart. A test builds SandboxOrders from the fixtures, puts SandboxOrderEdits
// over it, sends a request and then reads the order back from SandboxOrders, so it sees the stored
// state and not just the reply. The refusal tests put the detail and receiver services over that
// same order state.
const QString kSoeAmount = QStringLiteral("/zodud/ec/order/updateOrderAmount");
const QString kSoeReasons = QStringLiteral("/zodud/ec/order/findCancelReasonList");
const QString kSoeCancel = QStringLiteral("/zodud/ec/order/cancelOrder");
const QString kSoeOrder = QStringLiteral("2026121800000001"); // lines paid 64.25 and 59.90 (distribution)

QJsonObject soeBody(const QJsonObject &param) { return {{"param", param}}; }

// The amounts are signed changes, not new prices: -4 on a line paid 64.25 leaves 60.25. Both are
// QJsonValue so that a row can send text or a number. The first item id is 2^53 + 1, which a
// double would round to 9007199254740992, so it has to stay text.
QJsonObject soeAmountParam(const QString &store, const QJsonValue &lineChange, const QJsonValue &freight = "0")
{
    return {{"storeId", store},
            {"orderNo", kSoeOrder},
            {"updatedItemList", QJsonArray{QJsonObject{{"itemId", "9007199254740993"}, {"updatedAmount", lineChange}},
                                           QJsonObject{{"itemId", "800000000002"}, {"updatedAmount", "0"}}}},
            {"updatedDeliveryAmount", freight},
            {"updatedInvoiceTexAmount", "0"}};
}

// Goes through QVariant so that a number would read as well as text. The expected amounts still
// need text in the order: a JSON number 0.00 would come out as 0.
QString soeLinePaid(const SandboxOrders &orders, int line)
{
    return orders.order(kSoeOrder)->value("itemList").toArray().at(line).toObject().value("paymentAmount").toVariant().toString();
}
} // namespace

class tst_SandboxOrderEdits : public QObject
{
    Q_OBJECT

private slots:
    // Each row starts from the fixture again, with 64.25 paid on the line and 128.50 on the order.
    // linePaid and orderPaid are the amounts after the call, so a refused row repeats the starting
    // ones.
    void cutsMeetWhatWasPaidInCents_data()
    {
        QTest::addColumn<QJsonValue>("change");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("linePaid");
        QTest::addColumn<QString>("orderPaid");
        // Zero is the lowest amount allowed: 64.25 - 64.25 = 0.00 on the line and 128.50 - 64.25 =
        // 64.25 on the order.
        QTest::newRow("cut of all that was paid") << QJsonValue("-64.25") << "0" << "0.00" << "64.25";
        // 6426 cents against 6425 paid, refused with a code of its own, apart from the 40002 of a
        // malformed amount.
        QTest::newRow("one cent more") << QJsonValue("-64.26") << "30004" << "64.25" << "128.50";
        // One decimal is accepted and means 10 cents, 6425 - 10 = 6415. A binary 0.1 is inexact,
        // which is why the sum is held to the cent here.
        QTest::newRow("tenths sum exactly") << QJsonValue("-0.1") << "0" << "64.15" << "128.40";
        QTest::newRow("raise") << QJsonValue("12.5") << "0" << "76.75" << "141.00";
        QTest::newRow("number instead of text") << QJsonValue(-4) << "0" << "60.25" << "124.50";
        // A third decimal is refused instead of being rounded to a cent.
        QTest::newRow("three decimals") << QJsonValue("-1.005") << "40002" << "64.25" << "128.50";
        QTest::newRow("not a number") << QJsonValue("abc") << "40002" << "64.25" << "128.50";
    }

    void cutsMeetWhatWasPaidInCents()
    {
        QFETCH(QJsonValue, change);
        QFETCH(QString, errcode);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderEdits edits(orders);
        const QJsonObject answer = edits.answer(kSoeAmount, soeBody(soeAmountParam("7001", change)));
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // QTEST compares with the column of that name in the current row. Both amounts are read
        // from the orders after the call, so a refusal that had already changed one of them would
        // show.
        QTEST(soeLinePaid(orders, 0), "linePaid");
        QTEST(orders.order(kSoeOrder)->value("paymentAmount").toVariant().toString(), "orderPaid");
        if (errcode == "0") {
            // The price-edit row follows the new amount.
            QCOMPARE(orders.order(kSoeOrder)->value("itemList").toArray().at(0).toObject()
                         .value("itemKeyValues").toObject().value("value").toString(),
                     QString(soeLinePaid(orders, 0)));
        }
    }

    // The line changes are 0, so only the freight moves the total. The refused cut comes first on
    // the same order: had it left anything behind, the raise would end at 2.99 instead of 3.00.
    void freightKeepsTheDistributionPart()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderEdits edits(orders);
        // No freight was paid: any cut of it goes below zero; a raise is fine.
        QCOMPARE(edits.answer(kSoeAmount, soeBody(soeAmountParam("7001", "0", "-0.01"))).value("errcode").toString(),
                 QStringLiteral("30004"));
        QCOMPARE(edits.answer(kSoeAmount, soeBody(soeAmountParam("7001", "0", "3"))).value("errcode").toString(),
                 QStringLiteral("0"));
        QCOMPARE(orders.order(kSoeOrder)->value("deliveryPaymentAmount").toString(), QStringLiteral("3.00"));
        QCOMPARE(orders.order(kSoeOrder)->value("paymentAmount").toString(), QStringLiteral("131.50"));
    }

    void anotherStoresOrderIsRefused()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderEdits edits(orders);
        // The same cut of 1.00 would fit the 64.25 paid, so it is the store that is refused here
        // and not the amount.
        QCOMPARE(edits.answer(kSoeAmount, soeBody(soeAmountParam("7002", "-1"))).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::OtherStoreCode));
        QCOMPARE(edits.answer(kSoeCancel, soeBody({{"storeId", "7002"}, {"orderNo", kSoeOrder}, {"cancelReasonId", "1"}}))
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::OtherStoreCode));
        QCOMPARE(soeLinePaid(orders, 0), QStringLiteral("64.25"));
        QCOMPARE(orders.order(kSoeOrder)->value("orderStatus").toInt(), 20);
    }

    // The steps share one order and their sequence matters, because the accepted cancellation ends
    // what can be done with it: the unknown reason has to be tried before it, the second
    // cancellation and the repricing after it.
    void cancellationNeedsAKnownReason()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderEdits edits(orders);
        const QJsonArray reasons = edits.answer(kSoeReasons, soeBody({{"storeId", "7001"}, {"cancelType", 2}}))
                                       .value("data").toObject().value("cancelReasonList").toArray();
        QCOMPARE(reasons.size(), 4);
        QCOMPARE(edits.answer(kSoeCancel, soeBody({{"storeId", "7001"}, {"orderNo", kSoeOrder}, {"cancelReasonId", "9"}}))
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::BadRequestCode));
        QCOMPARE(edits.answer(kSoeCancel, soeBody({{"storeId", "7001"}, {"orderNo", kSoeOrder}, {"cancelReasonId", "2"},
                                                    {"cancelReason", "商品缺货"}}))
                     .value("errcode").toString(),
                 QStringLiteral("0"));
        const QJsonObject cancelled = *orders.order(kSoeOrder);
        QCOMPARE(cancelled.value("orderStatus").toInt(), int(SandboxOrderEdits::CancelledStatus));
        QVERIFY(cancelled.value("operationList").toArray().isEmpty());
        // Neither a second cancellation nor a repricing applies to a cancelled order.
        QCOMPARE(edits.answer(kSoeCancel, soeBody({{"storeId", "7001"}, {"orderNo", kSoeOrder}, {"cancelReasonId", "2"}}))
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::StateChangedCode));
        QCOMPARE(edits.answer(kSoeAmount, soeBody(soeAmountParam("7001", "-1"))).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::StateChangedCode));
    }

    // The app only hides the detail's edit buttons; the sandbox refuses each edit itself for a
    // store without the right or for another store's order, and the order stays as it was.
    void detailEditsAreRefusedWithoutTheRight_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        const QJsonObject flag{{"orderNoList", QJsonArray{kSoeOrder}}, {"flagRank", 2}, {"flagContent", "加急"}};
        const QJsonObject receiver{{"orderNo", kSoeOrder},
                                   {"receiverInfo", QJsonObject{{"receiverName", "赵六"}, {"receiverMobile", "13800000009"},
                                                                {"receiverProvince", "浙江省"}, {"receiverCity", "杭州市"},
                                                                {"receiverArea", "西湖区"}, {"receiverAddress", "文三路"}}}};
        // The extension and the receipt use another order, one that is already shipped, since the
        // accepted call at the end of the test needs an order the edit applies to.
        const QJsonObject delay{{"orderNo", "2026121800000006"}};
        const QJsonObject cancel{{"orderNo", kSoeOrder}, {"cancelReasonId", "2"}, {"cancelReason", "商品缺货"}};
        const QJsonObject confirm{{"orderNo", "2026121800000006"}};
        const QString noRight = QString::fromLatin1(SandboxOrders::NoRightCode);
        const QString otherStore = QString::fromLatin1(SandboxOrders::OtherStoreCode);
        const struct {
            const char *name;
            QString route;
            QJsonObject param;
        } edits[] = {{"flag", QStringLiteral("/zodud/ec/order/updateOrderFlag"), flag},
                     {"receiver", QStringLiteral("/zodud/ec/order/updateReceiverInfo"), receiver},
                     {"receipt extension", QStringLiteral("VAVIrezorir.order.delayAutoConfirmReceivedTime"), delay},
                     {"cancellation", kSoeCancel, cancel},
                     {"receipt", QStringLiteral("/zodud/ec/order/merchantConfirmReceived"), confirm}};
        // Each edit gives two rows: store 7009, which has no rights, and store 7002, which does
        // not own the order.
        for (const auto &edit : edits) {
            QJsonObject unknownStore = edit.param;
            unknownStore.insert("storeId", "7009");
            QTest::addRow("%s, store without rights", edit.name) << edit.route << unknownStore << noRight;
            QJsonObject guide = edit.param;
            guide.insert("storeId", "7002");
            // Changing the receiver is shipping management's right, which the guide's store lacks.
            QTest::addRow("%s, another store's order", edit.name)
                << edit.route << guide << (edit.route.endsWith("updateReceiverInfo") ? noRight : otherStore);
        }
        QTest::newRow("repricing, store without rights") << kSoeAmount << soeAmountParam("7009", "-1") << noRight;
        QTest::newRow("repricing, another store's order") << kSoeAmount << soeAmountParam("7002", "-1") << otherStore;
    }

    // Sends the same parameters twice, first with the refused store and then with 7001. The second
    // call succeeding shows that the store alone caused the refusal, not some incomplete field.
    void detailEditsAreRefusedWithoutTheRight()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderEdits edits(orders);
        SandboxOrderDetail detail(orders);
        SandboxOrderReceiver receiver(orders);
        // The order routes of every area, as the gateway's table hands them out.
        const auto answer = [&](const QString &orderRoute, const QJsonObject &body) {
            // The services are asked in turn whether the route is theirs. Edits comes last without
            // being asked, so a route that neither of the others handles ends there.
            if (detail.handles(orderRoute))
                return detail.answer(orderRoute, body);
            if (receiver.handles(orderRoute))
                return receiver.answer(orderRoute, body);
            return edits.answer(orderRoute, body);
        };
        // The flag request names its orders in a list and has no orderNo, so its order is taken
        // from the constant.
        const QString orderNo = param.contains("orderNoList") ? kSoeOrder : param.value("orderNo").toString();
        // A copy of the whole order, so that a change to whatever field fails the comparison after
        // the refusal.
        const QJsonObject before = *orders.order(orderNo);
        QCOMPARE(answer(route, soeBody(param)).value("errcode").toString(), errcode);
        QCOMPARE(*orders.order(orderNo), before);
        // The order's own store, holding the rights, is let through.
        param.insert("storeId", "7001");
        QCOMPARE(answer(route, soeBody(param)).value("errcode").toString(), QStringLiteral("0"));
    }
};

QN_TEST_MAIN(tst_SandboxOrderEdits)
#include "tst_SandboxOrderEdits.moc"
