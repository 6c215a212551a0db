// The sandbox's packages after the ship on their own: city sends (whole order, package, cycle
// period, own rider, re-send), the rider's cancel and tips, the logistics cancel and change of a
// package, the self-pickup verification of one package and the traces of both interfaces; each
// change read again through the list, detail, ship-detail and package-info routes, and every
// refusal leaving the order as it was.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrderDetail.h"
#include "SandboxOrderShipping.h"
#include "SandboxOrders.h"
#include "SandboxPackages.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Routes come in two spellings, slash paths and dotted names; ask() passes both on unchanged, so a
// test need not know which service answers.
const QString kPkgTestCompanies = QStringLiteral("/zodud/ec/basicMsg/deliveryCompany");
const QString kPkgTestCreate = QStringLiteral("/zodud/ec/order/createCityDeliveryOrder");
const QString kPkgTestCityDetail = QStringLiteral("/zodud/ec/order/queryCityDeliveryDetail");
const QString kPkgTestOperate = QStringLiteral("VAVIrezorir.order.operateCityDeliveryOrder");
const QString kPkgTestUpdate = QStringLiteral("/zodud/ec/order/updateDeliveryOrder");
const QString kPkgTestNewTrace = QStringLiteral("VAVIrezorir.order.queryExpressInfo");
const QString kPkgTestOldTrace = QStringLiteral("/zodud/ec/order/queryLogisticsInfo");
const QString kPkgTestCancel = QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder");
const QString kPkgTestConfirm = QStringLiteral("/zodud/ec/order/merchantConfirmReceived");
const QString kPkgTestChargeOff = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");
const QString kPkgTestRetry = QStringLiteral("VAVIrezorir.order.retryExpressOrder");
const QString kPkgTestList = QStringLiteral("/zodud/ec/order/queryOrderList");
const QString kPkgTestDetail = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kPkgTestShipDetail = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kPkgTestPackageInfo = QStringLiteral("VAVIrezorir.order.queryPackageInfo");

// The order state with every service over it that these routes touch.
struct PkgTestSandbox
{
    // Must stay the first member: the three services below are constructed from it, and members
    // are initialised in the order they are declared and destroyed in reverse.
    SandboxOrders orders{SandboxGateway::defaultFixturesDir()};
    SandboxOrderShipping shipping{orders};
    SandboxOrderDetail detail{orders};
    SandboxPackages packages{orders};

    // Sends one request the way a client body is shaped, with everything under "param" and the
    // store inside it. The parameter object is taken by value, so adding storeId does not touch
    // the caller's copy.
    QJsonObject ask(const QString &route, QJsonObject param, const QString &store = QStringLiteral("7001"))
    {
        // An empty store leaves the key out altogether instead of sending an empty text; the "no
        // store" row of companiesPerStore relies on this to get 40001.
        if (!store.isEmpty())
            param.insert("storeId", store);
        const QJsonObject body{{"param", param}};
        // Packages is asked first, then shipping, then detail. The order matters if two services
        // handle the same route; gatewayRoutesThem checks that the real gateway also lets packages
        // come first for its routes.
        if (packages.handles(route))
            return packages.answer(route, body);
        if (shipping.handles(route))
            return shipping.answer(route, body);
        if (detail.handles(route))
            return detail.answer(route, body);
        // The orders service is the fallback and is not asked whether it handles the route, so an
        // unclaimed route gets whatever answer it gives.
        return orders.answer(route, body);
    }
    // The order as the 7001 list finds it by its number.
    QJsonObject listed(const QString &orderNo)
    {
        // The read goes out as store 7001 by default, even when the test has just acted as 7002 or
        // 7009, so a state before and after a forged request is seen through the same eyes.
        const QJsonObject answer = ask(kPkgTestList, {{"pageIndex", 1}, {"pageSize", 10},
                                                      {"queryParameter", QJsonObject{{"orderStatuses", QJsonArray{0}},
                                                                                     {"searchType", 4},
                                                                                     {"keyword", orderNo}}}});
        const QJsonArray page = answer.value("data").toObject().value("pageList").toArray();
        // Anything but exactly one hit gives an empty object. An unknown order therefore reads as
        // status 0 with no operations, and two such reads compare equal.
        return page.size() == 1 ? page.first().toObject() : QJsonObject();
    }
    // A refused or unknown order gives an empty object, since a missing "data" converts to one.
    QJsonObject orderDetail(const QString &orderNo)
    {
        return ask(kPkgTestDetail, {{"orderNo", orderNo}}).value("data").toObject();
    }
    // The default Undefined stands for "no filter" and is kept apart from null, which would be
    // sent as a value. Without a filter the answer holds the order's packages of differing
    // statuses.
    QJsonArray shipPackages(const QString &orderNo, const QJsonValue &packageStatus = QJsonValue::Undefined)
    {
        QJsonObject param{{"orderNo", orderNo}};
        if (!packageStatus.isUndefined())
            param.insert("packageStatus", packageStatus);
        return ask(kPkgTestShipDetail, param).value("data").toObject().value("logisticsOrderList").toArray();
    }
    // Searches the unfiltered ship detail by the package's id. An empty object means the package
    // is not there, which cancelsLogistics uses to prove that it has gone.
    QJsonObject package(const QString &orderNo, const QString &id)
    {
        for (const QJsonValue &value : shipPackages(orderNo)) {
            if (value.toObject().value("id").toString() == id)
                return value.toObject();
        }
        return {};
    }
    // One city send. An empty packageId means the order as a whole, or with recreate set, its
    // marked packages. Both flags go out as real booleans, because numbers are refused (see
    // bodiesAreChecked).
    QJsonObject create(const QString &orderNo, const QString &packageId, bool recreate, bool self,
                       const QString &store = QStringLiteral("7001"))
    {
        QJsonObject entry{{"orderNo", orderNo}};
        if (!packageId.isEmpty())
            entry.insert("deliveryOrderId", packageId);
        QJsonObject param{{"orderList", QJsonArray{entry}}, {"isRecreate", recreate}, {"selfDelivery", self}};
        // The remark accompanies an own-rider send; citySends reads it back from the package as
        // deliveryRemark.
        if (self)
            param.insert("remark", "放门口");
        return ask(kPkgTestCreate, param, store);
    }
    // The record is looked up by delivery number (CD...), not by package id (D...). A refusal
    // gives an empty object, so an unknown number reads the same before and after an operation.
    QJsonObject cityRecord(const QString &number)
    {
        return ask(kPkgTestCityDetail, {{"deliveryOrderNo", number}}).value("data").toObject();
    }
};

// The code is a text, with "0" for success. An answer lacking it yields an empty text, which
// matches none of the expected codes.
QString pkgCode(const QJsonObject &answer)
{
    return answer.value("errcode").toString();
}

// Keeps the order in which the operations are listed, so comparing with a QList checks the
// sequence as well as the content. It serves orders and packages alike, as both carry an
// operationList.
QList<int> pkgOps(const QJsonObject &object)
{
    QList<int> types;
    for (const QJsonValue &op : object.value("operationList").toArray())
        types << op.toObject().value("operationType").toInt();
    return types;
}

