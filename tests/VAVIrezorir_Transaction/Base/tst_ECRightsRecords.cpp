// The after-sale records as the mapper fills them: the case with its goods line, return
// shipment, refund account, return address, key/value rows and custom-made fields; the
// operations kept by whole permission codes and the offline-transfer rule; the list row that
// also drops the return-logistics entry; and answers with missing parts or values of the wrong
// type, which leave defaults and never crash.

#include "QNTestMain.h"
#include "ECRightMerchantsLaunchedRightsMerchantInfoModel.h"
#include "ECRightsDetailModel.h"
#include "ECRightsModel.h"
#include "ECRightsRecordTest.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A full answer with decoys in it: "rightsId" beside "id", the old "deliveryMsg" pair beside the
// "new" one, the string "junk" among the key/value objects and a null among the picture links.
// Numbers come as text in places, so the conversion is covered as well.
const char *const kRrecCase = "{\n"
        "  \"id\": 9101, \"rightsId\": 777, \"rightsStatus\": \"2\", \"referOrderType\": 1, \"actualRightsStatus\": 21,\n"
        "  \"rightsStatusName\": \"待买家退货\", \"orderRightsSource\": 1, \"refundMethod\": 0,\n"
        "  \"orderNo\": \"2026121800000031\", \"refundAmount\": \"59.90\", \"refundBalance\": 0.5, \"refundPoints\": 10,\n"
        "  \"rightsType\": 2, \"defaultAddressType\": 1, \"rightsTypeLabel\": \"退货退款\", \"rightsReason\": \"尺码不合适\",\n"
        "  \"goods\": {\"goodsTitle\": \"羊毛围巾\", \"imageUrl\": \"https://img/x.png\", \"skuName\": \"灰色\", \"skuNum\": \"1\",\n"
        "            \"orderItemId\": \"800000003104\", \"warehouseName\": \"杭州仓\"},\n"
        "  \"deliveryInfo\": {\"deliveryCompany\": \"顺丰速运\", \"deliveryCompanyCode\": \"SF\", \"deliveryNo\": \"SF1\",\n"
        "                   \"deliveryType\": 1, \"refundDeliveryType\": 1,\n"
        "                   \"newDeliveryMsg\": \"已揽收\", \"newDeliveryMsgTime\": \"2026-12-18 10:00\",\n"
        "                   \"deliveryMsg\": \"旧消息\", \"deliveryMsgTime\": \"旧时间\"},\n"
        "  \"refundAccountInfo\": {\"refundType\": 1, \"refundTypeName\": \"原路退回\", \"refundAccount\": \"6222\", \"refundName\": \"张三\"},\n"
        "  \"defaultReturnAddress\": {\"address\": \"杭州市西湖区文三路 100 号\", \"name\": \"王店长\", \"phone\": \"13700000000\"},\n"
        "  \"keyValueInfo\": {\"id\": 31, \"userName\": \"买家小张\",\n"
        "                   \"keyValues\": [{\"key\": \"售后类型\", \"value\": \"退货退款\"}, \"junk\",\n"
        "                                 {\"key\": \"凭证\", \"value\": \"\", \"style\": -11, \"upSpacing\": 10}]},\n"
        "  \"flagContent\": \"已联系\", \"flagRank\": 3, \"autoHandleText\": \"\", \"amountReturnFailReason\": \"余额不足\",\n"
        "  \"amountReturnFailCode\": \"NOTENOUGH\", \"bizType\": 4, \"distributionRightsStatusName\": \"\",\n"
        "  \"reasonImageUrlList\": [\"https://a/1.png\", null, \"https://a/3.png\"],\n"
        "  \"bizInfoList\": [{\"bizType\": 1, \"subBizType\": 2}],\n"
        "  \"returnGoodsDes\": [\"请保持商品完好\", \"请附上单号\"],\n"
        "  \"tagInfo\": {\"insteadPrice\": true, \"insteadPriceDes\": \"代下单价\"},\n"
        "  \"rightsOuterCustomFieldVo\": {\"cloudCustom\": \"[{\\\"name\\\":\\\"颜色\\\",\\\"value\\\":\\\"红\\\",\\\"img\\\":\\\"\\\"},{\\\"name\\\":\\\"尺码\\\",\\\"value\\\":\\\"L\\\",\\\"img\\\":\\\"https://img/l.png\\\"}]\"},\n"
        "  \"showFreightInsuranceInfo\": true\n"
        "}";

} // namespace

