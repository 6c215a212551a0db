// The shipping records as the mapper fills them: the ship detail with its lines, packages and
// rows; a package's derived expected delivery time and its permission-filtered operations; the
// express company's identity and display text; the service, quota, sender address, exchange and
// package-info records; answers of the wrong shape, which leave defaults and never crash; and the
// ship page's own reader of the detail, which must give the mapper's records for any answer.

#include "QNTestMain.h"
#include "ECExchangeRightsModel.h"
#include "ECExpressQuantityModel.h"
#include "ECExpressServiceModel.h"
#include "ECExpressesModel.h"
#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderBeatchPackageInfoModel.h"
#include "ECOrderBeatchSendModel.h"
#include "ECShipDetailRead.h"
#include "ECShipRecordRows.h"
#include "ECShippAddressModel.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Text that does not parse, or whose root is no object, gives an empty object and no error. A
// typing slip in a literal therefore shows up as an empty answer, not as a parse failure.
QJsonObject srecJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Keeps two states apart: nullopt removes the key, so nothing is stored, while an empty string is
// stored as such. The filter tests use both, and the encrypted write goes through the same key
// that the removal clears.
void srecSetPermissions(const std::optional<QString> &codes)
{
    if (codes)
        QNUserDefaults::setEncryptStr(*codes, QString::fromLatin1(AMJurisdictionKeys));
    else
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
}

// Reduces operations to their names in list order, so one comparison checks both which ones passed
// the filter and that their order was kept.
QStringList srecOperationNames(const QList<ECOrderOpListModel> &operations)
{
    QStringList names;
    for (const ECOrderOpListModel &operation : operations)
        names << operation.name;
    return names;
}

// Every scalar replaced by a value of another kind, containers walked into.
QJsonValue srecWrongTypes(const QJsonValue &value)
{
    // Picks a replacement that cannot be converted to the kind sent: a text becomes an object, a
    // number an array, a bool the word "maybe". A text such as "5" in place of 5 would not do,
    // because the mapper reads numbers from text.
    switch (value.type()) {
    case QJsonValue::String:
        return QJsonObject{{"x", 1}};
    case QJsonValue::Double:
        return QJsonArray{1};
    case QJsonValue::Bool:
        return QStringLiteral("maybe");
    case QJsonValue::Null:
        return 7;
    case QJsonValue::Array: {
        // Lists and objects keep their own kind, so the reader still gets down to the nested
        // records and meets the wrong scalars there too.
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(srecWrongTypes(element));
        return array;
    }
    case QJsonValue::Object: {
        QJsonObject object = value.toObject();
        // Assigning through the iterator changes the local copy and leaves the keys as they are;
        // the value passed in is not touched.
        for (auto it = object.begin(); it != object.end(); ++it)
            *it = srecWrongTypes(*it);
        return object;
    }
    default:
        // What remains is an undefined value, which has no kind to swap.
        return value;
    }
}

// The answer with the custom-made values (a JSON text, as the server sends them) on its first
// line still to ship.
QJsonObject srecWithCustomMade(const QJsonArray &values, QJsonObject answer)
{
    // QJson containers are values, so the list, the line and the field are taken out as copies,
    // changed, and written back level by level. Leaving out one write-back would lose the change.
    // The answer must have at least one line, since replace(0) needs an existing element.
    QJsonArray lines = answer.value(QStringLiteral("unDeliveryGoodsList")).toArray();
    QJsonObject first = lines.at(0).toObject();
    // The list is stored as a text that itself holds JSON, not as a nested array, so the reader
    // has to parse it a second time.
    first.insert(QStringLiteral("cloudCustom"), QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact)));
    lines.replace(0, first);
    answer.insert(QStringLiteral("unDeliveryGoodsList"), lines);
    return answer;
}

// A ship detail as the server sends it: two lines (one under after-sale), one sent package.
const char *const kSrecShipDetail = R"({
    "orderNo": "2026121800000031", "orderSource": "201", "canSplitPackage": true,
    "expectDeliveryTime": "2026-12-20 18:00", "receiverName": "王小明",
    "receiverAddress": "浙江省杭州市西湖区文三路 1 号", "receiverMobile": "13800000009",
    "unDeliveryGoodsList": [
        {"id": "9007199254740993", "itemId": "I1", "skuId": "S1", "goodsTitle": "T 恤", "unDeliverySkuNum": 3,
         "goodsSourceType": 1, "rightsStatus": 0},
        {"id": "2", "itemId": "I2", "skuId": "S2", "unDeliverySkuNum": "2", "rightsStatus": 1, "rightsStatusName": "售后中"},
        "not a line"
    ],
    "logisticsOrderList": [
        {"id": "P1", "referId": "R1", "deliveryCompanyName": "顺丰速运", "deliveryCompanyCode": "SF",
         "deliveryMethod": 1, "deliveryType": 1, "deliveryNo": "SF1000000001", "isSplitPackage": true,
         "packageNum": 1, "packageStatus": 2, "deliveryTime": "1766102400000", "packageName": "",
         "deliveryRemark": "", "needRepeatDelivery": false, "logisticsStatus": 2, "logisticsMessage": "面单获取失败",
         "billType": "2", "expressServiceType": "1", "senderAddress": "杭州仓",
         "itemList": [{"itemId": "I3", "skuId": "S3", "deliverySkuNum": 1}],
         "keyValues": [{"key": "物流公司", "value": "顺丰速运"}, {"key": "运单号", "value": "SF1000000001", "upSpacing": 10}],
         "parcelKeyValues": [{"key": "包裹", "value": "1"}],
         "operationList": [{"operationType": 22, "name": "重新发货", "permissionCode": ""}],
         "logisticsSender": {"id": "A1", "address": "杭州市余杭区仓前街道 8 号", "province": "浙江省", "city": "杭州市",
                             "area": "余杭区", "county": "仓前", "mobile": "13900000001", "name": "仓管",
                             "postCode": "311100", "isDefaultReleaseGoods": true}}
    ],
    "keyValues": [{"key": "收货人", "value": "王小明"}, {"key": "手机号码", "value": "13800000009", "type": "tel"}]
})";

// For the reader: operations, some refused by the permissions.
const char *const kSrecOperationsSomeRefused = R"({"logisticsOrderList": [{"operationList": [
                   {"name": "a", "permissionCode": "zoDud#work.order#all", "parameter": {"k": 1}},
                   {"name": "b", "permissionCode": "zoDud#work.order#retry"}, "not an operation",
                   {"name": "c", "uiType": "2", "url": 5}]}]})";

// For the reader: lists as objects and texts.
const char *const kSrecListsOfOtherKinds = R"({"orderNo": ["x"], "logisticsOrderList": {"id": "P"}, "unDeliveryGoodsList": "none",
                           "keyValues": 3, "canSplitPackage": {}})";

// For the reader: lists of scalars.
const char *const kSrecListsOfScalars = R"({"logisticsOrderList": [1, "two", null, true], "unDeliveryGoodsList": [[], 3, {"id": 4}],
                           "keyValues": ["row", 5]})";

// For the reader: nested records of the wrong kind.
const char *const kSrecNestedOfOtherKinds = R"({"logisticsOrderList": [{"logisticsSender": "somewhere", "itemList": {"a": 1}, "operationList": "all",
                           "keyValues": {"k": "v"}, "parcelKeyValues": null, "expectDeliveryTime": 5}]})";

