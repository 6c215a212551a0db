// The sandbox's order shipping on its own: a ship takes units from the order's lines, adds a
// package and moves the order to 已发货 once nothing is left, and every refusal leaves the order
// as it was (read again through the list, detail and ship-detail routes); e-waybill quotas,
// cycle periods, the retry of a failed package, the exchange re-ship, the stock-up and
// verification of self-pickup parts and periods, and the logistics form's lookups.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrderDetail.h"
#include "SandboxOrderShipping.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {
// Ships, stocks up and repairs fixture orders through a small sandbox that the tests share as a
// type, not as an object: it holds the order state with the shipping and detail services over it,
// and each test or data row builds a new one. Requests are put together by the sos helpers, sent
// through ask() or ship(), and mostly checked by reading the order again through the list and
// ship-detail routes. A change therefore has to reach the stored state, not just the reply.
const QString kSosTestDetail = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kSosTestShip = QStringLiteral("/zodud/ec/order/deliveryOrder");
const QString kSosTestList = QStringLiteral("/zodud/ec/order/queryOrderList");
const QString kSosTestStockUp = QStringLiteral("/zodud/ec/selfPickup/batchStockUp");
const QString kSosTestChargeOff = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");
const QString kSosTestRetry = QStringLiteral("VAVIrezorir.order.retryExpressOrder");
const QString kSosTestExchange = QStringLiteral("VAVIrezorir.rights.deliveryExchange");

// The sandbox's order state with the shipping and detail services over it.
struct SosTestSandbox
{
    // Declared first because members are built in order of declaration, and both services are
    // given it on construction.
    SandboxOrders orders{SandboxGateway::defaultFixturesDir()};
    SandboxOrderShipping shipping{orders};
    SandboxOrderDetail detail{orders};

    // Wraps the fields in param and hands them to the first service that claims the route:
    // shipping, then detail. The orders get what is left without being asked, so the list route
    // ends there. The whole answer is returned, with its errcode and data.
    QJsonObject ask(const QString &route, const QJsonObject &param)
    {
        const QJsonObject body{{"param", param}};
        if (shipping.handles(route))
            return shipping.answer(route, body);
        if (detail.handles(route))
            return detail.answer(route, body);
        return orders.answer(route, body);
    }
    // param is a copy, so one set of logistics can be sent for several stores and orders.
    QJsonObject ship(const QString &store, const QString &orderNo, QJsonObject param)
    {
        param.insert("storeId", store);
        param.insert("orderNo", orderNo);
        return ask(kSosTestShip, param);
    }
    // The order as the 7001 list finds it by its number.
    QJsonObject listed(const QString &orderNo)
    {
        const QJsonObject answer = ask(kSosTestList, {{"storeId", "7001"}, {"pageIndex", 1}, {"pageSize", 10},
                                                      {"queryParameter", QJsonObject{{"orderStatuses", QJsonArray{0}},
                                                                                     {"searchType", 4},
                                                                                     {"keyword", orderNo}}}});
        const QJsonArray page = answer.value("data").toObject().value("pageList").toArray();
        // Anything but a single hit becomes an empty object, whose status then reads as 0. That is
        // the status the unknown order's row expects.
        return page.size() == 1 ? page.first().toObject() : QJsonObject();
    }
    // Asks as store 7001. For an unknown order this comes back empty, so unitsLeft() and
    // packages() give empty lists. packageStatus is sent only when the caller names one, and
    // cannot default to 0 because 0 is a status of its own.
    QJsonObject shipDetail(const QString &orderNo, const QJsonValue &packageStatus = QJsonValue::Undefined)
    {
        QJsonObject param{{"storeId", "7001"}, {"orderNo", orderNo}};
        if (!packageStatus.isUndefined())
            param.insert("packageStatus", packageStatus);
        return ask(kSosTestDetail, param).value("data").toObject();
    }
    // Units left per line, in line order, as the ship detail lists them.
    QList<int> unitsLeft(const QString &orderNo)
    {
        QList<int> units;
        // A line with nothing left is not listed, so the result can be shorter than the order: {2,
        // 1, 1, 1} becomes {1, 1} once the first two lines are shipped.
        for (const QJsonValue &line : shipDetail(orderNo).value("unDeliveryGoodsList").toArray())
            units << line.toObject().value("unDeliverySkuNum").toInt();
        return units;
    }
    QJsonArray packages(const QString &orderNo) { return shipDetail(orderNo).value("logisticsOrderList").toArray(); }
};

// An empty skuId is accepted for the lines the tests name that way; a skuId that is given must be
// the line's own.
QJsonObject sosLine(const char *itemId, const char *skuId, int units)
{
    return {{"itemId", itemId}, {"skuId", skuId}, {"deliverySkuNum", units}};
}

// Logistics with a waybill number typed in by hand. The number is a QString so that rows can build
// one of a given length.
QJsonObject sosTyped(const char *code, const char *name, const QString &waybill)
{
    return {{"isNeedLogistics", true}, {"deliveryCompanyCode", code}, {"deliveryCompanyName", name}, {"deliveryNo", waybill}};
}

QJsonObject sosSender(const char *id)
{
    return {{"id", id}, {"address", "浙江省杭州市"}};
}

// Logistics for a waybill that the sandbox is to number itself, hence the empty deliveryNo. Bill
// type, account and service type have to fit the company, and the sender has to be a listed
// address; the ship rows break these one at a time.
QJsonObject sosEWaybill(const char *code, const char *name, int billType, int account, const char *serviceType,
                        const QJsonObject &sender)
{
    QJsonObject extra{{"billTypeId", billType}, {"accountId", account}, {"expressCashBizId", "BIZ"},
                      {"expressServiceTypeName", "标准"}};
    // A null service type and an empty sender leave their keys out altogether, so a row tests an
    // absent field and not an empty one.
    if (serviceType)
        extra.insert("expressServiceType", serviceType);
    if (!sender.isEmpty())
        extra.insert("logisticsSender", sender);
    return {{"isNeedLogistics", true}, {"deliveryCompanyCode", code}, {"deliveryCompanyName", name},
            {"deliveryNo", ""}, {"expressExtraInfo", extra}};
}

QJsonObject sosWith(QJsonObject param, bool split, const QJsonArray &lines)
{
    param.insert("isSplitPackage", split);
    // Keeps what sosTyped() or sosEWaybill() have set; a bare {} becomes a ship without logistics.
    if (!param.contains("isNeedLogistics"))
        param.insert("isNeedLogistics", false);
    // Set even when empty. For an ordinary order an empty list means all that is left when split
    // is false, and is refused when split is true.
    param.insert("deliveryOrderItemList", lines);
    return param;
}

