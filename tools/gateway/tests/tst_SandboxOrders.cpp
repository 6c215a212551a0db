// The sandbox's order state on its own: the fixture's orders hold together, pages cover a status
// without gaps or repeats, a refused batch moves no order, and a reset brings the fixture back.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {

// Puts the parameters under the "param" key, the envelope each answer() call in these tests is
// given.
QJsonObject soBody(const QJsonObject &param) { return {{"param", param}}; }

// The status goes in as a one-element array. Passing 0 is how fixtureHoldsTogether gets the list
// across statuses, while 40 narrows it to one. Pages count from 1.
QJsonObject soListParam(const QString &store, int status, int pageIndex, int pageSize = 10)
{
    return {{"storeId", store}, {"ecBizStoreId", "0"}, {"pageIndex", pageIndex}, {"pageSize", pageSize},
            {"queryParameter", QJsonObject{{"orderTypes", QJsonArray{-1}}, {"orderStatuses", QJsonArray{status}}}}};
}

// Reads the state straight from the store rather than through a list query. The number must exist:
// order() tests false for an unknown one, and the result is dereferenced unchecked here.
int soStatus(const SandboxOrders &orders, const QString &orderNo)
{
    return orders.order(orderNo)->value("orderStatus").toInt();
}

} // namespace

class tst_SandboxOrders : public QObject
{
    Q_OBJECT

private slots:
    void fixtureHoldsTogether()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        // This path carries the /zodud prefix and the later ones do not, so both forms have to be
        // answered. A page size of 100 exceeds the 52 orders expected, letting a single page show
        // repeats across the whole list.
        const QJsonObject all = orders.answer("/zodud/ec/order/queryOrderList", soBody(soListParam("7001", 0, 1, 100)));
        // QCOMPARE returns from the test on failure, so an error answer stops here before its data
        // is read.
        QCOMPARE(all.value("errcode").toString(), QStringLiteral("0"));
        const QJsonArray list = all.value("data").toObject().value("pageList").toArray();
        QCOMPARE(all.value("data").toObject().value("totalCount").toInt(), 52); // 7001 covers 7002
        QSet<QString> numbers;
        for (const QJsonValue &value : list) {
            const QJsonObject order = value.toObject();
            const QString number = order.value("orderNo").toString();
            QCOMPARE(number.size(), 16);
            QVERIFY2(!numbers.contains(number), qPrintable(number));
            numbers.insert(number);
            // Every offered operation names a right the gateway enforces, so no button is free.
            for (const QJsonValue &op : order.value("operationList").toArray()) {
                const QString code = op.toObject().value("permissionCode").toString();
                QVERIFY2(code == "zoDud#work.order#all" || code == "zoDud#work.ztorder", qPrintable(number + code));
            }
        }
        // Store 7002 sees only its own.
        const QJsonObject own = orders.answer("/ec/order/queryOrderList", soBody(soListParam("7002", 0, 1, 100)));
        QCOMPARE(own.value("data").toObject().value("totalCount").toInt(), 2);
    }

    void pagesCoverAStatusOnce_data()
    {
        // With 23 matching orders, size 10 gives pages of 10, 10 and 3, size 7 gives 7, 7, 7 and
        // 2, and size 23 fills one page exactly.
        QTest::addColumn<int>("pageSize");
        QTest::newRow("10") << 10;
        QTest::newRow("7") << 7;
        QTest::newRow("23") << 23;
    }

    void pagesCoverAStatusOnce()
    {
        QFETCH(int, pageSize);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        QStringList seen;
        // Size 7 needs four pages, so the fifth is past the end for every row. Such a page must
        // add no orders yet still report the full total of 23.
        for (int page = 1; page <= 5; ++page) {
            const QJsonObject data = orders.answer("/ec/order/queryOrderList", soBody(soListParam("7001", 40, page, pageSize)))
                                         .value("data").toObject();
            QCOMPARE(data.value("totalCount").toInt(), 23);
            for (const QJsonValue &value : data.value("pageList").toArray())
                seen << value.toObject().value("orderNo").toString();
        }
        QCOMPARE(seen.size(), 23);
        // The size check alone would miss one order repeated in place of another.
        // removeDuplicates() returns how many entries it dropped, so 0 means 23 distinct numbers.
        QCOMPARE(seen.removeDuplicates(), 0);
    }

    void refusedBatchMovesNothing()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        // The first order can be charged off alone, as the reset test shows, so the second causes
        // the refusal. The order matters: code that applied entries as it went would already have
        // moved the first from 25 to 40.
        const QJsonObject answer = orders.answer(
            "/ec/selfPickup/batchChargeOff",
            soBody({{"storeId", "7001"},
                    {"orderList", QJsonArray{QJsonObject{{"orderNo", "2026121800000003"}},
                                             QJsonObject{{"orderNo", "2026121800000011"}}}}}));
        QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxOrders::StateChangedCode));
        QCOMPARE(soStatus(orders, "2026121800000003"), 25);
    }

    void resetBringsTheFixtureBack()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        const QJsonObject param{{"storeId", "7001"}, {"orderList", QJsonArray{QJsonObject{{"orderNo", "2026121800000003"}}}}};
        QCOMPARE(orders.answer("/ec/selfPickup/batchChargeOff", soBody(param)).value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(soStatus(orders, "2026121800000003"), 40);
        // Done once, the charge-off is refused the second time.
        QCOMPARE(orders.answer("/ec/selfPickup/batchChargeOff", soBody(param)).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::StateChangedCode));
        // Resets the same object, so the return from 40 to 25 comes from reset() and not from a
        // fresh load by the constructor.
        orders.reset();
        QCOMPARE(soStatus(orders, "2026121800000003"), 25);
        QVERIFY(!orders.order("2026129999999999"));
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file; without
// it the meta-object code would be missing at link time.
QN_TEST_MAIN(tst_SandboxOrders)
#include "tst_SandboxOrders.moc"