// For the reader: numbers as text and text as numbers.
const char *const kSrecNumbersAsText = R"({"orderNo": 2026121800000031, "orderSource": "201", "canSplitPackage": "true",
                "unDeliveryGoodsList": [{"id": 9007199254740993, "goodsId": 80001, "skuNum": 3, "price": "59.90",
                    "skuAmount": "179.7", "paymentAmount": "1e2", "unDeliverySkuNum": "4", "deliverySkuNum": 2.9,
                    "rightsStatus": "1", "customMade": "yes", "isSelect": 1, "point": "-3", "goodsType": true,
                    "unchangeDeliveryAmount": "0.125", "editDeliverySkuNum": "2", "cellHeight": "88"}],
                "logisticsOrderList": [{"id": 7, "packageNum": "3", "isSplitPackage": "1", "needRepeatDelivery": 0,
                    "deliveryTime": 1766023200000, "billType": 2, "logisticsStatus": "6",
                    "logisticsSender": {"id": 501, "postCode": 310012, "isDefaultReleaseGoods": "false"}}]})";

// For the reader: nulls everywhere.
const char *const kSrecNulls = R"({"orderNo": null, "unDeliveryGoodsList": [{"id": null, "tagInfo": null, "unDeliverySkuNum": null,
                "skuName": null}], "logisticsOrderList": [{"logisticsSender": null, "operationList": null, "itemList": null}],
                "keyValues": null})";

// For the reader: numbers out of range, fractions, text that is no number.
const char *const kSrecOutOfRange = R"({"orderSource": 1e30, "unDeliveryGoodsList": [{"unDeliverySkuNum": 18446744073709551615,
                "deliverySkuNum": -2.5, "rightsStatus": "9223372036854775808", "point": "12abc", "price": "abc"}]})";

// For the reader: tags, messages, discounts, business marks (custom data added by the test).
const char *const kSrecTagsAndMarks = R"({"unDeliveryGoodsList": [
                {"skuName": "白色;XL", "customMade": false,
                 "goodsMsgVoList": [{"name": "留言", "key": "m", "value": "快点", "type": "1"}, "x"],
                 "bizInfoList": [{"bizType": 32, "subBizType": "1"}], "giving": false,
                 "baseDiscountInfo": {"merchantDiscountAmount": 1.5}, "itemKeyValues": {"key": "金额", "value": "9.90"},
                 "rightsOrderId": 88, "scEditPrice": "1.00", "goodsPreviewUrl": "img.example.com/p.png",
                 "warehouseName": "杭州一号仓",
                 "tagInfo": {"goodsBizTag": [{"id": "3", "text": "新品", "textColor": "#FF4444"}, 7],
                             "activityTag": [{"text": "满减", "borderColor": "#00FF00"}],
                             "bizTagList": [{"text": "券后价"}], "insteadPrice": false,
                             "couponTag": [{"text": "券", "priority": "2"}], "userTag": "none"}},
                {"bizInfoList": [{"bizType": 32, "subBizType": 1}], "tagInfo": {"activityTag": [], "bizTagList": [],
                 "tagList": [{"text": "标", "textColor": "#111111"}]}, "cloudCustom": "not json"}]})";

// For the reader: rows of packages, stored and missing delivery times.
const char *const kSrecPackageRows = R"({"logisticsOrderList": [{"keyValues": [{"key": "运单号", "value": "SF1", "type": "copy;tel",
                "upSpacing": "10", "fontSize": 13}, "row"], "parcelKeyValues": [{"key": "包裹", "content": [{"key": "子"}]}],
                "expectDeliveryTime": "null"}, {"expectDeliveryTime": "2026-12-20"}]})";

// For the reader: a gift line and an operation the permissions refuse.
const char *const kSrecGiftAndRefused = R"({
            "unDeliveryGoodsList": [{"skuName": "白色", "bizInfoList": [{"bizType": 32, "subBizType": 1}],
                "cloudCustom": "replaced by the test"}],
            "logisticsOrderList": [{"operationList": [{"name": "查看物流", "permissionCode": "zoDud#work.order#all"},
                                                      {"name": "重新发货", "permissionCode": "zoDud#work.order#retry"}]}]})";

// Two reads give the same detail: every field as the mapper writes it out, and what it leaves
// out (the permitted operations, the goods, the stored expected time).
bool srecSameRead(const ECOrderBeatchSendModel &read, const ECOrderBeatchSendModel &expected)
{
    // The JSON comparison comes first, as it covers most of the detail in one step; the loop below
    // adds what the written form does not show.
    if (QNModelMapper::toJson(read) != QNModelMapper::toJson(expected))
        return false;
    // Checked before the loop, because the loop takes the index from one list and uses it in both;
    // at() past the end is not allowed.
    if (read.logisticsOrderList.size() != expected.logisticsOrderList.size())
        return false;
    for (qsizetype i = 0; i < read.logisticsOrderList.size(); ++i) {
        const ECOrderBeatchLogisticsOrderModel &a = read.logisticsOrderList.at(i);
        const ECOrderBeatchLogisticsOrderModel &b = expected.logisticsOrderList.at(i);
        // Operations are compared after filtering, so two reads made under different permissions
        // differ here even when their JSON forms are equal.
        if (a.operationList() != b.operationList() || a.itemList != b.itemList
            || a.expectDeliveryTimeStored() != b.expectDeliveryTimeStored() || a.logisticsSender != b.logisticsSender)
            return false;
    }
    return true;
}

// Two packages whose operations the permissions filter, each with its goods and rows.
QJsonObject srecTwoPackages()
{
    // Under "zoDud#work.order#all" alone P1 keeps its first operation and loses the second, while
    // P2 keeps its one. Adding "zoDud#work.order#retry" changes P1 and leaves P2 as it was, which
    // the tests of repeated reads build on.
    return srecJson(R"({"orderNo": "2026121800000031", "receiverMobile": "13800000009",
        "keyValues": [{"key": "收货人", "value": "王小明"}],
        "logisticsOrderList": [
            {"id": "P1", "deliveryCompanyCode": "SF", "deliveryNo": "SF1", "packageNum": 1, "logisticsStatus": 1,
             "itemList": [{"id": "L1", "goodsTitle": "T 恤", "price": "59.90", "deliverySkuNum": 1}],
             "keyValues": [{"key": "运单号", "value": "SF1", "style": -13}],
             "operationList": [{"operationType": 5, "name": "修改物流", "permissionCode": "zoDud#work.order#all"},
                               {"operationType": 22, "name": "重新发单", "permissionCode": "zoDud#work.order#retry"}]},
            {"id": "P2", "deliveryCompanyCode": "YTO", "deliveryNo": "YT2", "packageNum": 2, "logisticsStatus": 2,
             "itemList": [{"id": "L2", "goodsTitle": "卫衣", "price": "129.00", "deliverySkuNum": 2}],
             "operationList": [{"operationType": 21, "name": "取消物流", "permissionCode": "zoDud#work.order#all"}],
             "logisticsSender": {"name": "仓管", "mobile": "13900000001"}}
        ]})");
}

} // namespace