int sosStatusOf(const QJsonObject &order)
{
    return order.value("orderStatus").toInt();
}

// Keeps the listed order, which some checks compare. It reads a package as well as an order, as
// both carry an operationList.
QList<int> sosOperationsOf(const QJsonObject &order)
{
    QList<int> types;
    for (const QJsonValue &op : order.value("operationList").toArray())
        types << op.toObject().value("operationType").toInt();
    return types;
}
} // namespace

// The data-driven tests build a sandbox per row, so a ship in one row can't use up units or quota
// for the next. Status 20 is an order still to ship, 30 a shipped one and 25 a self-pickup order
// with all units stocked up.
class tst_SandboxOrderShipping : public QObject
{
    Q_OBJECT

private slots:
    // A ship (or its refusal), read back through the list and the ship detail.
    void ships_data()
    {
        // status, unitsLeft and packages are what is read after the call, not differences. A
        // refused row therefore names the order's starting values.
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("unitsLeft");
        QTest::addColumn<int>("packages");

        // Starting points: the first order has {2, 1, 3} units and no package. The mixed order has
        // {2, 1, 1, 1} and one package, its third line being distribution and its fourth under
        // after-sale. The channel order has {1, 2} and cannot be split.
        const QString first = QStringLiteral("2026121800000001");
        const QString mixed = QStringLiteral("2026121800000031");
        const QString channel = QStringLiteral("2026121800000032");
        const QList<int> untouched{2, 1, 3};
        const QString badShip = SandboxOrderShipping::BadShipCode;
        const QString logistics = SandboxOrderShipping::LogisticsCode;

        // No lines and no split means everything: all 6 units go in one package.
        QTest::newRow("whole, typed waybill") << "7001" << first << sosWith(sosTyped("YD", "韵达快递", "YD123456789"), false, {})
                                              << "0" << 30 << QList<int>{} << 1;
        // Takes 1 of 2 and 2 of 3, so {2, 1, 3} becomes {1, 1, 1} and the order keeps waiting at
        // 20.
        QTest::newRow("split by quantities")
            << "7001" << first
            << sosWith(sosTyped("YD", "韵达快递", "YD123456789"), true,
                       {sosLine("700000000001", "6000000001", 1), sosLine("700000000003", "6000000003", 2)})
            << "0" << 20 << QList<int>{1, 1, 1} << 1;
        // What is left decides the status, not the split flag: with 2 + 1 + 3 units gone the order
        // is shipped.
        QTest::newRow("split of every unit") << "7001" << first
                                             << sosWith({}, true, {sosLine("700000000001", "6000000001", 2),
                                                                   sosLine("700000000002", "6000000002", 1),
                                                                   sosLine("700000000003", "6000000003", 3)})
                                             << "0" << 30 << QList<int>{} << 1;
        QTest::newRow("above what is left") << "7001" << first << sosWith({}, true, {sosLine("700000000001", "6000000001", 3)})
                                            << badShip << 20 << untouched << 0;
        // Each entry fits by itself, but 2 + 1 = 3 is more than the 2 units left. Entries of the
        // same line have to be added up before they are checked.
        QTest::newRow("two entries of one line above what is left")
            << "7001" << first
            << sosWith({}, true, {sosLine("700000000001", "6000000001", 2), sosLine("700000000001", "6000000001", 1)})
            << badShip << 20 << untouched << 0;
        QTest::newRow("no units") << "7001" << first << sosWith({}, true, {sosLine("700000000001", "6000000001", 0)})
                                  << badShip << 20 << untouched << 0;
        QTest::newRow("a line not in the order") << "7001" << first << sosWith({}, true, {sosLine("799999999999", "", 1)})
                                                 << badShip << 20 << untouched << 0;
        // 6000000002 belongs to the second line, so a sku known in the order is not enough.
        QTest::newRow("another sku of the line") << "7001" << first << sosWith({}, true, {sosLine("700000000001", "6000000002", 1)})
                                                 << badShip << 20 << untouched << 0;
        // A split that names no lines is refused, not widened to the whole order.
        QTest::newRow("split without lines") << "7001" << first << sosWith({}, true, {}) << badShip << 20 << untouched << 0;
        QTest::newRow("line under after-sale") << "7001" << mixed << sosWith({}, true, {sosLine("700000003104", "", 1)})
                                               << QString(SandboxOrderShipping::AfterSaleCode) << 20 << QList<int>{2, 1, 1, 1} << 1;
        // The ship does not skip the held line and send the others; it is refused as a whole.
        QTest::newRow("whole ship holding an after-sale line") << "7001" << mixed << sosWith({}, false, {})
                                                               << QString(SandboxOrderShipping::AfterSaleCode) << 20
                                                               << QList<int>{2, 1, 1, 1} << 1;
        // A distribution line gets the general refusal, while a line under after-sale has a code
        // of its own.
        QTest::newRow("distribution line") << "7001" << mixed << sosWith({}, true, {sosLine("700000003103", "", 1)})
                                           << badShip << 20 << QList<int>{2, 1, 1, 1} << 1;
        // The one package is there from the start, so this ship makes it 2. The lines left over,
        // {1, 1}, are the two that were refused above, and they hold the order at 20.
        QTest::newRow("own lines of a mixed order")
            << "7001" << mixed << sosWith({}, true, {sosLine("700000003101", "", 2), sosLine("700000003102", "", 1)})
            << "0" << 20 << QList<int>{1, 1} << 2;
        // The logistics are complete and match; only the quota of account 1002 is at 0, which has
        // a code of its own.
        QTest::newRow("e-waybill, quota used up")
            << "7001" << first << sosWith(sosEWaybill("ZTO", "中通快递", 2, 1002, "1", sosSender("501")), false, {})
            << QString(SandboxOrderShipping::NoQuotaCode) << 20 << untouched << 0;
        QTest::newRow("e-waybill with quota")
            << "7001" << first << sosWith(sosEWaybill("SF", "顺丰速运", 2, 1001, "2", sosSender("503")), false, {})
            << "0" << 30 << QList<int>{} << 1;
        // SF offers service types and must be sent one of them; YTO below offers none and ships
        // without.
        QTest::newRow("e-waybill without service type")
            << "7001" << first << sosWith(sosEWaybill("SF", "顺丰速运", 2, 1001, nullptr, sosSender("501")), false, {})
            << logistics << 20 << untouched << 0;
        QTest::newRow("e-waybill of a service type not offered")
            << "7001" << first << sosWith(sosEWaybill("SF", "顺丰速运", 2, 1001, "9", sosSender("501")), false, {})
            << logistics << 20 << untouched << 0;
        QTest::newRow("e-waybill without sender")
            << "7001" << first << sosWith(sosEWaybill("SF", "顺丰速运", 2, 1001, "1", {}), false, {})
            << logistics << 20 << untouched << 0;
        QTest::newRow("e-waybill of an unknown sender")
            << "7001" << first << sosWith(sosEWaybill("SF", "顺丰速运", 2, 1001, "1", sosSender("599")), false, {})
            << logistics << 20 << untouched << 0;
        // Account 1002 is the one ZTO uses, so an existing account of another company is refused
        // too.
        QTest::newRow("e-waybill of another account")
            << "7001" << first << sosWith(sosEWaybill("SF", "顺丰速运", 2, 1002, "1", sosSender("501")), false, {})
            << logistics << 20 << untouched << 0;
        QTest::newRow("e-waybill type 3, company without service types")
            << "7001" << first << sosWith(sosEWaybill("YTO", "圆通速递", 3, 1003, nullptr, sosSender("502")), false, {})
            << "0" << 30 << QList<int>{} << 1;
        QTest::newRow("e-waybill of a company without one")
            << "7001" << first << sosWith(sosEWaybill("YD", "韵达快递", 2, 0, nullptr, sosSender("501")), false, {})
            << logistics << 20 << untouched << 0;
        // Bill type 9 can't be used for an e-waybill, but the company itself is known: with a
        // typed number, as in the next row, it ships.
        QTest::newRow("unknown bill type as e-waybill")
            << "7001" << first << sosWith(sosEWaybill("KYSY", "跨越速运", 9, 1004, nullptr, sosSender("501")), false, {})
            << logistics << 20 << untouched << 0;
        QTest::newRow("unknown bill type with a typed number")
            << "7001" << first << sosWith(sosTyped("KYSY", "跨越速运", "KY0001"), false, {}) << "0" << 30 << QList<int>{} << 1;
        QTest::newRow("typed waybill missing") << "7001" << first << sosWith(sosTyped("YD", "韵达快递", " "), false, {})
                                               << logistics << 20 << untouched << 0;
        // 32 characters is the longest number accepted, 33 the first refused.
        QTest::newRow("typed waybill of 32") << "7001" << first << sosWith(sosTyped("YD", "韵达快递", QString(32, 'A')), false, {})
                                             << "0" << 30 << QList<int>{} << 1;
        QTest::newRow("typed waybill of 33") << "7001" << first << sosWith(sosTyped("YD", "韵达快递", QString(33, 'A')), false, {})
                                             << logistics << 20 << untouched << 0;
        // Only 10 characters long, so it is the characters that are refused and not the length.
        QTest::newRow("typed waybill with markup") << "7001" << first
                                                   << sosWith(sosTyped("YD", "韵达快递", "<b>YD1</b>"), false, {})
                                                   << logistics << 20 << untouched << 0;
        QTest::newRow("no company") << "7001" << first << sosWith(sosTyped("", "", "YD1"), false, {})
                                    << logistics << 20 << untouched << 0;
        QTest::newRow("unknown company") << "7001" << first << sosWith(sosTyped("XX", "某快递", "XX1"), false, {})
                                         << logistics << 20 << untouched << 0;
        QTest::newRow("no logistics") << "7001" << first << sosWith({}, false, {}) << "0" << 30 << QList<int>{} << 1;
        // The first order ships without logistics in the row above; an order of the distribution
        // channel has to name a company.
        QTest::newRow("distribution channel without logistics") << "7001" << channel << sosWith({}, false, {})
                                                                << logistics << 20 << QList<int>{1, 2} << 0;
        QTest::newRow("no split: a part") << "7001" << channel
                                          << sosWith(sosTyped("YD", "韵达快递", "YD1"), false, {sosLine("700000003201", "", 1)})
                                          << badShip << 20 << QList<int>{1, 2} << 0;
        // The list covers both lines in full, so the split flag alone is the reason for the
        // refusal.
        QTest::newRow("no split: as split") << "7001" << channel
                                            << sosWith(sosTyped("YD", "韵达快递", "YD1"), true,
                                                       {sosLine("700000003201", "", 1), sosLine("700000003202", "", 2)})
                                            << badShip << 20 << QList<int>{1, 2} << 0;
        // Naming lines is fine without the flag as long as they add up to all that is left.
        QTest::newRow("no split: all of it") << "7001" << channel
                                             << sosWith(sosTyped("YD", "韵达快递", "YD1"), false,
                                                        {sosLine("700000003201", "", 1), sosLine("700000003202", "", 2)})
                                             << "0" << 30 << QList<int>{} << 1;
        // The answer is the ownership code, where a store without the shipping right gets another
        // one in the next row.
        QTest::newRow("forged: store 7002 ships 7001's order")
            << "7002" << first << sosWith(sosTyped("YD", "韵达快递", "YD1"), false, {})
            << QString(SandboxOrders::OtherStoreCode) << 20 << untouched << 0;
        QTest::newRow("store without the shipping right")
            << "7999" << first << sosWith(sosTyped("YD", "韵达快递", "YD1"), false, {})
            << QString(SandboxOrders::NoRightCode) << 20 << untouched << 0;
        QTest::newRow("no store") << "" << first << sosWith(sosTyped("YD", "韵达快递", "YD1"), false, {})
                                  << QString(SandboxOrders::NoStoreCode) << 20 << untouched << 0;
        // Ownership is not symmetric: 7001 may ship 7002's order, although 7002 may not ship
        // 7001's.
        QTest::newRow("store 7001 ships 7002's order") << "7001" << "2026121800000022" << sosWith({}, false, {})
                                                       << "0" << 30 << QList<int>{} << 1;
        QTest::newRow("handover of virtual goods") << "7001" << "2026121800000005" << sosWith({}, false, {})
                                                   << "0" << 30 << QList<int>{} << 1;
        // Starts at 30 with one package and must stay so.
        QTest::newRow("already shipped") << "7001" << "2026121800000033" << sosWith({}, false, {})
                                         << QString(SandboxOrders::StateChangedCode) << 30 << QList<int>{} << 1;
        QTest::newRow("self-pickup order") << "7001" << "2026121800000035" << sosWith({}, false, {})
                                           << QString(SandboxOrders::StateChangedCode) << 20 << QList<int>{2, 3} << 0;
        // There is no order to read back: listed() and shipDetail() come back empty, which gives
        // 0, an empty list and 0.
        QTest::newRow("unknown order") << "7001" << "2026121899999999" << sosWith({}, false, {})
                                       << QString(SandboxOrders::NoOrderCode) << 0 << QList<int>{} << 0;
    }

