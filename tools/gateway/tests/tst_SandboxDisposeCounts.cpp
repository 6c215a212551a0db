// The e-commerce workbench's counters read from the order and after-sale state: per store and
// its rights, and lowered by a ship and by a handled case.

#include "QNTestMain.h"
#include "SandboxDisposeCounts.h"
#include "SandboxGateway.h"
#include "SandboxOrderShipping.h"
#include "SandboxOrders.h"
#include "SandboxRights.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The order and after-sale state with the shipping and the counters over it.
struct SdcTestSandbox
{
    SandboxOrders orders{SandboxGateway::defaultFixturesDir()};
    SandboxOrderShipping shipping{orders};
    SandboxRights rights{orders};
    SandboxDisposeCounts counts{SandboxGateway::defaultFixturesDir(), orders, rights};

    std::pair<qint64, qint64> countsAt(const QString &store)
    {
        const QJsonObject data =
            counts.answerFor({{"param", QJsonObject{{"storeId", store}}}}).value("data").toObject();
        return {data.value("needDeliveryOrderCount").toInteger(-1), data.value("needDealRightsCount").toInteger(-1)};
    }
};
} // namespace

class tst_SandboxDisposeCounts : public QObject
{
    Q_OBJECT

private slots:
    void countsByStore_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<qint64>("toShip");
        QTest::addColumn<qint64>("toHandle");
        // 7001: twelve "待发货" orders of its own (its self-pickup, scan-code-buy and store
        // 7002's are not counted) and seventeen cases "待商家处理".
        QTest::newRow("merchant store") << "7001" << qint64(12) << qint64(17);
        // 7002 ships its one order and has no after-sale right.
        QTest::newRow("guide store") << "7002" << qint64(1) << qint64(0);
        // The pickup point's orders are picked up, never shipped.
        QTest::newRow("pickup point") << "7010" << qint64(0) << qint64(0);
        QTest::newRow("store without orders or rights") << "7101" << qint64(0) << qint64(0);
    }
    void countsByStore()
    {
        QFETCH(QString, store);
        QFETCH(qint64, toShip);
        QFETCH(qint64, toHandle);
        SdcTestSandbox sandbox;
        QCOMPARE(sandbox.countsAt(store), std::make_pair(toShip, toHandle));
    }

    void noStoreIsRefused()
    {
        SdcTestSandbox sandbox;
        QCOMPARE(sandbox.counts.answerFor({{"param", QJsonObject{}}}).value("errcode").toString(), QStringLiteral("40001"));
    }

    // A shipped order leaves the count of orders to ship; an agreed case that of cases to handle.
    void shipAndHandleLowerTheCounts()
    {
        SdcTestSandbox sandbox;
        const QJsonObject ship{{"param", QJsonObject{{"storeId", "7001"}, {"orderNo", "2026121800000032"},
                                                      {"isSplitPackage", false}, {"isNeedLogistics", true},
                                                      {"deliveryCompanyCode", "YD"}, {"deliveryCompanyName", "韵达快递"},
                                                      {"deliveryNo", "YD20261229001"},
                                                      {"deliveryOrderItemList", QJsonArray{}}}}};
        QCOMPARE(sandbox.shipping.answer(QStringLiteral("/zodud/ec/order/deliveryOrder"), ship).value("errcode").toString(),
                 QStringLiteral("0"));
        QCOMPARE(sandbox.countsAt(QStringLiteral("7001")), std::make_pair(qint64(11), qint64(17)));

        const QJsonObject agree{{"param", QJsonObject{{"storeId", "7001"}, {"id", 9201}, {"rightsType", 2}}}};
        QCOMPARE(sandbox.rights.answer(QStringLiteral("/zodud/ec/rights/agreeRights"), agree).value("errcode").toString(),
                 QStringLiteral("0"));
        QCOMPARE(sandbox.countsAt(QStringLiteral("7001")), std::make_pair(qint64(11), qint64(16)));
        // Back to the fixtures: the counts are the fixtures' again.
        sandbox.orders.reset();
        sandbox.rights.reset();
        QCOMPARE(sandbox.countsAt(QStringLiteral("7001")), std::make_pair(qint64(12), qint64(17)));
    }
};

QN_TEST_MAIN(tst_SandboxDisposeCounts)
#include "tst_SandboxDisposeCounts.moc"
