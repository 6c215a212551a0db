// The receiver, flag and receipt-extension routes on their own: each change shows in the next
// read of the order, what is incomplete or out of range is refused and changes nothing, and an
// order is extended at most twice, only while shipped.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrderReceiver.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Sends the receiver, flag and receipt-extension requests straight to SandboxOrderReceiver and
// reads the result back from the SandboxOrders it works on, built anew from the fixtures for each
// test or data row. These texts are passed to answer() as they stand.
const QString kSorReceiver = QStringLiteral("/ec/order/updateReceiverInfo");
const QString kSorFlag = QStringLiteral("/zodud/ec/order/updateOrderFlag");
const QString kSorSetting = QStringLiteral("VAVIrezorir.order.querySettingDelayReceivedTime");
const QString kSorDelay = QStringLiteral("VAVIrezorir.order.delayAutoConfirmReceivedTime");
const QString kSorRecords = QStringLiteral("VAVIrezorir.order.queryDelayReceivedRecord");
const QString kSorInsurance = QStringLiteral("VAVIrezorir.order.queryFreightInsuranceInfo");
// This order is not shipped yet and kSorShipped is; the extension test needs one of each.
const QString kSorOrder = QStringLiteral("2026121800000001");
const QString kSorShipped = QStringLiteral("2026121800000006");

QJsonObject sorBody(const QJsonObject &param) { return {{"param", param}}; }

// The area goes as one text with province, city and district parted by spaces. The mobile number
// is fixed, so the rows differ only in store, order, name and address.
QJsonObject sorReceiverParam(const QString &store, const QString &orderNo, const QString &name, const QString &address)
{
    return {{"storeId", store},
            {"orderNo", orderNo},
            {"receiverInfo", QJsonObject{{"receiverName", name},
                                         {"receiverArea", "浙江省 杭州市 西湖区"},
                                         {"receiverAddress", address},
                                         {"receiverMobile", "13800000001"}}}};
}
} // namespace

class tst_SandboxOrderReceiver : public QObject
{
    Q_OBJECT

private slots:
    // name is compared only where the change is accepted; refused rows leave it empty because the
    // whole order is compared instead.
    void receiver_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("name");
        QTest::newRow("complete") << sorReceiverParam("7001", kSorOrder, "王五", "文三路1号") << "0" << "王五";
        // A name of blanks counts as missing, like the empty address in the next row.
        QTest::newRow("no name") << sorReceiverParam("7001", kSorOrder, " ", "文三路1号") << "40002" << "";
        QTest::newRow("no address") << sorReceiverParam("7001", kSorOrder, "王五", "") << "40002" << "";
        QTest::newRow("completed order") << sorReceiverParam("7001", "2026121800000101", "王五", "文三路1号") << "30002"
                                         << "";
        // 40301 stands for a missing right; a store that reaches for another store's order gets
        // 40302, as the extension test shows.
        QTest::newRow("store without shipping management") << sorReceiverParam("7002", "2026121800000022", "王五", "文三路1号")
                                                           << "40301" << "";
        QTest::newRow("unknown order") << sorReceiverParam("7001", "2026129999999999", "王五", "文三路1号") << "30001" << "";
    }
    void receiver()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        QFETCH(QString, name);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderReceiver receiver(orders);
        const QString orderNo = param.value("orderNo").toString();
        // Kept as an optional: for the unknown order both reads are empty and compare equal, so
        // that row needs no case of its own.
        const std::optional<QJsonObject> before = orders.order(orderNo);
        QCOMPARE(receiver.answer(kSorReceiver, sorBody(param)).value("errcode").toString(), errcode);
        if (errcode == QLatin1String("0"))
            QCOMPARE(orders.order(orderNo)->value("receiverName").toString(), name);
        else
            QCOMPARE(orders.order(orderNo), before);
    }

    void flag_data()
    {
        QTest::addColumn<QJsonValue>("rank");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("rank 3 with a remark") << QJsonValue(3) << "加急" << "0";
        QTest::newRow("rank 0 clears") << QJsonValue(0) << "" << "0";
        QTest::newRow("rank 6") << QJsonValue(6) << "" << "40002";
        // A missing rank is refused and not read as 0, which would clear the flag.
        QTest::newRow("no rank") << QJsonValue(QJsonValue::Undefined) << "" << "40002";
        // 200 characters, though 600 bytes in UTF-8: the limit counts characters.
        QTest::newRow("remark of 200") << QJsonValue(1) << QString(200, QChar(u'字')) << "0";
        QTest::newRow("remark of 201") << QJsonValue(1) << QString(201, QChar(u'字')) << "40002";
    }
    void flag()
    {
        QFETCH(QJsonValue, rank);
        QFETCH(QString, remark);
        QFETCH(QString, errcode);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderReceiver receiver(orders);
        QJsonObject param{{"storeId", "7001"},
                          {"orderNoList", QJsonArray{kSorOrder, "2026121800000002"}},
                          {"flagContent", remark}};
        // Leaves the key out for the row without a rank.
        if (!rank.isUndefined())
            param.insert(QStringLiteral("flagRank"), rank);
        QCOMPARE(receiver.answer(kSorFlag, sorBody(param)).value("errcode").toString(), errcode);
        if (errcode == QLatin1String("0")) {
            // One request flags both orders, so each must carry the rank and the remark.
            for (const QString &orderNo : {kSorOrder, QStringLiteral("2026121800000002")}) {
                QCOMPARE(orders.order(orderNo)->value("flagRank").toInt(), rank.toInt());
                QCOMPARE(orders.order(orderNo)->value("flagContent").toString(), remark);
            }
        }
    }

    // The calls build on one another: two extensions are accepted, the third gets 30002, and the
    // record then holds 2 entries, so the refused one is not logged.
    void extensionsAtMostTwiceWhileShipped()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderReceiver receiver(orders);
        const QJsonObject shipped = sorBody({{"storeId", "7001"}, {"orderNo", kSorShipped}});
        // The setting is asked with no store and no order.
        QCOMPARE(receiver.answer(kSorSetting, sorBody({})).value("data").toObject().value("days").toInt(), 3);
        QCOMPARE(receiver.answer(kSorDelay, shipped).value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(receiver.answer(kSorDelay, shipped).value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(receiver.answer(kSorDelay, shipped).value("errcode").toString(), QStringLiteral("30002"));
        QCOMPARE(receiver.answer(kSorRecords, shipped).value("data").toArray().size(), 2);
        QCOMPARE(receiver.answer(kSorDelay, sorBody({{"storeId", "7001"}, {"orderNo", kSorOrder}})).value("errcode").toString(),
                 QStringLiteral("30002"));
        // Both extensions of this order are used up by now, yet the answer is 40302 and not 30002:
        // the store is checked before the limit.
        QCOMPARE(receiver.answer(kSorDelay, sorBody({{"storeId", "7002"}, {"orderNo", kSorShipped}})).value("errcode").toString(),
                 QStringLiteral("40302"));
    }

    // The log is asked for by order and policy number together, from the order's own store.
    void insuranceLogOfAPolicy()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxOrderReceiver receiver(orders);
        const QJsonObject answer = receiver.answer(
            kSorInsurance, sorBody({{"storeId", "7001"}, {"orderNo", kSorOrder}, {"insuranceNo", "FI2026121800000001"}}));
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
    }
};

QN_TEST_MAIN(tst_SandboxOrderReceiver)
#include "tst_SandboxOrderReceiver.moc"