    // Checks the reply first and the state after it. The state is read as store 7001 whatever
    // store sent the ship, so that a refused store's row can still be checked.
    void ships()
    {
        QFETCH(QString, store);
        QFETCH(QString, orderNo);
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        SosTestSandbox sandbox;
        const QJsonObject answer = sandbox.ship(store, orderNo, param);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // A success must carry a real true, since comparing QJsonValues does not convert; a
        // refusal must carry a message to show.
        if (errcode == "0")
            QCOMPARE(answer.value("data").toObject().value("success"), QJsonValue(true));
        else
            QVERIFY2(!answer.value("errmsg").toString().isEmpty(), qPrintable(errcode));
        QTEST(sosStatusOf(sandbox.listed(orderNo)), "status");
        QTEST(sandbox.unitsLeft(orderNo), "unitsLeft");
        // QTEST wants the column's own type, int, and size() may be wider.
        QTEST(int(sandbox.packages(orderNo).size()), "packages");
    }

    // The package of a ship carries the logistics; an e-waybill is issued a number and takes one
    // unit of its quota; the shipped order offers the logistics operations.
    void packageOfAShip()
    {
        SosTestSandbox sandbox;
        // Quota is kept per channel code and account. It is read before the ship to show that one
        // e-waybill costs exactly one: 50 to 49.
        QCOMPARE(sandbox.shipping.quantity("SF_EWB", 1001), 50);
        const QJsonObject answer = sandbox.ship("7001", "2026121800000001",
                                                sosWith(sosEWaybill("SF", "顺丰速运", 2, 1001, "1", sosSender("502")), false, {}));
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(sandbox.shipping.quantity("SF_EWB", 1001), 49);
        const QJsonObject package = sandbox.packages("2026121800000001").first().toObject();
        QCOMPARE(package.value("deliveryMethod").toInt(), 1);
        QCOMPARE(package.value("deliveryCompanyCode").toString(), QStringLiteral("SF"));
        QCOMPARE(package.value("deliveryCompanyName").toString(), QStringLiteral("顺丰速运"));
        // The number begins with the company's code, and the second check demands that something
        // follows it.
        QVERIFY(package.value("deliveryNo").toString().startsWith("SF"));
        QVERIFY(package.value("deliveryNo").toString().size() > 2);
        QCOMPARE(package.value("packageNum").toInt(), 1);
        QCOMPARE(package.value("packageStatus").toInt(), 2);
        // The ship names 502, while the default address is 501, so a package that took the default
        // would fail.
        QCOMPARE(package.value("logisticsSender").toObject().value("id").toString(), QStringLiteral("502"));
        QCOMPARE(package.value("itemList").toArray().size(), 3);
        // All 3 units of the third line are in the package, not one unit per line.
        QCOMPARE(package.value("itemList").toArray().at(2).toObject().value("deliverySkuNum").toInt(), 3);
        const QJsonObject order = sandbox.listed("2026121800000001");
        QCOMPARE(order.value("orderStatusName").toString(), QStringLiteral("已发货"));
        QCOMPARE(sosOperationsOf(order), (QList<int>{12, 21}));
        // The first operation hands the waybill number on, and it must be the package's own.
        QCOMPARE(order.value("operationList").toArray().first().toObject().value("parameter").toObject().value("deliveryNo"),
                 package.value("deliveryNo"));
        // The detail reads the move too.
        const QJsonObject detail = sandbox.ask("/zodud/ec/order/queryOrderDetail", {{"storeId", "7001"}, {"orderNo", "2026121800000001"}});
        QCOMPARE(detail.value("data").toObject().value("orderStatus").toInt(), 30);
        // A second e-waybill gets a number of its own.
        sandbox.ship("7001", "2026121800000022", sosWith(sosEWaybill("SF", "顺丰速运", 2, 1001, "1", sosSender("501")), false, {}));
        QVERIFY(sandbox.packages("2026121800000022").first().toObject().value("deliveryNo") != package.value("deliveryNo"));
        // The second order draws on the same quota: 50 - 2.
        QCOMPARE(sandbox.shipping.quantity("SF_EWB", 1001), 48);
    }

