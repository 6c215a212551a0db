// The sandbox's after-sale cases on their own: the detail read of a case, refused for an unknown
// case and for a store without the after-sale right; flags and return logistics kept for the
// next read, with bad values refused and nothing changed; the buyer's identity never kept; the
// page operations of the return-logistics entry. The list side: the tabs and filter groups, the
// paged list by status, filters, search and store, every list case's re-read and detail; the
// operations that move a case (and leave it out of its old tab), each refusal (stale, a value
// not the case's, a code the store lacks, a forged request of another store), the suit group
// with its batch operations, the merchant's own cases and the state round trip.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"
#include "SandboxRights.h"
#include "SandboxTestClient.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The routes that contain slashes are request paths, and these start with a six-character prefix
// that the service also lets a caller drop. The two dotted names below are method names sent
// through the same answer() call and have no such prefix.
const QString kSrtDetail = QStringLiteral("/zodud/ec/rights/rightsDetail");
const QString kSrtFlag = QStringLiteral("/zodud/ec/rights/rightsAddFlag");
const QString kSrtOperations = QStringLiteral("VAVIrezorir.rights.queryPageOperations");
const QString kSrtDelivery = QStringLiteral("VAVIrezorir.rights.updateRightsDeliveryInfo");

// Wraps the parameters the way the service reads them, under "param". Nothing is added here, so a
// test that calls this directly decides itself whether storeId is missing, empty or foreign.
QJsonObject srtBody(const QJsonObject &param) { return {{"param", param}}; }

const QString kSrtFilter = QStringLiteral("/zodud/ec/basicMsg/rightsFilter");
const QString kSrtList = QStringLiteral("/zodud/ec/rights/rightsList");
const QString kSrtInfo = QStringLiteral("/zodud/ec/rights/rightsInfo");
const QString kSrtAgree = QStringLiteral("/zodud/ec/rights/agreeRights");
const QString kSrtConfirm = QStringLiteral("/zodud/ec/rights/rightsConfirmDeliveryGoods");
const QString kSrtOfflineRefund = QStringLiteral("/zodud/ec/rights/offlineRefund");
const QString kSrtRefuse = QStringLiteral("/zodud/ec/rights/refuseRights");
const QString kSrtRefundAgain = QStringLiteral("/zodud/ec/rights/rightsRefundAgain");
const QString kSrtToOffline = QStringLiteral("/zodud/ec/rights/changeToRefundOffline");
const QString kSrtRelated = QStringLiteral("/zodud/ec/rights/queryRelatedRightsOrder");
const QString kSrtBatchAgree = QStringLiteral("/zodud/ec/rights/batchAgreeRightsOrder");
const QString kSrtBatchCancel = QStringLiteral("/zodud/ec/rights/batchCancelRightsOrder");

// Sends one call as a given store, 7001 unless told otherwise. The parameters come in by value, so
// adding storeId leaves the caller's object alone and the same object can be sent twice, as the
// stale and batch tests do.
QJsonObject srtCall(SandboxRights &rights, const QString &route, QJsonObject param, const QString &store = "7001")
{
    // An empty store leaves the key out altogether, while detailReadIsCheckedByStore sends it as
    // an empty string. Both forms are expected to end in NoStoreCode.
    if (!store.isEmpty())
        param.insert("storeId", store);
    return rights.answer(route, srtBody(param));
}

// Collects the ids of one list page in the order they were answered, so comparing against a list
// checks the sorting too. A refused answer has no data and gives an empty list, the same as a page
// past the end; a caller that must tell them apart checks errcode itself.
QList<qint64> srtIds(const QJsonObject &answer)
{
    QList<qint64> ids;
    // Going through QVariant reads an id sent as a number or as text. QJsonValue's own integer
    // reads would give 0 for text.
    for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
        ids << row.toObject().value("id").toVariant().toLongLong();
    return ids;
}

// Reduces the offered operations to their type numbers, in order. It works on a list row and on a
// detail alike, because both keep them under operationList.
QList<int> srtOperationTypes(const QJsonObject &record)
{
    QList<int> types;
    for (const QJsonValue &operation : record.value("operationList").toArray())
        types << operation.toObject().value("operationType").toInt();
    return types;
}

// The row labels of the detail's key-value block, in order. Tests use it to see whether a line is
// shown at all, without fixing its value.
QStringList srtKeys(const QJsonObject &detail)
{
    QStringList keys;
    for (const QJsonValue &row : detail.value("keyValueInfo").toObject().value("keyValues").toArray())
        keys << row.toObject().value("key").toString();
    return keys;
}

// A request signed with the gateway's session, as the app sends it; answers the reply's JSON.
QJsonObject srtPost(SandboxGateway &gateway, const QString &path, const QJsonObject &param)
{
    return SandboxTestClient::signedPost(gateway, path, {{"param", param}});
}

// Asks for one page of ten as store 7001. Pages count from 1, and the size of ten is what the
// expected pages rest on: 53 cases make five full pages and a sixth of three.
QJsonObject srtList(SandboxRights &rights, QJsonObject param, int page = 1)
{
    param.insert("pageIndex", page);
    param.insert("pageSize", 10);
    // "0" asks for the cases of all the stores the caller covers. A test that names a store itself
    // keeps its own value, as the "a store asked for" row does with 7002.
    if (!param.contains("ecBizStoreId"))
        param.insert("ecBizStoreId", "0");
    return srtCall(rights, kSrtList, param);
}

