// The order detail's routes on their own: the detail of an order the acting store covers, with
// the rows built from the order's current record; another store's order, an unknown one and a
// store without the right refused; the merchant's receipt confirmation only for a shipped order.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrderDetail.h"
#include "SandboxOrderReceiver.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// One constant has the /zodud prefix and the other does not, so the tests go through both forms of
// path.
const QString kSodDetail = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kSodConfirm = QStringLiteral("/ec/order/merchantConfirmReceived");

// The acting store travels in the body, so each request can act for a different one.
QJsonObject sodBody(const QString &store, const QString &orderNo)
{
    return {{"param", QJsonObject{{"storeId", store}, {"orderNo", orderNo}}}};
}

// The row that counts the receipt extensions: "已延长N次".
bool sodHasExtensionRow(const QJsonObject &answer)
{
    // Only the start of the text is matched, so the count does not matter. A refused answer has no
    // rows and gives false.
    for (const QJsonValue &row : answer.value("data").toObject().value("keyValues").toArray()) {
        if (row.toObject().value("value").toString().startsWith(QStringLiteral("已延长")))
            return true;
    }
    return false;
}
} // namespace

// Each test builds its own SandboxOrders from the fixtures, so an order changed in one row is back
// to its first state in the next.
class tst_SandboxOrderDetail : public QObject
{
    Q_OBJECT

private slots:
    void detail_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("own order") << "7001" << "2026121800000001" << "0";
        // Coverage runs one way: 7001 sees order ...22, which is 7002's own, but 7002 gets 40302
        // for 7001's order ...01. A store without the right at all gets 40301.
        QTest::newRow("a covered store's order") << "7001" << "2026121800000022" << "0";
        QTest::newRow("store 7002's own") << "7002" << "2026121800000022" << "0";
        QTest::newRow("an order of a store not covered") << "7002" << "2026121800000001" << "40302";
        QTest::newRow("unknown order") << "7001" << "2026129999999999" << "30001";
        QTest::newRow("no store") << "" << "2026121800000001" << "40001";
        QTest::newRow("store without the right") << "7101" << "2026121800000001" << "40301";
    }
    void detail()
    {
        QFETCH(QString, store);
        QFETCH(QString, orderNo);
        QFETCH(QString, errcode);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderDetail detail(orders);
        const QJsonObject answer = detail.answer(kSodDetail, sodBody(store, orderNo));
        QCOMPARE(answer.value("errcode").toString(), errcode);
        if (errcode == QLatin1String("0"))
            QVERIFY(!answer.value("data").toObject().value("keyValues").toArray().isEmpty());
        else
            QVERIFY(!answer.contains("data") || answer.value("data").toObject().isEmpty());
    }

    void confirmReceiptOnlyWhenShipped_data()
    {
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("status");
        // The status is the one after the call. The shipped order moves to 40; the refused ones
        // keep theirs, 20 for the waiting order and 40 for the one already completed.
        QTest::newRow("shipped") << "2026121800000006" << "0" << 40;
        QTest::newRow("waiting to ship") << "2026121800000001" << "30002" << 20;
        QTest::newRow("completed already") << "2026121800000101" << "30002" << 40;
    }
    void confirmReceiptOnlyWhenShipped()
    {
        QFETCH(QString, orderNo);
        QFETCH(QString, errcode);
        QFETCH(int, status);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderDetail detail(orders);
        QCOMPARE(detail.answer(kSodConfirm, sodBody("7001", orderNo)).value("errcode").toString(), errcode);
        // Read from the shared orders object, which shows that the confirmation changed the record
        // itself and not just the answer.
        QCOMPARE(orders.order(orderNo)->value("orderStatus").toInt(), status);
        // The next detail read shows the order as it is now.
        const QJsonObject read = detail.answer(kSodDetail, sodBody("7001", orderNo));
        QCOMPARE(read.value("data").toObject().value("orderStatus").toInt(), status);
    }

    void anExtendedOrderShowsItsRecordRow()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderDetail detail(orders);
        SandboxOrderReceiver receiver(orders);
        const QString shipped = QStringLiteral("2026121800000006");
        // Checked before the extension too, so that the row found afterwards can only come from
        // it.
        QVERIFY(!sodHasExtensionRow(detail.answer(kSodDetail, sodBody("7001", shipped))));
        // The extension is made by another service. The detail sees it because both work on the
        // same SandboxOrders and the rows are built at each read.
        QCOMPARE(receiver.answer(QStringLiteral("VAVIrezorir.order.delayAutoConfirmReceivedTime"), sodBody("7001", shipped))
                     .value("errcode").toString(),
                 QStringLiteral("0"));
        QVERIFY(sodHasExtensionRow(detail.answer(kSodDetail, sodBody("7001", shipped))));
    }

    void routesWithAndWithoutPrefix()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        const SandboxOrderDetail detail(orders);
        QVERIFY(detail.handles(kSodDetail));
        QVERIFY(detail.handles(QStringLiteral("/ec/order/queryOrderDetail")));
        QVERIFY(detail.handles(kSodConfirm));
        QVERIFY(!detail.handles(QStringLiteral("/ec/order/queryOrderList")));
        // The orders service must not claim the detail path as well, so that one service alone of
        // the two answers it.
        QVERIFY(!orders.handles(kSodDetail));
    }
};

QN_TEST_MAIN(tst_SandboxOrderDetail)
#include "tst_SandboxOrderDetail.moc"