    // A split ship leaves the order to ship with what is left; the next ship forms package 2 and
    // ends it. Cancelling the logistics of package 2 gives its units back.
    void splitThenTheRest()
    {
        SosTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000001");
        QCOMPARE(sandbox.ship("7001", orderNo, sosWith(sosTyped("YD", "韵达快递", "YD1"), true, {sosLine("700000000003", "", 1)}))
                     .value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(sandbox.unitsLeft(orderNo), (QList<int>{2, 1, 2}));
        QCOMPARE(sosStatusOf(sandbox.listed(orderNo)), 20);
        // A partly shipped order still offers operation 3.
        QVERIFY(sosOperationsOf(sandbox.listed(orderNo)).contains(3));
        // Not a split, and no lines: after a partial ship this means the rest, {2, 1, 2}, and not
        // the full order.
        QCOMPARE(sandbox.ship("7001", orderNo, sosWith(sosTyped("STO", "申通快递", "STO2"), false, {})).value("errcode").toString(),
                 QStringLiteral("0"));
        const QJsonArray packages = sandbox.packages(orderNo);
        QCOMPARE(packages.size(), 2);
        QCOMPARE(packages.at(0).toObject().value("deliveryNo").toString(), QStringLiteral("YD1"));
        QCOMPARE(packages.at(1).toObject().value("packageNum").toInt(), 2);
        // True although the second ship was sent with split false: the package is one of two.
        QCOMPARE(packages.at(1).toObject().value("isSplitPackage").toBool(), true);
        QCOMPARE(packages.at(1).toObject().value("itemList").toArray().size(), 3);
        QCOMPARE(sosStatusOf(sandbox.listed(orderNo)), 30);
        // Nothing is left: a third ship is refused.
        QCOMPARE(sandbox.ship("7001", orderNo, sosWith({}, false, {})).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::StateChangedCode));
        // The package is named by the id it had in the list read before. The cancellation gives
        // its 2 + 1 + 2 units back and takes the order from 30 to 20.
        const QJsonObject cancelled = sandbox.ask("VAVIrezorir.order.cancelLogisticsOrder",
                                                  {{"storeId", "7001"}, {"orderNo", orderNo},
                                                   {"deliveryId", packages.at(1).toObject().value("id")}});
        QCOMPARE(cancelled.value("data").toObject().value("success"), QJsonValue(true));
        // Its units are to ship again; the first package stays.
        QCOMPARE(sandbox.unitsLeft(orderNo), (QList<int>{2, 1, 2}));
        QCOMPARE(sandbox.packages(orderNo).size(), 1);
        QCOMPARE(sosStatusOf(sandbox.listed(orderNo)), 20);
    }