// Units still to be sent, one number per item line in list order. For example {1, 2} means one
// unit open on the first line and two on the second.
QList<int> pkgUnitsLeft(const QJsonObject &order)
{
    QList<int> units;
    for (const QJsonValue &line : order.value("itemList").toArray())
        units << line.toObject().value("unDeliverySkuNum").toInt();
    return units;
}
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The tests over PkgTestSandbox build a new one per row, so a send or cancel in one
// row cannot colour the next.
class tst_SandboxPackages : public QObject
{
    Q_OBJECT

private slots:
    void companiesPerStore_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("the merchant's store has the delivery service") << "7001" << "0" << true << QStringList{"DADA", "SHANSONG"};
        // Having no delivery service is a successful answer with the flag off and an empty list,
        // not an error. The same lack turns into NoServiceCode once the store tries to send by the
        // service.
        QTest::newRow("store 7002 has none") << "7002" << "0" << false << QStringList{};
        QTest::newRow("store without the order right") << "7009" << "40301" << false << QStringList{};
        QTest::newRow("no store") << "" << "40001" << false << QStringList{};
    }
    void companiesPerStore()
    {
        QFETCH(QString, store);
        QFETCH(QString, errcode);
        QFETCH(bool, open);
        QFETCH(QStringList, codes);
        PkgTestSandbox sandbox;
        const QJsonObject answer = sandbox.ask(kPkgTestCompanies, {}, store);
        QCOMPARE(pkgCode(answer), errcode);
        // Refused rows end here, so their "open" and "codes" columns are mere fillers.
        if (errcode != "0")
            return;
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("openThirdLogistics").toBool(), open);
        QStringList got;
        for (const QJsonValue &company : data.value("companyList").toArray())
            got << company.toObject().value("deliveryCompanyCode").toString();
        // Compares the list as a whole, so the order of the companies counts too.
        QCOMPARE(got, codes);
    }

    // City sends: what is sent, and how the order and its packages read afterwards.
    void citySends_data()
    {
        // The columns from sentId on are read for accepted sends alone; refused rows fill them
        // with an empty text, 0 and an empty list. orderStatus and orderOps also describe the
        // unchanged order after a refusal.
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("packageId");
        QTest::addColumn<bool>("recreate");
        QTest::addColumn<bool>("self");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("orderStatus");
        QTest::addColumn<QList<int>>("orderOps");
        QTest::addColumn<QString>("sentId");       // the package that now delivers
        QTest::addColumn<int>("deliveryMethod");
        QTest::addColumn<QList<int>>("packageOps");
        // A refusal leaves the order at the status it had.
        QTest::newRow("whole order by the store's service") << "7001" << "2026121800000042" << "" << false << false << "0"
            << 30 << QList<int>{23, 12, 11} << "D204200001" << 3 << QList<int>{11, 27, 28};
        // An own-rider send differs from the one above in method 4 instead of 3 and in the
        // package's operations: 27 (cancel the rider) and 28 (tip) concern a rider of the service,
        // so 11 stands alone.
        QTest::newRow("whole order by the own rider") << "7001" << "2026121800000042" << "" << false << true << "0"
            << 30 << QList<int>{23, 12, 11} << "D204200001" << 4 << QList<int>{11};
        // With D204300001 still waiting, the order keeps status 20 and its operation 7, and gains
        // 23, 12 and 11 for the package now under way.
        QTest::newRow("one waiting package; the other still waits") << "7001" << "2026121800000043" << "D204300002" << false << false
            << "0" << 20 << QList<int>{7, 23, 12, 11} << "D204300002" << 3 << QList<int>{11, 27, 28};
        // Period 4 was the last one waiting, so the order moves to 30 and loses 7. Operation 9
        // stays because period 3, D204700003, is still marked for a re-send.
        QTest::newRow("one cycle period") << "7001" << "2026121800000047" << "D204700004" << false << false << "0"
            << 30 << QList<int>{9, 23} << "D204700004" << 3 << QList<int>{11, 27, 28};
        // A re-send keeps the package id and works on the existing package; with it the order no
        // longer offers 9.
        QTest::newRow("re-send of a package whose rider cancelled") << "7001" << "2026121800000045" << "D204500001" << true << false
            << "0" << 30 << QList<int>{23, 12, 11} << "D204500001" << 3 << QList<int>{11, 27, 28};
        // Without an id a re-send picks the packages that are marked. D204500001 is the one read
        // back, now with method 4 of the own rider.
        QTest::newRow("re-send of every marked package") << "7001" << "2026121800000045" << "" << true << true
            << "0" << 30 << QList<int>{23, 12, 11} << "D204500001" << 4 << QList<int>{11};
        // The counterpart of the period 4 row: here 9 disappears from the order because period 3
        // is under way again, while 7 and status 20 stay because period 4 still waits.
        QTest::newRow("re-send of a cycle period whose rider cancelled") << "7001" << "2026121800000047" << "D204700003" << true << false
            << "0" << 20 << QList<int>{7, 23} << "D204700003" << 3 << QList<int>{11, 27, 28};
        // The package is on its way without a cancelled rider. A re-send needs the mark, so it is
        // refused even though the package exists.
        QTest::newRow("re-send of a package not marked") << "7001" << "2026121800000044" << "D204400002" << true << false
            << SandboxPackages::CityCode << 30 << QList<int>{23, 12, 11} << "" << 0 << QList<int>{};
        // A first send takes a waiting package; this one is already being delivered.
        QTest::newRow("package not waiting") << "7001" << "2026121800000044" << "D204400001" << false << false
            << SandboxPackages::CityCode << 30 << QList<int>{23, 12, 11} << "" << 0 << QList<int>{};
        QTest::newRow("period not yet due") << "7001" << "2026121800000048" << "D204800002" << false << false
            << SandboxPackages::CityCode << 20 << QList<int>{7} << "" << 0 << QList<int>{};
        // An order sent period by period has to name the period. The refusal must not fall back to
        // sending the whole order.
        QTest::newRow("cycle order without a period") << "7001" << "2026121800000048" << "" << false << false
            << SandboxPackages::CityCode << 20 << QList<int>{7} << "" << 0 << QList<int>{};
        QTest::newRow("split order without a package") << "7001" << "2026121800000043" << "" << false << false
            << SandboxPackages::CityCode << 20 << QList<int>{7} << "" << 0 << QList<int>{};
        // An id that the order does not have gets a code of its own, apart from the one for
        // packages that exist but cannot be sent now.
        QTest::newRow("unknown package") << "7001" << "2026121800000043" << "D999" << false << false
            << SandboxPackages::PackageCode << 20 << QList<int>{7} << "" << 0 << QList<int>{};
        // The empty operations list here means "do not compare": the test skips that check for a
        // refusal when the row names no operations.
        QTest::newRow("an express order") << "7001" << "2026121800000001" << "" << false << false
            << SandboxPackages::CityCode << 20 << QList<int>{} << "" << 0 << QList<int>{};
        // Sent by the own rider on purpose. Store 7002 has no delivery service, so a service send
        // could also be refused for that; this way the code must come from the order belonging to
        // another store.
        QTest::newRow("store 7002 forging 7001's order") << "7002" << "2026121800000042" << "" << false << true
            << SandboxOrders::OtherStoreCode << 20 << QList<int>{7} << "" << 0 << QList<int>{};
        QTest::newRow("store without the order right") << "7009" << "2026121800000042" << "" << false << true
            << SandboxOrders::NoRightCode << 20 << QList<int>{7} << "" << 0 << QList<int>{};
        // Both reads of this order are empty objects, so they compare equal, and the status check
        // is skipped because there is nothing to read.
        QTest::newRow("unknown order") << "7001" << "2026121800009999" << "" << false << true
            << SandboxOrders::NoOrderCode << 0 << QList<int>{} << "" << 0 << QList<int>{};
    }
    void citySends()
    {
        QFETCH(QString, store);
        QFETCH(QString, orderNo);
        QFETCH(QString, packageId);
        QFETCH(bool, recreate);
        QFETCH(bool, self);
        QFETCH(QString, errcode);
        QFETCH(int, orderStatus);
        QFETCH(QList<int>, orderOps);
        QFETCH(QString, sentId);
        QFETCH(int, deliveryMethod);
        QFETCH(QList<int>, packageOps);
        PkgTestSandbox sandbox;
        // Taken as 7001 before the request, whatever store the row acts as, to have the full list
        // entry for the comparison after a refusal.
        const QJsonObject before = sandbox.listed(orderNo);
        const QJsonObject answer = sandbox.create(orderNo, packageId, recreate, self, store);
        QCOMPARE(pkgCode(answer), errcode);
        const QJsonObject after = sandbox.listed(orderNo);
        if (errcode != "0") {
            // Comparing the entire list entry catches a partial change, such as units taken or an
            // operation added before the refusal was decided.
            QCOMPARE(after, before);
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
            if (!before.isEmpty())
                QCOMPARE(after.value("orderStatus").toInt(), orderStatus);
            if (!orderOps.isEmpty())
                QCOMPARE(pkgOps(after), orderOps);
            return;
        }
        QVERIFY(answer.value("data").toObject().value("success").toBool());
        QCOMPARE(after.value("orderStatus").toInt(), orderStatus);
        QCOMPARE(pkgOps(after), orderOps);
        // From here on the result is read back through other routes than the one that made the
        // change, so the answer's own success flag is not taken on its word.
        const QJsonObject sent = sandbox.package(orderNo, sentId);
        QCOMPARE(sent.value("packageStatus").toInt(), 2);
        QCOMPARE(sent.value("logisticsStatus").toInt(), 1);
        QCOMPARE(sent.value("deliveryMethod").toInt(), deliveryMethod);
        QCOMPARE(pkgOps(sent), packageOps);
        // Matters for the re-send rows: the mark and the message left by the cancelled rider have
        // to go, or the package would still look as if it needed sending.
        QVERIFY(!sent.value("needRepeatDelivery").toBool());
        QVERIFY(!sent.contains("logisticsMessage"));
        // The number is the link from the package to its delivery record and is used for the
        // lookup below.
        const QString number = sent.value("deliveryNo").toString();
        QVERIFY(number.startsWith("CD"));
        // The city package pages ask for delivering packages (2) and find it.
        bool listedAsDelivering = false;
        // The comparison binds tighter than |=, so each turn adds "is this the package" to the
        // flag, and one match among several delivering packages is enough.
        for (const QJsonValue &value : sandbox.shipPackages(orderNo, 2))
            listedAsDelivering |= value.toObject().value("id").toString() == sentId;
        QVERIFY(listedAsDelivering);
        // The new delivery has its record: a rider by the store's service, none for the own rider.
        const QJsonObject record = sandbox.cityRecord(number);
        QVERIFY(!record.value("actionList").toArray().isEmpty());
        // Checked in both directions: method 3 must show the rider's phone and the fee, and method
        // 4 must not contain the keys at all.
        QCOMPARE(record.contains("deliveryStaffPhoneNum"), deliveryMethod == 3);
        QCOMPARE(record.contains("minDeliveryFee"), deliveryMethod == 3);
        if (self)
            QCOMPARE(sent.value("deliveryRemark").toString(), QStringLiteral("放门口"));
        // The order detail shows the city package as the order's delivery.
        const QJsonObject city = sandbox.orderDetail(orderNo).value("deliveryDetail").toObject().value("cityDeliveryDetail").toObject();
        // The check asks that some delivery is shown, without tying it to sentId, as an order may
        // have several packages.
        QVERIFY(!city.value("logisticsOrder").toObject().isEmpty());
    }

    void wholeSendTakesEveryUnit()
    {
        PkgTestSandbox sandbox;
        // Order 042 has two lines with 1 and 2 units open. After the send both must be 0, and the
        // single package must hold both lines as its items.
        QCOMPARE(pkgUnitsLeft(sandbox.listed("2026121800000042")), (QList<int>{1, 2}));
        QCOMPARE(pkgCode(sandbox.create("2026121800000042", "", false, false)), QStringLiteral("0"));
        QCOMPARE(pkgUnitsLeft(sandbox.listed("2026121800000042")), (QList<int>{0, 0}));
        const QJsonArray packages = sandbox.shipPackages("2026121800000042");
        QCOMPARE(packages.size(), 1);
        QCOMPARE(packages.first().toObject().value("itemList").toArray().size(), 2);
        // Sent once: a second whole send is refused and changes nothing.
        QCOMPARE(pkgCode(sandbox.create("2026121800000042", "", false, false)), QString(SandboxPackages::CityCode));
        // Still one package: the refused second send has not added an empty or doubled one.
        QCOMPARE(sandbox.shipPackages("2026121800000042").size(), 1);
    }

    void bodiesAreChecked_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("errcode");
        // Order 042 can be sent, as citySends shows, so the refusals below come from the shape of
        // the body and not from the state of the order.
        const QJsonArray list{QJsonObject{{"orderNo", "2026121800000042"}}};
        // The two flags must be true or false; 0 and 1 are not converted. This is stricter than
        // isNeedLogistics in updatesLogistics, where 0 is accepted as false.
        QTest::newRow("flags as numbers") << QJsonObject{{"orderList", list}, {"isRecreate", 0}, {"selfDelivery", 1}} << "7001"
                                          << SandboxOrders::BadRequestCode;
        QTest::newRow("no selfDelivery") << QJsonObject{{"orderList", list}, {"isRecreate", false}} << "7001" << SandboxOrders::BadRequestCode;
        // The same order twice, each entry valid by itself: it is the number of entries that is
        // refused. One entry is required, so the empty list in the next row fails as well.
        QTest::newRow("two orders") << QJsonObject{{"orderList", QJsonArray{list.first(), list.first()}}, {"isRecreate", false},
                                                   {"selfDelivery", true}} << "7001" << SandboxOrders::BadRequestCode;
        QTest::newRow("no order") << QJsonObject{{"orderList", QJsonArray{}}, {"isRecreate", false}, {"selfDelivery", true}} << "7001"
                                  << SandboxOrders::BadRequestCode;
    }
    void bodiesAreChecked()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, errcode);
        PkgTestSandbox sandbox;
        const QJsonObject before = sandbox.listed("2026121800000042");
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestCreate, param, store)), errcode);
        // A malformed body must be turned down before anything is written, so the list entry is
        // compared in full.
        QCOMPARE(sandbox.listed("2026121800000042"), before);
    }

    // A store without a delivery service sends only by its own rider (042 moved to store 7002).
    void noServiceOwnRiderOnly()
    {
        PkgTestSandbox sandbox;
        // The move is done by editing a snapshot of the orders' state, since the entry's storeId
        // sits beside the order and not within it.
        QJsonObject state = sandbox.orders.state();
        QJsonArray orders = state.value("orders").toArray();
        for (qsizetype i = 0; i < orders.size(); ++i) {
            // Qt's JSON types are values: this is a copy, and a change to it reaches the snapshot
            // only through replace() and the insert after the loop.
            QJsonObject entry = orders.at(i).toObject();
            if (entry.value("order").toObject().value("orderNo").toString() == "2026121800000042") {
                entry.insert("storeId", "7002");
                orders.replace(i, entry);
            }
        }
        state.insert("orders", orders);
        // Takes effect here; until the snapshot is restored the sandbox still has 042 under store
        // 7001.
        sandbox.orders.restoreState(state);
        // The service send comes first and must leave the order at 20, otherwise the own-rider
        // send after it would have nothing to send. The QString() around the constant gives
        // QCOMPARE the same type on both sides.
        QCOMPARE(pkgCode(sandbox.create("2026121800000042", "", false, false, "7002")), QString(SandboxPackages::NoServiceCode));
        QCOMPARE(sandbox.listed("2026121800000042").value("orderStatus").toInt(), 20);
        QCOMPARE(pkgCode(sandbox.create("2026121800000042", "", false, true, "7002")), QStringLiteral("0"));
        QCOMPARE(sandbox.listed("2026121800000042").value("orderStatus").toInt(), 30);
    }

    // "fees" covers four keys at once, the lowest and highest delivery fee and tip; "steps" is the
    // length of the record's action list.
    void cityRecords_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("riderPhone");
        QTest::addColumn<bool>("fees");
        QTest::addColumn<int>("steps");
        QTest::newRow("rider and fees") << "CD204400001" << "0" << "13900139000" << true << 3;
        // An absent phone reads as an empty text, so the same column serves records with and
        // without a rider.
        QTest::newRow("no rider, no fees") << "CD204400002" << "0" << "" << false << 1;
        // Cancelling a rider removes the phone but leaves the fees in the record.
        QTest::newRow("rider cancelled") << "CD204500001" << "0" << "" << true << 2;
        QTest::newRow("unknown delivery") << "CD000" << SandboxPackages::DeliveryCode << "" << false << 0;
    }
    void cityRecords()
    {
        QFETCH(QString, number);
        QFETCH(QString, errcode);
        QFETCH(QString, riderPhone);
        QFETCH(bool, fees);
        QFETCH(int, steps);
        PkgTestSandbox sandbox;
        const QJsonObject answer = sandbox.ask(kPkgTestCityDetail, {{"deliveryOrderNo", number}});
        QCOMPARE(pkgCode(answer), errcode);
        if (errcode != "0")
            return;
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("deliveryCompanyName").toString(), QStringLiteral("达达秒送"));
        QCOMPARE(data.value("deliveryStaffPhoneNum").toString(), riderPhone);
        // The four keys are present together or absent together; contains() is used because a
        // missing fee would otherwise read as 0.
        for (const char *key : {"minDeliveryFee", "maxDeliveryFee", "minTipFee", "maxTipFee"})
            QCOMPARE(data.contains(QLatin1String(key)), fees);
        QCOMPARE(data.value("actionList").toArray().size(), steps);
        // The steps need a name to be shown; the first one stands as the sample.
        QVERIFY(!data.value("actionList").toArray().first().toObject().value("actionName").toString().isEmpty());
        // A forged read of 7001's delivery by store 7002 is refused.
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestCityDetail, {{"deliveryOrderNo", number}}, "7002")),
                 QString(SandboxOrders::OtherStoreCode));
    }

    // Rider cancel and tips on D204400001 (fees 5~8, tip 1~1).
    void riderOperations_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("operateType");
        // A null value means that tipFee is left out of the request, so "tip missing" differs from
        // "tip empty", which sends an empty text.
        QTest::addColumn<QJsonValue>("tipFee");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<double>("tipAfter"); // minTipFee after the tip
        // The tipAfter column is read after an accepted tip and not after a cancel or a refusal,
        // where it merely documents the value.
        QTest::newRow("cancel") << "CD204400001" << 27 << QJsonValue() << "7001" << "0" << 1.0;
        // The record starts with a tip of 1, so 1 + 5 gives 6.
        QTest::newRow("tip 5") << "CD204400001" << 28 << QJsonValue("5") << "7001" << "0" << 6.0;
        QTest::newRow("tip 0.5") << "CD204400001" << 28 << QJsonValue("0.5") << "7001" << "0" << 1.5;
        // Amounts are taken as text or as a number: 1 + 2.05 = 3.05.
        QTest::newRow("tip 2.05 as a number") << "CD204400001" << 28 << QJsonValue(2.05) << "7001" << "0" << 3.05;
        QTest::newRow("tip 0") << "CD204400001" << 28 << QJsonValue("0") << "7001" << SandboxPackages::TipCode << 1.0;
        QTest::newRow("tip -1") << "CD204400001" << 28 << QJsonValue("-1") << "7001" << SandboxPackages::TipCode << 1.0;
        // Two decimals are the limit, as a tip is counted in whole cents; 1.234 is refused and not
        // rounded to 1.23.
        QTest::newRow("tip 1.234") << "CD204400001" << 28 << QJsonValue("1.234") << "7001" << SandboxPackages::TipCode << 1.0;
        QTest::newRow("tip abc") << "CD204400001" << 28 << QJsonValue("abc") << "7001" << SandboxPackages::TipCode << 1.0;
        QTest::newRow("tip empty") << "CD204400001" << 28 << QJsonValue("") << "7001" << SandboxPackages::TipCode << 1.0;
        QTest::newRow("tip missing") << "CD204400001" << 28 << QJsonValue() << "7001" << SandboxPackages::TipCode << 1.0;
        // D204400002 is being delivered but has no rider to cancel, so the refusal speaks of the
        // rider and not of an unknown delivery.
        QTest::newRow("cancel where no rider is offered") << "CD204400002" << 27 << QJsonValue() << "7001" << SandboxPackages::RiderCode << 0.0;
        QTest::newRow("tip where none is offered") << "CD204400002" << 28 << QJsonValue("5") << "7001" << SandboxPackages::RiderCode << 0.0;
        // The package does offer 11, yet that operation belongs to another route; here it counts
        // as a malformed request.
        QTest::newRow("other operation") << "CD204400001" << 11 << QJsonValue() << "7001" << SandboxOrders::BadRequestCode << 1.0;
        QTest::newRow("unknown delivery") << "CD000" << 27 << QJsonValue() << "7001" << SandboxPackages::DeliveryCode << 0.0;
        QTest::newRow("store 7002 forging a cancel") << "CD204400001" << 27 << QJsonValue() << "7002" << SandboxOrders::OtherStoreCode << 1.0;
        QTest::newRow("store without the right") << "CD204400001" << 28 << QJsonValue("5") << "7009" << SandboxOrders::NoRightCode << 1.0;
    }
    void riderOperations()
    {
        QFETCH(QString, number);
        QFETCH(int, operateType);
        QFETCH(QJsonValue, tipFee);
        QFETCH(QString, store);
        QFETCH(QString, errcode);
        QFETCH(double, tipAfter);
        PkgTestSandbox sandbox;
        // Both deliveries of the rows, CD204400001 and CD204400002, belong to this order, so one
        // order is enough to watch for changes.
        const QString orderNo = QStringLiteral("2026121800000044");
        const QJsonObject before = sandbox.listed(orderNo);
        // The order and the delivery record are kept separately, because a tip shows in the record
        // and the list entry alone would not reveal it.
        const QJsonObject recordBefore = sandbox.cityRecord(number);
        QJsonObject param{{"deliveryOrderNo", number}, {"operateType", operateType}};
        // Inserting the null would send the key with a null value; skipping it makes the request
        // one without a tip.
        if (!tipFee.isNull())
            param.insert("tipFee", tipFee);
        const QJsonObject answer = sandbox.ask(kPkgTestOperate, param, store);
        QCOMPARE(pkgCode(answer), errcode);
        const QJsonObject record = sandbox.cityRecord(number);
        if (errcode != "0") {
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
            QCOMPARE(sandbox.listed(orderNo), before);
            // A refused operation must not leave a step in the action list or a changed fee.
            QCOMPARE(record, recordBefore);
            return;
        }
        // Read before the branch and not refreshed: after the re-send below the package has to be
        // fetched again.
        const QJsonObject package = sandbox.package(orderNo, "D204400001");
        if (operateType == 27) {
            // Marked for re-send: 9 replaces the rider's operations, on the package and the order.
            QVERIFY(package.value("needRepeatDelivery").toBool());
            QCOMPARE(pkgOps(package), (QList<int>{9}));
            QVERIFY(!package.value("logisticsMessage").toString().isEmpty());
            // The order gathers the need for a re-send from its packages, so 9 appears there too
            // although D204400002 is still being delivered.
            QVERIFY(pkgOps(sandbox.listed(orderNo)).contains(9));
            QVERIFY(!record.contains("deliveryStaffPhoneNum"));
            // Then the re-send puts it on its way again.
            QCOMPARE(pkgCode(sandbox.create(orderNo, "D204400001", true, false)), QStringLiteral("0"));
            QCOMPARE(pkgOps(sandbox.package(orderNo, "D204400001")), (QList<int>{11, 27, 28}));
            // With no marked package left the order drops 9 again, which shows that it follows the
            // packages and is not set once.
            QVERIFY(!pkgOps(sandbox.listed(orderNo)).contains(9));
        } else {
            // Lowest and highest tip rise by the same amount. QCOMPARE compares doubles with a
            // small tolerance, so 3.05 need not match to the last bit.
            QCOMPARE(record.value("minTipFee").toDouble(), tipAfter);
            QCOMPARE(record.value("maxTipFee").toDouble(), tipAfter);
            // The tip is kept apart from the delivery fee, which stays at 5.
            QCOMPARE(record.value("minDeliveryFee").toDouble(), 5.0);
            // A tip adds exactly one step to the record.
            QCOMPARE(record.value("actionList").toArray().size(), recordBefore.value("actionList").toArray().size() + 1);
            QCOMPARE(pkgOps(package), (QList<int>{11, 27, 28}));
        }
    }

    void tipsAddUpInCents()
    {
        PkgTestSandbox sandbox;
        // Several tips on one delivery add up. In cents they are 10 + 20 + 70 = 100, with no
        // rounding left over as there could be when adding binary fractions.
        for (const char *tip : {"0.1", "0.2", "0.7"})
            QCOMPARE(pkgCode(sandbox.ask(kPkgTestOperate, {{"deliveryOrderNo", "CD204400001"}, {"operateType", 28}, {"tipFee", tip}})),
                     QStringLiteral("0"));
        const QJsonObject record = sandbox.cityRecord("CD204400001");
        // tipFee holds the sum of the tips given, as a text with two decimals. minTipFee is a
        // number and includes the 1 that was there before, so it reads 2.
        QCOMPARE(record.value("tipFee").toString(), QStringLiteral("1.00"));
        QCOMPARE(record.value("minTipFee").toDouble(), 2.0);
    }

    void confirmsOnePackage()
    {
        PkgTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000044");
        // P2 offers 11: it is delivered, the order still delivers P1.
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestConfirm, {{"orderNo", orderNo}, {"deliveryOrderId", "D204400002"}})), QStringLiteral("0"));
        // Status 3 on the package marks its arrival, and an arrived package has no operations left
        // to offer.
        QCOMPARE(sandbox.package(orderNo, "D204400002").value("logisticsStatus").toInt(), 3);
        QVERIFY(pkgOps(sandbox.package(orderNo, "D204400002")).isEmpty());
        // The order waits for its last package: one of two has arrived, so it stays at 30.
        QCOMPARE(sandbox.listed(orderNo).value("orderStatus").toInt(), 30);
        // Twice: refused.
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestConfirm, {{"orderNo", orderNo}, {"deliveryOrderId", "D204400002"}})),
                 QString(SandboxOrders::StateChangedCode));
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestConfirm, {{"orderNo", orderNo}, {"deliveryOrderId", "D999"}})),
                 QString(SandboxPackages::PackageCode));
        // D204400001 can still be confirmed, as the last step of this test shows, so only the
        // store can be the reason for this refusal.
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestConfirm, {{"orderNo", orderNo}, {"deliveryOrderId", "D204400001"}}, "7002")),
                 QString(SandboxOrders::OtherStoreCode));
        // The last one: the order is complete.
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestConfirm, {{"orderNo", orderNo}, {"deliveryOrderId", "D204400001"}})), QStringLiteral("0"));
        const QJsonObject done = sandbox.listed(orderNo);
        // Confirming the second and last package completes the order without a separate
        // confirmation of the order itself.
        QCOMPARE(done.value("orderStatus").toInt(), 40);
        QVERIFY(pkgOps(done).isEmpty());
    }

    // The whole order confirmed: every package on its way arrived with it.
    void confirmsWholeCityOrder()
    {
        PkgTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000044");
        // No deliveryOrderId in the request: that is what makes it the whole order.
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestConfirm, {{"orderNo", orderNo}})), QStringLiteral("0"));
        QCOMPARE(sandbox.listed(orderNo).value("orderStatus").toInt(), 40);
        // Both packages are read, since completing the order alone would leave them looking
        // undelivered with operations still on offer.
        for (const char *id : {"D204400001", "D204400002"}) {
            QCOMPARE(sandbox.package(orderNo, id).value("logisticsStatus").toInt(), 3);
            QVERIFY(pkgOps(sandbox.package(orderNo, id)).isEmpty());
        }
    }

    void confirmsCyclePeriod()
    {
        PkgTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000047");
        // Period 2 is on its way and can be confirmed by itself, as a package of a split order
        // can.
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestConfirm, {{"orderNo", orderNo}, {"deliveryOrderId", "D204700002"}})), QStringLiteral("0"));
        QCOMPARE(sandbox.package(orderNo, "D204700002").value("logisticsStatus").toInt(), 3);
        // Period 4 still waits: the order stays to ship.
        QCOMPARE(sandbox.listed(orderNo).value("orderStatus").toInt(), 20);
        // Operation 7 is what sends the next period, so it must outlive the confirmation of this
        // one.
        QVERIFY(pkgOps(sandbox.listed(orderNo)).contains(7));
    }

    // Cancelling the logistics of a package of 041.
    void cancelsLogistics_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("packageId");
        QTest::addColumn<QString>("errcode");
        // Two levels of refusal: a wrong store or right fails with an errcode, while a package
        // that cannot be cancelled answers "0" with success false in the data.
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("hasReason");
        QTest::addColumn<QList<int>>("unitsLeft"); // per line afterwards
        // Each package gives back its own line: D204100001 reopens one unit of the first line,
        // D204100002 below one unit of the second.
        QTest::newRow("normal package: its goods go back") << "7001" << "D204100001" << "0" << true << false << QList<int>{1, 0, 0, 0};
        QTest::newRow("failed e-waybill package") << "7001" << "D204100002" << "0" << true << false << QList<int>{0, 1, 0, 0};
        QTest::newRow("after-sale and distribution goods: refused without a reason")
            << "7001" << "D204100003" << "0" << false << false << QList<int>{0, 0, 0, 0};
        // Unlike the row above, this refusal explains itself, so failReason must be present; there
        // the key must be missing, not empty.
        QTest::newRow("unknown package") << "7001" << "D999" << "0" << false << true << QList<int>{0, 0, 0, 0};
        QTest::newRow("store 7002 forging a cancel") << "7002" << "D204100001" << SandboxOrders::OtherStoreCode << false << false
                                                     << QList<int>{0, 0, 0, 0};
        QTest::newRow("store without the right") << "7009" << "D204100001" << SandboxOrders::NoRightCode << false << false
                                                 << QList<int>{0, 0, 0, 0};
    }
    void cancelsLogistics()
    {
        QFETCH(QString, store);
        QFETCH(QString, packageId);
        QFETCH(QString, errcode);
        QFETCH(bool, success);
        QFETCH(bool, hasReason);
        QFETCH(QList<int>, unitsLeft);
        PkgTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000041");
        const QJsonObject before = sandbox.listed(orderNo);
        const QJsonObject answer = sandbox.ask(kPkgTestCancel, {{"orderNo", orderNo}, {"deliveryId", packageId}}, store);
        QCOMPARE(pkgCode(answer), errcode);
        const QJsonObject after = sandbox.listed(orderNo);
        // Checked for refusals too, where no line may have units open, as the order starts out
        // fully sent.
        QCOMPARE(pkgUnitsLeft(after), unitsLeft);
        if (errcode != "0" || !success) {
            QCOMPARE(after, before);
            // The data is looked at only when the request itself was accepted; a refusal by
            // errcode has no success flag to check.
            if (errcode == "0") {
                const QJsonObject data = answer.value("data").toObject();
                QVERIFY(!data.value("success").toBool());
                QCOMPARE(data.contains("failReason"), hasReason);
            }
            return;
        }
        QVERIFY(answer.value("data").toObject().value("success").toBool());
        // Two packages remain: the order is to ship what came back and keeps its package pages.
        QCOMPARE(after.value("orderStatus").toInt(), 20);
        // The order held three packages, so two are left; that keeps 10 and 12 on offer next to 3.
        QCOMPARE(pkgOps(after), (QList<int>{3, 10, 12}));
        QCOMPARE(sandbox.shipPackages(orderNo).size(), 2);
        QVERIFY(sandbox.package(orderNo, packageId).isEmpty());
    }

    void lastCancelSendsOrderBack()
    {
        PkgTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000041");
        // Both cancels run in the same sandbox, one after the other, unlike the rows of
        // cancelsLogistics, which each start afresh.
        for (const char *id : {"D204100001", "D204100002"})
            QVERIFY(sandbox.ask(kPkgTestCancel, {{"orderNo", orderNo}, {"deliveryId", id}}).value("data").toObject().value("success").toBool());
        QCOMPARE(sandbox.listed(orderNo).value("orderStatus").toInt(), 20); // the gift package stays
        QCOMPARE(sandbox.shipPackages(orderNo).size(), 1);
        // The trace of the order follows the package left.
        const QJsonArray ops = sandbox.listed(orderNo).value("operationList").toArray();
        // Operation 12 carries the waybill it traces in its parameter. With the first two packages
        // gone it must be the one of D204100003, or the trace would follow a cancelled waybill.
        for (const QJsonValue &op : ops) {
            if (op.toObject().value("operationType").toInt() == 12)
                QCOMPARE(op.toObject().value("parameter").toObject().value("deliveryNo").toString(), QStringLiteral("YT1000000041"));
        }
        // An order whose only package is cancelled is to ship again, with nothing else to offer.
        QVERIFY(sandbox.ask(kPkgTestCancel, {{"orderNo", "2026121800000006"}, {"deliveryId", "L2026121800000006"}})
                    .value("data").toObject().value("success").toBool());
        const QJsonObject single = sandbox.listed("2026121800000006");
        QCOMPARE(single.value("orderStatus").toInt(), 20);
        QCOMPARE(single.value("orderStatusName").toString(), QStringLiteral("待发货"));
        // Compare the three operations after a cancel that leaves packages behind: with none left,
        // 10 and 12 have nothing to refer to and 3 stands alone.
        QCOMPARE(pkgOps(single), (QList<int>{3}));
    }

    void retryRepairsFailedPackage()
    {
        PkgTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000041");
        // D204100002 is the package whose e-waybill failed; the request supplies a company and a
        // waybill number by hand for it.
        const QJsonObject answer = sandbox.ask(kPkgTestRetry, {{"orderNo", orderNo}, {"deliveryId", "D204100002"}, {"isSplitPackage", true},
                                                               {"isNeedLogistics", true}, {"deliveryCompanyCode", "SF"},
                                                               {"deliveryCompanyName", "顺丰速运"}, {"deliveryNo", "SF2000000041"}});
        QCOMPARE(pkgCode(answer), QStringLiteral("0"));
        const QJsonObject package = sandbox.package(orderNo, "D204100002");
        // Repaired means back to the status of a package on its way, with operation 22 and the
        // failure message both gone.
        QCOMPARE(package.value("logisticsStatus").toInt(), 1);
        QVERIFY(!pkgOps(package).contains(22));
        QVERIFY(!package.contains("logisticsMessage"));
    }

    void updatesLogistics_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("packageId");
        QTest::addColumn<QJsonObject>("change");
        QTest::addColumn<QString>("errcode");
        // The last three columns say how the package reads afterwards. For a refused change of
        // D204100001 they are its starting values: method 1, waybill SF1000000041, company SF.
        QTest::addColumn<int>("deliveryMethod");
        QTest::addColumn<QString>("waybill");
        QTest::addColumn<QString>("company");
        // Valid by itself and used by several rows, so where it is refused the package or the
        // store is the cause.
        const QJsonObject zto{{"isNeedLogistics", true}, {"deliveryNo", "ZT3000000041"}, {"deliveryCompanyCode", "ZTO"},
                              {"deliveryCompanyName", "中通快递"}};
        QTest::newRow("another company and waybill") << "7001" << "D204100001" << zto << "0" << 1 << "ZT3000000041" << "ZTO";
        // Turning logistics off switches the method to 2 and has to clear the old waybill and
        // company, which would otherwise still be traced.
        QTest::newRow("no logistics") << "7001" << "D204100001" << QJsonObject{{"isNeedLogistics", false}} << "0" << 2 << "" << "";
        // This flag may come as a number, so 0 means the same as false.
        QTest::newRow("no logistics as a number") << "7001" << "D204100001" << QJsonObject{{"isNeedLogistics", 0}} << "0" << 2 << "" << "";
        QTest::newRow("unknown company") << "7001" << "D204100001"
            << QJsonObject{{"isNeedLogistics", true}, {"deliveryNo", "X1"}, {"deliveryCompanyCode", "NOPE"}}
            << SandboxPackages::LogisticsCode << 1 << "SF1000000041" << "SF";
        QTest::newRow("no waybill") << "7001" << "D204100001"
            << QJsonObject{{"isNeedLogistics", true}, {"deliveryCompanyCode", "ZTO"}} << SandboxPackages::LogisticsCode << 1
            << "SF1000000041" << "SF";
        // A waybill is checked for its characters and not merely for being present.
        QTest::newRow("waybill with a quote") << "7001" << "D204100001"
            << QJsonObject{{"isNeedLogistics", true}, {"deliveryNo", "ZT1'--"}, {"deliveryCompanyCode", "ZTO"}}
            << SandboxPackages::LogisticsCode << 1 << "SF1000000041" << "SF";
        // Without isNeedLogistics the request cannot be understood, so it is a malformed body; the
        // rows above have the flag but logistics data that do not hold up.
        QTest::newRow("no flag") << "7001" << "D204100001" << QJsonObject{{"deliveryNo", "ZT1"}} << SandboxOrders::BadRequestCode << 1
                                 << "SF1000000041" << "SF";
        // The package that cannot be cancelled cannot be changed either, so its own waybill and
        // company must still be there.
        QTest::newRow("distribution goods") << "7001" << "D204100003" << zto << SandboxPackages::LogisticsCode << 1 << "YT1000000041"
                                            << "YTO";
        // Nothing can be read back for this id, so the test ends after the code and the three
        // columns stay unused.
        QTest::newRow("unknown package") << "7001" << "D999" << zto << SandboxPackages::PackageCode << 0 << "" << "";
        QTest::newRow("store 7002 forging") << "7002" << "D204100001" << zto << SandboxOrders::OtherStoreCode << 1 << "SF1000000041" << "SF";
    }
    void updatesLogistics()
    {
        QFETCH(QString, store);
        QFETCH(QString, packageId);
        QFETCH(QJsonObject, change);
        QFETCH(QString, errcode);
        QFETCH(int, deliveryMethod);
        QFETCH(QString, waybill);
        QFETCH(QString, company);
        PkgTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000041");
        QJsonObject param = change;
        // This route names the package "id", where the cancel says deliveryId and the city sends
        // say deliveryOrderId.
        param.insert("id", packageId);
        param.insert("orderNo", orderNo);
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestUpdate, param, store)), errcode);
        const QJsonObject package = sandbox.package(orderNo, packageId);
        if (package.isEmpty())
            return;
        QCOMPARE(package.value("deliveryMethod").toInt(), deliveryMethod);
        QCOMPARE(package.value("deliveryNo").toString(), waybill);
        QCOMPARE(package.value("deliveryCompanyCode").toString(), company);
        // Left out for "no logistics", where there is no waybill for the order to follow.
        if (errcode == "0" && deliveryMethod == 1) {
            // The order's own trace follows the first package's new waybill.
            QCOMPARE(sandbox.listed(orderNo).value("deliveryNo").toString(), waybill);
        }
    }

    void traces_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("steps");
        // The two interfaces differ in one key: the new one wants isQueryLatest as a number, the
        // old one isQueryLastest as a boolean. The spelling of the old key is part of its
        // interface and must stay.
        const QJsonObject fresh{{"deliveryNo", "SF1000000041"}, {"deliveryCompanyCode", "SF"}, {"isQueryLatest", 0},
                                {"orderNo", "2026121800000041"}, {"phoneNo", "13800000006"}, {"channelCode", ""}};
        const QJsonObject old{{"deliveryNo", "SF1000000041"}, {"deliveryCompanyCode", "SF"}, {"isQueryLastest", false}};
        // Swaps the new key for the old one, so the new interface gets a request without the flag
        // it needs.
        QJsonObject freshWrongKey = fresh;
        freshWrongKey.remove("isQueryLatest");
        freshWrongKey.insert("isQueryLastest", false);
        // Here the old key stays and the new one is added: the old interface refuses the foreign
        // key even with its own present.
        QJsonObject oldWrongKey = old;
        oldWrongKey.insert("isQueryLatest", 0);
        QJsonObject unknown = fresh;
        unknown.insert("deliveryNo", "SF0000000000");
        QJsonObject noWaybill = old;
        noWaybill.remove("deliveryNo");
        QTest::newRow("new interface") << kPkgTestNewTrace << fresh << "7001" << "0" << 6;
        QTest::newRow("old interface") << kPkgTestOldTrace << old << "7001" << "0" << 6;
        QTest::newRow("new interface with the old flag key") << kPkgTestNewTrace << freshWrongKey << "7001" << SandboxOrders::BadRequestCode << 0;
        QTest::newRow("old interface with the new flag key") << kPkgTestOldTrace << oldWrongKey << "7001" << SandboxOrders::BadRequestCode << 0;
        // A waybill nobody knows is answered with "0" and an empty list, so a caller has to handle
        // success without steps.
        QTest::newRow("unknown waybill: no steps") << kPkgTestNewTrace << unknown << "7001" << "0" << 0;
        QTest::newRow("no waybill") << kPkgTestOldTrace << noWaybill << "7001" << SandboxOrders::BadRequestCode << 0;
        // The body names the order, and this order belongs to 7001, so the store is refused before
        // it sees a step.
        QTest::newRow("store 7002 reading 7001's order") << kPkgTestNewTrace << fresh << "7002" << SandboxOrders::OtherStoreCode << 0;
        QTest::newRow("store without the right") << kPkgTestOldTrace << old << "7009" << SandboxOrders::NoRightCode << 0;
    }
    void traces()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, errcode);
        QFETCH(int, steps);
        PkgTestSandbox sandbox;
        const QJsonObject answer = sandbox.ask(route, param, store);
        QCOMPARE(pkgCode(answer), errcode);
        if (errcode != "0")
            return;
        const QJsonArray items = answer.value("data").toObject().value("itemList").toArray();
        QCOMPARE(items.size(), steps);
        // Tells the rows with a full trace from the unknown waybill, which has no texts to look
        // at.
        if (steps == 6) {
            QStringList texts;
            for (const QJsonValue &item : items) {
                QVERIFY(!item.toObject().value("time").toString().isEmpty());
                texts << item.toObject().value("content").toString();
            }
            // The texts are joined first, because the numbers may stand in whichever step; they
            // must come through unmasked and unaltered.
            QVERIFY(texts.join('|').contains("13800138000"));
            QVERIFY(texts.join('|').contains("95338"));
        }
    }

    void verifiesOnePickupPackage()
    {
        PkgTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000046");
        // Builds a verification for one package or, with an empty id, for the order without naming
        // a package. It works on the same sandbox by reference, so the calls below build on each
        // other.
        const auto chargeOff = [&](const QString &referId, const QString &store = QStringLiteral("7001")) {
            QJsonObject entry{{"orderNo", orderNo}};
            if (!referId.isEmpty())
                entry.insert("selfPickupOrderIdList", QJsonArray{referId});
            return sandbox.ask(kPkgTestChargeOff, {{"orderList", QJsonArray{entry}}}, store);
        };
        // The package info lists both packages with their own rows.
        const QJsonObject info = sandbox.ask(kPkgTestPackageInfo, {{"orderNo", orderNo}}).value("data").toObject();
        QCOMPARE(info.value("logisticsOrderList").toArray().size(), 2);
        // The same list is also given under keyvalueData, and both places have to agree in size.
        QCOMPARE(sandbox.ask(kPkgTestPackageInfo, {{"orderNo", orderNo}}).value("keyvalueData").toObject()
                     .value("logisticsOrderList").toArray().size(), 2);
        // With several packages the request must say which one is meant; leaving it out is as
        // malformed as naming an unknown one.
        QCOMPARE(pkgCode(chargeOff("")), QString(SandboxOrders::BadRequestCode));
        QCOMPARE(pkgCode(chargeOff("SP999")), QString(SandboxOrders::BadRequestCode));
        // This route turns 7002 away with NoRightCode, where the package routes use
        // OtherStoreCode.
        QCOMPARE(pkgCode(chargeOff("SP204600001", "7002")), QString(SandboxOrders::NoRightCode));
        QCOMPARE(pkgCode(chargeOff("SP204600001")), QStringLiteral("0"));
        // One of two packages is collected, so the order is not complete yet and keeps status 20.
        QCOMPARE(sandbox.listed(orderNo).value("orderStatus").toInt(), 20);
        // Verifying the same package twice is told apart from a wrong id: the package is known,
        // but its state has moved on.
        QCOMPARE(pkgCode(chargeOff("SP204600001")), QString(SandboxOrders::StateChangedCode));
        QCOMPARE(pkgCode(chargeOff("SP204600002")), QStringLiteral("0"));
        // The second package was the last, and it completes the order.
        QCOMPARE(sandbox.listed(orderNo).value("orderStatus").toInt(), 40);
    }

    // An order stocked up in parts is verified as a whole: its packages offer no verification of
    // their own, and the order's one verification (naming its first package) completes it.
    void stockedUpInPartsVerifiedAsAWhole()
    {
        PkgTestSandbox sandbox;
        const QString orderNo = QStringLiteral("2026121800000035");
        // Stocks up some units of a single item and returns the errcode; each call makes a package
        // of its own.
        const auto stockUp = [&](const char *itemId, int units) {
            const QJsonArray items{QJsonObject{{"itemId", itemId}, {"deliverySkuNum", units}}};
            return pkgCode(sandbox.ask(QStringLiteral("/zodud/ec/selfPickup/batchStockUp"),
                                       {{"orderList", QJsonArray{QJsonObject{{"orderNo", orderNo}, {"deliveryOrderItemList", items}}}}}));
        };
        // Two calls with 2 and 3 units cover the order between them, so it reaches status 25 only
        // after both and ends up with two packages.
        QCOMPARE(stockUp("700000003501", 2), QStringLiteral("0"));
        QCOMPARE(stockUp("700000003502", 3), QStringLiteral("0"));
        const QJsonObject stocked = sandbox.listed(orderNo);
        QCOMPARE(stocked.value("orderStatus").toInt(), 25);
        // The pickup packages hang under selfPickupDetail of the listed order, and their referId
        // is the id that the verification takes.
        const QJsonArray parts = stocked.value("deliveryDetail").toObject().value("selfPickupDetail").toObject()
                                     .value("logisticsOrderList").toArray();
        QCOMPARE(parts.size(), 2);
        const QJsonObject entry{{"orderNo", orderNo}, {"selfPickupOrderIdList", QJsonArray{parts.first().toObject().value("referId")}}};
        QCOMPARE(pkgCode(sandbox.ask(kPkgTestChargeOff, {{"orderList", QJsonArray{entry}}})), QStringLiteral("0"));
        // One verification was enough although two packages exist; order 046 above needed one for
        // each.
        QCOMPARE(sandbox.listed(orderNo).value("orderStatus").toInt(), 40);
    }

    // The gateway asks this service first for each of its routes (no earlier service claims one).
    void gatewayRoutesThem()
    {
        // Uses the full gateway instead of PkgTestSandbox, whose ask() fixes the order of the
        // services by hand and could not show a wrong one.
        SandboxGateway gateway;
        for (const QString &route : {kPkgTestCompanies, kPkgTestCreate, kPkgTestCityDetail, kPkgTestOperate, kPkgTestUpdate,
                                     kPkgTestNewTrace, kPkgTestOldTrace}) {
            // Stays null when no service handles the route; the cast below then also gives null
            // and the test fails with the route's name.
            SandboxService *first = nullptr;
            for (SandboxService *service : gateway.services()) {
                if (service->handles(route)) {
                    first = service;
                    break;
                }
            }
            // The cast succeeds only if the first service to claim the route is the packages
            // service, so an earlier service taking it over would show here.
            QVERIFY2(dynamic_cast<SandboxPackages *>(first), qPrintable(route));
        }
        QCOMPARE(gateway.service<SandboxPackages>().stateKey(), QStringLiteral("packages"));
    }

    // The changes survive the gateway's state file.
    void stateRoundTrip()
    {
        PkgTestSandbox sandbox;
        QCOMPARE(pkgCode(sandbox.create("2026121800000042", "", false, false)), QStringLiteral("0"));
        const QString number = sandbox.package("2026121800000042", "D204200001").value("deliveryNo").toString();
        // The state lies in two services: the orders hold the package with its delivery number,
        // and the packages service has a state of its own. Both are saved after the send.
        const QJsonObject saved = sandbox.packages.state();
        const QJsonObject orders = sandbox.orders.state();
        // Starts from the fixtures, where 042 has not been sent, so finding the delivery below
        // proves that it came from the saved state.
        PkgTestSandbox restored;
        restored.orders.restoreState(orders);
        restored.packages.restoreState(saved);
        QCOMPARE(pkgCode(restored.ask(kPkgTestCityDetail, {{"deliveryOrderNo", number}})), QStringLiteral("0"));
        // The next delivery gets a number of its own.
        QCOMPARE(pkgCode(restored.create("2026121800000043", "D204300001", false, false)), QStringLiteral("0"));
        // Records are looked up by delivery number, so a restored service that gave out the same
        // number again would mix up two deliveries.
        QVERIFY(restored.package("2026121800000043", "D204300001").value("deliveryNo").toString() != number);
    }
};

// The moc file is included after this because the Q_OBJECT class is defined in a .cpp and not in a
// header.
QN_TEST_MAIN(tst_SandboxPackages)
#include "tst_SandboxPackages.moc"