// A complete entry that the service accepts for a case waiting for it. The refusal rows start from
// a copy and spoil one field, so the refusal can only come from that field.
QJsonObject srtByLogistics()
{
    return {{"deliverySource", 1}, {"refundDeliveryType", 1}, {"isShowFreightInsuranceInfo", true},
            {"deliveryCompanyCode", "SF"}, {"deliveryCompany", "顺丰速运"}, {"deliveryNo", "SF1234567890"},
            {"buyerCertName", "张三"}, {"buyerCertNo", "11010519491231002X"}, {"buyerAlipayAccountNo", "zhang@example.com"}};
}
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". The tests share no objects: each builds its own service, or its own gateways, from
// the fixtures, so a move made in one is not seen by the next and the order of the slots doesn't
// matter. The expected ids and counts do depend on the fixture files, so a case added there
// changes numbers in several tables at once.
class tst_SandboxRights : public QObject
{
    Q_OBJECT

private slots:
    // A null id in a row means the key is not sent. The refusals differ by cause: a missing store,
    // a store without the right and a case that can't be found each have their own code.
    void detailReadIsCheckedByStore_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("the merchant's store") << "7001" << QJsonValue("9101") << "0";
        // The id is accepted as text and as a number, so the row above sends the one form and this
        // row the other.
        QTest::newRow("id as a number") << "7001" << QJsonValue(9102) << "0";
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
        // The after-sale service is built on the orders service, so the orders are declared first.
        // Locals are destroyed in reverse order, which lets them outlive the object that was given
        // them.
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        QJsonObject param{{"storeId", store}};
        // Left out rather than sent as null, so the "no id" row tests a missing key.
        if (!id.isNull())
            param.insert("id", id);
        const QJsonObject answer = rights.answer(kSrtDetail, srtBody(param));
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // A refusal carries a message and no data key at all, so a caller can't take leftover data
        // for a result.
        if (errcode != "0") {
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
            QVERIFY(!answer.contains("data"));
            return;
        }
        const QJsonObject data = answer.value("data").toObject();
        // Both sides go through QVariant because the row may hold the id as text while the answer
        // may hold a number: "9101" and 9101 must compare equal.
        QCOMPARE(data.value("id").toVariant().toLongLong(), id.toVariant().toLongLong());
        // This field belongs to the stored case and steers whether it takes return logistics. It
        // must be stripped from what a client reads.
        QVERIFY(!data.contains("acceptsReturnLogistics"));
    }

    // Pins the fixture values other tests lean on. If one of these fails, look at the fixtures
    // before the failures elsewhere.
    void fixtureCases()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        // The lookup gives an optional, and the star copies the case out of it. That is only
        // allowed for an id that exists, so tests use it on known cases.
        const QJsonObject first = *rights.rightsCase(9101);
        QCOMPARE(first.value("orderNo").toString(), QStringLiteral("2026121800000031"));
        QVERIFY(first.value("showFreightInsuranceInfo").toBool());
        // Rank 0 is the starting point of flagIsKept: its refused rows expect 0 to be read back.
        // In the same way, flagOfAnotherStoreIsRefused expects the 3 of case 9102 to stay.
        QCOMPARE(first.value("flagRank").toInt(), 0);
        QCOMPARE(rights.rightsCase(9102)->value("flagRank").toInt(), 3);
        QVERIFY(!rights.rightsCase(9102)->value("flagContent").toString().isEmpty());
        QCOMPARE(rights.rightsCase(9103)->value("rightsType").toInt(), 5);
        // The order detail opens 9101 from the after-sale line of its order.
        bool found = false;
        // Checks the link between two fixture sets, orders and cases. The id is read with
        // toString(), which gives an empty string for a number, so the order line has to hold it
        // as text to match.
        for (const QJsonValue &line : orders.order("2026121800000031")->value("itemList").toArray())
            found = found || line.toObject().value("rightsOrderId").toString() == QStringLiteral("9101");
        QVERIFY(found);
    }

    // The rows stand on both sides of the allowed ranks: 3 and 5 are taken, 0 and 6 are refused.
    // keptRank is what a later read must show, which for a refused row is the fixture's 0.
    void flagIsKept_data()
    {
        QTest::addColumn<QJsonValue>("rank");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("keptRank");
        // An empty remark is a valid value and must be kept as empty, not turned into a refusal.
        QTest::newRow("third flag, empty remark") << QJsonValue(3) << "" << "0" << 3;
        QTest::newRow("fifth flag as text") << QJsonValue("5") << "已处理" << "0" << 5;
        QTest::newRow("no flag") << QJsonValue(0) << "x" << SandboxRights::FlagCode << 0;
        QTest::newRow("flag 6") << QJsonValue(6) << "x" << SandboxRights::FlagCode << 0;
        // The rank is valid here, so the refusal comes from the remark alone: 201 characters are
        // one too many.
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
        // The result is read back through the detail route instead of being taken from the flag
        // answer, which shows that the flag was stored and reaches the client.
        const QJsonObject read = rights.answer(kSrtDetail, srtBody({{"storeId", "7001"}, {"id", 9101}})).value("data").toObject();
        QCOMPARE(read.value("flagRank").toInt(), keptRank);
        // After a refusal only the rank is compared; the remark counts just for the rows that were
        // accepted.
        if (errcode == "0")
            QCOMPARE(read.value("flagContent").toString(), remark);
    }

    // Case 9102 starts with rank 3 and the request asks for 1, so a write that slipped past the
    // store check would show as a changed rank.
    void flagOfAnotherStoreIsRefused()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject answer = rights.answer(
            kSrtFlag, srtBody({{"storeId", "7002"}, {"id", 9102}, {"flagRank", 1}, {"flagContent", "伪造"}}));
        QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxOrders::NoRightCode));
        QCOMPARE(rights.rightsCase(9102)->value("flagRank").toInt(), 3);
    }

    // way is the refundDeliveryType expected on the stored case: 1 for a parcel, 3 for goods
    // handed in at the store. The refused rows expect 0, because a case without delivery data has
    // no such key and toInt() then gives 0.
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
        // All three identity fields go together here. They are optional as a group, whereas a
        // number that is sent but malformed is refused, as the badCert row shows.
        QJsonObject noBuyer = srtByLogistics();
        noBuyer.remove("buyerCertName");
        noBuyer.remove("buyerCertNo");
        noBuyer.remove("buyerAlipayAccountNo");
        QTest::newRow("by logistics with the buyer's identity") << srtByLogistics() << "0" << 1;
        QTest::newRow("by logistics without the buyer's identity") << noBuyer << "0" << 1;
        // A return at the store needs no company and no waybill, so the entry is accepted with
        // neither.
        QTest::newRow("returned at the store")
            << QJsonObject{{"deliverySource", 1}, {"refundDeliveryType", 3}, {"isShowFreightInsuranceInfo", false}} << "0" << 3;
        QTest::newRow("no company") << noCompany << SandboxRights::LogisticsCode << 0;
        QTest::newRow("waybill of odd characters") << badWaybill << SandboxRights::LogisticsCode << 0;
        QTest::newRow("identity number of five digits") << badCert << SandboxRights::LogisticsCode << 0;
        // The way itself is required: an entry that names only its source is refused.
        QTest::newRow("no way") << QJsonObject{{"deliverySource", 1}} << SandboxRights::LogisticsCode << 0;
    }

    // Case 9101 waits for return logistics at the start. A valid entry must fill in the delivery
    // data, take the entry away from the offered operations and move the case on; a refused one
    // must leave all three as they were.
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
        // Operation type 10 is the return-logistics entry. It stays on offer after a refusal, so
        // the merchant can correct the values and send them again, and disappears once an entry
        // was accepted.
        bool offersEntry = false;
        for (const QJsonValue &operation : read.value("operationList").toArray())
            offersEntry = offersEntry || operation.toObject().value("operationType").toInt() == 10;
        QCOMPARE(offersEntry, errcode != "0");
        if (errcode != "0")
            return;
        // Neither the message nor its time was sent, so the service has to fill them in when it
        // accepts the entry.
        QVERIFY(!delivery.value("newDeliveryMsg").toString().isEmpty());
        QVERIFY(!delivery.value("newDeliveryMsgTime").toString().isEmpty());
        QCOMPARE(read.value("rightsStatusName").toString(), QStringLiteral("待商家收货"));
        // Only a parcel has a company and a waybill to compare; the store return sent neither.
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

    // Uses the complete entry throughout, which leaves the state of the case and the store as the
    // only causes for a refusal.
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
        // Neither refused call may have left delivery data on 9101.
        QVERIFY(rights.rightsCase(9101)->value("deliveryInfo").toObject().isEmpty());
        // The same entry is accepted for 9101 in returnLogistics, so there is something stored for
        // reset() to drop. The case must then read as in the fixtures.
        rights.answer(kSrtDelivery, srtBody({{"storeId", "7001"}, {"id", 9101}, {"deliveryInfo", srtByLogistics()}}));
        rights.reset();
        QVERIFY(rights.rightsCase(9101)->value("deliveryInfo").toObject().isEmpty());
    }

    // The request names a page and a store but no case, so the answer depends on those two. A page
    // with nothing to offer is a success with an empty list, while a store without the right is
    // refused.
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
        // On a refusal there is no data, so the loop runs zero times and the empty expected list
        // matches.
        for (const QJsonValue &operation : answer.value("data").toObject().value("operations").toArray())
            shown << operation.toObject().value("operationType").toInt();
        QCOMPARE(shown, types);
    }

    // Each of the 13 routes gives two rows, 26 in all: one with the prefix and one without. The
    // two dotted method names are not in this list because they have no prefix to cut.
    void routesAreClaimed_data()
    {
        QTest::addColumn<QString>("route");
        for (const QString &route : {kSrtFilter, kSrtList, kSrtInfo, kSrtAgree, kSrtConfirm, kSrtOfflineRefund, kSrtRefuse,
                                     kSrtRefundAgain, kSrtToOffline, kSrtRelated, kSrtBatchAgree, kSrtBatchCancel, kSrtDetail}) {
            QTest::newRow(qPrintable(route)) << route;
            // "/zodud" is six characters, so "/zodud/ec/rights/rightsList" becomes
            // "/ec/rights/rightsList". The leading slash of the shorter form stays.
            QTest::newRow(qPrintable(route.mid(6))) << route.mid(6); // without "/zodud"
        }
    }

    void routesAreClaimed()
    {
        QFETCH(QString, route);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        QVERIFY(rights.handles(route));
        // One extra letter must make the route unknown, so a match on the beginning alone is not
        // enough.
        QVERIFY(!rights.handles(route + QStringLiteral("X")));
    }

    // The filter definition is what a client builds its tabs and menus from, so the order, the
    // values and the field names matter here, not only the number of entries.
    void filterDefinition()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject answer = srtCall(rights, kSrtFilter, {});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QStringList tabs;
        QList<int> values;
        for (const QJsonValue &tab : data.value("mainFilter").toObject().value("filterValueList").toArray()) {
            tabs << tab.toObject().value("name").toString();
            values << tab.toObject().value("value").toInt();
        }
        // The extra parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the commas inside the braces.
        QCOMPARE(tabs, (QStringList{"全部", "待商家处理", "待买家退货", "待商家收货", "退款失败", "待线下退款", "换货中",
                                    "退款成功", "售后关闭"}));
        // These values go in parallel with the tab names above and are what the list takes as
        // rightsStatus. They don't rise evenly: the exchange tab is 4 but stands after 5 and 6.
        // -100 is the tab for all statuses.
        QCOMPARE(values, (QList<int>{-100, 1, 2, 3, 5, 6, 4, 7, 8}));
        const QJsonArray kinds = data.value("menuFilter").toObject().value("filterValueList").toArray();
        QCOMPARE(kinds.size(), 3);
        QCOMPARE(kinds.at(1).toObject().value("value").toInt(), 2);
        QCOMPARE(kinds.at(2).toObject().value("permissionCode").toString(), QStringLiteral("zoDud#work.rights#distributor"));
        const QJsonArray associated = data.value("associatedFilters").toArray();
        QCOMPARE(associated.size(), 2);
        QCOMPARE(associated.at(0).toObject().value("menu").toInt(), 1);
        QStringList fields;
        for (const QJsonValue &group : associated.at(0).toObject().value("filters").toArray())
            fields << group.toObject().value("fieldName").toString();
        // These names are the keys that a list request uses for its filter arrays, see
        // listFilters_data. Renaming one here without the list would leave the menu without
        // effect.
        QCOMPARE(fields, (QStringList{"rightsTypes", "refundMethods", "orderRightsSources"}));
        QCOMPARE(data.value("searchTypeList").toArray().size(), 4);
        QCOMPARE(srtCall(rights, kSrtFilter, {}, "7002").value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::NoRightCode));
    }

    // total counts all the matches of the status, ids only the asked page, newest id first. Both
    // are checked, because a client needs the total to know whether more pages follow.
    void listPages_data()
    {
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("待商家处理, page 1") << QJsonValue(1) << 1 << 17
                                       << QList<qint64>{9216, 9215, 9214, 9213, 9212, 9211, 9210, 9209, 9208, 9207};
        // The first page took 10 of the 17, so 7 remain. The last one, 9102, is a case of the
        // older detail fixtures, which sort into the same tab by id.
        QTest::newRow("待商家处理, page 2") << QJsonValue(1) << 2 << 17
                                       << QList<qint64>{9206, 9205, 9204, 9203, 9202, 9201, 9102};
        // A page past the end is no error: it answers an empty list, and the total stays 17.
        QTest::newRow("待商家处理, past the end") << QJsonValue(1) << 3 << 17 << QList<qint64>{};
        // The status may come as text, as ids may.
        QTest::newRow("status as text") << QJsonValue("6") << 1 << 4 << QList<qint64>{9238, 9237, 9236, 9235};
        QTest::newRow("待买家退货") << QJsonValue(2) << 1 << 6 << QList<qint64>{9221, 9220, 9219, 9218, 9217, 9101};
        QTest::newRow("换货中") << QJsonValue(4) << 1 << 3 << QList<qint64>{9240, 9239, 9103};
        // Five pages hold 50 rows, so the sixth has the last 3 of the 53: ids 9201 to 9250 are 50
        // cases, and 9101 to 9103 make up the rest.
        QTest::newRow("all statuses, last page") << QJsonValue(-100) << 6 << 53 << QList<qint64>{9103, 9102, 9101};
        // Without a status the list isn't narrowed, just as with -100: the total is 53 both times.
        QTest::newRow("no status") << QJsonValue() << 1 << 53
                                   << QList<qint64>{9250, 9249, 9248, 9247, 9246, 9245, 9244, 9243, 9242, 9241};
    }

    void listPages()
    {
        QFETCH(QJsonValue, status);
        QFETCH(int, page);
        QFETCH(int, total);
        QFETCH(QList<qint64>, ids);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        QJsonObject param;
        // A null row value means the key is not sent at all, which is a different request from
        // sending -100.
        if (!status.isNull())
            param.insert("rightsStatus", status);
        const QJsonObject answer = srtList(rights, param, page);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), total);
        QCOMPARE(srtIds(answer), ids);
    }

    // A list row is flat and has its own field names: goodTitle here is goods.goodsTitle in the
    // detail. The row is built from the stored case, so its internal fields must not come along.
    void listRecordShape()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonArray rows = srtList(rights, {{"rightsStatus", 1}}).value("data").toObject().value("pageList").toArray();
        // The first page of this status starts 9216, 9215, 9214, so index 3 is 9213. The id is
        // compared first so that a change in the order shows itself before the amounts fail.
        const QJsonObject row = rows.at(3).toObject(); // 9213
        QCOMPARE(row.value("id").toInt(), 9213);
        QCOMPARE(row.value("goodTitle").toString(), QStringLiteral("矿泉水"));
        QCOMPARE(row.value("refundAmount").toDouble(), 12.5);
        QCOMPARE(row.value("refundBalance").toDouble(), 5.0);
        QCOMPARE(row.value("refundPoints").toInt(), 100);
        QCOMPARE(row.value("rightsStatusName").toString(), QStringLiteral("待商家处理"));
        QCOMPARE(srtOperationTypes(row), (QList<int>{1, 5}));
        QVERIFY(!row.contains("sandbox"));
        QVERIFY(!row.contains("acceptsReturnLogistics"));
        // A detail case lists with its goods line as the row's fields.
        const QJsonObject old = rights.listRecord(9102).value();
        QCOMPARE(old.value("goodTitle").toString(), QStringLiteral("自提商品"));
        QCOMPARE(old.value("skuNum").toInt(), 2);
    }

    // Values within one group widen the result, and separate groups narrow it. Types 1 and 2
    // together give 46 and type 5 gives 7, which add up to the full 53.
    void listFilters_data()
    {
        QTest::addColumn<QJsonObject>("filters");
        QTest::addColumn<int>("total");
        QTest::newRow("exchanges") << QJsonObject{{"rightsTypes", QJsonArray{5}}} << 7;
        // The same number as the row above: filter values match whether they come as numbers or as
        // text.
        QTest::newRow("exchanges as text") << QJsonObject{{"rightsTypes", QJsonArray{"5"}}} << 7;
        QTest::newRow("by other channels") << QJsonObject{{"refundMethods", QJsonArray{1}}} << 6;
        QTest::newRow("two kinds of a list value") << QJsonObject{{"rightsTypes", QJsonArray{1, 2}}} << 46;
        // Source 1 is also what openMerchantCase gives a new case, see merchantCaseJoinsTheLists.
        QTest::newRow("started by the merchant") << QJsonObject{{"orderRightsSources", QJsonArray{1}}} << 2;
        QTest::newRow("distribution") << QJsonObject{{"distributionStatuses", QJsonArray{1}}} << 3;
        // All three conditions must hold at once. Refund method 1 alone matches 6 cases; together
        // with type 2 and status 1 a single one is left.
        QTest::newRow("two groups") << QJsonObject{{"rightsTypes", QJsonArray{2}}, {"refundMethods", QJsonArray{1}},
                                                    {"rightsStatus", 1}}
                                    << 1;
        // An array without values counts as no filter. Read as "matches none of these", it would
        // give 0 instead of 53.
        QTest::newRow("an empty group filters nothing") << QJsonObject{{"rightsTypes", QJsonArray{}}} << 53;
        // srtList leaves this value in place because the key is already there. The one match is
        // case 9228, which belongs to store 7002.
        QTest::newRow("a store asked for") << QJsonObject{{"ecBizStoreId", "7002"}} << 1;
    }

    void listFilters()
    {
        QFETCH(QJsonObject, filters);
        QFETCH(int, total);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject answer = srtList(rights, filters);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), total);
    }

    // searchType says which number the keyword is compared with. The order number rows share one
    // order with five cases, so they also show that a search may find several and keeps the newest
    // first.
    void listSearch_data()
    {
        QTest::addColumn<int>("searchType");
        QTest::addColumn<QString>("keyWord");
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("after-sale number") << 1 << "9213" << QJsonValue() << QList<qint64>{9213};
        QTest::newRow("order number") << 2 << "2026121800000110" << QJsonValue()
                                      << QList<qint64>{9233, 9210, 9209, 9208, 9207};
        // The search and the tab work together: of the five cases of this order only 9233 has
        // status 5.
        QTest::newRow("order number within a tab") << 2 << "2026121800000110" << QJsonValue(5) << QList<qint64>{9233};
        QTest::newRow("outer after-sale number") << 6 << "WX889230" << QJsonValue() << QList<qint64>{9230};
        QTest::newRow("outer order number") << 5 << "TB000110" << QJsonValue()
                                            << QList<qint64>{9233, 9210, 9209, 9208, 9207};
        // Type 99 is not tied to one number: it finds a case by its outer after-sale number here,
        // which otherwise takes type 6.
        QTest::newRow("any number") << 99 << "WX889215" << QJsonValue() << QList<qint64>{9215};
        // The same keyword finds case 9213 under type 1. Under type 2 it must find nothing, so a
        // search doesn't fall back to the other numbers.
        QTest::newRow("an after-sale number is no order number") << 2 << "9213" << QJsonValue() << QList<qint64>{};
        QTest::newRow("nothing found") << 1 << "12345678" << QJsonValue() << QList<qint64>{};
    }

    void listSearch()
    {
        QFETCH(int, searchType);
        QFETCH(QString, keyWord);
        QFETCH(QJsonValue, status);
        QFETCH(QList<qint64>, ids);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        QJsonObject param{{"keyWord", keyWord}, {"searchType", searchType}};
        if (!status.isNull())
            param.insert("rightsStatus", status);
        QCOMPARE(srtIds(srtList(rights, param)), ids);
    }

    // store is who asks, asked is whose cases are wanted. 7001 covers 7002 as well, so it may ask
    // for that store's case although 7002 itself lacks the right to see it. 7003 has the right but
    // no cases, which is an empty success and not a refusal.
    void listIsCheckedByStore_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("total");
        QTest::newRow("the merchant, every store") << "7001" << "0" << "0" << 53;
        QTest::newRow("the merchant asks for 7002") << "7001" << "7002" << "0" << 1;
        QTest::newRow("the merchant asks for a store it does not cover") << "7001" << "7003" << SandboxOrders::OtherStoreCode
                                                                          << 0;
        QTest::newRow("a store without the right") << "7002" << "0" << SandboxOrders::NoRightCode << 0;
        QTest::newRow("another store with the right sees none") << "7003" << "0" << "0" << 0;
        QTest::newRow("no store") << "" << "0" << SandboxOrders::NoStoreCode << 0;
    }

    void listIsCheckedByStore()
    {
        QFETCH(QString, store);
        QFETCH(QString, asked);
        QFETCH(QString, errcode);
        QFETCH(int, total);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject answer =
            srtCall(rights, kSrtList, {{"pageIndex", 1}, {"pageSize", 10}, {"ecBizStoreId", asked}}, store);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        if (errcode == "0")
            QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), total);
        else
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
    }

    // Every case of the lists reads again as its row and as its detail.
    void everyCaseReadsBack()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        QList<qint64> all;
        // Six pages of ten are needed for 53 cases. With more fixture cases this bound has to grow
        // along with the expected number, or the last ones go unread.
        for (int page = 1; page <= 6; ++page)
            all << srtIds(srtList(rights, {}, page));
        QCOMPARE(all.size(), 53);
        for (qint64 id : all) {
            const QJsonObject info = srtCall(rights, kSrtInfo, {{"id", id}});
            QCOMPARE(info.value("errcode").toString(), QStringLiteral("0"));
            const QJsonObject row = info.value("data").toObject();
            QCOMPARE(row.value("id").toVariant().toLongLong(), id);
            // The row was asked for with a number and the detail with text, so both forms of the
            // id are exercised for each case.
            const QJsonObject detailAnswer = srtCall(rights, kSrtDetail, {{"id", QString::number(id)}});
            QCOMPARE(detailAnswer.value("errcode").toString(), QStringLiteral("0"));
            const QJsonObject detail = detailAnswer.value("data").toObject();
            QCOMPARE(detail.value("id").toVariant().toLongLong(), id);
            QCOMPARE(detail.value("goods").toObject().value("goodsTitle").toString(), row.value("goodTitle").toString());
            QCOMPARE(detail.value("rightsStatusName").toString(), row.value("rightsStatusName").toString());
            // Compares the whole operation entries, not only their types, so a page shows the same
            // choices whether it was opened from the list or read again.
            QCOMPARE(detail.value("operationList").toArray(), row.value("operationList").toArray());
            QVERIFY(!srtKeys(detail).isEmpty());
            QVERIFY(!detail.contains("sandbox"));
            QVERIFY(!detail.contains("acceptsReturnLogistics"));
        }
    }

    // List cases have their detail made up from the list data, and each case here shows one rule
    // of that.
    void detailOfAListCase()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject noAddress = *rights.rightsCase(9204);
        QCOMPARE(noAddress.value("defaultAddressType").toInt(), 0);
        QVERIFY(noAddress.value("defaultReturnAddress").toObject().isEmpty());
        // Case 9204 shows a line for return logistics even though no return address is set. Case
        // 9213 below involves no return and must not show that line.
        QVERIFY(srtKeys(noAddress).contains(QStringLiteral("退货物流")));
        const QJsonObject failed = *rights.rightsCase(9230);
        QCOMPARE(failed.value("amountReturnFailCode").toString(), QStringLiteral("NOTENOUGH"));
        QVERIFY(!failed.value("amountReturnFailReason").toString().isEmpty());
        const QJsonObject points = *rights.rightsCase(9213);
        QVERIFY(srtKeys(points).contains(QStringLiteral("退还积分")));
        QVERIFY(!srtKeys(points).contains(QStringLiteral("退货物流")));
        QCOMPARE(points.value("refundAccountInfo").toObject().value("refundTypeName").toString(), QStringLiteral("原路退回"));
        QCOMPARE(rights.rightsCase(9212)->value("distributionRightsStatusName").toString(), QStringLiteral("分销商待审核"));
        // The detail keeps the flag a merchant sets on a list case.
        QCOMPARE(srtCall(rights, kSrtFlag, {{"id", 9213}, {"flagRank", 2}, {"flagContent", "回访"}}).value("errcode").toString(),
                 QStringLiteral("0"));
        QCOMPARE(rights.rightsCase(9213)->value("flagRank").toInt(), 2);
    }

    // One operation moves the case; the re-read, the detail and the lists show it.
    void operationsMoveTheCase_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusName");
        QTest::addColumn<QList<int>>("operations");
        QTest::addColumn<QString>("failCode");

        QTest::newRow("agree to refund, back automatically")
            << kSrtAgree << QJsonObject{{"id", 9201}, {"rightsType", 2}} << 7 << "退款成功" << QList<int>{} << "";
        // The refund of this case can't go back automatically, so agreeing leads to status 6 with
        // an operation still to do, not to 7. The id is sent as text here.
        QTest::newRow("agree to refund by other channels")
            << kSrtAgree << QJsonObject{{"id", "9202"}, {"rightsType", 2}} << 6 << "待线下退款" << QList<int>{4} << "";
        // Agreeing to a return or an exchange moves no money yet: the buyer has to send the goods
        // first, so the case waits in status 2 and offers the logistics entry, type 10.
        QTest::newRow("agree to a return")
            << kSrtAgree << QJsonObject{{"id", 9203}, {"rightsType", 1}} << 2 << "待买家退货" << QList<int>{10} << "";
        QTest::newRow("agree to an exchange")
            << kSrtAgree << QJsonObject{{"id", 9206}, {"rightsType", 5}} << 2 << "待买家退货" << QList<int>{10} << "";
        // The call itself succeeds although the refund fails. The failure is a status of the case,
        // with its reason in the code and two operations to go on with.
        QTest::newRow("agree, the refund fails")
            << kSrtAgree << QJsonObject{{"id", 9214}, {"rightsType", 2}} << 5 << "退款失败" << QList<int>{6, 7}
            << "NOTENOUGH";
        // Type 0 stands for "not known" and is accepted for any kind this case has. A wrong type
        // that is not 0 is refused as a mismatch, see operationRefusals_data.
        QTest::newRow("agree from a page that knows no type")
            << kSrtAgree << QJsonObject{{"id", 9203}, {"rightsType", 0}} << 2 << "待买家退货" << QList<int>{10} << "";
        // This case's agree operation asks for more than one right, and the store holds both. Its
        // refuse operation asks for one that the store lacks, which is the matching row in
        // operationRefusals_data.
        QTest::newRow("agree with joined codes both held")
            << kSrtAgree << QJsonObject{{"id", 9211}, {"rightsType", 2}} << 7 << "退款成功" << QList<int>{} << "";
        QTest::newRow("confirm a return") << kSrtConfirm << QJsonObject{{"id", 9222}} << 7 << "退款成功" << QList<int>{} << "";
        QTest::newRow("confirm, refund by other channels")
            << kSrtConfirm << QJsonObject{{"id", 9223}} << 6 << "待线下退款" << QList<int>{4} << "";
        // An exchange has no refund to make, so receipt leads to status 4 instead of 7.
        QTest::newRow("confirm an exchange") << kSrtConfirm << QJsonObject{{"id", 9224}} << 4 << "换货中" << QList<int>{} << "";
        QTest::newRow("confirm, the refund fails (FAIL)")
            << kSrtConfirm << QJsonObject{{"id", 9225}} << 5 << "退款失败" << QList<int>{6, 7} << "FAIL";
        QTest::newRow("confirm, the refund fails (account)")
            << kSrtConfirm << QJsonObject{{"id", 9226}} << 5 << "退款失败" << QList<int>{6, 7} << "USER_ACCOUNT_ABNORMAL";
        // The case belongs to 7002, but the call is made as 7001, which covers that store.
        QTest::newRow("confirm a case of store 7002")
            << kSrtConfirm << QJsonObject{{"id", 9228}} << 7 << "退款成功" << QList<int>{} << "";
        // The request names the status the page has seen. It must equal the case's present status,
        // 6, or the call is stale.
        QTest::newRow("offline refund paid")
            << kSrtOfflineRefund << QJsonObject{{"id", 9235}, {"rightsStatus", 6}} << 7 << "退款成功" << QList<int>{} << "";
        QTest::newRow("refuse without a reason")
            << kSrtRefuse << QJsonObject{{"id", 9222}, {"cancelType", 2}} << 8 << "售后关闭" << QList<int>{} << "";
        // Refunding again and changing to an offline transfer name the case by rightsId, not id.
        // After the second try works, the old failure code has to be gone from the row.
        QTest::newRow("refund again") << kSrtRefundAgain << QJsonObject{{"rightsId", 9230}} << 7 << "退款成功" << QList<int>{}
                                      << "";
        QTest::newRow("change to offline transfer")
            << kSrtToOffline << QJsonObject{{"rightsId", 9231}} << 6 << "待线下退款" << QList<int>{4} << "";
    }

    void operationsMoveTheCase()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(int, status);
        QFETCH(QString, statusName);
        QFETCH(QList<int>, operations);
        QFETCH(QString, failCode);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        // The two keys are read differently because the rows differ: rightsId is a number in each
        // of them, while id may be text, which toInteger() would turn into 0.
        const qint64 id = param.contains("rightsId") ? param.value("rightsId").toInteger()
                                                     : param.value("id").toVariant().toLongLong();
        // Read before the operation runs. Afterwards the old status is gone, and there would be no
        // old tab to compare with.
        const int before = rights.listRecord(id)->value("rightsStatus").toInt();
        const int beforeCount = srtList(rights, {{"rightsStatus", before}}).value("data").toObject().value("totalCount").toInt();

        const QJsonObject answer = srtCall(rights, route, param);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        // A successful operation answers a bare true as its data, not an object, so the new state
        // has to be read separately.
        QCOMPARE(answer.value("data").toBool(), true);

        const QJsonObject row = srtCall(rights, kSrtInfo, {{"id", id}}).value("data").toObject();
        QCOMPARE(row.value("rightsStatus").toInt(), status);
        // The row holds the status twice, and a move has to change both fields together.
        QCOMPARE(row.value("actualRightsStatus").toInt(), status);
        QCOMPARE(row.value("rightsStatusName").toString(), statusName);
        QCOMPARE(srtOperationTypes(row), operations);
        QCOMPARE(row.value("amountReturnFailCode").toString(), failCode);
        const QJsonObject detail = *rights.rightsCase(id);
        QCOMPARE(detail.value("rightsStatusName").toString(), statusName);
        QCOMPARE(srtOperationTypes(detail), operations);
        // The case left its old tab and heads the new one's list of its own.
        QCOMPARE(srtList(rights, {{"rightsStatus", before}}).value("data").toObject().value("totalCount").toInt(),
                 beforeCount - 1);
        QList<qint64> inNewTab;
        // Two pages cover a tab of up to 20 cases. The list sorts by id, so a moved case takes its
        // place among the others and may land on the second page; asking past the end just adds
        // nothing.
        for (int page = 1; page <= 2; ++page)
            inNewTab << srtIds(srtList(rights, {{"rightsStatus", status}}, page));
        QVERIFY(inNewTab.contains(id));
    }

    // The reason isn't only checked on the way in: it has to turn up in the detail as a labelled
    // line for the merchant to read later.
    void refuseKeepsItsReason()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject answer =
            srtCall(rights, kSrtRefuse, {{"id", 9201}, {"cancelType", 2}, {"refusedReason", "商品已拆封影响二次销售"}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject detail = *rights.rightsCase(9201);
        QCOMPARE(detail.value("rightsStatusName").toString(), QStringLiteral("售后关闭"));
        bool shown = false;
        for (const QJsonValue &row : detail.value("keyValueInfo").toObject().value("keyValues").toArray())
            shown = shown || (row.toObject().value("key").toString() == QStringLiteral("拒绝原因")
                              && row.toObject().value("value").toString() == QStringLiteral("商品已拆封影响二次销售"));
        QVERIFY(shown);
    }

    // The return logistics of a list case lead to the merchant's receipt and then the refund.
    void returnOfAListCase()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        QCOMPARE(srtCall(rights, kSrtAgree, {{"id", 9203}, {"rightsType", 1}}).value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(srtOperationTypes(*rights.rightsCase(9203)), QList<int>{10});
        QCOMPARE(srtCall(rights, kSrtDelivery, {{"id", 9203}, {"deliveryInfo", srtByLogistics()}}).value("errcode").toString(),
                 QStringLiteral("0"));
        const QJsonObject waiting = *rights.listRecord(9203);
        QCOMPARE(waiting.value("rightsStatusName").toString(), QStringLiteral("待商家收货"));
        // Entering the logistics exchanges the offered operations: type 10 is replaced by 3 and 5,
        // for the receipt and the refusal of it.
        QCOMPARE(srtOperationTypes(waiting), (QList<int>{3, 5}));
        QCOMPARE(rights.rightsCase(9203)->value("deliveryInfo").toObject().value("deliveryNo").toString(),
                 QStringLiteral("SF1234567890"));
        // This case refunds automatically, so confirming the receipt closes it in one step.
        QCOMPARE(srtCall(rights, kSrtConfirm, {{"id", 9203}}).value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(rights.listRecord(9203)->value("rightsStatusName").toString(), QStringLiteral("退款成功"));
    }

    // Refused operations change nothing.
    void operationRefusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("errcode");
        const QString stale = QString::fromLatin1(SandboxRights::StaleCode);
        const QString mismatch = QString::fromLatin1(SandboxRights::MismatchCode);
        QTest::newRow("agree on a case waiting for receipt") << kSrtAgree << QJsonObject{{"id", 9222}, {"rightsType", 1}}
                                                             << "7001" << stale;
        QTest::newRow("confirm on a case waiting for the merchant") << kSrtConfirm << QJsonObject{{"id", 9201}} << "7001"
                                                                    << stale;
        QTest::newRow("refund again on a refunded case") << kSrtRefundAgain << QJsonObject{{"rightsId", 9241}} << "7001"
                                                         << stale;
        // The case has status 6 and the request says 5, so the page was showing something out of
        // date.
        QTest::newRow("offline refund of another status")
            << kSrtOfflineRefund << QJsonObject{{"id", 9235}, {"rightsStatus", 5}} << "7001" << stale;
        // Case 9230 can be refunded again, but this route looks for rightsId. With only id given,
        // no case is named and the answer is the same as for an unknown one.
        QTest::newRow("refund again asked by id") << kSrtRefundAgain << QJsonObject{{"id", 9230}} << "7001"
                                                  << SandboxRights::NoCaseCode;
        // Case 9201 is a plain refund, type 2. Agreeing to it as a return would send it down
        // another path, so a type that is neither 0 nor the case's own is refused.
        QTest::newRow("agree of another kind") << kSrtAgree << QJsonObject{{"id", 9201}, {"rightsType", 1}} << "7001"
                                               << mismatch;
        QTest::newRow("refuse of another cancel type") << kSrtRefuse << QJsonObject{{"id", 9201}, {"cancelType", 4}}
                                                       << "7001" << mismatch;
        // One character over the limit, with the rest of the request valid.
        QTest::newRow("refuse with a reason of 201")
            << kSrtRefuse << QJsonObject{{"id", 9201}, {"cancelType", 2}, {"refusedReason", QString(201, QLatin1Char('x'))}}
            << "7001" << SandboxRights::ReasonCode;
        QTest::newRow("refuse needing a code the store lacks") << kSrtRefuse << QJsonObject{{"id", 9210}, {"cancelType", 2}}
                                                               << "7001" << SandboxOrders::NoRightCode;
        // Holding one of the joined codes is not enough: the store must have them all.
        QTest::newRow("refuse needing one held and one lacking code")
            << kSrtRefuse << QJsonObject{{"id", 9211}, {"cancelType", 2}} << "7001" << SandboxOrders::NoRightCode;
        // The refund of this case is set up to fail each time. Unlike an agree, where a failed
        // refund moves the case, a failed second try is answered as an error and leaves the case
        // in its failed status.
        QTest::newRow("refunding again fails again") << kSrtRefundAgain << QJsonObject{{"rightsId", 9233}} << "7001"
                                                     << SandboxRights::RefundFailedCode;
        QTest::newRow("unknown case") << kSrtAgree << QJsonObject{{"id", 9999}, {"rightsType", 2}} << "7001"
                                      << SandboxRights::NoCaseCode;
        QTest::newRow("a store without the after-sale right") << kSrtAgree << QJsonObject{{"id", 9201}, {"rightsType", 2}}
                                                              << "7002" << SandboxOrders::NoRightCode;
        // 7003 does have the after-sale right, as its empty list shows, so the refusal is about
        // whose case it is and not about the right. The row above shows the other code.
        QTest::newRow("another store's forged refund")
            << kSrtAgree << QJsonObject{{"id", 9201}, {"rightsType", 2}} << "7003" << SandboxOrders::OtherStoreCode;
        QTest::newRow("another store's forged offline transfer")
            << kSrtToOffline << QJsonObject{{"rightsId", 9231}} << "7004" << SandboxOrders::OtherStoreCode;
        QTest::newRow("no store") << kSrtAgree << QJsonObject{{"id", 9201}, {"rightsType", 2}} << ""
                                  << SandboxOrders::NoStoreCode;
    }

    void operationRefusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, errcode);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        // The saved state is compared as a whole, which catches a change to any stored case, not
        // just the one named in the request.
        const QJsonObject before = rights.state();
        const QJsonObject answer = srtCall(rights, route, param, store);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        QVERIFY(!answer.contains("data"));
        QCOMPARE(rights.state(), before);
    }

    // Covers a double tap and two people working on the same case. The second call finds the case
    // in status 7, so neither a repeated agree nor a refusal may go through.
    void aSecondOperationIsStale()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject agree{{"id", 9201}, {"rightsType", 2}};
        QCOMPARE(srtCall(rights, kSrtAgree, agree).value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject again = srtCall(rights, kSrtAgree, agree);
        QCOMPARE(again.value("errcode").toString(), QString::fromLatin1(SandboxRights::StaleCode));
        // The exact wording is checked because it tells the merchant to refresh and try again.
        QCOMPARE(again.value("errmsg").toString(), QStringLiteral("售后单状态已变更，请刷新后重试"));
        QCOMPARE(srtCall(rights, kSrtRefuse, {{"id", 9201}, {"cancelType", 2}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxRights::StaleCode));
    }

    // The asked case comes first and the rest follow by id: asking with the gift 9209 gives 9209,
    // 9207, 9208. message says whether the answer warns about the group, which makes sense only
    // when there is more than one case.
    void suitGroup_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QList<qint64>>("group");
        QTest::addColumn<bool>("message");
        // The cast is needed because the column is declared as qint64; Qt Test checks the type of
        // each value and rejects a plain int.
        QTest::newRow("the main goods") << qint64(9207) << QList<qint64>{9207, 9208, 9209} << true;
        QTest::newRow("the gift first") << qint64(9209) << QList<qint64>{9209, 9207, 9208} << true;
        QTest::newRow("a case of no suit") << qint64(9201) << QList<qint64>{9201} << false;
    }

    void suitGroup()
    {
        QFETCH(qint64, id);
        QFETCH(QList<qint64>, group);
        QFETCH(bool, message);
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        // The order number is taken from the case itself, because the service refuses a number
        // that doesn't belong to the case.
        const QString orderNo = rights.listRecord(id)->value("orderNo").toString();
        const QJsonObject answer = srtCall(rights, kSrtRelated, {{"rightsId", id}, {"orderNo", orderNo}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(!data.value("bizMessage").toString().isEmpty(), message);
        QList<qint64> ids;
        for (const QJsonValue &goods : data.value("rightsOrderDetailVoList").toArray()) {
            ids << goods.toObject().value("id").toVariant().toLongLong();
            QVERIFY(!goods.toObject().value("goodsTitle").toString().isEmpty());
            QVERIFY(goods.toObject().value("bizInfoList").isArray());
        }
        QCOMPARE(ids, group);
        // The gift is part of the suit but costs nothing, so it appears in the group with a refund
        // of 0.
        if (id == 9209)
            QCOMPARE(data.value("rightsOrderDetailVoList").toArray().at(0).toObject().value("refundAmount").toDouble(), 0.0);
    }

    // First a real case with the number of another order, then the right number from a store that
    // doesn't cover the case. Each request has one thing wrong.
    void suitGroupRefusals()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        QCOMPARE(srtCall(rights, kSrtRelated, {{"rightsId", 9207}, {"orderNo", "2026121800000101"}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxRights::MismatchCode));
        QCOMPARE(srtCall(rights, kSrtRelated, {{"rightsId", 9207}, {"orderNo", "2026121800000110"}}, "7003")
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::OtherStoreCode));
    }

    // Agreeing to the suit takes one request with an entry per case, each with its own type.
    // Sending it a second time is stale because all three have left status 1.
    void batchAgreeMovesTheSuit()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        const QJsonObject param{{"agreeRightsOrderInputVoList",
                                 QJsonArray{QJsonObject{{"id", 9207}, {"rightsType", 2}}, QJsonObject{{"id", 9208}, {"rightsType", 2}},
                                            QJsonObject{{"id", 9209}, {"rightsType", 2}}}}};
        QCOMPARE(srtCall(rights, kSrtBatchAgree, param).value("errcode").toString(), QStringLiteral("0"));
        for (qint64 id : {9207, 9208, 9209})
            QCOMPARE(rights.listRecord(id)->value("rightsStatusName").toString(), QStringLiteral("退款成功"));
        QCOMPARE(srtCall(rights, kSrtBatchAgree, param).value("errcode").toString(),
                 QString::fromLatin1(SandboxRights::StaleCode));
    }

    // A batch is checked as a whole before anything is moved. If the cases were moved one by one,
    // 9207 would already be closed by the time 9208 turned out to be stale.
    void batchCancelMovesAllOrNone()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        // Builds a valid entry for any case, so the results below depend only on which ids are in
        // the batch and which store sends it.
        auto item = [](qint64 id) { return QJsonObject{{"id", id}, {"refusedReason", "套装需整单处理"}, {"cancelType", 2}}; };
        // One of the group was agreed alone meanwhile: nothing is refused.
        QCOMPARE(srtCall(rights, kSrtAgree, {{"id", 9208}, {"rightsType", 2}}).value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject before = rights.state();
        QCOMPARE(srtCall(rights, kSrtBatchCancel, {{"cancelRightsOrderInputVoList", QJsonArray{item(9207), item(9208), item(9209)}}})
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxRights::StaleCode));
        // Equal states mean that 9207 and 9209, which could have been refused on their own, were
        // left alone too.
        QCOMPARE(rights.state(), before);
        // Without the case that had moved on, the same two entries go through. This shows that
        // 9208 was what held up the first batch.
        QCOMPARE(srtCall(rights, kSrtBatchCancel, {{"cancelRightsOrderInputVoList", QJsonArray{item(9207), item(9209)}}})
                     .value("errcode").toString(),
                 QStringLiteral("0"));
        for (qint64 id : {9207, 9209}) {
            QCOMPARE(rights.listRecord(id)->value("rightsStatusName").toString(), QStringLiteral("售后关闭"));
            QVERIFY(srtKeys(*rights.rightsCase(id)).contains(QStringLiteral("拒绝原因")));
        }
        // An empty batch is a malformed request, not a success with nothing to do.
        QCOMPARE(srtCall(rights, kSrtBatchCancel, {{"cancelRightsOrderInputVoList", QJsonArray{}}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::BadRequestCode));
        QCOMPARE(srtCall(rights, kSrtBatchCancel, {{"cancelRightsOrderInputVoList", QJsonArray{item(9201)}}}, "7003")
                     .value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::OtherStoreCode));
    }

    // A case opened by the merchant has to behave like a fixture case in the lists, the detail and
    // the operations.
    void merchantCaseJoinsTheLists()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        // The id of 1 in the input is not used: the service assigns its own.
        const qint64 id = rights.openMerchantCase({{"id", 1}, {"orderNo", "2026121800000031"}, {"rightsType", 2},
                                                   {"goodTitle", "纯棉 T 恤"}, {"skuName", "白色 M"}, {"skuNum", 1},
                                                   {"refundAmount", 59.0}});
        // 9250 is the highest fixture id. A new id above it can't clash with a fixture case, and
        // it puts the case at the head of the list, which sorts by id downwards.
        QVERIFY(id > 9250);
        // QList::value() gives 0 for an empty list where at() would assert, so a missing case
        // fails as a normal comparison.
        QCOMPARE(srtIds(srtList(rights, {{"rightsStatus", 1}})).value(0), id);
        const QJsonObject row = *rights.listRecord(id);
        QCOMPARE(row.value("rightsStatusName").toString(), QStringLiteral("待商家处理"));
        QCOMPARE(row.value("rightsTypeLabel").toString(), QStringLiteral("仅退款"));
        QCOMPARE(row.value("orderRightsSource").toInt(), 1);
        QCOMPARE(srtOperationTypes(row), (QList<int>{1, 5}));
        QCOMPARE(srtCall(rights, kSrtDetail, {{"id", id}}).value("data").toObject().value("goods").toObject()
                     .value("goodsTitle").toString(),
                 QStringLiteral("纯棉 T 恤"));
        // A second one gets its own id; one of store 7002 lists for the merchant, not for 7003.
        const qint64 other = rights.openMerchantCase({{"orderNo", "2026121800000022"}, {"storeId", "7002"}, {"rightsType", 1}});
        QCOMPARE(other, id + 1);
        QCOMPARE(srtIds(srtList(rights, {{"ecBizStoreId", "7002"}})), (QList<qint64>{other, 9228}));
        QCOMPARE(srtOperationTypes(*rights.listRecord(other)), (QList<int>{2, 5}));
        QCOMPARE(srtCall(rights, kSrtAgree, {{"id", other}, {"rightsType", 1}}, "7003").value("errcode").toString(),
                 QString::fromLatin1(SandboxOrders::OtherStoreCode));
        QCOMPARE(srtCall(rights, kSrtAgree, {{"id", id}, {"rightsType", 2}}).value("errcode").toString(), QStringLiteral("0"));
    }

    // Saves a state with an agreed, a refused and a newly opened case, and restores it into a
    // second service. Both must then answer the same for each of them, and for 9101, which was
    // never touched.
    void stateRoundTrip()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        srtCall(rights, kSrtAgree, {{"id", 9201}, {"rightsType", 2}});
        srtCall(rights, kSrtRefuse, {{"id", 9202}, {"cancelType", 2}, {"refusedReason", "已协商"}});
        const qint64 opened = rights.openMerchantCase({{"orderNo", "2026121800000031"}, {"rightsType", 2}});
        // The state goes through JSON text and back, as it would through a file, so a value that
        // doesn't survive being written would show up here.
        const QJsonObject saved = QJsonDocument::fromJson(QJsonDocument(rights.state()).toJson()).object();

        SandboxRights restored(orders);
        restored.restoreState(saved);
        // The casts give the braced list a single element type. Plain int literals next to the
        // qint64 variable would not compile in a range-for.
        for (qint64 id : {qint64(9201), qint64(9202), opened, qint64(9101)}) {
            QCOMPARE(restored.listRecord(id).value(), rights.listRecord(id).value());
            QCOMPARE(restored.rightsCase(id).value(), rights.rightsCase(id).value());
        }
        // 17 cases at the start, less the two that were moved, plus the one that was opened: 16.
        QCOMPARE(srtList(restored, {{"rightsStatus", 1}}).value("data").toObject().value("totalCount").toInt(), 16);
        // The next merchant case follows the restored ones.
        QCOMPARE(restored.openMerchantCase({{"orderNo", "2026121800000031"}}), opened + 1);
        restored.reset();
        QCOMPARE(restored.listRecord(9201)->value("rightsStatus").toInt(), 1);
        // A reset goes back to the fixtures, so the moved case is in status 1 again and the
        // merchant's own case is gone altogether.
        QVERIFY(!restored.listRecord(opened));
    }

    // Over the loopback gateway: an agree moves the case, and a restarted gateway still has it
    // moved (the state file), until a fresh start.
    void gatewayKeepsTheMoveAcrossARestart()
    {
        // The directory is removed with its contents when the object goes out of scope, so the
        // state file doesn't outlive the test.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("gateway-state.json"));
        const SandboxGateway::Session session{QStringLiteral("10006"), QStringLiteral("tok-rights-1"),
                                              QStringLiteral("salt-rights-1"), QStringLiteral("refresh-rights-1"),
                                              QStringLiteral("K1234567890ABCDE"), 7200};
        {
            SandboxGateway gateway;
            QVERIFY(gateway.setStateFile(path));
            QVERIFY(gateway.start(0));
            // Must come before the first post, because the requests are signed with the gateway's
            // session.
            gateway.setSession(session);
            const QJsonObject first = srtPost(gateway, kSrtList, {{"storeId", "7001"}, {"pageIndex", 1}, {"pageSize", 10},
                                                                  {"rightsStatus", 1}, {"ecBizStoreId", "0"}});
            QCOMPARE(first.value("data").toObject().value("totalCount").toInt(), 17);
            // Sent by the short path without the prefix, so both forms are used over the wire
            // within one test.
            QCOMPARE(srtPost(gateway, kSrtAgree.mid(6), {{"storeId", "7001"}, {"id", 9201}, {"rightsType", 2}})
                         .value("errcode").toString(),
                     QStringLiteral("0"));
            const QJsonObject info = srtPost(gateway, kSrtInfo, {{"storeId", "7001"}, {"id", 9201}});
            QCOMPARE(info.value("data").toObject().value("rightsStatusName").toString(), QStringLiteral("退款成功"));
            // Another store's forged refuse over the wire is refused too.
            QCOMPARE(srtPost(gateway, kSrtRefuse, {{"storeId", "7003"}, {"id", 9202}, {"cancelType", 2}})
                         .value("errcode").toString(),
                     QString::fromLatin1(SandboxOrders::OtherStoreCode));
            gateway.stop();
        }
        SandboxGateway restarted;
        QVERIFY(restarted.setStateFile(path));
        // The second gateway is never started: setting the state file is enough to load it, and
        // the service is then read directly. 9201 must show the agreed status, 7.
        QCOMPARE(restarted.service<SandboxRights>().listRecord(9201)->value("rightsStatus").toInt(), 7);
        // Case 9202 was the target of the forged refusal, so status 1 shows that the refusal kept
        // it unchanged in the file as well.
        QCOMPARE(restarted.service<SandboxRights>().listRecord(9202)->value("rightsStatus").toInt(), 1);
        // With the file gone, a new gateway on the same path has nothing to load and must begin
        // from the fixtures.
        QVERIFY(QFile::remove(path));
        SandboxGateway fresh;
        QVERIFY(fresh.setStateFile(path));
        QCOMPARE(fresh.service<SandboxRights>().listRecord(9201)->value("rightsStatus").toInt(), 1);
    }

    // A state file written before the list cases existed keeps its case and gains the rest.
    void olderStateKeepsTheFixtureCases()
    {
        SandboxOrders orders(SandboxGateway::defaultFixturesDir());
        SandboxRights rights(orders);
        QJsonObject flagged = *rights.rightsCase(9101);
        flagged.insert("flagRank", 4);
        // The detail read strips this internal field, but a saved case does contain it. It is put
        // back here so that the object looks like one from a state file.
        flagged.insert("acceptsReturnLogistics", true);
        // The state holds a single case and nothing else. Restoring must lay it over the fixtures
        // and not replace them, or the list would shrink from 53 to 1.
        rights.restoreState({{"cases", QJsonArray{flagged}}});
        QCOMPARE(rights.rightsCase(9101)->value("flagRank").toInt(), 4);
        QCOMPARE(srtList(rights, {}).value("data").toObject().value("totalCount").toInt(), 53);
        // An empty state changes nothing.
        rights.restoreState({});
        // Restoring an empty state is not a reset: the flag from the previous restore stays.
        QCOMPARE(rights.rightsCase(9101)->value("flagRank").toInt(), 4);
    }
};

// The .moc include that follows is required because the Q_OBJECT class is declared in a source
// file and not in a header; without it the class's meta-object code would be missing at link time.
QN_TEST_MAIN(tst_SandboxRights)
#include "tst_SandboxRights.moc"