    // The ship detail: what is left, the packages (filtered by status when asked) and the rows.
    void shipDetail()
    {
        SosTestSandbox sandbox;
        const QJsonObject mixed = sandbox.shipDetail("2026121800000031");
        QCOMPARE(mixed.value("orderNo").toString(), QStringLiteral("2026121800000031"));
        QCOMPARE(mixed.value("canSplitPackage"), QJsonValue(true));
        QCOMPARE(mixed.value("orderSource").toInt(), 1);
        const QJsonArray lines = mixed.value("unDeliveryGoodsList").toArray();
        QCOMPARE(lines.size(), 4);
        // The distribution line that the ship rows see refused.
        QCOMPARE(lines.at(2).toObject().value("goodsSourceType").toInt(), 2);
        QCOMPARE(lines.at(3).toObject().value("rightsStatus").toInt(), 1);
        QCOMPARE(lines.at(3).toObject().value("rightsStatusName").toString(), QStringLiteral("售后中"));
        QCOMPARE(mixed.value("logisticsOrderList").toArray().size(), 1);
        QCOMPARE(mixed.value("receiverName").toString(), QStringLiteral("张三"));
        QVERIFY(!mixed.value("receiverAddress").toString().isEmpty());
        bool phoneRow = false;
        // Collects over the rows, since the phone row may stand anywhere in the list.
        for (const QJsonValue &row : mixed.value("keyValues").toArray())
            phoneRow = phoneRow || (row.toObject().value("type") == "tel" && row.toObject().value("key") == "手机号码");
        QVERIFY(phoneRow);

        // The detail announces what the ship route enforces: this order is refused when sent as a
        // split.
        const QJsonObject channel = sandbox.shipDetail("2026121800000032");
        QCOMPARE(channel.value("orderSource").toInt(), 201);
        QCOMPARE(channel.value("canSplitPackage"), QJsonValue(false));

        // The cycle purchase: one package per period in the order the periods are listed.
        QList<int> periods;
        // The packages come in the order 3, 1, 2, 4 and not sorted by period. Code that wants a
        // certain period has to look for its number or id.
        for (const QJsonValue &package : sandbox.packages("2026121800000012"))
            periods << package.toObject().value("packageNum").toInt();
        QCOMPARE(periods, (QList<int>{3, 1, 2, 4}));
        // The list is used again; without the clear the four periods read before would stay in
        // front.
        periods.clear();
        // Filtering by status 1 keeps the two periods waiting to ship, still in the listed order.
        for (const QJsonValue &package : sandbox.shipDetail("2026121800000012", 1).value("logisticsOrderList").toArray())
            periods << package.toObject().value("packageNum").toInt();
        QCOMPARE(periods, (QList<int>{3, 2}));

        // Another store's order is not shown.
        QCOMPARE(sandbox.ask(kSosTestDetail, {{"storeId", "7002"}, {"orderNo", "2026121800000031"}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::OtherStoreCode));
    }

    // The package info of the stock-up page: the same goods, split as a number, and its rows.
    void packageInfo()
    {
        SosTestSandbox sandbox;
        const QJsonObject answer = sandbox.ask("VAVIrezorir.order.queryPackageInfo", {{"storeId", "7001"}, {"orderNo", "2026121800000035"}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        // A number here, while the ship detail gives a boolean for the same key; toInt() on a
        // boolean would return 0.
        QCOMPARE(answer.value("data").toObject().value("canSplitPackage").toInt(), 1);
        QCOMPARE(answer.value("data").toObject().value("unDeliveryGoodsList").toArray().size(), 2);
        QList<int> styles;
        // The rows are in keyvalueData, which sits beside data and not inside it.
        for (const QJsonValue &row : answer.value("keyvalueData").toObject().value("keyValues").toArray())
            styles << row.toObject().value("style").toInt();
        QVERIFY(styles.contains(-1));
        QVERIFY(styles.contains(-2));
    }

    // A cycle purchase ships one period at a time, named by its package; the order is shipped
    // once no period waits.
    void cyclePeriods()
    {
        SosTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000012");
        const QJsonObject logistics = sosTyped("YD", "韵达快递", "YD12");
        // Split with no lines is refused for an ordinary order. For a cycle purchase the period is
        // chosen by deliveryOrderId, so no lines are needed.
        QJsonObject period2 = sosWith(logistics, true, {});
        period2.insert("deliveryOrderId", "D201200002");
        // Without a period's id there is nothing to choose by, and the answer is the package code
        // and not the bad-ship one.
        QCOMPARE(sandbox.ship("7001", orderNo, sosWith(logistics, true, {})).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrderShipping::PackageCode));
        QJsonObject unknown = period2;
        unknown.insert("deliveryOrderId", "D209900001");
        QCOMPARE(sandbox.ship("7001", orderNo, unknown).value("errcode").toString(), QString::fromLatin1(SandboxOrderShipping::PackageCode));
        QCOMPARE(sandbox.ship("7001", orderNo, period2).value("errcode").toString(), QStringLiteral("0"));
        // The period has left, so sending it again is refused; it does not fall through to the
        // next one.
        QCOMPARE(sandbox.ship("7001", orderNo, period2).value("errcode").toString(), QString::fromLatin1(SandboxOrderShipping::PackageCode));
        QJsonObject shipped;
        // Found by id, because the period is third in the list.
        for (const QJsonValue &package : sandbox.packages(orderNo)) {
            if (package.toObject().value("id") == "D201200002")
                shipped = package.toObject();
        }
        QCOMPARE(shipped.value("packageStatus").toInt(), 2);
        QCOMPARE(shipped.value("deliveryNo").toString(), QStringLiteral("YD12"));
        QCOMPARE(shipped.value("packageNum").toInt(), 2);
        const QJsonArray listedPeriods = sandbox.listed(orderNo).value("goodsPromotionInfo").toObject()
                                             .value("cycleOrderInfo").toObject().value("cyclePackageList").toArray();
        for (const QJsonValue &period : listedPeriods) {
            const int number = period.toObject().value("cycleNum").toInt();
            // Shipped periods 1 and 2 read 2, period 3 waits at 1 and period 4 is not due yet at
            // 0. The list's periods have to follow the change made to the packages.
            QCOMPARE(period.toObject().value("packageStatus").toInt(), number == 3 ? 1 : number == 4 ? 0 : 2);
        }
        QCOMPARE(sosStatusOf(sandbox.listed(orderNo)), 20);
        // Period 4 was at 0 above; sent after period 3 it is accepted, and with it no period is
        // left to wait.
        for (const char *id : {"D201200003", "D201200004"}) {
            QJsonObject next = period2;
            next.insert("deliveryOrderId", id);
            QCOMPARE(sandbox.ship("7001", orderNo, next).value("errcode").toString(), QStringLiteral("0"));
        }
        QCOMPARE(sosStatusOf(sandbox.listed(orderNo)), 30);
    }

    // Operation 22: the failed e-waybill package is sent again and repaired; a package that did
    // not fail, an unknown one and another store are refused.
    void retryRepairs_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("deliveryId");
        QTest::addColumn<QJsonObject>("logistics");
        QTest::addColumn<QString>("errcode");
        // A valid set of logistics, so that the rows which use it with another package or store
        // are refused for that alone.
        const QJsonObject eWaybill = sosEWaybill("SF", "顺丰速运", 2, 1001, "1", sosSender("502"));
        QTest::newRow("e-waybill") << "7001" << "D203300001" << eWaybill << "0";
        QTest::newRow("typed number") << "7001" << "D203300001" << sosTyped("YD", "韵达快递", "YD33") << "0";
        QTest::newRow("without logistics") << "7001" << "D203300001" << QJsonObject{{"isNeedLogistics", false}} << "0";
        // A repair by e-waybill needs quota as a ship does, so an empty quota leaves the package
        // failed.
        QTest::newRow("quota used up") << "7001" << "D203300001" << sosEWaybill("ZTO", "中通快递", 2, 1002, "1", sosSender("502"))
                                       << QString(SandboxOrderShipping::NoQuotaCode);
        QTest::newRow("unknown package") << "7001" << "D209900001" << eWaybill << QString(SandboxOrderShipping::PackageCode);
        // An empty id is treated like an unknown one, even though the order has a single package
        // that could be meant.
        QTest::newRow("no package") << "7001" << "" << eWaybill << QString(SandboxOrderShipping::PackageCode);
        QTest::newRow("forged store") << "7002" << "D203300001" << eWaybill << QString(SandboxOrders::OtherStoreCode);
    }

    void retryRepairs()
    {
        QFETCH(QString, store);
        QFETCH(QString, deliveryId);
        QFETCH(QJsonObject, logistics);
        QFETCH(QString, errcode);
        SosTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000033");
        // The retry takes its logistics at the top level, beside the order and package numbers, as
        // a ship does.
        QJsonObject param = logistics;
        param.insert("storeId", store);
        param.insert("orderNo", orderNo);
        param.insert("deliveryId", deliveryId);
        param.insert("isSplitPackage", false);
        const QJsonObject answer = sandbox.ask(kSosTestRetry, param);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        const QJsonObject package = sandbox.packages(orderNo).first().toObject();
        const bool repaired = errcode == "0";
        if (repaired)
            QCOMPARE(answer.value("data").toObject().value("success"), QJsonValue(true));
        // Status 1 is repaired and 2 failed. The message has to be removed and not blanked, and
        // operation 22 must go from the order and from the package, which list it separately.
        QCOMPARE(package.value("logisticsStatus").toInt(), repaired ? 1 : 2);
        QCOMPARE(package.contains("logisticsMessage"), !repaired);
        QCOMPARE(sosOperationsOf(sandbox.listed(orderNo)).contains(22), !repaired);
        QCOMPARE(sosOperationsOf(package).contains(22), !repaired);
        // The order counts as shipped through the failure and the repair alike.
        QCOMPARE(sosStatusOf(sandbox.listed(orderNo)), 30);
        if (repaired) {
            // Repaired once: nothing more to retry.
            QCOMPARE(sandbox.ask(kSosTestRetry, param).value("errcode").toString(),
                     QString::fromLatin1(SandboxOrderShipping::PackageCode));
        }
    }

    // The exchange is re-shipped once; then, and for an unknown exchange or another store, refused.
    void exchangeOnce()
    {
        SosTestSandbox sandbox;
        // The first three refusals vary this one request and come before it is sent unchanged. As
        // the exchange can be shipped just once, its success then also shows that no refusal used
        // it up.
        const QJsonObject withLogistics{{"storeId", "7001"}, {"exchangeNo", "9001"}, {"operationSource", "3"},
                                        {"deliveryStoreId", "7001"}, {"deliveryMethod", "1"},
                                        {"deliveryExchangeVo", QJsonObject{{"deliveryCompanyCode", "YD"},
                                                                           {"deliveryCompanyName", "韵达快递"},
                                                                           {"deliveryNo", "YD9001"}}}};
        QJsonObject forged = withLogistics;
        forged.insert("storeId", "7002");
        QCOMPARE(sandbox.ask(kSosTestExchange, forged).value("errcode").toString(), QString::fromLatin1(SandboxOrders::OtherStoreCode));
        QJsonObject noCompany = withLogistics;
        noCompany.insert("deliveryExchangeVo", QJsonObject{{"deliveryNo", "YD9001"}});
        QCOMPARE(sandbox.ask(kSosTestExchange, noCompany).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrderShipping::LogisticsCode));
        QJsonObject unknown = withLogistics;
        unknown.insert("exchangeNo", "9999");
        QCOMPARE(sandbox.ask(kSosTestExchange, unknown).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrderShipping::ExchangeCode));

