// The sandbox's after-sale cases on their own: the detail read of a case, refused for an unknown
// case and for a store without the after-sale right; flags and return logistics kept for the
// next read, with bad values refused and nothing changed; the buyer's identity never kept; the
// page operations of the return-logistics entry.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"
#include "SandboxRights.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kSrtDetail = QStringLiteral("/zodud/ec/rights/rightsDetail");
const QString kSrtFlag = QStringLiteral("/zodud/ec/rights/rightsAddFlag");
const QString kSrtOperations = QStringLiteral("VAVIrezorir.rights.queryPageOperations");
const QString kSrtDelivery = QStringLiteral("VAVIrezorir.rights.updateRightsDeliveryInfo");

QJsonObject srtBody(const QJsonObject &param) { return {{"param", param}}; }

QJsonObject srtByLogistics()
{
    return {{"deliverySource", 1}, {"refundDeliveryType", 1}, {"isShowFreightInsuranceInfo", true},
            {"deliveryCompanyCode", "SF"}, {"deliveryCompany", "顺丰速运"}, {"deliveryNo", "SF1234567890"},
            {"buyerCertName", "张三"}, {"buyerCertNo", "11010519491231002X"}, {"buyerAlipayAccountNo", "zhang@example.com"}};
}
} // namespace

class tst_SandboxRights : public QObject
{
    Q_OBJECT

private slots:
    void detailReadIsCheckedByStore_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("the merchant's store") << "7001" << QJsonValue(9101) << "0";
        QTest::newRow("id as text") << "7001" << QJsonValue("9102") << "0";
        QTest::newRow("a store without the after-sale right") << "7002" << QJsonValue(9101) << SandboxOrders::NoRightCode;
        QTest::newRow("no store") << "" << QJsonValue(9101) << SandboxOrders::NoStoreCode;
        QTest::newRow("unknown case") << "7001" << QJsonValue(9999) << SandboxRights::NoCaseCode;
        QTest::newRow("no id") << "7001" << QJsonValue() << SandboxRights::NoCaseCode;
    }

    void detailReadIsCheckedByStore()
    {
        QFETCH(QString, store);
        QFETCH(QJsonValue, id);
        QFETCH(QString, errcode);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        QJsonObject param{{"storeId", store}};
        if (!id.isNull())
            param.insert("id", id);
        const QJsonObject answer = rights.answer(kSrtDetail, srtBody(param));
        QCOMPARE(answer.value("errcode").toString(), errcode);
        if (errcode != "0") {
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
            QVERIFY(!answer.contains("data"));
            return;
        }
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("id").toVariant().toLongLong(), id.toVariant().toLongLong());
        QVERIFY(!data.contains("acceptsReturnLogistics"));
    }

    void fixtureCases()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject first = *rights.rightsCase(9101);
        QCOMPARE(first.value("orderNo").toString(), QStringLiteral("2026121800000031"));
        QVERIFY(first.value("showFreightInsuranceInfo").toBool());
        QCOMPARE(first.value("flagRank").toInt(), 0);
        QCOMPARE(rights.rightsCase(9102)->value("flagRank").toInt(), 3);
        QVERIFY(!rights.rightsCase(9102)->value("flagContent").toString().isEmpty());
        QCOMPARE(rights.rightsCase(9103)->value("rightsType").toInt(), 5);
        // The order detail opens 9101 from the after-sale line of its order.
        bool found = false;
        for (const QJsonValue &line : orders.order("2026121800000031")->value("itemList").toArray())
            found = found || line.toObject().value("rightsOrderId").toString() == QStringLiteral("9101");
        QVERIFY(found);
    }

    void flagIsKept_data()
    {
        QTest::addColumn<QJsonValue>("rank");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("keptRank");
        QTest::newRow("third flag, empty remark") << QJsonValue(3) << "" << "0" << 3;
        QTest::newRow("fifth flag as text") << QJsonValue("5") << "已处理" << "0" << 5;
        QTest::newRow("no flag") << QJsonValue(0) << "x" << SandboxRights::FlagCode << 0;
        QTest::newRow("flag 6") << QJsonValue(6) << "x" << SandboxRights::FlagCode << 0;
        QTest::newRow("remark of 201") << QJsonValue(1) << QString(201, QLatin1Char('a')) << SandboxRights::FlagCode << 0;
    }

    void flagIsKept()
    {
        QFETCH(QJsonValue, rank);
        QFETCH(QString, remark);
        QFETCH(QString, errcode);
        QFETCH(int, keptRank);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject answer = rights.answer(
            kSrtFlag, srtBody({{"storeId", "7001"}, {"id", 9101}, {"flagRank", rank}, {"flagContent", remark}}));
        QCOMPARE(answer.value("errcode").toString(), errcode);
        const QJsonObject read = rights.answer(kSrtDetail, srtBody({{"storeId", "7001"}, {"id", 9101}})).value("data").toObject();
        QCOMPARE(read.value("flagRank").toInt(), keptRank);
        if (errcode == "0")
            QCOMPARE(read.value("flagContent").toString(), remark);
    }

    void flagOfAnotherStoreIsRefused()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject answer = rights.answer(
            kSrtFlag, srtBody({{"storeId", "7002"}, {"id", 9102}, {"flagRank", 1}, {"flagContent", "伪造"}}));
        QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxOrders::NoRightCode));
        QCOMPARE(rights.rightsCase(9102)->value("flagRank").toInt(), 3);
    }

    void returnLogistics_data()
    {
        QTest::addColumn<QJsonObject>("info");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("way");
        QJsonObject noCompany = srtByLogistics();
        noCompany.remove("deliveryCompanyCode");
        QJsonObject badWaybill = srtByLogistics();
        badWaybill.insert("deliveryNo", "SF 12; DROP");
        QJsonObject badCert = srtByLogistics();
        badCert.insert("buyerCertNo", "12345");
        QJsonObject noBuyer = srtByLogistics();
        noBuyer.remove("buyerCertName");
        noBuyer.remove("buyerCertNo");
        noBuyer.remove("buyerAlipayAccountNo");
        QTest::newRow("by logistics with the buyer's identity") << srtByLogistics() << "0" << 1;
        QTest::newRow("by logistics without the buyer's identity") << noBuyer << "0" << 1;
        QTest::newRow("returned at the store")
            << QJsonObject{{"deliverySource", 1}, {"refundDeliveryType", 3}, {"isShowFreightInsuranceInfo", false}} << "0" << 3;
        QTest::newRow("no company") << noCompany << SandboxRights::LogisticsCode << 0;
        QTest::newRow("waybill of odd characters") << badWaybill << SandboxRights::LogisticsCode << 0;
        QTest::newRow("identity number of five digits") << badCert << SandboxRights::LogisticsCode << 0;
        QTest::newRow("no way") << QJsonObject{{"deliverySource", 1}} << SandboxRights::LogisticsCode << 0;
    }

    void returnLogistics()
    {
        QFETCH(QJsonObject, info);
        QFETCH(QString, errcode);
        QFETCH(int, way);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject answer =
            rights.answer(kSrtDelivery, srtBody({{"storeId", "7001"}, {"id", 9101}, {"deliveryInfo", info}}));
        QCOMPARE(answer.value("errcode").toString(), errcode);
        const QJsonObject read = *rights.rightsCase(9101);
        const QJsonObject delivery = read.value("deliveryInfo").toObject();
        QCOMPARE(delivery.value("refundDeliveryType").toInt(), way);
        bool offersEntry = false;
        for (const QJsonValue &operation : read.value("operationList").toArray())
            offersEntry = offersEntry || operation.toObject().value("operationType").toInt() == 10;
        QCOMPARE(offersEntry, errcode != "0");
        if (errcode != "0")
            return;
        QVERIFY(!delivery.value("newDeliveryMsg").toString().isEmpty());
        QVERIFY(!delivery.value("newDeliveryMsgTime").toString().isEmpty());
        QCOMPARE(read.value("rightsStatusName").toString(), QStringLiteral("待商家收货"));
        if (way == 1) {
            QCOMPARE(delivery.value("deliveryCompany").toString(), QStringLiteral("顺丰速运"));
            QCOMPARE(delivery.value("deliveryNo").toString(), QStringLiteral("SF1234567890"));
        }
        // The buyer's identity is never kept, not even in the state file.
        const QByteArray kept = QJsonDocument(rights.state()).toJson();
        QVERIFY(!kept.contains("11010519491231002X"));
        QVERIFY(!kept.contains("zhang@example.com"));
        // Entered once: the case no longer takes return logistics.
        const QJsonObject again =
            rights.answer(kSrtDelivery, srtBody({{"storeId", "7001"}, {"id", 9101}, {"deliveryInfo", info}}));
        QCOMPARE(again.value("errcode").toString(), QString::fromLatin1(SandboxRights::StateCode));
    }

    void returnLogisticsRefusals()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        // A case that does not wait for return logistics, another store's forged entry.
        QCOMPARE(rights.answer(kSrtDelivery, srtBody({{"storeId", "7001"}, {"id", 9102}, {"deliveryInfo", srtByLogistics()}}))
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxRights::StateCode));
        QCOMPARE(rights.answer(kSrtDelivery, srtBody({{"storeId", "7002"}, {"id", 9101}, {"deliveryInfo", srtByLogistics()}}))
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::NoRightCode));
        QVERIFY(rights.rightsCase(9101)->value("deliveryInfo").toObject().isEmpty());
        rights.answer(kSrtDelivery, srtBody({{"storeId", "7001"}, {"id", 9101}, {"deliveryInfo", srtByLogistics()}}));
        rights.reset();
        QVERIFY(rights.rightsCase(9101)->value("deliveryInfo").toObject().isEmpty());
    }

    void pageOperations_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("pageType");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QList<int>>("types");
        QTest::newRow("the entry page") << "7001" << "updateRightsDeliveryInfo" << "0" << QList<int>{13};
        QTest::newRow("another page") << "7001" << "rightsDetail" << "0" << QList<int>{};
        QTest::newRow("a store without the right") << "7002" << "updateRightsDeliveryInfo" << SandboxOrders::NoRightCode
                                                   << QList<int>{};
    }

    void pageOperations()
    {
        QFETCH(QString, store);
        QFETCH(QString, pageType);
        QFETCH(QString, errcode);
        QFETCH(QList<int>, types);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject answer =
            rights.answer(kSrtOperations, srtBody({{"storeId", store}, {"pageType", pageType}, {"source", "App"}}));
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QList<int> shown;
        for (const QJsonValue &operation : answer.value("data").toObject().value("operations").toArray())
            shown << operation.toObject().value("operationType").toInt();
        QCOMPARE(shown, types);
    }
};

QN_TEST_MAIN(tst_SandboxRights)
#include "tst_SandboxRights.moc"