// The stored permission string is state shared by the whole class: mapping a package, writing its
// operations and reading a detail depend on it. init() clears it before each test and data row, so
// a test that needs permissions must store them itself, and before it maps.
class tst_ECShippingRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Moves the defaults into the temporary folder. It must run before the first permission is
        // stored or removed, or the tests would change the settings of the user running them.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        // A store held in memory stands in for the system's one, so the encrypted defaults work
        // without touching the real key store.
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    }

    // Qt Test calls init before every data row as well, so permissions stored by one row do not
    // reach the next.
    void init() { srecSetPermissions(std::nullopt); }

    // ---- The ship detail

    void shipDetailMapsEveryField()
    {
        // Mapped with no permissions stored, which matters for the operation list checked further
        // down.
        const auto detail = QNModelMapper::map<ECOrderBeatchSendModel>(srecJson(kSrecShipDetail));
        QCOMPARE(detail.orderNo, QStringLiteral("2026121800000031"));
        // Sent as the text "201" and read as a number; the distribution check on the next line
        // depends on this conversion.
        QCOMPARE(detail.orderSource, qint64(201));
        QVERIFY(detail.isDistributionOrder());
        QVERIFY(detail.canSplitPackage);
        QCOMPARE(detail.expectDeliveryTime, QStringLiteral("2026-12-20 18:00"));
        QCOMPARE(detail.receiverName, QStringLiteral("王小明"));
        QCOMPARE(detail.receiverAddress, QStringLiteral("浙江省杭州市西湖区文三路 1 号"));
        QCOMPARE(detail.receiverMobile, QStringLiteral("13800000009"));

        // Lines: the element that is no object is skipped; ids stay exact.
        QCOMPARE(detail.unDeliveryGoodsList.size(), 2);
        const ECOrderGoodsModel &first = detail.unDeliveryGoodsList.at(0);
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; passing
        // through one would give ...992. The id therefore has to stay text all the way.
        QCOMPARE(first.ID, QStringLiteral("9007199254740993"));
        QCOMPARE(first.itemId, QStringLiteral("I1"));
        QCOMPARE(first.unDeliverySkuNum, qint64(3));
        QCOMPARE(first.goodsSourceType, qint64(1));
        const ECOrderGoodsModel &second = detail.unDeliveryGoodsList.at(1);
        // The quantity came as the text "2", where the first line sent the number 3; both forms
        // must give a number.
        QCOMPARE(second.unDeliverySkuNum, qint64(2));
        QCOMPARE(second.rightsStatus, qint64(1));
        QCOMPARE(second.rightsStatusName, QStringLiteral("售后中"));
        // A line under after-sale is not preselected: the answer sends no isSelect, so the default
        // stands.
        QVERIFY(!second.isSelect);

        QCOMPARE(detail.keyValues.size(), 2);
        QCOMPARE(detail.keyValues.at(0)->key(), QStringLiteral("收货人"));
        QCOMPARE(detail.keyValues.at(1)->type(), QStringLiteral("tel"));

        QCOMPARE(detail.logisticsOrderList.size(), 1);
        const ECOrderBeatchLogisticsOrderModel &package = detail.logisticsOrderList.at(0);
        QCOMPARE(package.ID, QStringLiteral("P1"));
        QCOMPARE(package.referId, QStringLiteral("R1"));
        QCOMPARE(package.deliveryCompanyName, QStringLiteral("顺丰速运"));
        QCOMPARE(package.deliveryCompanyCode, QStringLiteral("SF"));
        QCOMPARE(package.deliveryMethod, qint64(1));
        QCOMPARE(package.deliveryType, qint64(1));
        QCOMPARE(package.deliveryNo, QStringLiteral("SF1000000001"));
        QVERIFY(package.isSplitPackage);
        QCOMPARE(package.packageNum, qint64(1));
        QCOMPARE(package.packageStatus, qint64(2));
        // The time stays the text that was sent; nothing is formatted at this stage.
        QCOMPARE(package.deliveryTime, QStringLiteral("1766102400000"));
        // The package sent no expected time of its own and gives the waiting text. The detail's
        // "2026-12-20 18:00" is not handed down to its packages.
        QCOMPARE(package.expectDeliveryTime(), QStringLiteral("等待配送"));
        QCOMPARE(package.packageName, QString());
        QCOMPARE(package.logisticsStatus, qint64(2));
        QCOMPARE(package.logisticsMessage, QStringLiteral("面单获取失败"));
        QCOMPARE(package.billType, QStringLiteral("2"));
        QCOMPARE(package.expressServiceType, QStringLiteral("1"));
        QCOMPARE(package.senderAddress, QStringLiteral("杭州仓"));
        QCOMPARE(package.itemList.size(), 1);
        QCOMPARE(package.itemList.at(0).deliverySkuNum, qint64(1));
        QCOMPARE(package.keyValues.size(), 2);
        // Rows keep the order in which they were sent, so the waybill number is second.
        QCOMPARE(package.keyValues.at(1)->value, QStringLiteral("SF1000000001"));
        // upSpacing is a floating-point field, so the whole number 10 arrives as 10.0.
        QCOMPARE(package.keyValues.at(1)->upSpacing, 10.0);
        QCOMPARE(package.parcelKeyValues.size(), 1);
        // This operation passes although no permissions are stored, because its permissionCode is
        // empty; with a code set, the list would be empty here.
        QCOMPARE(srecOperationNames(package.operationList()), QStringList{QStringLiteral("重新发货")});
        QCOMPARE(package.operationList().at(0).operationType, qint64(22));

        const ECShippAddressModel &sender = package.logisticsSender;
        QCOMPARE(sender.ID, QStringLiteral("A1"));
        QCOMPARE(sender.address, QStringLiteral("杭州市余杭区仓前街道 8 号"));
        QCOMPARE(sender.province, QStringLiteral("浙江省"));
        QCOMPARE(sender.city, QStringLiteral("杭州市"));
        QCOMPARE(sender.area, QStringLiteral("余杭区"));
        QCOMPARE(sender.county, QStringLiteral("仓前"));
        QCOMPARE(sender.mobile, QStringLiteral("13900000001"));
        QCOMPARE(sender.name, QStringLiteral("仓管"));
        QCOMPARE(sender.postCode, QStringLiteral("311100"));
        QVERIFY(sender.isDefaultReleaseGoods);
    }

    // The sender goes back out under the server's keys ("id", not "ID").
    void senderAddressWritesServerKeys()
    {
        // The id and the post code are sent as numbers on purpose: both fields are texts, so 7
        // must become "7" and 311100 "311100".
        const auto sender = QNModelMapper::map<ECShippAddressModel>(srecJson(R"({"id": 7, "address": "A", "postCode": 311100})"));
        QCOMPARE(sender.ID, QStringLiteral("7"));
        QCOMPARE(sender.postCode, QStringLiteral("311100"));
        const QJsonObject json = QNModelMapper::toJson(sender);
        QCOMPARE(json.value("id").toString(), QStringLiteral("7"));
        // Writing both keys would pass the check above, so the absence of the member's own name is
        // checked separately.
        QVERIFY(!json.contains("ID"));
        QCOMPARE(json.value("address").toString(), QStringLiteral("A"));
    }

    // ---- One package

    void expectDeliveryTime_data()
    {
        // The column holds a raw JSON value so that a missing key, a null and an empty text can be
        // three different rows.
        QTest::addColumn<QJsonValue>("sent");
        QTest::addColumn<QString>("read");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QStringLiteral("等待配送");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QStringLiteral("等待配送");
        QTest::newRow("empty") << QJsonValue(QString()) << QStringLiteral("等待配送");
        QTest::newRow("text null") << QJsonValue(QStringLiteral("null")) << QStringLiteral("等待配送");
        QTest::newRow("text <null>") << QJsonValue(QStringLiteral("<null>")) << QStringLiteral("等待配送");
        QTest::newRow("text (null)") << QJsonValue(QStringLiteral("(null)")) << QStringLiteral("等待配送");
        // The placeholder replaces the empty text and the listed spellings of null, with no
        // trimming: a single blank counts as a real value.
        QTest::newRow("one blank is kept") << QJsonValue(QStringLiteral(" ")) << QStringLiteral(" ");
        QTest::newRow("a time") << QJsonValue(QStringLiteral("12月20日 18:00")) << QStringLiteral("12月20日 18:00");
    }
    void expectDeliveryTime()
    {
        QFETCH(QJsonValue, sent);
        QFETCH(QString, read);
        QJsonObject json{{"id", "P"}};
        // The missing row has to leave the key out altogether, while the null row inserts a real
        // null.
        if (!sent.isUndefined())
            json.insert("expectDeliveryTime", sent);
        const auto package = QNModelMapper::map<ECOrderBeatchLogisticsOrderModel>(json);
        QCOMPARE(package.expectDeliveryTime(), read);
        // Writing stores the text unchanged; reading derives again.
        ECOrderBeatchLogisticsOrderModel written;
        // toString() turns both the undefined and the null value into an empty text, so those two
        // rows write the same thing here and must still read as the waiting text.
        written.setExpectDeliveryTime(sent.toString());
        QCOMPARE(written.expectDeliveryTime(), read);
    }

    // The kept column names operations by position: op0 belongs to the first code of the row, op1
    // to the second, and so on.
    void operationFilter_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("kept");
        const QStringList noCodes{QString(), QString(), QString()};
        QTest::newRow("no codes, no permissions") << std::optional<QString>() << noCodes << QStringList{"op0", "op1", "op2"};
        // Having some permissions stored does not make a code compulsory: operations without one
        // still pass.
        QTest::newRow("no codes, some permissions")
            << std::optional<QString>(QStringLiteral("zoDud#work.order#all")) << noCodes << QStringList{"op0", "op1", "op2"};
        QTest::newRow("no stored string: only codeless pass")
            << std::optional<QString>() << QStringList{"zoDud#work.order#all", "", "zoDud#work.order#retry"}
            << QStringList{"op1"};
        // An empty stored string grants as little as a missing one. The empty code passes for
        // being empty, not because it matches the empty string.
        QTest::newRow("empty stored string: only codeless pass")
            << std::optional<QString>(QString()) << QStringList{"zoDud#work.order#all", ""} << QStringList{"op1"};
        // op1 asks for a code that is not stored and goes; op0, op2 and op3 stay in the order they
        // were sent, though the stored string lists their codes the other way round.
        QTest::newRow("granted and refused, in order")
            << std::optional<QString>(QStringLiteral("App#work;zoDud#work.order#retry"))
            << QStringList{"zoDud#work.order#retry", "zoDud#work.order#cancel", "", "App#work"}
            << QStringList{"op0", "op2", "op3"};
        // Codes are whole tokens of the stored string: a piece of a longer code grants nothing.
        QTest::newRow("code inside a longer stored code is refused")
            << std::optional<QString>(QStringLiteral("zoDud#work.order#allDelivery")) << QStringList{"work.order#all", "zoDud#work.order#all"}
            << QStringList{};
        // A comma, a semicolon and a semicolon followed by a blank all end a code here.
        // "zoDud#work.order" and "App#wor" are beginnings of stored codes and are refused, so op3
        // and op4 are missing from the result.
        QTest::newRow("whole codes between either separator pass")
            << std::optional<QString>(QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder; App#work"))
            << QStringList{"zoDud#work.order#all", "zoDud#work.ztorder", "App#work", "zoDud#work.order", "App#wor"}
            << QStringList{"op0", "op1", "op2"};
        // The code is tested whole: a list of codes is not split into pieces.
        QTest::newRow("code with a separator is not split")
            << std::optional<QString>(QStringLiteral("zoDud#a;zoDud#b")) << QStringList{"zoDud#a;zoDud#c", "zoDud#a;zoDud#b"}
            << QStringList{"op1"};
    }
    // Runs each row by two routes, the mapper and the plain setter, so the filter cannot be lost
    // on one of them. A code that itself holds a separator passes when the stored string has that
    // whole run: "zoDud#a;zoDud#b" does, "zoDud#a;zoDud#c" does not, although its first half is
    // granted.
    void operationFilter()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, kept);
        // Must come before the mapping: the filter works when the list is written, not when it is
        // read.
        srecSetPermissions(stored);
        QJsonArray operations;
        // The names carry the index, so the result tells operations apart even where their codes
        // are equal or empty.
        for (qsizetype i = 0; i < codes.size(); ++i)
            operations.append(QJsonObject{{"name", QStringLiteral("op%1").arg(i)}, {"operationType", 22}, {"permissionCode", codes.at(i)}});
        // Through the mapper ...
        const auto package = QNModelMapper::map<ECOrderBeatchLogisticsOrderModel>(QJsonObject{{"operationList", operations}});
        QCOMPARE(srecOperationNames(package.operationList()), kept);
        // ... and through a plain write.
        ECOrderBeatchLogisticsOrderModel written;
        // mapList makes plain operation records without filtering them; the setter is what drops
        // the refused ones.
        written.setOperationList(QNModelMapper::mapList<ECOrderOpListModel>(operations));
        QCOMPARE(srecOperationNames(written.operationList()), kept);
    }

    // The filter reads the permissions at each write: a later write sees a changed string.
    void operationFilterReadsEachWrite()
    {
        // This list stays complete throughout the test, because the filter belongs to the package.
        // That is why the same list can be written twice with different results.
        const QList<ECOrderOpListModel> operations =
            QNModelMapper::mapList<ECOrderOpListModel>(QJsonArray{QJsonObject{{"name", "retry"}, {"permissionCode", "p#retry"}}});
        // init() left no permissions stored, so the first write refuses the one operation, which
        // has a code.
        ECOrderBeatchLogisticsOrderModel package;
        package.setOperationList(operations);
        QVERIFY(package.operationList().isEmpty());
        // The stored string changes between the writes, so an answer remembered from the first
        // write would show up as an empty list below.
        srecSetPermissions(QStringLiteral("p#retry"));
        package.setOperationList(operations);
        QCOMPARE(package.operationList().size(), 1);
        package.setOperationList({});
        // An empty write clears the list: the setter replaces what was there and does not add to
        // it.
        QVERIFY(package.operationList().isEmpty());
    }

    // ---- Express company

    void expressIdentityAndName_data()
    {
        // The identity is company code, "_" and bill type id; the display text is company name,
        // "-" and bill type name. SF with bill type 1 gives "SF_1".
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QString>("expressesID");
        QTest::addColumn<QString>("dispalyName");
        QTest::newRow("typed waybill") << srecJson(R"({"companyName": "顺丰速运", "companyCode": "SF", "billTypeId": 1, "billTypeValue": "手填单号"})")
                                       << "SF_1" << "顺丰速运-手填单号";
        // One company may appear once per bill type, and the id keeps the entries apart: "SF_1"
        // above, "SF_2" here. The bill type id is sent as text this time and must give the same
        // form.
        QTest::newRow("same company, quota bill") << srecJson(R"({"companyName": "顺丰速运", "companyCode": "SF", "billTypeId": "2", "billTypeValue": "电子面单"})")
                                                  << "SF_2" << "顺丰速运-电子面单";
        // The separator stays when one side is missing, so the text ends in "-" here and begins
        // with it in the next row.
        QTest::newRow("no bill type name") << srecJson(R"({"companyName": "中通快递", "companyCode": "ZTO", "billTypeId": 3})")
                                           << "ZTO_3" << "中通快递-";
        QTest::newRow("no company name") << srecJson(R"({"companyCode": "YD", "billTypeId": 1, "billTypeValue": "手填单号"})")
                                         << "YD_1" << "-手填单号";
        // With nothing sent the code is empty and the bill type id is 0, which gives "_0" and "-",
        // not empty texts. Code that tests for an unset company cannot rely on isEmpty().
        QTest::newRow("nothing") << QJsonObject() << "_0" << "-";
        // An identity or display text that came with the answer is used as it is; otherwise this
        // row would give "YTO_2".
        QTest::newRow("stored values win") << srecJson(R"({"companyName": "圆通", "companyCode": "YTO", "billTypeId": 2, "billTypeValue": "电子面单",
                                                        "expressesID": "own", "dispalyName": "圆通速递"})")
                                           << "own" << "圆通速递";
    }
    void expressIdentityAndName()
    {
        QFETCH(QJsonObject, sent);
        QFETCH(QString, expressesID);
        QFETCH(QString, dispalyName);
        const auto company = QNModelMapper::map<ECExpressesModel>(sent);
        QCOMPARE(company.expressesID(), expressesID);
        QCOMPARE(company.dispalyName(), dispalyName);
        // Read again: the same.
        QCOMPARE(company.expressesID(), expressesID);
        // Asked a second time after both getters ran, so a getter that altered the record or built
        // on its own last result would be caught.
        QCOMPARE(company.dispalyName(), dispalyName);
    }

    void expressFields()
    {
        // The forms are mixed deliberately: isDefault is the number 1 for a bool field, and
        // accountId is a text for a number field.
        const auto company = QNModelMapper::map<ECExpressesModel>(srecJson(
            R"({"companyName": "顺丰速运", "companyCode": "SF", "channelCode": "CH1", "billTypeId": 2, "billTypeValue": "电子面单",
                "accountId": "9001", "isDefault": 1, "deliveryNo": "X"})"));
        QCOMPARE(company.channelCode, QStringLiteral("CH1"));
        QCOMPARE(company.accountId, qint64(9001));
        QVERIFY(company.isDefault);
        QCOMPARE(company.deliveryNo, QStringLiteral("X"));
        // Follows from billTypeId 2 in the answer.
        QVERIFY(company.isElectronicWaybill());

        const auto service = QNModelMapper::map<ECExpressServiceModel>(srecJson(
            R"({"expressCode": "SF", "expressName": "顺丰", "expressCashBizId": 88,
                "expressServiceTypeList": [{"expressServiceName": "标准快递", "expressServiceType": 1},
                                           {"expressServiceName": "特快", "expressServiceType": "2"}, 5]})"));
        QCOMPARE(service.expressCashBizId, QStringLiteral("88"));
        // Three elements were sent, but the last is the bare number 5, which is no record and is
        // skipped.
        QCOMPARE(service.expressServiceTypeList.size(), 2);
        // The service type is a text in the record, so the number 1 and the text "2" both end up
        // as texts and can be compared with each other.
        QCOMPARE(service.expressServiceTypeList.at(0).expressServiceType, QStringLiteral("1"));
        QCOMPARE(service.expressServiceTypeList.at(1).expressServiceName, QStringLiteral("特快"));
        QCOMPARE(service.selServiceType.expressServiceType, QString()); // only the form chooses one

        QCOMPARE(QNModelMapper::map<ECExpressQuantityModel>(srecJson(R"({"quantity": "5"})")).quantity, qint64(5));
        // A null leaves the default in place, so a quota that was not given reads as 0.
        QCOMPARE(QNModelMapper::map<ECExpressQuantityModel>(srecJson(R"({"quantity": null})")).quantity, qint64(0));
    }

    // ---- Exchange and package info

    void exchangeRecord_data()
    {
        // The id arrives as "id" in one answer and as "exchangeRightsId" in the other, and both
        // must fill the same field. The rows also swap which values are numbers and which are
        // texts, so either form is tried for every field.
        QTest::addColumn<QJsonObject>("sent");
        QTest::newRow("list answer") << srecJson(R"({"id": 9001, "rightsNo": "8001", "orderNo": 2026121800000031, "deliveryType": 1})");
        QTest::newRow("handed on by a page")
            << srecJson(R"({"exchangeRightsId": "9001", "rightsNo": 8001, "orderNo": "2026121800000031", "deliveryType": "1"})");
    }
    void exchangeRecord()
    {
        QFETCH(QJsonObject, sent);
        const auto exchange = QNModelMapper::map<ECExchangeRightsModel>(sent);
        QCOMPARE(exchange.exchangeRightsId, qint64(9001));
        QCOMPARE(exchange.rightsNo, qint64(8001));
        // 2026121800000031 is below 2^53 (about 9.007e15), so it survives exactly even where JSON
        // holds it as a double.
        QCOMPARE(exchange.orderNo, qint64(2026121800000031));
        QCOMPARE(exchange.deliveryType, qint64(1));
    }

    void packageInfo()
    {
        // The answer has two halves: "data" fills beatchModel and "keyvalueData" fills
        // KeyValueModel. Each half has its own logisticsOrderList, one with the packages, the
        // other with their display rows.
        const auto info = QNModelMapper::map<ECOrderBeatchPackageInfoModel>(srecJson(R"({
            "data": {"orderNo": "O1", "orderSource": 0, "canSplitPackage": 1, "expectDeliveryTime": "明天",
                     "receiverName": "R", "receiverAddress": "A", "receiverMobile": "M",
                     "logisticsOrderList": [{"id": "P1", "packageNum": 1}, {"id": "P2", "packageNum": 2}],
                     "unDeliveryGoodsList": [{"itemId": "I1", "unDeliverySkuNum": 2}]},
            "keyvalueData": {"keyValues": [{"key": "收货人", "value": "R"}],
                             "logisticsOrderList": [{"keyValues": [{"key": "运单号", "value": "1"}, {"key": "状态", "value": "已发货"}]}]}
        })"));
        QCOMPARE(info.beatchModel.orderNo, QStringLiteral("O1"));
        // A number in this record, while canSplitPackage of the ship detail is a bool.
        QCOMPARE(info.beatchModel.canSplitPackage, qint64(1));
        QCOMPARE(info.beatchModel.expectDeliveryTime, QStringLiteral("明天"));
        QCOMPARE(info.beatchModel.receiverMobile, QStringLiteral("M"));
        QCOMPARE(info.beatchModel.logisticsOrderList.size(), 2);
        QCOMPARE(info.beatchModel.logisticsOrderList.at(1).ID, QStringLiteral("P2"));
        // Nobody edited the quantity, so it falls back to the 2 pieces still to ship.
        QCOMPARE(info.beatchModel.unDeliveryGoodsList.at(0).editDeliverySkuNum(), qint64(2));
        QCOMPARE(info.KeyValueModel.keyValues.size(), 1);
        // Fewer row entries than packages is allowed.
        QCOMPARE(info.KeyValueModel.logisticsOrderList.size(), 1);
        // Two packages came with one entry of rows. Code that walks the packages must check this
        // list's size as well, since index 1 is valid there and past the end here.
        QCOMPARE(info.KeyValueModel.logisticsOrderList.at(0).keyValues.size(), 2);
        QCOMPARE(info.KeyValueModel.logisticsOrderList.at(0).keyValues.at(1)->value, QStringLiteral("已发货"));
    }

    // ---- The line's shipping fields

    void lineQuantityToShip_data()
    {
        // An edited quantity of 0 counts as not edited, and the undelivered quantity is read in
        // its place: 5 and 0 give 5, 5 and 2 give 2.
        QTest::addColumn<qint64>("unDelivered");
        QTest::addColumn<qint64>("edited");
        QTest::addColumn<qint64>("read");
        QTest::newRow("never edited") << qint64(5) << qint64(0) << qint64(5);
        QTest::newRow("edited to 2 of 5") << qint64(5) << qint64(2) << qint64(2);
        // Setting 0 returns the line to its full quantity, so 0 cannot be used to mean that
        // nothing of the line is shipped.
        QTest::newRow("edited back to 0") << qint64(4) << qint64(0) << qint64(4);
    }
    void lineQuantityToShip()
    {
        QFETCH(qint64, unDelivered);
        QFETCH(qint64, edited);
        QFETCH(qint64, read);
        // deliverySkuNum is set to 1, a value no row expects, so a result taken from the wrong
        // field would fail.
        auto line = QNModelMapper::map<ECOrderGoodsModel>(QJsonObject{{"unDeliverySkuNum", unDelivered}, {"deliverySkuNum", 1}});
        QCOMPARE(line.deliverySkuNum, qint64(1));
        line.setEditDeliverySkuNum(edited);
        QCOMPARE(line.editDeliverySkuNum(), read);
    }

    // ---- Key/value rows

    void keyValueRowsReadAsTheMapperReadsThem_data()
    {
        QTest::addColumn<QJsonObject>("row");
        QTest::newRow("key and value") << QJsonObject{{"key", "物流公司"}, {"value", "顺丰速运"}};
        QTest::newRow("copy row with spacing") << QJsonObject{{"key", "运单号"}, {"value", "SF1000"}, {"type", "copy"}, {"upSpacing", 10}};
        QTest::newRow("several types") << QJsonObject{{"key", "电话"}, {"value", "13800000009"}, {"type", "tel;copy"}};
        // Numbers and a bool go to text fields and the text "8" to a number field, the conversions
        // where two separate readers are most likely to differ.
        QTest::newRow("numbers and texts swapped") << QJsonObject{{"key", 12}, {"value", 3.5}, {"type", true}, {"upSpacing", "8"}};
        QTest::newRow("nulls") << QJsonObject{{"key", QJsonValue::Null}, {"value", QJsonValue::Null}, {"type", QJsonValue::Null}};
        QTest::newRow("wrong kinds") << QJsonObject{{"key", QJsonArray{1}}, {"value", QJsonObject()}, {"upSpacing", "wide"}};
        QTest::newRow("empty row") << QJsonObject();
        // fontSize and style are sent seldom, so a reader that knows just key, value, type and
        // upSpacing would drop them unnoticed without this row.
        QTest::newRow("a field beyond the usual") << QJsonObject{{"key", "收货人"}, {"value", "王小明"}, {"fontSize", 13}, {"style", 2}};
    }
    // The generic mapper supplies the expected result, so the rows carry no expected values. A new
    // field in the row model needs support in ECShipRecordRows too, or the two results differ once
    // a row sends it.
    void keyValueRowsReadAsTheMapperReadsThem()
    {
        QFETCH(QJsonObject, row);
        QNCommonCellModel mapped;
        QNModelMapper::mapInto(&mapped, QNCommonCellModel::staticMetaObject, row);
        // The text in front is no row and must be skipped, not turned into an empty row; hence the
        // size of 1 and not 2.
        const QList<QNCommonCellModelPtr> read = ECShipRecordRows::fromJson(QJsonArray{"not a row", row});
        QCOMPARE(read.size(), 1);
        QCOMPARE(QNModelMapper::toJson(*read.first()), QNModelMapper::toJson(mapped));
        // Compared on its own, so that the list of types is checked whether or not the written
        // JSON contains it. The row "tel;copy" is the one with several.
        QCOMPARE(read.first()->types, mapped.types);
    }

    // ---- The ship page's reader of the detail

    void shipDetailReaderMatchesMapper_data()
    {
        // The rows hold an answer and the permissions but no expected result: the mapper's reading
        // is the reference. A case is added with its JSON alone, but an error made by both readers
        // alike is not seen here.
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<std::optional<QString>>("permissions");
        const std::optional<QString> none;
        const QJsonObject full = srecJson(kSrecShipDetail);
        QTest::newRow("every field") << full << none;
        // Of the operations sent, a is granted, b is refused, c has no code and passes, and the
        // bare text between them is skipped.
        QTest::newRow("every field, operations filtered")
            << srecJson(kSrecOperationsSomeRefused)
            << std::optional<QString>(QStringLiteral("App#work;zoDud#work.order#all"));
        QTest::newRow("empty answer") << QJsonObject() << none;
        // The order number is sent as a number although the field is a text.
        QTest::newRow("only an order number") << srecJson(R"({"orderNo": 2026121800000031})") << none;
        // Reuses the full answer, so a field added to that literal is tried with a wrong kind as
        // well.
        QTest::newRow("every scalar of another kind") << srecWrongTypes(full).toObject() << none;
        QTest::newRow("lists as objects and texts")
            << srecJson(kSrecListsOfOtherKinds)
            << none;
        QTest::newRow("lists of scalars")
            << srecJson(kSrecListsOfScalars)
            << none;
        QTest::newRow("nested records of the wrong kind")
            << srecJson(kSrecNestedOfOtherKinds)
            << none;
        // Includes borderline texts such as "1e2", "-3" and "yes", and the fraction 2.9 for a
        // whole-number field; what counts is that both readers decide alike.
        QTest::newRow("numbers as text and text as numbers")
            << srecJson(kSrecNumbersAsText)
            << none;
        QTest::newRow("nulls keep the defaults")
            << srecJson(kSrecNulls)
            << none;
        // 18446744073709551615 is 2^64 - 1 and the text "9223372036854775808" is 2^63, one more
        // than a qint64 can hold; 1e30 is far beyond both. Converting such a double to qint64
        // without a range check is undefined in C++, so a reader has to test the range first.
        QTest::newRow("out of range and fractions")
            << srecJson(kSrecOutOfRange)
            << none;
        // The helper changes the first line alone. The second keeps "not json" as its custom data,
        // so a readable and an unreadable text are tried in one answer.
        QTest::newRow("tags, custom data, messages, marks")
            << srecWithCustomMade(
                   QJsonArray{QJsonObject{{"name", "刻字"}, {"value", "小明"}}, QJsonObject{{"name", "图"}, {"img", "https://img.example.com/a.png"}}},
                   srecJson(kSrecTagsAndMarks))
            << none;
        // One package stores the text "null" as its expected time and the other a real date, so
        // the placeholder and a kept value are both compared.
        QTest::newRow("rows of a package")
            << srecJson(kSrecPackageRows)
            << none;
    }
    void shipDetailReaderMatchesMapper()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(std::optional<QString>, permissions);
        // Stored once before both readings, so the mapper and the page's reader filter the
        // operations against the same string.
        srecSetPermissions(permissions);
        const auto mapped = QNModelMapper::map<ECOrderBeatchSendModel>(answer);
        const ECOrderBeatchSendModel read = ECShipDetailRead::detail(answer);
        // Every readable field, nested records and rows included, as the mapper writes them out.
        QCOMPARE(QNModelMapper::toJson(read), QNModelMapper::toJson(mapped));
        // Sizes are compared before the loop, which uses one index for both lists.
        QCOMPARE(read.logisticsOrderList.size(), mapped.logisticsOrderList.size());
        for (qsizetype i = 0; i < read.logisticsOrderList.size(); ++i) {
            const ECOrderBeatchLogisticsOrderModel &package = read.logisticsOrderList.at(i);
            // The derived time would hide a difference: nothing stored and a stored "null" both
            // read as the waiting text. The stored text tells them apart.
            QCOMPARE(package.expectDeliveryTimeStored(), mapped.logisticsOrderList.at(i).expectDeliveryTimeStored());
            QCOMPARE(package.operationList(), mapped.logisticsOrderList.at(i).operationList());
            QCOMPARE(package.itemList, mapped.logisticsOrderList.at(i).itemList);
        }
        QCOMPARE(read.unDeliveryGoodsList.size(), mapped.unDeliveryGoodsList.size());
        for (qsizetype i = 0; i < read.unDeliveryGoodsList.size(); ++i) {
            const ECOrderGoodsModel &line = read.unDeliveryGoodsList.at(i);
            const ECOrderGoodsModel &expected = mapped.unDeliveryGoodsList.at(i);
            QCOMPARE(line.tagInfo.get(), expected.tagInfo.get());
            // Presence is checked besides the content, so a tag record that was not sent is not
            // mistaken for one that was sent empty.
            QCOMPARE(line.tagInfo.isPresent(), expected.tagInfo.isPresent());
            QCOMPARE(line.warehouseName(1), expected.warehouseName(1));
            QCOMPARE(line.giving, expected.giving);
            QCOMPARE(line.skuName, expected.skuName);
            QCOMPARE(line.customMade, expected.customMade);
        }
    }

    // A few fields as the server means them, read by the page's reader: the gift mark survives
    // an absent "giving", the custom-made values replace the SKU name, refused operations go.
    void shipDetailReaderDerivedFields()
    {
        srecSetPermissions(QStringLiteral("zoDud#work.order#all"));
        // The helper overwrites the cloudCustom text of the literal with two named values, and the
        // permissions above grant one of the two operations.
        const ECOrderBeatchSendModel read = ECShipDetailRead::detail(srecWithCustomMade(
            QJsonArray{QJsonObject{{"name", "刻字"}, {"value", "小明"}}, QJsonObject{{"name", "颜色"}, {"value", "红"}}}, srecJson(kSrecGiftAndRefused)));
        QCOMPARE(read.unDeliveryGoodsList.size(), 1);
        const ECOrderGoodsModel &line = read.unDeliveryGoodsList.at(0);
        QVERIFY(line.giving);
        QVERIFY(line.customMade);
        // The values are joined by "/" in the order sent, without their names, and take the place
        // of the SKU name "白色" from the answer.
        QCOMPARE(line.skuName, QStringLiteral("小明/红"));
        QCOMPARE(read.logisticsOrderList.size(), 1);
        QCOMPARE(srecOperationNames(read.logisticsOrderList.at(0).operationList()), QStringList{QStringLiteral("查看物流")});
        QCOMPARE(read.logisticsOrderList.at(0).expectDeliveryTime(), QStringLiteral("等待配送"));

        // The next answer is filtered against the permissions stored by then.
        srecSetPermissions(QStringLiteral("zoDud#work.order#all;zoDud#work.order#retry"));
        // Read without the custom values this time, as just the operations are checked from here
        // on.
        const ECOrderBeatchSendModel again = ECShipDetailRead::detail(srecJson(kSrecGiftAndRefused));
        QCOMPARE(srecOperationNames(again.logisticsOrderList.at(0).operationList()),
                 (QStringList{QStringLiteral("查看物流"), QStringLiteral("重新发货")}));
        srecSetPermissions(std::nullopt);
        // Without stored permissions both operations go, as each has a code. The package itself
        // stays, so at(0) is still valid.
        QVERIFY(ECShipDetailRead::detail(srecJson(kSrecGiftAndRefused)).logisticsOrderList.at(0).operationList().isEmpty());
    }

    // A detail read again takes the packages whose answers came back equal from the last read:
    // whatever changed between two answers (and between the permissions of the two reads), the
    // second read gives what reading it afresh gives.
    void readAgainGivesAFreshRead_data()
    {
        // Each row gives two answers and the permissions of the second reading; the first reading
        // is made under "zoDud#work.order#all".
        QTest::addColumn<QJsonObject>("first");
        QTest::addColumn<QJsonObject>("second");
        QTest::addColumn<QString>("secondPermissions");
        const QString granted = QStringLiteral("zoDud#work.order#all");
        const QJsonObject base = srecTwoPackages();
        // Copies the base answer and swaps its package list, so the two answers of such a row
        // differ in their packages and nowhere else.
        const auto withPackages = [&](const QJsonArray &packages) {
            QJsonObject answer = base;
            answer[QStringLiteral("logisticsOrderList")] = packages;
            return answer;
        };
        const QJsonArray packages = base.value(QStringLiteral("logisticsOrderList")).toArray();
        const QJsonObject p1 = packages.at(0).toObject();
        const QJsonObject p2 = packages.at(1).toObject();
        // Only a price inside the package's itemList changes, from 129.00 to 9.90. A check of the
        // package's top-level scalars would take the old package for an equal one.
        QJsonObject p2Priced = p2;
        QJsonArray items = p2Priced.value(QStringLiteral("itemList")).toArray();
        QJsonObject item = items.at(0).toObject();
        item[QStringLiteral("price")] = QStringLiteral("9.90");
        items[0] = item;
        p2Priced[QStringLiteral("itemList")] = items;
        // Has the same id P1 as the base package but another state, so an id is not enough to
        // decide that a kept package may be used again.
        QJsonObject p1Failed = p1;
        p1Failed[QStringLiteral("logisticsStatus")] = 7;
        p1Failed[QStringLiteral("logisticsMessage")] = QStringLiteral("取号失败");

        QTest::newRow("the same answer") << base << base << granted;
        QTest::newRow("a line's price changed") << base << withPackages({p1, p2Priced}) << granted;
        QTest::newRow("a package's state changed") << base << withPackages({p1Failed, p2}) << granted;
        // Equal packages come back at other positions, so a kept package must not be returned just
        // because it stood at the same index.
        QTest::newRow("packages swapped") << base << withPackages({p2, p1}) << granted;
        QTest::newRow("the first package gone") << base << withPackages({p2}) << granted;
        // Two packages with the id P1 stand in one answer, and the kept one equals the second of
        // them, not the first.
        QTest::newRow("a package added before") << base << withPackages({p1Failed, p1, p2}) << granted;
        // The number 3 is skipped, so the packages stand at positions 1 and 2 of the JSON list and
        // at 0 and 1 of the result; a reader that mixes the two indexes would pair the wrong ones.
        QTest::newRow("a scalar before the packages") << base << withPackages({3, p1, p2}) << granted;
        // The answers are equal but P1 now gains its second operation. A package kept from the
        // first reading was filtered under the old permissions and must not come back unchanged.
        QTest::newRow("the same answer, permissions widened")
            << base << base << QStringLiteral("zoDud#work.order#all;zoDud#work.order#retry");
        // An empty text in this column means that the stored permissions are removed, so each
        // coded operation must disappear on the second reading.
        QTest::newRow("the same answer, permissions gone") << base << base << QString();
        QTest::newRow("no list, then the list") << withPackages({}) << base << granted;
        // The first answer has an object where the list should be, so that reading keeps no
        // package and the second has to start from nothing.
        QTest::newRow("a list of another kind before") << srecJson(R"({"logisticsOrderList": {"id": "P1"}})") << base << granted;
        // The key is missing altogether; packages kept from the first reading must not reappear.
        QTest::newRow("the list gone") << base << QJsonObject{{"orderNo", "2026121800000031"}} << granted;
    }
    void readAgainGivesAFreshRead()
    {
        QFETCH(QJsonObject, first);
        QFETCH(QJsonObject, second);
        QFETCH(QString, secondPermissions);
        srecSetPermissions(QStringLiteral("zoDud#work.order#all"));
        // One kept state goes through all three readings and is updated by them, so an error left
        // by one reading can show in a later one.
        ECShipDetailRead::KeptPackages kept;
        // The call without kept is the fresh reading to compare with. Nothing is kept yet at this
        // point, so this also checks that filling the state does not change the result.
        QVERIFY(srecSameRead(ECShipDetailRead::detail(first, kept), ECShipDetailRead::detail(first)));
        srecSetPermissions(secondPermissions.isEmpty() ? std::nullopt : std::optional<QString>(secondPermissions));
        QVERIFY(srecSameRead(ECShipDetailRead::detail(second, kept), ECShipDetailRead::detail(second)));
        // And a third read, of the first answer again, from what the second left.
        srecSetPermissions(QStringLiteral("zoDud#work.order#all"));
        // Goes back to the first permissions as well as the first answer: packages kept while
        // other permissions were stored must not bring their operations along.
        QVERIFY(srecSameRead(ECShipDetailRead::detail(first, kept), ECShipDetailRead::detail(first)));
    }

    // ---- Bad answers

    // Missing lists are empty, not absent; nothing else is invented.
    void missingListsAreEmpty()
    {
        const auto detail = QNModelMapper::map<ECOrderBeatchSendModel>(srecJson(R"({"orderNo": "O"})"));
        QVERIFY(detail.logisticsOrderList.isEmpty());
        QVERIFY(detail.unDeliveryGoodsList.isEmpty());
        QVERIFY(detail.keyValues.isEmpty());
        QVERIFY(!detail.canSplitPackage);
        // An empty object must give a complete package, with lists that can be walked and a sender
        // that can be read without a check for null.
        const auto package = QNModelMapper::map<ECOrderBeatchLogisticsOrderModel>(QJsonObject());
        QVERIFY(package.operationList().isEmpty());
        QVERIFY(package.itemList.isEmpty());
        // The sender is held by value, so a missing one equals a default-made record.
        QCOMPARE(package.logisticsSender, ECShippAddressModel());
    }

    // Unlike the comparison with the page's reader, these rows check the mapper against fixed
    // expectations: no row sends an order number or order source of a usable kind.
    void wrongKindsLeaveDefaults_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("every scalar of another kind") << srecWrongTypes(srecJson(kSrecShipDetail)).toObject();
        QTest::newRow("lists as objects and texts")
            << srecJson(R"({"orderNo": ["x"], "logisticsOrderList": {"id": "P"}, "unDeliveryGoodsList": "none",
                           "keyValues": 3, "canSplitPackage": {}})");
        QTest::newRow("lists of scalars")
            << srecJson(R"({"logisticsOrderList": [1, "two", null, true], "unDeliveryGoodsList": [[]], "keyValues": ["row", 5]})");
        QTest::newRow("nested records of the wrong kind")
            << srecJson(R"({"logisticsOrderList": [{"logisticsSender": "somewhere", "itemList": {"a": 1}, "operationList": "all",
                                                  "keyValues": {"k": "v"}, "parcelKeyValues": null, "expectDeliveryTime": 5}]})");
    }
    void wrongKindsLeaveDefaults()
    {
        QFETCH(QJsonObject, answer);
        srecSetPermissions(QStringLiteral("zoDud#work.order#all"));
        const auto detail = QNModelMapper::map<ECOrderBeatchSendModel>(answer);
        // Whatever came, every read works and gives a value of its kind.
        for (const ECOrderBeatchLogisticsOrderModel &package : detail.logisticsOrderList) {
            // Holds for a wrong kind too, because an empty time is replaced by the waiting text.
            QVERIFY(!package.expectDeliveryTime().isEmpty());
            for (const ECOrderOpListModel &operation : package.operationList())
                QVERIFY(operation.permissionCode.isEmpty() || QStringLiteral("zoDud#work.order#all").contains(operation.permissionCode));
        }
        for (const ECOrderGoodsModel &line : detail.unDeliveryGoodsList)
            QVERIFY(line.editDeliverySkuNum() >= 0);
        // The order number is an object, an array or absent, depending on the row; none of these
        // may be turned into text.
        QVERIFY(detail.orderNo.isEmpty());
        QCOMPARE(detail.orderSource, qint64(0));
        // The same bad answer is nested one level deeper, and the other half is a bare text, so
        // the outer record must survive two broken halves at once.
        const auto info = QNModelMapper::map<ECOrderBeatchPackageInfoModel>(QJsonObject{{"data", answer}, {"keyvalueData", "rows"}});
        QVERIFY(info.KeyValueModel.keyValues.isEmpty());
        QVERIFY(info.beatchModel.orderNo.isEmpty());
        // The texts become objects and the numbers arrays, so no field is filled and the results
        // below equal those of an empty company record.
        const auto company = QNModelMapper::map<ECExpressesModel>(srecWrongTypes(srecJson(
            R"({"companyName": "顺丰", "companyCode": "SF", "billTypeId": 2, "billTypeValue": "电子面单", "accountId": 1})")).toObject());
        QCOMPARE(company.expressesID(), QStringLiteral("_0"));
        QCOMPARE(company.dispalyName(), QStringLiteral("-"));
    }
};

// The test class lives in this .cpp, so the .moc include that follows supplies its meta-object
// code; without it the program does not link.
QN_TEST_MAIN(tst_ECShippingRecords)
#include "tst_ECShippingRecords.moc"