        const QJsonObject first = sandbox.ask(kSosTestExchange, withLogistics);
        QCOMPARE(first.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(first.value("data").toObject().value("success"), QJsonValue(true));
        // Delivery method 2 needs no company, as the reset test shows, so this request fails only
        // because the exchange has gone.
        const QJsonObject again = sandbox.ask(kSosTestExchange, QJsonObject{{"storeId", "7001"}, {"exchangeNo", "9001"},
                                                                             {"deliveryMethod", "2"}});
        QCOMPARE(again.value("errcode").toString(), QString::fromLatin1(SandboxOrderShipping::ExchangeCode));
        // An unknown exchange has the same code, so the message is what pins down this case.
        QCOMPARE(again.value("errmsg").toString(), QStringLiteral("该换货单已发货"));
        // The order's own shipping is untouched.
        QCOMPARE(sandbox.unitsLeft("2026121800000031"), (QList<int>{2, 1, 1, 1}));
    }

    // A partial stock-up takes the chosen units; the order waits for stock-up until all are in.
    void partialStockUp_data()
    {
        QTest::addColumn<QJsonArray>("items");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("unitsLeft");
        // The order has {2, 3} units. One unit of the first line leaves {1, 3}, and the order
        // stays at 20.
        QTest::newRow("part") << QJsonArray{sosLine("700000003501", "", 1)} << "0" << 20 << QList<int>{1, 3};
        // Status 25 and not the 30 of a ship: the goods are still to be picked up.
        QTest::newRow("all") << QJsonArray{sosLine("700000003501", "", 2), sosLine("700000003502", "", 3)} << "0" << 25 << QList<int>{};
        // Unlike the ship route, this one answers a wrong quantity with BadRequestCode.
        QTest::newRow("above what is left") << QJsonArray{sosLine("700000003502", "", 4)} << QString(SandboxOrders::BadRequestCode)
                                            << 20 << QList<int>{2, 3};
        QTest::newRow("no units") << QJsonArray{sosLine("700000003502", "", 0)} << QString(SandboxOrders::BadRequestCode) << 20
                                  << QList<int>{2, 3};
        QTest::newRow("a line not in the order") << QJsonArray{sosLine("700000000001", "", 1)}
                                                 << QString(SandboxOrders::BadRequestCode) << 20 << QList<int>{2, 3};
    }

