// The self-pickup views of the sandbox's order state: a pickup point's three tabs as orders move
// from awaiting stock-up (1) to awaiting verification (2) and verified (3); the pickup-code and
// batch-code checks; the search of a pickup person's orders by code and by phone; after-sales
// that may and may not be cancelled; a charge-off that fails after a successful stock-up; and
// forged requests of stores without the right or the order, which change nothing.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"
#include "SandboxSelfPickup.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QRegularExpression>
#include <QTest>

namespace {
// Both spellings of a route, the path and the dotted name, go to ask() in the same way. The
// strings must match the routes the sandbox answers to exactly, since nothing here normalises
// them.
const QString kSspTestList = QStringLiteral("/zodud/ec/selfPickup/queryOrderList");
const QString kSspTestInfo = QStringLiteral("/zodud/ec/selfPickup/getOrderInfo");
const QString kSspTestDetail = QStringLiteral("/zodud/ec/selfPickup/queryOrderDetail");
const QString kSspTestCode = QStringLiteral("/zodud/ec/selfPickup/querySelfPickupOrderDetail");
const QString kSspTestBatch = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderDetailByBatchCode");
const QString kSspTestSearch = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderList");
const QString kSspTestSweep = QStringLiteral("VAVIrezorir.trading.querySweepCodeOrderDetail");
const QString kSspTestStockUp = QStringLiteral("/zodud/ec/selfPickup/batchStockUp");
const QString kSspTestChargeOff = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");
// The store most requests act for, and the default of ask(), stockUp() and chargeOff(). Tests name
// another store, or an empty one, only to show what that store is refused or may look up.
const QString kSspTestPoint = QStringLiteral("7010");

// Pads the number to five digits behind a fixed prefix, which gives the 16 digits of a fixture
// order: 208 becomes "00208" and then "2026122000000208".
QString sspOrder(int n)
{
    return QStringLiteral("20261220000%1").arg(n, 5, 10, QLatin1Char('0'));
}

// The order state and its pickup view, with the requests the tests send them. Each test function
// creates its own, so an order moved in one test or data row does not start the next one in the
// wrong state.
struct SspTestSandbox
{
    // Must stay above selfPickup: members are initialised in the order they are declared, and
    // selfPickup is built from this one.
    SandboxOrders orders{SandboxGateway::defaultFixturesDir()};
    SandboxSelfPickup selfPickup{orders};