// The tests share the permission text kept in the application defaults. Here the starting point is
// no codes at all, so a test that needs a coded operation to survive has to store the code itself
// before it maps.
class tst_ECRightsRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Redirects the defaults once, before a test can write to them. Qt Test runs no further slot
    // if this one fails.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ECRightsRecordTest::useTemporaryDefaults(m_dir);
    }

    // Called again for each data row as well, so codes stored for one keptOperations() row are
    // gone before the next begins.
    void init() { ECRightsRecordTest::setPermissions(QString()); }

    // Covers the top-level fields and the nested parts in one mapping. Comparisons stop at the
    // first failure, so a broken early field hides the results of those after it.
    void caseMapsEveryPart()
    {
        const auto detail = QNModelMapper::map<ECRightsDetailModel>(ECRightsRecordTest::json(kRrecCase));
        // "id" is the case; a "rightsId" key is not read.
        QCOMPARE(detail.rightsId, qint64(9101));
        // Sent as the text "2", while the actual status below comes as a plain number; both are
        // stored as integers.
        QCOMPARE(detail.rightsStatus, qint64(2));
        QCOMPARE(detail.referOrderType, qint64(1));
        QCOMPARE(detail.actualRightsStatus, qint64(21));
        QCOMPARE(detail.rightsStatusName, QStringLiteral("待买家退货"));
        QCOMPARE(detail.orderNo, qint64(2026121800000031));
        // Converted from the text "59.90". QCOMPARE compares doubles with a small tolerance, so it
        // does not matter that 59.9 has no exact binary form.
        QCOMPARE(detail.refundAmount, 59.9);
        QCOMPARE(detail.refundBalance, 0.5);
        QCOMPARE(detail.refundPoints, qint64(10));
        QCOMPARE(detail.rightsTypeLabel, QStringLiteral("退货退款"));
        QCOMPARE(detail.rightsReason, QStringLiteral("尺码不合适"));
        QCOMPARE(detail.goods.goodsTitle, QStringLiteral("羊毛围巾"));
        QCOMPARE(detail.goods.skuNum, qint64(1));
        // Digits that stay text: unlike the order number, which becomes an integer, this
        // identifier keeps the form in which it was sent.
        QCOMPARE(detail.goods.orderItemId, QStringLiteral("800000003104"));
        QCOMPARE(detail.goods.warehouseName, QStringLiteral("杭州仓"));
        QCOMPARE(detail.deliveryInfo.deliveryCompany, QStringLiteral("顺丰速运"));
        QCOMPARE(detail.deliveryInfo.refundDeliveryType, qint64(1));
        // The latest trace message comes from the "new…" keys only.
        QCOMPARE(detail.deliveryInfo.deliveryMsg, QStringLiteral("已揽收"));
        QCOMPARE(detail.deliveryInfo.deliveryMsgTime, QStringLiteral("2026-12-18 10:00"));
        QCOMPARE(detail.refundAccountInfo.refundTypeName, QStringLiteral("原路退回"));
        QCOMPARE(detail.refundAccountInfo.refundName, QStringLiteral("张三"));
        QCOMPARE(detail.defaultReturnAddress.phone, QStringLiteral("13700000000"));
        QCOMPARE(detail.keyValueInfo.keyValueInfoId, qint64(31));
        QCOMPARE(detail.keyValueInfo.userName, QStringLiteral("买家小张"));
        // Three entries were sent and two remain: the string "junk" is no object and is skipped
        // without leaving a gap. That is why the voucher row is found at index 1 and not at 2.
        QCOMPARE(detail.keyValueInfo.keyValues.size(), 2);
        // A negative style has to pass through unchanged, neither clamped nor reset to 0.
        QCOMPARE(detail.keyValueInfo.keyValues.at(1)->style, qint64(-11));
        QCOMPARE(detail.flagContent, QStringLiteral("已联系"));
        QCOMPARE(detail.flagRank, qint64(3));
        QCOMPARE(detail.amountReturnFailCode, QStringLiteral("NOTENOUGH"));
        // Positions stay: a null entry reads as empty text.
        QCOMPARE(detail.reasonImageUrlList,
                 (QStringList{QStringLiteral("https://a/1.png"), QString(), QStringLiteral("https://a/3.png")}));
        QCOMPARE(detail.bizInfoList.size(), 1);
        // The goods line's own kind pair is read from inside the list entry, apart from the
        // "bizType" of 4 that the case itself carries.
        QCOMPARE(detail.bizInfoList.at(0).subBizType, qint64(2));
        QCOMPARE(detail.returnGoodsDes.size(), 2);
        QVERIFY(detail.tagInfo.insteadPrice);
        QCOMPARE(detail.tagInfo.insteadPriceDes, QStringLiteral("代下单价"));
        QVERIFY(detail.showFreightInsuranceInfo);
    }

    // The custom-made text becomes rows and a one-line text; what is no list of fields gives
    // neither, and an absent or empty text leaves both unset.
    void customFields_data()
    {
        // The value column holds a QJsonValue, not a string, so that a row can also send a value
        // of another type or, with Undefined, no key at all.
        QTest::addColumn<QJsonValue>("cloudCustom");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("rows"); // "key=value:style:underline"

        // The line joins the values with a slash, giving "红/L". The second field has a picture, so
        // its row shows the link in place of "L" and takes style 1, yet the line still uses "L".
        // The first row is underlined and the last is not.
        QTest::newRow("colour and size with a picture")
            << QJsonValue(QStringLiteral("[{\"name\":\"颜色\",\"value\":\"红\",\"img\":\"\"},{\"name\":\"尺码\",\"value\":\"L\",\"img\":\"https://img/l.png\"}]"))
            << QStringLiteral("红/L")
            << QStringList{QStringLiteral("颜色=红:0:1"), QStringLiteral("尺码=https://img/l.png:1:0")};
        // The empty value adds nothing to the line, not even a separator, so the result is "蓝" and
        // not "/蓝". The field still gets its row, with an empty value.
        QTest::newRow("first value empty: no leading slash")
            << QJsonValue(QStringLiteral("[{\"name\":\"刻字\",\"value\":\"\"},{\"name\":\"颜色\",\"value\":\"蓝\"}]"))
            << QStringLiteral("蓝") << QStringList{QStringLiteral("刻字=:0:1"), QStringLiteral("颜色=蓝:0:0")};
        // Undefined marks the absent key: customFields() then sends an empty object.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QString() << QStringList();
        QTest::newRow("empty text") << QJsonValue(QString()) << QString() << QStringList();
        // Plain text that might be shown as it stands is still dropped: the line is built from
        // parsed fields alone.
        QTest::newRow("not JSON") << QJsonValue(QStringLiteral("红色/L")) << QString() << QStringList();
        // This is valid JSON with the right keys, but a single object is not wrapped into a list
        // of one.
        QTest::newRow("one object, no list") << QJsonValue(QStringLiteral("{\"name\":\"颜色\",\"value\":\"红\"}")) << QString()
                                             << QStringList();
        // The list parses, but its entries are no objects, so they give neither rows nor a line.
        QTest::newRow("a list of strings") << QJsonValue(QStringLiteral("[\"红\",\"L\"]")) << QString() << QStringList();
        // A real JSON array, where a text containing JSON is expected, counts as nothing sent.
        QTest::newRow("wrong type") << QJsonValue(QJsonArray{1, 2}) << QString() << QStringList();
    }

    // Sends the value through the whole detail mapping, so the nested object and the derivation of
    // line and rows are tested together.
    void customFields()
    {
        QFETCH(QJsonValue, cloudCustom);
        QFETCH(QString, line);
        QFETCH(QStringList, rows);
        QJsonObject vo;
        if (!cloudCustom.isUndefined())
            vo.insert(QStringLiteral("cloudCustom"), cloudCustom);
        const auto detail = QNModelMapper::map<ECRightsDetailModel>(
            QJsonObject{{"id", 1}, {"rightsOuterCustomFieldVo", vo}});
        // A reference into the detail above, which therefore has to stay alive until the
        // comparisons are done.
        const ECRightsCustomFieldVoModel &fields = detail.rightsOuterCustomFieldVo;
        QCOMPARE(fields.cloudCustom(), line);
        QStringList shown;
        // Flattens each row into one text, for example "颜色=红:0:1", so that a single comparison
        // covers key, value, style, underline, order and number of rows.
        for (const QNCommonCellModelPtr &row : fields.cloudCustomKeyValues)
            shown << QStringLiteral("%1=%2:%3:%4").arg(row->key(), row->value).arg(row->style).arg(row->showUnderLine ? 1 : 0);
        QCOMPARE(shown, rows);
    }

    // Kept operations by the stored permission codes: a code is granted only as one whole code.
    void keptOperations_data()
    {
        // The detail comes before the row here. A row's list is the detail's list without type 10,
        // so the two match wherever the code for type 10 is missing.
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<QList<qint64>>("detailKeeps");
        QTest::addColumn<QList<qint64>>("rowKeeps");

        // Operations: 1 no code, 2 "zoDud#work.rights#agree", 7 offline transfer with
        // "zoDud#work.rights#refund", 10 return logistics with "zoDud#work.rights#all".
        QTest::newRow("none stored: only the code-free one") << QString() << QList<qint64>{1} << QList<qint64>{1};
        // Type 10 is missing from the row even though its code is held: the row drops it because
        // of its type, not for want of a permission.
        QTest::newRow("all granted")
            << QStringLiteral("zoDud#work.rights#agree;zoDud#work.rights#refund;zoDud#work.rights#all")
            << QList<qint64>{1, 2, 7, 10} << QList<qint64>{1, 2, 7};
        // Type 7 falls only because its refund code is not among the two stored ones; the comma
        // splits them just as a semicolon would.
        QTest::newRow("comma-joined codes read the same")
            << QStringLiteral("zoDud#work.rights#agree,zoDud#work.rights#all") << QList<qint64>{1, 2, 10}
            << QList<qint64>{1, 2};
        // "agreeAll" and "allx" begin with the codes that types 2 and 10 need. A check by prefix
        // or by text search would let both in.
        QTest::newRow("a longer code does not grant its prefix")
            << QStringLiteral("zoDud#work.rights#agreeAll;zoDud#work.rights#allx") << QList<qint64>{1} << QList<qint64>{1};
        // The refund code stands complete at the end of the stored one, so a text search would
        // find it. Compared as a whole the two differ by the leading "x", and type 7 stays out.
        QTest::newRow("a code inside another code's text is no grant")
            << QStringLiteral("xzoDud#work.rights#refund") << QList<qint64>{1} << QList<qint64>{1};
        // Type 7 holds its own refund code here and is still removed, so the switch-off outranks a
        // granted permission. Type 2 is missing for the ordinary reason that its code is not
        // stored.
        QTest::newRow("offline transfer switched off by its code")
            << QStringLiteral("zoDud#work.rights#refund;zoDud#work.rights#offlinetransfer;zoDud#work.rights#all")
            << QList<qint64>{1, 10} << QList<qint64>{1};
    }

    // Stores the row's codes in place of the empty text from init(), then maps one answer into
    // both record types, so the lists can differ only by the rules of the records.
    void keptOperations()
    {
        QFETCH(QString, permissions);
        QFETCH(QList<qint64>, detailKeeps);
        QFETCH(QList<qint64>, rowKeeps);
        ECRightsRecordTest::setPermissions(permissions);
        const QJsonObject answer = ECRightsRecordTest::json("{\"id\": 5, \"operationList\": [\n"
        "            {\"name\": \"备注\", \"operationType\": 1, \"permissionCode\": \"\", \"uiType\": 0},\n"
        "            {\"name\": \"同意\", \"operationType\": 2, \"permissionCode\": \"zoDud#work.rights#agree\"},\n"
        "            {\"name\": \"线下退款\", \"operationType\": 7, \"permissionCode\": \"zoDud#work.rights#refund\"},\n"
        "            {\"name\": \"填写退货物流\", \"operationType\": 10, \"permissionCode\": \"zoDud#work.rights#all\"}]}");
        const auto detail = QNModelMapper::map<ECRightsDetailModel>(answer);
        QCOMPARE(ECRightsRecordTest::typesOf(detail.operationList()), detailKeeps);
        const auto row = QNModelMapper::map<ECRightsModel>(answer);
        QCOMPARE(ECRightsRecordTest::typesOf(row.operationList()), rowKeeps);
        QCOMPARE(row.rightsId, qint64(5));
    }

    // Starts from a list with one kept operation, so that the empty result is a real change. Type
    // 1 has no code and therefore survives although init() stored no permissions.
    void noOperationsLeavesAnEmptyList()
    {
        auto detail = QNModelMapper::map<ECRightsDetailModel>(ECRightsRecordTest::json("{\"id\": 1, \"operationList\": [{\"operationType\": 1}]}"));
        QCOMPARE(detail.operationList().size(), 1);
        // The setter replaces the list and does not add to it; otherwise the earlier operation
        // would still be there.
        detail.setOperationList({});
        QVERIFY(detail.operationList().isEmpty());
    }

    // Converts a detail that really contains type 10, so its absence from the row can be put down
    // to the conversion.
    void rowFromDetail()
    {
        // Needed for the test to mean anything: without this code the detail would already have
        // dropped type 10, and the last comparison would pass even if the row did not filter.
        ECRightsRecordTest::setPermissions(QStringLiteral("zoDud#work.rights#all"));
        const auto detail = QNModelMapper::map<ECRightsDetailModel>(ECRightsRecordTest::json("{\"id\": 9101, \"orderNo\": 31,\n"
        "            \"showFreightInsuranceInfo\": true, \"refundAmount\": 1.5, \"goods\": {\"goodsTitle\": \"围巾\"},\n"
        "            \"operationList\": [{\"operationType\": 10, \"permissionCode\": \"zoDud#work.rights#all\"}, {\"operationType\": 3}]}"));
        const ECRightsModel row = ECRightsModel::fromDetail(detail);
        QCOMPARE(row.rightsId, qint64(9101));
        QCOMPARE(row.orderNo, qint64(31));
        QVERIFY(row.showFreightInsuranceInfo);
        QCOMPARE(row.refundAmount, 1.5);
        // The nested goods object is carried over to the row as well, in addition to the flat
        // goods fields.
        QCOMPARE(row.goods.goodsTitle, QStringLiteral("围巾"));
        QCOMPARE(ECRightsRecordTest::typesOf(row.operationList()), QList<qint64>{3});
    }

    // Missing parts and values of the wrong type leave defaults; nothing throws.
    void oddAnswers_data()
    {
        // There is no column for expected values: whatever the answer, oddAnswers() asks for the
        // same defaults.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("empty object") << QByteArray("{}");
        // No value is bent into the expected kind: a lone link does not become a list of one,
        // "lots" gives 0.0 and "maybe" counts as false.
        QTest::newRow("parts of the wrong kind")
            << QByteArray("{\"id\": {\"x\": 1}, \"goods\": \"围巾\", \"deliveryInfo\": [1], \"keyValueInfo\": 3, \"operationList\": {\"a\": 1},\n"
        "                              \"reasonImageUrlList\": \"https://a/1.png\", \"returnGoodsDes\": 5, \"tagInfo\": true,\n"
        "                              \"rightsOuterCustomFieldVo\": [], \"showFreightInsuranceInfo\": \"maybe\", \"refundAmount\": \"lots\"}");
        // The operation list is a proper list here, but none of its entries is an object. They are
        // skipped and do not turn into empty operations, which would need no code and so would be
        // kept.
        QTest::newRow("nulls everywhere")
            << QByteArray("{\"id\": null, \"goods\": null, \"deliveryInfo\": null, \"keyValueInfo\": {\"keyValues\": null},\n"
        "                              \"operationList\": [null, 1, \"x\"], \"reasonImageUrlList\": null, \"flagRank\": null}");
    }

    // The mapping has to finish and leave each checked field at its default. An id that cannot be
    // read gives 0, the same as a missing one, so the two cannot be told apart afterwards.
    void oddAnswers()
    {
        QFETCH(QByteArray, answer);
        const auto detail = QNModelMapper::map<ECRightsDetailModel>(ECRightsRecordTest::json(answer.constData()));
        QCOMPARE(detail.rightsId, qint64(0));
        QVERIFY(detail.goods.goodsTitle.isEmpty());
        QVERIFY(detail.deliveryInfo.deliveryNo.isEmpty());
        QVERIFY(detail.keyValueInfo.keyValues.isEmpty());
        // Tests the shape of the entries and not the permissions: an operation without a code
        // would pass even with the empty text stored by init().
        QVERIFY(detail.operationList().isEmpty());
        QVERIFY(detail.reasonImageUrlList.isEmpty());
        QCOMPARE(detail.flagRank, qint64(0));
        QCOMPARE(detail.refundAmount, 0.0);
        QVERIFY(!detail.showFreightInsuranceInfo);
        QVERIFY(detail.rightsOuterCustomFieldVo.cloudCustom().isEmpty());
    }

    // Shows the conversion in the other direction: the operator id is a text field, so the number
    // 12 must arrive as "12".
    void merchantOperatorMapsByName()
    {
        const auto info = QNModelMapper::map<ECRightMerchantsLaunchedRightsMerchantInfoModel>(
            ECRightsRecordTest::json("{\"operatorId\": 12, \"operatorName\": \"王店长\", \"operatorPhone\": \"137\"}"));
        QCOMPARE(info.operatorId, QStringLiteral("12"));
        QCOMPARE(info.operatorName, QStringLiteral("王店长"));
    }
};

// The moc file included after this holds the meta-object code of the class. As the class is
// declared in this .cpp file and not in a header, that code has to be compiled in here.
QN_TEST_MAIN(tst_ECRightsRecords)
#include "tst_ECRightsRecords.moc"