    void partialStockUp()
    {
        QFETCH(QJsonArray, items);
        QFETCH(QString, errcode);
        SosTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000035");
        // The ids are repeated beside the quantities. The stepwise test below leaves them out and
        // is still accepted, so the quantities are enough.
        QJsonArray itemIds;
        for (const QJsonValue &item : items)
            itemIds.append(item.toObject().value("itemId"));
        const QJsonObject answer = sandbox.ask(kSosTestStockUp,
                                               {{"storeId", "7001"},
                                                {"orderList", QJsonArray{QJsonObject{{"orderNo", orderNo}, {"operationSource", "3"},
                                                                                     {"isSplitPackage", true}, {"itemIds", itemIds},
                                                                                     {"deliveryOrderItemList", items}}}}});
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QTEST(sosStatusOf(sandbox.listed(orderNo)), "status");
        QTEST(sandbox.unitsLeft(orderNo), "unitsLeft");
        // An accepted stock-up adds one package, whether it takes one line or two.
        QCOMPARE(sandbox.packages(orderNo).size(), errcode == "0" ? 1 : 0);
    }

    void partialStockUpInSteps()
    {
        SosTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000035");
        const auto stockUp = [&](const QJsonArray &items) {
            return sandbox.ask(kSosTestStockUp, {{"storeId", "7001"},
                                                 {"orderList", QJsonArray{QJsonObject{{"orderNo", orderNo}, {"isSplitPackage", true},
                                                                                      {"deliveryOrderItemList", items}}}}})
                .value("errcode").toString();
        };
        QCOMPARE(stockUp({sosLine("700000003502", "", 2)}), QStringLiteral("0"));
        // The same 2 would fit the 3 ordered, but just 1 is left after the first step: the check
        // is against what remains.
        QCOMPARE(stockUp({sosLine("700000003502", "", 2)}), QString::fromLatin1(SandboxOrders::BadRequestCode));
        QCOMPARE(sosStatusOf(sandbox.listed(orderNo)), 20);
        // 2 + 1 are exactly what is left, which moves the order on.
        QCOMPARE(stockUp({sosLine("700000003501", "", 2), sosLine("700000003502", "", 1)}), QStringLiteral("0"));
        const QJsonObject order = sandbox.listed(orderNo);
        QCOMPARE(order.value("orderStatusName").toString(), QStringLiteral("待自提"));
        QCOMPARE(sosOperationsOf(order), QList<int>{15});
        QCOMPARE(sandbox.packages(orderNo).size(), 2);
        // The store without the pickup right is refused.
        QCOMPARE(sandbox.ask(kSosTestStockUp, {{"storeId", "7002"}, {"orderList", QJsonArray{QJsonObject{{"orderNo", "2026121800000021"}}}}})
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::NoRightCode));
    }

    // The cycle self-pickup: a period's package is stocked up (1 -> 2) and verified (2 -> 3);
    // without the period's package nothing moves, nor with a package of another order.
    void cyclePickup_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("ids");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QList<int>>("statuses"); // of periods 2, 1, 3 as listed
        // The order starts at {1, 2, 0}. Period 2 is first in the list and goes from 1 to 2; a row
        // that expects the starting values expects no change.
        QTest::newRow("stock-up of the waiting period") << kSosTestStockUp << QJsonValue(QJsonArray{"SP203400002"}) << "0"
                                                       << QList<int>{2, 2, 0};
        // A known package in the wrong status gets StateChangedCode, an absent or foreign one
        // BadRequestCode.
        QTest::newRow("stock-up of a stocked period") << kSosTestStockUp << QJsonValue(QJsonArray{"SP203400001"})
                                                      << QString(SandboxOrders::StateChangedCode) << QList<int>{1, 2, 0};
        QTest::newRow("stock-up of a period not due") << kSosTestStockUp << QJsonValue(QJsonArray{"SP203400003"})
                                                      << QString(SandboxOrders::StateChangedCode) << QList<int>{1, 2, 0};
        QTest::newRow("stock-up without the package") << kSosTestStockUp << QJsonValue(QJsonValue::Undefined)
                                                      << QString(SandboxOrders::BadRequestCode) << QList<int>{1, 2, 0};
        QTest::newRow("verification") << kSosTestChargeOff << QJsonValue(QJsonArray{"SP203400001"}) << "0" << QList<int>{1, 3, 0};
        QTest::newRow("verification of a period not stocked up") << kSosTestChargeOff << QJsonValue(QJsonArray{"SP203400002"})
                                                                 << QString(SandboxOrders::StateChangedCode) << QList<int>{1, 2, 0};
        QTest::newRow("verification without the package") << kSosTestChargeOff << QJsonValue(QJsonValue::Undefined)
                                                           << QString(SandboxOrders::BadRequestCode) << QList<int>{1, 2, 0};
        // The id has to be one of this order's own packages; being a package of some other order
        // does not count.
        QTest::newRow("another order's package") << kSosTestChargeOff << QJsonValue(QJsonArray{"SP2026121800000002"})
                                                 << QString(SandboxOrders::BadRequestCode) << QList<int>{1, 2, 0};
    }

    void cyclePickup()
    {
        QFETCH(QString, route);
        QFETCH(QJsonValue, ids);
        QFETCH(QString, errcode);
        QFETCH(QList<int>, statuses);
        SosTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000034");
        QJsonObject entry{{"orderNo", orderNo}};
        // Left out, not sent as null, for the rows without a package.
        if (!ids.isUndefined())
            entry.insert("selfPickupOrderIdList", ids);
        QCOMPARE(sandbox.ask(route, {{"storeId", "7001"}, {"orderList", QJsonArray{entry}}}).value("errcode").toString(), errcode);
        const QJsonObject order = sandbox.listed(orderNo);
        QList<int> periods;
        for (const QJsonValue &period : order.value("goodsPromotionInfo").toObject().value("cycleOrderInfo").toObject()
                                            .value("cyclePackageList").toArray())
            periods << period.toObject().value("packageStatus").toInt();
        QCOMPARE(periods, statuses);
        QList<int> packages;
        for (const QJsonValue &package : sandbox.packages(orderNo))
            packages << package.toObject().value("packageStatus").toInt();
        // The list keeps the periods inside the order and the detail gives them as packages; both
        // must show the same status after the move.
        QCOMPARE(packages, statuses);
        // Moving a single period leaves the order itself at 20.
        QCOMPARE(sosStatusOf(order), 20);
    }

    // The companies in pages of 10; the default, services, quotas and sender addresses.
    void logisticsLookups()
    {
        SosTestSandbox sandbox;
        QList<int> pageSizes;
        QStringList ids;
        // 23 entries in pages of 10 give 10, 10 and 3; the total is the same on each page.
        for (int page = 1; page <= 3; ++page) {
            const QJsonObject data = sandbox.ask("/zodud/ec/basicMsg/expressCompany",
                                                 {{"storeId", "7001"}, {"pageIndex", page}, {"pageSize", 10}, {"expressChannel", 2}})
                                         .value("data").toObject();
            QCOMPARE(data.value("totalCount").toInt(), 23);
            const QJsonArray list = data.value("pageList").toArray();
            pageSizes << int(list.size());
            // A company can appear once per bill type, as SF_1 and SF_2 do, so the code alone is
            // no key.
            for (const QJsonValue &entry : list)
                ids << entry.toObject().value("companyCode").toString() + "_" + QString::number(entry.toObject().value("billTypeId").toInt());
        }
        QCOMPARE(pageSizes, (QList<int>{10, 10, 3}));
        // removeDuplicates() returns how many it removed; 0 also means that no entry is repeated
        // across pages.
        QCOMPARE(ids.removeDuplicates(), 0);
        QVERIFY(ids.contains("SF_1") && ids.contains("SF_2") && ids.contains("ZTO_2") && ids.contains("YTO_3")
                && ids.contains("KYSY_9"));

        const QJsonObject defaults = sandbox.ask("VAVIrezorir.order.queryDefaultExpress", {{"storeId", "7001"}}).value("data").toObject();
        const QJsonObject company = defaults.value("companyInfo").toObject();
        QCOMPARE(company.value("billTypeId").toInt(), 2);
        // The default company's own channel and account go into the lookup, so the form's first
        // choice must be one with quota left.
        QVERIFY(sandbox.ask("VAVIrezorir.order.queryExpressQuantity",
                            {{"storeId", "7001"}, {"channelCode", company.value("channelCode")}, {"accountId", company.value("accountId")}})
                    .value("data").toObject().value("quantity").toInt() > 0);
        QCOMPARE(defaults.value("addressInfo").toObject().value("id").toString(), QStringLiteral("501"));
        // The empty quota behind the ship and retry rows that expect NoQuotaCode.
        QCOMPARE(sandbox.ask("VAVIrezorir.order.queryExpressQuantity", {{"channelCode", "ZTO_EWB"}, {"accountId", 1002}})
                     .value("data").toObject().value("quantity").toInt(), 0);

        const auto serviceTypes = [&](const char *code, int billType) {
            return sandbox.ask("VAVIrezorir.order.queryExpressService", {{"companyCode", code}, {"billTypeId", billType}})
                .value("data").toObject().value("expressServiceTypeList").toArray().size();
        };
        // The ship rows build on these counts: SF has service types and must be sent one of them,
        // YTO has none and ships without.
        QCOMPARE(serviceTypes("SF", 2), 2);
        QCOMPARE(serviceTypes("ZTO", 2), 1);
        QCOMPARE(serviceTypes("YTO", 3), 0);
        QCOMPARE(serviceTypes("YD", 1), 0);
        QVERIFY(!sandbox.ask("VAVIrezorir.order.queryExpressService", {{"companyCode", "SF"}, {"billTypeId", 2}})
                     .value("data").toObject().value("expressCashBizId").toString().isEmpty());

        const QJsonObject addresses = sandbox.ask("VAVIrezorir.order.queryMerchantDeliveryAddress", {{"pageIndex", 1}, {"pageSize", 10}})
                                          .value("data").toObject();
        QCOMPARE(addresses.value("totalCount").toInt(), 3);
        QCOMPARE(addresses.value("merchantDeliveryAddressList").toArray().size(), 3);
    }

    // Reset brings quotas and exchanges back; the state file keeps them.
    void resetAndStateFile()
    {
        SosTestSandbox sandbox;
        sandbox.ship("7001", "2026121800000001", sosWith(sosEWaybill("SF", "顺丰速运", 2, 1001, "1", sosSender("501")), false, {}));
        sandbox.ask(kSosTestExchange, {{"storeId", "7001"}, {"exchangeNo", "9001"}, {"deliveryMethod", "2"}});
        // Taken after one e-waybill and one exchange, and before the reset, so it holds quota 49
        // and exchange 9001 as shipped.
        const QJsonObject saved = sandbox.shipping.state();
        sandbox.shipping.reset();
        QCOMPARE(sandbox.shipping.quantity("SF_EWB", 1001), 50);
        QCOMPARE(sandbox.ask(kSosTestExchange, {{"storeId", "7001"}, {"exchangeNo", "9001"}, {"deliveryMethod", "2"}})
                     .value("errcode").toString(), QStringLiteral("0"));
        sandbox.shipping.restoreState(saved);
        QCOMPARE(sandbox.shipping.quantity("SF_EWB", 1001), 49);
        // This service has shipped nothing itself, so its refusal of the exchange rests on the
        // restored state and not on what the first service did.
        SandboxOrderShipping fresh(sandbox.orders);
        fresh.restoreState(saved);
        // Asked directly and with the envelope written out, since ask() would send it to the
        // sandbox's own service.
        QCOMPARE(fresh.answer(kSosTestExchange, {{"param", QJsonObject{{"storeId", "7001"}, {"exchangeNo", "9001"}, {"deliveryMethod", "2"}}}})
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxOrderShipping::ExchangeCode));
    }

    // The ship route is this service's in the gateway's table, not the order list's.
    void gatewayRoutesTheShip()
    {
        SandboxGateway gateway;
        SosTestSandbox sandbox;
        // If the order list claimed the ship route as well, which service answers would depend on
        // the order of asking.
        QVERIFY(!sandbox.orders.handles(kSosTestShip));
        QVERIFY(gateway.service<SandboxOrderShipping>().handles(kSosTestShip));
    }
};

QN_TEST_MAIN(tst_SandboxOrderShipping)
#include "tst_SandboxOrderShipping.moc"