    // Sends one request through the same choice of handler for each route. param is taken by
    // value, so the store added here never shows up in the caller's object.
    QJsonObject ask(const QString &route, QJsonObject param, const QString &store = kSspTestPoint)
    {
        // An empty store leaves the key out altogether, which is how the tests make a request that
        // names no store. A given store replaces any storeId already in param.
        if (!store.isEmpty())
            param.insert("storeId", store);
        const QJsonObject body{{"param", param}};
        // The pickup view is asked first and the plain order state answers what it does not
        // handle, so a test need not know which of the two serves a route.
        if (selfPickup.handles(route))
            return selfPickup.answer(route, body);
        return orders.answer(route, body);
    }
    // Reads an order as the pickup point, whichever store a test is acting for. A refused read has
    // no data and comes back as an empty object, whose numbers read as 0 and whose texts read as
    // empty.
    QJsonObject info(const QString &orderNo)
    {
        return ask(kSspTestInfo, {{"orderNo", orderNo}, {"bizSceneType", 2}}).value("data").toObject();
    }
    // The order numbers of one tab page of the pickup point (with the phone, when given).
    QStringList tab(int status, const QString &phone = QString(), int page = 1, qint64 *total = nullptr)
    {
        // The tab number is sent as a list of one status, so a page holds orders of that state
        // alone.
        QJsonObject query{{"orderStatuses", QJsonArray{status}}, {"deliveryTypes", QJsonArray{3}}};
        // Without a phone the search keys are not sent at all, rather than sent empty, so the tab
        // is not narrowed.
        if (!phone.isEmpty()) {
            query.insert("searchType", "6");
            query.insert("keyword", phone);
        }
        // The page size is fixed at 10 and pages count from 1. Twelve matching orders therefore
        // come as ten on page 1 and two on page 2.
        const QJsonObject data = ask(kSspTestList, {{"queryParameter", query}, {"bizSceneType", 2},
                                                    {"pageSize", 10}, {"pageIndex", page}})
                                     .value("data").toObject();
        // totalCount covers the matches on all pages, not the length of this one; callers that
        // page through a tab or compare counters need that figure.
        if (total)
            *total = data.value("totalCount").toInteger();
        QStringList numbers;
        // The order of the answer is kept, because some tests compare the returned list as a
        // whole. A missing pageList gives an empty list.
        for (const QJsonValue &value : data.value("pageList").toArray())
            numbers << value.toObject().value("orderNo").toString();
        return numbers;
    }
    // The stock-up body the pickup customer's page sends for one order record.
    static QJsonObject stockUpEntry(const QJsonObject &record)
    {
        // The two arrays are filled side by side from the same lines, so an item id in one has its
        // quantity in the other.
        QJsonArray ids;
        QJsonArray lines;
        for (const QJsonValue &value : record.value("itemList").toArray()) {
            const QJsonObject line = value.toObject();
            ids.append(line.value("id"));
            // Asks to deliver what is still undelivered on the line, the full remainder. That is
            // why one stock-up is enough to take a whole order out of tab 1, also when it has
            // several lines.
            lines.append(QJsonObject{{"itemId", line.value("id")}, {"deliverySkuNum", line.value("unDeliveryItemNum")}});
        }
        // The record's key isSpitDelivery is read under that spelling and sent on as
        // isSplitPackage. The two names differ, so neither can be changed to match the other.
        return {{"itemIds", ids}, {"deliveryOrderItemList", lines}, {"isSplitPackage", record.value("isSpitDelivery")},
                {"operationSource", "3"}, {"orderNo", record.value("orderNo")}};
    }
    // Builds the body from the order records as they stand now and returns the whole answer,
    // refusals included. The quantities are read anew on each call, so a repeated call would not
    // resend old ones.
    QJsonObject stockUp(const QStringList &numbers, const QString &store = kSspTestPoint)
    {
        QJsonArray list;
        // info() reads as the pickup point even when store is another one. A forged request thus
        // carries a correct body, and only the acting store is wrong.
        for (const QString &orderNo : numbers)
            list.append(stockUpEntry(info(orderNo)));
        return ask(kSspTestStockUp, {{"orderList", list}}, store);
    }
    // Verifies the given orders in one request, so they pass or fail together as one batch. As in
    // stockUp(), only the final request carries the store.
    QJsonObject chargeOff(const QStringList &numbers, const QString &store = kSspTestPoint)
    {
        QJsonArray list;
        for (const QString &orderNo : numbers) {
            QJsonObject entry{{"orderNo", orderNo}};
            // The pickup id is sent only when the record has one; otherwise the entry names the
            // order number alone instead of carrying a list with an empty id. At most one id is
            // sent, so an order of several packages needs its own body.
            if (const QString id = info(orderNo).value("selfPickupOrderId").toString(); !id.isEmpty())
                entry.insert("selfPickupOrderIdList", QJsonArray{id});
            list.append(entry);
        }
        return ask(kSspTestChargeOff, {{"orderList", list}}, store);
    }
};
} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for its namesake. The test function runs once for each row, with a new sandbox each time.
class tst_SandboxSelfPickup : public QObject
{
    Q_OBJECT

private slots:
    // Stock-up moves an order from tab 1 to tab 2, charge-off from tab 2 to tab 3; every view
    // reads the move at once.
    void ordersMoveThroughTheTabs_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("one line") << 208;
        // An order with two lines must also leave tab 1 in one step, which depends on
        // stockUpEntry() listing both lines with their remaining quantities.
        QTest::newRow("split delivery, two lines") << 203;
    }
    // Follows one order through both moves and after each one compares the tab lists with the
    // order record, so a view that keeps an old copy of the state would fail.
    void ordersMoveThroughTheTabs()
    {
        QFETCH(int, order);
        SspTestSandbox sandbox;
        const QString orderNo = sspOrder(order);
        // tab() without a page reads the first page only. The fixture order must therefore be
        // among the first ten of each tab it passes through.
        QVERIFY(sandbox.tab(1).contains(orderNo));
        const QJsonObject before = sandbox.info(orderNo);
        QCOMPARE(before.value("orderStatus").toInteger(), 1);
        // The record carries the state twice, for the order and for its pickup; both have to start
        // at 1.
        QCOMPARE(before.value("selfPickupOrderStatus").toInteger(), 1);
        QCOMPARE(before.value("orderStatusName").toString(), QStringLiteral("待备货"));
        const QJsonObject firstLine = before.value("itemList").toArray().first().toObject();
        // stockUpEntry() sends the line's id under the key itemId, so the two values must be the
        // same for the stock-up to name the right line.
        QCOMPARE(firstLine.value("id"), firstLine.value("itemId"));
        // Something must be left to deliver at the start, or the zero after the stock-up would
        // prove nothing.
        QVERIFY(firstLine.value("unDeliveryItemNum").toInteger() > 0);

        QCOMPARE(sandbox.stockUp({orderNo}).value("errcode").toString(), QStringLiteral("0"));
        QVERIFY(!sandbox.tab(1).contains(orderNo));
        QVERIFY(sandbox.tab(2).contains(orderNo));
        const QJsonObject stocked = sandbox.info(orderNo);
        QCOMPARE(stocked.value("orderStatusName").toString(), QStringLiteral("待核销"));
        QCOMPARE(stocked.value("itemList").toArray().first().toObject().value("unDeliveryItemNum").toInteger(), 0);
        // From here on the record has a pickup id, and chargeOff() below reads it from there and
        // sends it along.
        QVERIFY(!stocked.value("selfPickupOrderId").toString().isEmpty());
        QVERIFY(!stocked.value("deliveryTime").toString().isEmpty());
        // The verification time must be absent, not merely empty, until the order is verified. The
        // stock-up time is already there at this point.
        QVERIFY(!stocked.contains("confirmReceivedTime"));

        QCOMPARE(sandbox.chargeOff({orderNo}).value("errcode").toString(), QStringLiteral("0"));
        QVERIFY(!sandbox.tab(2).contains(orderNo));
        QVERIFY(sandbox.tab(3).contains(orderNo));
        QCOMPARE(sandbox.info(orderNo).value("orderStatusName").toString(), QStringLiteral("已核销"));
        // Times are sent as text holding a plain number. A formatted date would convert to 0 and
        // fail this check.
        QVERIFY(sandbox.info(orderNo).value("confirmReceivedTime").toString().toLongLong() > 1700000000);
        // A second charge-off of a verified order is refused.
        QCOMPARE(sandbox.chargeOff({orderNo}).value("errcode").toString(), QString::fromLatin1(SandboxOrders::StateChangedCode));
    }

    // What the pickup point's tabs head each order with is there for every fixture order: the
    // awaiting-verification tab its stock-up time, the verified tab its verification time.
    void everyTabShowsItsTime_data()
    {
        // Pairs each tab with the record key that holds the time it shows.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("time");
        QTest::newRow("awaiting verification") << 2 << "deliveryTime";
        QTest::newRow("verified") << 3 << "confirmReceivedTime";
    }
    // Collects the order numbers of a whole tab page by page, then reads each record and checks
    // its time, since the tab's answer is used here for the numbers alone.
    void everyTabShowsItsTime()
    {
        QFETCH(int, status);
        QFETCH(QString, time);
        SspTestSandbox sandbox;
        qint64 total = 0;
        QStringList numbers;
        // The total is unknown until the first answer, so page 1 is asked for unconditionally.
        // With a total of 12 the loop reads ten, then two, and stops as 12 is no longer below 12.
        for (int page = 1; page == 1 || numbers.size() < total; ++page) {
            const QStringList more = sandbox.tab(status, QString(), page, &total);
            // An empty page ends the loop even when the total promises more, as it would otherwise
            // ask for further pages forever.
            if (more.isEmpty())
                break;
            numbers << more;
        }
        // Without an order in the tab the loop below would check nothing and the test would pass
        // for no reason.
        QVERIFY(!numbers.isEmpty());
        for (const QString &orderNo : numbers)
            QVERIFY2(sandbox.info(orderNo).value(time).toString().toLongLong() > 1700000000, qPrintable(orderNo));
    }

    // Checks paging and the phone filter together: the filter has to be applied before the page is
    // cut, or the total and the second page would be wrong.
    void stockUpTabPagesByPhone()
    {
        SspTestSandbox sandbox;
        qint64 total = 0;
        QCOMPARE(sandbox.tab(1, QStringLiteral("13900000501"), 1, &total).size(), 10);
        QCOMPARE(total, 12);
        // Page 2 skips the first ten matches and returns the remaining two of twelve.
        QCOMPARE(sandbox.tab(1, QStringLiteral("13900000501"), 2, &total).size(), 2);
        // Compared as a list, so the order matters as well: lower order numbers come first. These
        // three are the same person's orders that pickupPersonSearch() must leave out.
        QCOMPARE(sandbox.tab(1, QStringLiteral("13900000201")),
                 (QStringList{sspOrder(203), sspOrder(207), sspOrder(208)}));
        QCOMPARE(sandbox.tab(1, QStringLiteral("1390000020")), QStringList()); // a whole number only
    }

    // The rows differ in route and in the key that carries the code, so one test covers pickup
    // codes and batch codes alike.
    void codeChecks_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("orderNo"); // empty: not found
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("pickup code") << kSspTestCode << "selfPickupCode" << "ZT0301" << kSspTestPoint << sspOrder(301)
                                     << qint64(2) << QStringList();
        // A code is already found before the stock-up; the status of 1 tells the caller that it
        // cannot be verified yet.
        QTest::newRow("pickup code awaiting stock-up") << kSspTestCode << "selfPickupCode" << "ZT0208" << kSspTestPoint
                                                       << sspOrder(208) << qint64(1) << QStringList();
        // A used code is still found, with status 3, and is not reported as unknown.
        QTest::newRow("verified code") << kSspTestCode << "selfPickupCode" << "ZT0209" << kSspTestPoint << sspOrder(209)
                                       << qint64(3) << QStringList();
        // The only row that expects package ids: one batch code stands for the three packages of
        // order 401.
        QTest::newRow("batch code") << kSspTestBatch << "batchCode" << "HB2026122000401" << kSspTestPoint << sspOrder(401)
                                    << qint64(2)
                                    << QStringList{"SP2026122000000401-1", "SP2026122000000401-2", "SP2026122000000401-3"};
        // Codes are matched exactly. The same batch code in lower case is not found.
        QTest::newRow("batch code in lower case") << kSspTestBatch << "batchCode" << "hb2026122000401" << kSspTestPoint
                                                  << QString() << qint64(0) << QStringList();
        QTest::newRow("unknown code") << kSspTestCode << "selfPickupCode" << "ZT9999" << kSspTestPoint << QString()
                                      << qint64(0) << QStringList();
        // The code exists, as the first row shows, but another store gets the same answer as for
        // an unknown code and so cannot tell the two cases apart.
        QTest::newRow("another store's code") << kSspTestCode << "selfPickupCode" << "ZT0301" << "7001" << QString()
                                              << qint64(0) << QStringList();
    }
    void codeChecks()
    {
        QFETCH(QString, route);
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(QString, store);
        QFETCH(QString, orderNo);
        QFETCH(qint64, status);
        QFETCH(QStringList, ids);
        SspTestSandbox sandbox;
        const QJsonObject answer = sandbox.ask(route, {{key, code}}, store);
        // A code that is not found must come with a message to show, and there is no data to
        // compare after it.
        if (orderNo.isEmpty()) {
            QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxOrders::NoOrderCode));
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
            return;
        }
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("orderNo").toString(), orderNo);
        QCOMPARE(data.value("selfPickupOrderStatus").toInteger(), status);
        QCOMPARE(data.value("selfPickupCode").toString().isEmpty(), false);
        // The ids are compared in order. An answer without the list gives an empty one, which is
        // what the pickup code rows expect.
        QStringList sentIds;
        for (const QJsonValue &id : data.value("selfPickupOrderIdList").toArray())
            sentIds << id.toString();
        QCOMPARE(sentIds, ids);
        QVERIFY(!data.value("keyValues").toArray().isEmpty());
        QVERIFY(!data.value("selfPickupGoodsList").toArray().isEmpty());
    }

    // A code or a phone leads to the person, and the answer lists that person's orders awaiting
    // verification, not just the order the code belongs to.
    void pickupPersonSearch_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QStringList>("orders");
        // The person's five orders awaiting verification. Orders 203, 207 and 208 have the same
        // phone but still await stock-up, so they are missing here.
        const QStringList li{sspOrder(201), sspOrder(202), sspOrder(204), sspOrder(205), sspOrder(206)};
        QTest::newRow("code of two orders") << QJsonObject{{"searchType", "9"}, {"selfPickupCode", "ZT0201"}} << li;
        // The code of order 203 finds the person although 203 itself is not in the result, because
        // it has not been stocked up yet.
        QTest::newRow("code awaiting stock-up") << QJsonObject{{"searchType", "9"}, {"selfPickupCode", "ZT0203"}} << li;
        QTest::newRow("phone") << QJsonObject{{"searchType", "6"}, {"selfPickupMobile", "13900000201"}} << li;
        QTest::newRow("the person's only order") << QJsonObject{{"searchType", "9"}, {"selfPickupCode", "ZT0301"}}
                                                 << QStringList{sspOrder(301)};
        // A verified code and an unknown phone both succeed with an empty list; this search does
        // not report them as errors.
        QTest::newRow("verified code") << QJsonObject{{"searchType", "9"}, {"selfPickupCode", "ZT0209"}} << QStringList();
        QTest::newRow("unknown phone") << QJsonObject{{"searchType", "6"}, {"selfPickupMobile", "13900009999"}}
                                       << QStringList();
    }
    // The error code is 0 in all rows, so what tells the rows apart is the list of order numbers
    // and its order.
    void pickupPersonSearch()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QStringList, orders);
        SspTestSandbox sandbox;
        const QJsonObject answer = sandbox.ask(kSspTestSearch, param);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QStringList found;
        for (const QJsonValue &value : answer.value("data").toArray()) {
            found << value.toObject().value("orderNo").toString();
            QCOMPARE(value.toObject().value("orderStatus").toInteger(), 2);
            // The paid amount is text with two decimals, as the platform writes it.
            QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d$")).match(value.toObject().value("paymentAmount").toString()).hasMatch());
        }
        QCOMPARE(found, orders);
    }

    // An after-sale the order may cancel is cancelled by the charge-off; any other blocks the
    // whole batch, which then changes nothing.
    void afterSalesAtChargeOff()
    {
        SspTestSandbox sandbox;
        // Order 205 has an after-sale that may be cancelled, 206 one that may not. Sent together,
        // 206 makes the whole request fail.
        const QJsonObject both = sandbox.chargeOff({sspOrder(205), sspOrder(206)});
        QCOMPARE(both.value("errcode").toString(), QString::fromLatin1(SandboxOrders::AfterSaleCode));
        QCOMPARE(both.value("errmsg").toString(), QStringLiteral("订单中有商品退款中，无法核销"));
        // Order 205 comes first in the batch and could pass alone, so its unchanged state shows
        // that the batch is checked before anything is written.
        QCOMPARE(sandbox.info(sspOrder(205)).value("orderStatus").toInteger(), 2);
        QCOMPARE(sandbox.info(sspOrder(206)).value("orderStatus").toInteger(), 2);

        // The same order passes once 206 is no longer beside it.
        QCOMPARE(sandbox.chargeOff({sspOrder(205)}).value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject done = sandbox.info(sspOrder(205));
        QCOMPARE(done.value("orderStatus").toInteger(), 3);
        // A rights status of 0 on the line shows that the after-sale was closed along with the
        // charge-off.
        QCOMPARE(done.value("itemList").toArray().first().toObject().value("rightsStatus").toInteger(), 0);

        // Stocking up an order with an uncancellable refund is refused; a cancellable one passes.
        QCOMPARE(sandbox.stockUp({sspOrder(303)}).value("errcode").toString(), QString::fromLatin1(SandboxOrders::StateChangedCode));
        QCOMPARE(sandbox.info(sspOrder(303)).value("orderStatus").toInteger(), 1);
        QCOMPARE(sandbox.stockUp({sspOrder(302)}).value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(sandbox.info(sspOrder(302)).value("orderStatus").toInteger(), 2);
    }

    // The test switch: the stock-up of order 207 succeeds, its charge-off always fails.
    void chargeOffFailsAfterStockUp()
    {
        SspTestSandbox sandbox;
        QCOMPARE(sandbox.stockUp({sspOrder(207)}).value("errcode").toString(), QStringLiteral("0"));
        // The order has just been stocked up, so its state allows the charge-off and the refusal
        // comes from the switch alone.
        const QJsonObject refused = sandbox.chargeOff({sspOrder(207)});
        QCOMPARE(refused.value("errcode").toString(), QString::fromLatin1(SandboxOrders::ChargeOffFailedCode));
        QCOMPARE(refused.value("errmsg").toString(), QStringLiteral("核销失败：该自提点今日已停止核销"));
        // The failed charge-off does not undo the stock-up: the order stays in tab 2 and does not
        // fall back to tab 1.
        QVERIFY(sandbox.tab(2).contains(sspOrder(207)));
    }

    // Sends the package ids from the batch lookup back unchanged. chargeOff() is not used because
    // it would send a single id instead of the three of this order.
    void batchCodeVerifiesEveryPackage()
    {
        SspTestSandbox sandbox;
        const QJsonObject record = sandbox.ask(kSspTestBatch, {{"batchCode", "HB2026122000401"}}).value("data").toObject();
        const QJsonObject answer = sandbox.ask(kSspTestChargeOff,
            {{"orderList", QJsonArray{QJsonObject{{"orderNo", record.value("orderNo")},
                                                  {"selfPickupOrderIdList", record.value("selfPickupOrderIdList")}}}}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(sandbox.info(sspOrder(401)).value("orderStatus").toInteger(), 3);
    }

    // Requests the acting store may not make are refused and change nothing.
    void forgedRequestsAreRefused_data()
    {
        // Store 7002 lacks the right itself; store 7001 has it but does not own the order, hence
        // the two different codes.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("code");
        QTest::newRow("charge-off without the right") << kSspTestChargeOff << "7002" << SandboxOrders::NoRightCode;
        QTest::newRow("charge-off of another store's order") << kSspTestChargeOff << "7001" << SandboxOrders::OtherStoreCode;
        // The empty store makes ask() leave out storeId.
        QTest::newRow("charge-off without a store") << kSspTestChargeOff << "" << SandboxOrders::NoStoreCode;
        QTest::newRow("stock-up without the right") << kSspTestStockUp << "7002" << SandboxOrders::NoRightCode;
        QTest::newRow("stock-up of another store's order") << kSspTestStockUp << "7001" << SandboxOrders::OtherStoreCode;
    }
    void forgedRequestsAreRefused()
    {
        QFETCH(QString, route);
        QFETCH(QString, store);
        QFETCH(QString, code);
        SspTestSandbox sandbox;
        // Each order is in the state its request needs, 301 awaiting verification and 208 awaiting
        // stock-up, so the store is the only possible reason for a refusal.
        const QString orderNo = route == kSspTestChargeOff ? sspOrder(301) : sspOrder(208);
        const QJsonObject answer = route == kSspTestChargeOff ? sandbox.chargeOff({orderNo}, store)
                                                              : sandbox.stockUp({orderNo}, store);
        QCOMPARE(answer.value("errcode").toString(), code);
        // Read back as the pickup point: 301 must still be at 2 and 208 still at 1.
        QCOMPARE(sandbox.info(orderNo).value("orderStatus").toInteger(), route == kSspTestChargeOff ? 2 : 1);
    }

    void readsNeedTheStore_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::newRow("search") << kSspTestSearch << QJsonObject{{"searchType", "6"}, {"selfPickupMobile", "13900000201"}};
        QTest::newRow("code") << kSspTestCode << QJsonObject{{"selfPickupCode", "ZT0201"}};
        QTest::newRow("detail") << kSspTestDetail << QJsonObject{{"orderNo", sspOrder(201)}};
    }
    // Sends the same parameters twice, first without a store and then as the pickup point. The
    // second answer proves that only the missing store caused the refusal.
    void readsNeedTheStore()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        SspTestSandbox sandbox;
        QCOMPARE(sandbox.ask(route, param, QString()).value("errcode").toString(), QString::fromLatin1(SandboxOrders::NoStoreCode));
        QCOMPARE(sandbox.ask(route, param).value("errcode").toString(), QStringLiteral("0"));
    }

    void detailCarriesRows()
    {
        SspTestSandbox sandbox;
        const QJsonObject data = sandbox.ask(kSspTestDetail, {{"orderNo", sspOrder(201)}, {"bizSceneType", 2}}).value("data").toObject();
        QCOMPARE(data.value("orderNo").toString(), sspOrder(201));
        QCOMPARE(data.value("orderStatusName").toString(), QStringLiteral("待核销"));
        const QJsonArray rows = data.value("keyValues").toArray();
        // The next check reads index 3, so at least four rows have to be there.
        QVERIFY(rows.size() >= 4);
        QCOMPARE(rows.at(3).toObject().value("upSpacing").toDouble(), 10.0);
        QCOMPARE(sandbox.ask(kSspTestDetail, {{"orderNo", "2026122099999999"}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::NoOrderCode));
    }

    // The pickup point's workbench counters are counted from the orders; other stores keep the
    // counters' fixture.
    void workbenchCountersFollowTheOrders()
    {
        SspTestSandbox sandbox;
        const QString route = QStringLiteral("/zodud/ec/selfPickup/statSelfPickupOrderNum");
        // claims() decides on the whole request and not only on the route: the same route is left
        // alone for store 7001 and taken over for the pickup point.
        RequestContext request;
        request.routeKey = route;
        request.json = QJsonObject{{"param", QJsonObject{{"storeId", "7001"}}}};
        QVERIFY(!sandbox.selfPickup.claims(request));
        request.json = QJsonObject{{"param", QJsonObject{{"storeId", kSspTestPoint}}}};
        QVERIFY(sandbox.selfPickup.claims(request));
        // Asks again on each call, so the counters can be read before and after the charge-off. It
        // uses request.json as it stands, which by now names the pickup point.
        auto counters = [&] { return sandbox.selfPickup.answer(route, request.json).value("data").toObject(); };
        // Only the total of each tab is of interest; the page of order numbers is dropped.
        qint64 waiting = 0;
        sandbox.tab(2, QString(), 1, &waiting);
        qint64 verified = 0;
        sandbox.tab(3, QString(), 1, &verified);
        QCOMPARE(counters().value("unChargedOffNum").toInteger(), waiting);
        QCOMPARE(counters().value("chargedOffNum").toInteger(), verified);
        QCOMPARE(sandbox.chargeOff({"2026122000000301"}).value("errcode").toString(), QStringLiteral("0"));
        // One verified order moves one count across: the waiting number falls by one and the
        // verified number rises by one.
        QCOMPARE(counters().value("unChargedOffNum").toInteger(), waiting - 1);
        QCOMPARE(counters().value("chargedOffNum").toInteger(), verified + 1);
    }

    // Looks up a scanned code as store 7001, so this lookup is not tied to the pickup point used
    // elsewhere in these tests.
    void sweepCodeLookup()
    {
        SspTestSandbox sandbox;
        const QJsonObject found = sandbox.ask(kSspTestSweep, {{"orderNo", "2026121800000009"}}, "7001");
        QCOMPARE(found.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(found.value("data").toObject().value("orderType").toInteger(), 99);
        // The page offers "核销" only for the leave code's state 2, awaiting verification.
        QCOMPARE(found.value("data").toObject().value("orderStatus").toInteger(), 2);
        QVERIFY(!found.value("data").toObject().value("keyValues").toArray().isEmpty());
        // A number this lookup does not offer is refused with the no-order code instead of an
        // empty success.
        QCOMPARE(sandbox.ask(kSspTestSweep, {{"orderNo", "2026121800000001"}}, "7001").value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::NoOrderCode));
    }
};

// The .moc file has to be included after the class, since a Q_OBJECT class defined in a .cpp has
// no header from which its meta-object code could be built.
QN_TEST_MAIN(tst_SandboxSelfPickup)
#include "tst_SandboxSelfPickup.moc"
