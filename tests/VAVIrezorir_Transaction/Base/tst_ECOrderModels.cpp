// The order records as the mapper fills them: the line's custom-made rows, gift mark, warehouse,
// quantity and tags; the order's transforming setters (time, store title, permission filter),
// derived flags and key-value rows; the delivery records' ID-card photos and trace steps; the
// tab and filter definitions. Both order shapes (list data, detail data) are compared with
// golden files (QN_UPDATE_GOLDEN=1 rewrites them).

#include "QNTestMain.h"
#include "QNTestGolden.h"
#include "ECCityLogisticsModel.h"
#include "ECGlobalVariable.h"
#include "ECOrderManageTypesModel.h"
#include "ECOrderModel.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <time.h>

namespace {

// Text that does not parse, or whose top level is not an object, gives an empty object, so a typo
// in a test's JSON shows up as a record full of defaults and not as a parse error.
QJsonObject omJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Sets both things the order records consult about the account: the business line in the stored
// account dictionary and the scene in the global object. Both outlive a test function, which is
// why init() puts them back.
void omSetAccount(const QString &bizSign, qint64 scene)
{
    QNUserDefaults::setDict({{QStringLiteral("bizSign"), bizSign}, {QStringLiteral("pid"), QStringLiteral("3005")}},
                            QString::fromLatin1(AMSelAccountModelKey));
    ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene);
}

// No value removes the key altogether, which differs from storing an empty text; the tests use it
// for an account with nothing stored.
void omSetPermissions(const std::optional<QString> &codes)
{
    if (codes)
        QNUserDefaults::setEncryptStr(*codes, QString::fromLatin1(AMJurisdictionKeys));
    else
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
}

QStringList omRowKeys(const QList<QNCommonCellModelPtr> &rows)
{
    QStringList keys;
    for (const auto &row : rows)
        keys << row->key();
    return keys;
}

// One flag per row in display order. The expected lists end in false because the last row has no
// line beneath it.
QList<bool> omUnderlines(const QList<QNCommonCellModelPtr> &rows)
{
    QList<bool> lines;
    for (const auto &row : rows)
        lines << row->showUnderLine;
    return lines;
}

// Row measurements depend on the machine's fonts, so golden files leave them out.
QJsonValue omStable(const QJsonValue &value)
{
    // Arrays and objects are walked to their full depth, so measurements of rows nested inside
    // lines or delivery records are dropped as well.
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(omStable(element));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    // The keys are removed by name at every level, before the walk goes on into the remaining
    // values. A new font-dependent field has to be added here, or the golden files would differ
    // between machines.
    for (const char *measured : {"keyWidth", "fontSize", "textHeight", "lineCount", "margin_top", "margin_left",
                                 "moreHeight", "moreMarginWidth"})
        object.remove(QLatin1String(measured));
    // The iterator refers to the stored value, so the assignment replaces it in place under the
    // same key.
    for (auto it = object.begin(); it != object.end(); ++it)
        *it = omStable(*it);
    return object;
}

// Picks four fields that do not depend on fonts, so these arrays need no pass through omStable.
QJsonArray omRowsJson(const QList<QNCommonCellModelPtr> &rows)
{
    QJsonArray array;
    for (const auto &row : rows)
        array.append(QJsonObject{{"key", row->key()}, {"value", row->value}, {"showUnderLine", row->showUnderLine},
                                 {"type", row->type()}});
    return array;
}

// Joins the mapped fields with the values computed from them. The derived entries start with an
// underscore, which keeps them apart from the record's own keys and from being overwritten by
// them.
QJsonObject omGoldenOf(ECOrderModel &order)
{
    QJsonObject json = omStable(QNModelMapper::toJson(order)).toObject();
    // What readers derive from the record, so a change of a derivation shows in the golden too.
    json.insert("_sendGoodKeyValues", omRowsJson(order.sendGoodKeyValues()));
    json.insert("_sendGoodDetailKeyValues", omRowsJson(order.sendGoodDetailKeyValues()));
    json.insert("_scyclePrepareVericationKeyValues", omRowsJson(order.scyclePrepareVericationKeyValues()));
    json.insert("_scyclePrepareVericationDetailKeyValues", omRowsJson(order.scyclePrepareVericationDetailKeyValues()));
    // Read after toJson, so the record is written out before this reading picks the photos and
    // holds on to them.
    const auto photos = order.deliveryDetail->currentDeliveryTypeIDCardInfo();
    json.insert("_currentDeliveryTypeIDCardInfo", ECOptionalRecord::toJson(photos));
    QJsonArray lines;
    // The lines' computed values go into an array of their own, in the order of itemList. For the
    // tags only the count is kept, so a change that swaps one tag for another does not show here.
    for (const ECOrderGoodsModel &line : order.itemList)
        lines.append(QJsonObject{{"warehouseName", line.warehouseName()}, {"usesTag", line.tagInfo->usesTag().size()},
                                 {"editDeliverySkuNum", line.editDeliverySkuNum()}});
    json.insert("_lines", lines);
    return json;
}

// Every scalar of an answer replaced by a value of another kind, containers walked into.
QJsonValue omWrongTypes(const QJsonValue &value)
{
    // Each replacement is a kind that does not convert to the one it replaces: text becomes an
    // object, a number an array, a flag the word maybe, and null a number. The result depends only
    // on the input, so a failure repeats.
    switch (value.type()) {
    case QJsonValue::String:
        return QJsonObject{{"x", 1}};
    case QJsonValue::Double:
        return QJsonArray{1};
    case QJsonValue::Bool:
        return QStringLiteral("maybe");
    case QJsonValue::Null:
        return 7;
    // Arrays keep their length and objects their keys, so the mapper still reaches every nested
    // record. That is why wrongKindsLeaveDefaults can expect exact list sizes next to default
    // fields.
    case QJsonValue::Array: {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(omWrongTypes(element));
        return array;
    }
    case QJsonValue::Object: {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            *it = omWrongTypes(*it);
        return object;
    }
    // What is left is the undefined value, which is passed on unchanged.
    default:
        return value;
    }
}

} // namespace

// Most tests map a small JSON text with QNModelMapper, or call a setter directly, and check what
// the record derives. Account and permissions are global state that the setters read, so a test
// sets them before it maps. The golden tests at the end cover whole answers.
class tst_ECOrderModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QJsonObject fixture(const QString &name) const { return fixtureAt(QStringLiteral("VAVIrezorir_Transaction/") + name); }

    // A file that cannot be opened gives an empty object and no failure here. The golden tests
    // therefore check that something was loaded before they compare.
    QJsonObject fixtureAt(const QString &relative) const
    {
        QFile file(QDir(QNTestRunner::fixturesDir()).filePath(relative));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    static QString goldenPath(const QString &name)
    {
        return QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("VAVIrezorir_Transaction/") + name);
    }

private slots:
    void initTestCase()
    {
        // Creation times are formatted in the local zone: fix it so the golden files hold anywhere.
        qputenv("TZ", "Asia/Shanghai");
        // The C library may keep the earlier zone until tzset() reads TZ again, so this has to
        // follow qputenv and come before any time is formatted.
        tzset();
        QVERIFY(m_dir.isValid());
        // The settings go to a file in the temporary directory, so a run neither reads nor changes
        // the user's own defaults. The directory was checked just above, since the path is built
        // from it.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    }

    void init()
    {
        // Runs before every test function and every data row, so an account or permission set by
        // one does not reach the next. Tests that need another business line call omSetAccount
        // again.
        omSetAccount(QStringLiteral("VAVIrezorir"), 2);
        omSetPermissions(std::nullopt);
    }

    // ---- Order line

    void customMadeDataMakesRowsAndSkuName()
    {
        // The custom-made data is JSON text inside the JSON answer.
        const QJsonArray custom{QJsonObject{{"name", "颜色"}, {"value", "红色"}},
                                QJsonObject{{"name", "图案"}, {"value", "星星"}, {"img", "https:\x2f\x2fimg.example/a.png"}}};
        // The list is turned into compact text and sent as a string, so the setter has to parse it
        // a second time. The skuName sent beside it is a placeholder that must lose.
        const auto line = QNModelMapper::map<ECOrderGoodsModel>(QJsonObject{
            {"skuName", "默认"}, {"cloudCustom", QString::fromUtf8(QJsonDocument(custom).toJson(QJsonDocument::Compact))}});
        QCOMPARE(line.cloudCustomKeyValues().size(), 2);
        const auto &first = line.cloudCustomKeyValues().at(0);
        const auto &second = line.cloudCustomKeyValues().at(1);
        QCOMPARE(first->key(), QStringLiteral("颜色"));
        QCOMPARE(first->value, QStringLiteral("红色"));
        QCOMPARE(first->style, qint64(0));
        QVERIFY(first->showUnderLine);
        // An entry with a picture shows the picture's address as its row value and takes style 1,
        // while its text value goes only into skuName. The plain entry above keeps its text and
        // style 0.
        QCOMPARE(second->value, QStringLiteral("https:\x2f\x2fimg.example/a.png"));
        QCOMPARE(second->style, qint64(1));
        // Only the last row goes without an underline: with two rows the first has it and the
        // second does not.
        QVERIFY(!second->showUnderLine);
        // The custom-made values replace the skuName sent before them.
        QCOMPARE(line.skuName, QStringLiteral("红色/星星"));
        QVERIFY(line.customMade);
    }

    void customMadeEdgeTexts_data()
    {
        QTest::addColumn<QString>("cloudCustom");
        QTest::addColumn<QString>("skuName");
        QTest::addColumn<bool>("customMade");
        QTest::addColumn<int>("rows");
        // Empty text and the literal text (null) both count as no custom-made data, so the line
        // keeps its skuName and stays an ordinary one.
        QTest::newRow("empty text leaves the line") << QString("") << QString("原规格") << false << 0;
        QTest::newRow("null text leaves the line") << QString("(null)") << QString("原规格") << false << 0;
        // Any other text marks the line as custom-made, even if it yields no rows. The skuName is
        // then built from zero values and becomes empty, replacing the one set before.
        QTest::newRow("not JSON") << QString("红色") << QString("") << true << 0;
        QTest::newRow("an object, not a list") << QString(R"({"name":"a","value":"b"})") << QString("") << true << 0;
    }

    void customMadeEdgeTexts()
    {
        // QFETCH finds a column by its name, so the fetches need not follow the order in which the
        // columns were added.
        QFETCH(QString, skuName);
        QFETCH(bool, customMade);
        QFETCH(int, rows);
        QFETCH(QString, cloudCustom);
        ECOrderGoodsModel line;
        line.skuName = QStringLiteral("原规格");
        line.setCloudCustom(cloudCustom);
        QCOMPARE(line.skuName, skuName);
        QCOMPARE(line.customMade, customMade);
        QCOMPARE(line.cloudCustomKeyValues().size(), rows);
        // The text is handed back exactly as given, also when it could not be parsed.
        QCOMPARE(line.cloudCustom(), cloudCustom);
    }

    void giftMark_data()
    {
        QTest::addColumn<QString>("bizInfoList");
        QTest::addColumn<bool>("giving");
        QTest::newRow("type 32 sub-type 2") << QString(R"([{"bizType":32,"subBizType":2}])") << false;
        // Type and sub-type must match within one entry. The first entry has sub-type 1 but type
        // 31 and does not count; the second matches, with both numbers sent as text.
        QTest::newRow("type 32 sub-type 1") << QString(R"([{"bizType":31,"subBizType":1},{"bizType":"32","subBizType":"1"}])") << true;
        QTest::newRow("none") << QString("[]") << false;
    }

    void giftMark()
    {
        QFETCH(QString, bizInfoList);
        QFETCH(bool, giving);
        // The list is pasted in as raw JSON, so the rows decide for themselves whether a number
        // arrives as a number or as text.
        const QByteArray json = "{\"bizInfoList\": " + bizInfoList.toUtf8() + "}";
        ECOrderGoodsModel line = QNModelMapper::map<ECOrderGoodsModel>(QJsonDocument::fromJson(json).object());
        QCOMPARE(line.giving, giving);
        // A later list without a gift never takes the mark back.
        line.setBizInfoList({});
        QCOMPARE(line.giving, giving);
    }

    void warehouseOnlyInNewRetail_data()
    {
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("new retail") << QString("ZIZurUruzez") << QString("一号仓") << QString("一号仓");
        // The business line alone is not enough: a stored text of <null> is a placeholder and
        // shows as empty.
        QTest::newRow("new retail, null text") << QString("ZIZurUruzez") << QString("<null>") << QString("");
        QTest::newRow("e-commerce") << QString("VAVIrezorir") << QString("一号仓") << QString("");
    }

    void warehouseOnlyInNewRetail()
    {
        QFETCH(QString, shown);
        QFETCH(QString, bizSign);
        QFETCH(QString, stored);
        // The account is in place before the name is stored and read, so the result holds
        // whichever of the two steps consults it. The scene is 1 in each row, which leaves the
        // business line as the only difference.
        omSetAccount(bizSign, 1);
        ECOrderGoodsModel line;
        line.setWarehouseName(stored);
        QCOMPARE(line.warehouseName(), shown);
    }

    // The quantity to ship falls back to the unshipped quantity as long as none has been set. With
    // 5 unshipped, setting 3 gives 3.
    void quantityToShipFollowsUnshipped()
    {
        auto line = QNModelMapper::map<ECOrderGoodsModel>(omJson(R"({"unDeliverySkuNum": "5"})"));
        QCOMPARE(line.editDeliverySkuNum(), qint64(5));
        line.setEditDeliverySkuNum(3);
        QCOMPARE(line.editDeliverySkuNum(), qint64(3));
        // Zero means no quantity chosen, not ship nothing, so the reading returns to the unshipped
        // 5.
        line.setEditDeliverySkuNum(0);
        QCOMPARE(line.editDeliverySkuNum(), qint64(5));
    }

    void tagsOfTheLine()
    {
        const QJsonArray activity{QJsonObject{{"text", "满减"}, {"textColor", "#FF0000"}, {"borderColor", "#FF0000"}},
                                  QJsonObject{{"text", "包邮"}, {"textColor", "F7F9FD"}}};
        const QJsonArray priceTags{QJsonObject{{"text", "会员价"}}, QJsonObject{{"text", "第二个"}}};
        // Mapping goes through the setters of both lists: the activity list also fills tagList
        // with display labels, and the price list sets the text shown in place of the price.
        auto tags = QNModelMapper::map<ECOrderTagInfoModel>(QJsonObject{{"activityTag", activity}, {"bizTagList", priceTags}});
        QCOMPARE(tags.usesTag().size(), 2); // no business tags: the two activity tags
        QCOMPARE(tags.usesTag().at(1).text, QStringLiteral("包邮"));
        QCOMPARE(tags.tagList.size(), 2);
        QCOMPARE(tags.tagList.at(0).tagText, QStringLiteral("满减"));
        QCOMPARE(tags.tagList.at(0).borderColor, QStringLiteral("#FF0000"));
        // A colour is kept as it was sent; no leading # is added to one that came without it.
        QCOMPARE(tags.tagList.at(1).textColor, QStringLiteral("F7F9FD"));
        QVERIFY(tags.insteadPrice);
        // Two price tags were sent, and the text of the first one is used.
        QCOMPARE(tags.insteadPriceDes, QStringLiteral("会员价"));
        // An empty activity list keeps the labels; an empty price list restores the price.
        tags.setActivityTag({});
        QCOMPARE(tags.tagList.size(), 2);
        tags.setBizTagList({});
        QVERIFY(!tags.insteadPrice);
        QCOMPARE(tags.insteadPriceDes, QString());
        // Assigned straight to the field, yet the next reading includes it, so usesTag() works
        // from the lists as they stand at the call.
        tags.goodsBizTag = {ECGoodsBizTag{}};
        QCOMPARE(tags.usesTag().size(), 1); // the business tags, then the (now empty) activity tags
    }

    // ---- Order

    void operationsFilteredByPermission_data()
    {
        // A plain string could not tell nothing stored from an empty text, so the column is a
        // QVariant and an invalid one stands for the missing key.
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("footer");
        // Both sides are lists split at semicolons, and one shared piece is enough. op0 has no
        // code and stays; op1 stays through its second piece, zoDud#work.order#all; op2 asks for a
        // piece that is not stored and is dropped.
        QTest::newRow("no code, second piece granted, not granted")
            << QVariant("App#work;zoDud#work.order#all") << QStringList{"", "zoDud#x;zoDud#work.order#all", "zoDud#work.ztorder"}
            << QStringList{"op0", "op1"} << true;
        QTest::newRow("nothing stored keeps only uncoded")
            << QVariant() << QStringList{"zoDud#work.order#all", ""} << QStringList{"op1"} << true;
        QTest::newRow("nothing survives") << QVariant() << QStringList{"zoDud#work.order#all"} << QStringList{} << false;
        // Pieces are compared whole. A search for the code inside the stored text would find
        // work.order here and wrongly keep the operation.
        QTest::newRow("a piece of a code is no grant")
            << QVariant("zoDud#work.order#all") << QStringList{"work.order"} << QStringList{} << false;
        // The trailing semicolon leaves an empty second piece. It must not be treated like a
        // wholly empty code, which would let the operation through.
        QTest::newRow("an empty piece grants nothing")
            << QVariant("zoDud#work.order#all") << QStringList{"zoDud#none;"} << QStringList{} << false;
        QTest::newRow("case matters") << QVariant("zoDud#work.order#all") << QStringList{"ZODUD#WORK.ORDER#ALL"}
                                      << QStringList{} << false;
    }

    void operationsFilteredByPermission()
    {
        QFETCH(QStringList, kept);
        QFETCH(bool, footer);
        QFETCH(QVariant, stored);
        QFETCH(QStringList, codes);
        omSetPermissions(stored.isValid() ? std::optional<QString>(stored.toString()) : std::nullopt);
        QJsonArray operations;
        // The names carry the index, so the comparison shows both which operations survived and
        // that their order was kept.
        for (int i = 0; i < codes.size(); ++i)
            operations.append(QJsonObject{{"operationType", 3}, {"name", QStringLiteral("op%1").arg(i)}, {"permissionCode", codes.at(i)}});
        // The filter runs while the list is assigned, so the permissions have to be stored before
        // the mapping.
        const auto order = QNModelMapper::map<ECOrderModel>(QJsonObject{{"operationList", operations}});
        QStringList names;
        for (const auto &op : order.operationList())
            names << op.name;
        QCOMPARE(names, kept);
        // The footer flag follows the filtered list: it is true as soon as one operation is left
        // and false when none is.
        QCOMPARE(order.showListOpFooter, footer);
    }

    void permissionsAreReadAtEveryAssignment()
    {
        // The record is filled by position, so the values here must follow the order of its
        // members.
        const QList<ECOrderOpListModel> ops{ECOrderOpListModel{{}, 1, 15, QStringLiteral("zoDud#work.ztorder"), QStringLiteral("核销"), {}, {}}};
        omSetPermissions(QStringLiteral("zoDud#work.order#all"));
        ECOrderModel order;
        order.setOperationList(ops);
        QVERIFY(order.operationList().isEmpty());
        omSetPermissions(QStringLiteral("zoDud#work.ztorder"));
        // The same list is given again after the permissions changed. The order does not refilter
        // by itself; the new assignment is what brings the operation back.
        order.setOperationList(ops);
        QCOMPARE(order.operationList().size(), 1);
    }

    void creationTimeFormatting_data()
    {
        QTest::addColumn<QJsonValue>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("seconds") << QJsonValue("1766016000") << QString("2025.12.18 08:00:00");
        // Thirteen digits are milliseconds: 1766016000000 divided by 1000 is the 1766016000 of the
        // row above. That is midnight UTC on 18 December, shown as 08:00 in the zone set by
        // initTestCase.
        QTest::newRow("milliseconds") << QJsonValue("1766016000000") << QString("2025.12.18 08:00:00");
        QTest::newRow("milliseconds as a number") << QJsonValue(qint64(1766016000000)) << QString("2025.12.18 08:00:00");
        // The texts that stand for a missing value, and a real JSON null, all give an empty text
        // and not a date in 1970.
        QTest::newRow("null text") << QJsonValue("null") << QString("");
        QTest::newRow("empty") << QJsonValue("") << QString("");
        QTest::newRow("<null>") << QJsonValue("<null>") << QString("");
        QTest::newRow("(null)") << QJsonValue("(null)") << QString("");
        QTest::newRow("a null object") << QJsonValue(QJsonValue::Null) << QString("");
        // Milliseconds from 11 digits on; 10 digits are still seconds.
        QTest::newRow("eleven digits are milliseconds") << QJsonValue("10000000000") << QString("1970.04.27 01:46:40");
        // Both sides of the limit differ by one: 10000000000 is read as 10,000,000 seconds, about
        // 115 days after the epoch, while 9999999999 is taken as seconds and lands in 2286.
        QTest::newRow("ten digits are seconds") << QJsonValue("9999999999") << QString("2286.11.21 01:46:39");
    }

    void creationTimeFormatting()
    {
        QFETCH(QString, stored);
        QFETCH(QJsonValue, given);
        const auto order = QNModelMapper::map<ECOrderModel>(QJsonObject{{"createTime", given}});
        QCOMPARE(order.createTime(), stored);
    }

    void storeTitleByLineAndScene_data()
    {
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<qint64>("scene");
        QTest::addColumn<bool>("shown");
        // The title shows only if both conditions hold: the new-retail line, and a scene that
        // allows it. Scenes 1 and 6 do, scene 2 does not, and the e-commerce line hides it even in
        // scene 1.
        QTest::newRow("new retail, scene 1") << QString("ZIZurUruzez") << qint64(1) << true;
        QTest::newRow("new retail, scene 6") << QString("ZIZurUruzez") << qint64(6) << true;
        QTest::newRow("new retail, scene 2") << QString("ZIZurUruzez") << qint64(2) << false;
        QTest::newRow("e-commerce, scene 1") << QString("VAVIrezorir") << qint64(1) << false;
    }

    void storeTitleByLineAndScene()
    {
        QFETCH(bool, shown);
        QFETCH(QString, bizSign);
        QFETCH(qint64, scene);
        // Set before the mapping, because the title passes through its setter there and the
        // account has to be known by then.
        omSetAccount(bizSign, scene);
        const auto order = QNModelMapper::map<ECOrderModel>(omJson(R"({"processStoreTitle": "文三路店"})"));
        QCOMPARE(order.processStoreTitle(), shown ? QStringLiteral("文三路店") : QString());
    }

    void shippingRowsListForm_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<bool>>("underlines");
        // Fields that are missing make no row, and the underline goes by the final position: a
        // lone address is also the last row and has none.
        QTest::newRow("only an address")
            << QString(R"({"receiverAddress": "文三路 100 号"})") << QStringList{"收货地址"} << QList<bool>{false};
        QTest::newRow("all four")
            << QString(R"({"expectDeliveryTime": "明天", "receiverName": "张三", "receiverMobile": "13800000006", "receiverAddress": "文三路"})")
            << QStringList{"配送时间", "收货人", "手机号码", "收货地址"} << QList<bool>{true, true, true, false};
        // A cycle purchase puts three rows in front, and the second and third appear even with
        // empty values, unlike the receiver's rows, which need one.
        QTest::newRow("cycle purchase first")
            << QString(R"({"goodsPromotionInfo": {"promotionType": 2, "cycleOrderInfo": {"cycleTypeName": "每周一送"}}, "receiverName": "张三"})")
            << QStringList{"配送周期", "当前期数", "送达时间", "收货人"} << QList<bool>{true, true, true, false};
        QTest::newRow("nothing") << QString("{}") << QStringList{} << QList<bool>{};
    }

    void shippingRowsListForm()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<bool>, underlines);
        QFETCH(QString, json);
        auto order = QNModelMapper::map<ECOrderModel>(QJsonDocument::fromJson(json.toUtf8()).object());
        const auto rows = order.sendGoodKeyValues();
        QCOMPARE(omRowKeys(rows), keys);
        QCOMPARE(omUnderlines(rows), underlines);
        // The rows are pointers, so this asks for the same row objects and not merely for equal
        // content.
        QCOMPARE(order.sendGoodKeyValuesList(), rows);
        for (const auto &row : rows) {
            // Only the phone number has the type tel; all other rows are plain ones of type show.
            QCOMPARE(row->type(), row->key() == QStringLiteral("手机号码") ? QStringLiteral("tel") : QStringLiteral("show"));
            if (row->key() == QStringLiteral("当前期数") || row->key() == QStringLiteral("送达时间"))
                QCOMPARE(row->value, QString());
            if (row->key() == QStringLiteral("配送周期"))
                QCOMPARE(row->value, QStringLiteral("每周一送"));
        }
    }

    void shippingRowsDetailForm_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("values");
        // For self-pickup without a cycle purchase there is nothing to ship, so no rows are made,
        // although the order itself carries a receiver's name.
        QTest::newRow("self-pickup without cycle") << QString(R"({"deliveryDetail": {"deliveryType": 3, "selfPickupDetail": {"selfPickupSiteName": "点"}}, "receiverName": "flat"})")
                                                   << QStringList{};
        // The detail form takes its values from the record of the delivery type and not from the
        // order: 李四 is shown, not the flat receiverName.
        QTest::newRow("express reads its record")
            << QString(R"({"receiverName": "flat", "deliveryDetail": {"deliveryType": 1, "logisticsDeliveryDetail": {"receiverName": "李四", "receiverMobile": "139"}}})")
            << QStringList{"李四", "139"};
        // The delivery type may also arrive as text; "2" picks the city record just as the number
        // would.
        QTest::newRow("city reads its record")
            << QString(R"({"deliveryDetail": {"deliveryType": "2", "cityDeliveryDetail": {"expectDeliveryTime": "18:00", "receiverAddress": "滨江"}}})")
            << QStringList{"18:00", "滨江"};
    }

    void shippingRowsDetailForm()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, json);
        auto order = QNModelMapper::map<ECOrderModel>(QJsonDocument::fromJson(json.toUtf8()).object());
        QStringList shownValues;
        const auto rows = order.sendGoodDetailKeyValues();
        for (const auto &row : rows)
            shownValues << row->value;
        QCOMPARE(shownValues, values);
        // constLast() needs a list with at least one element, and the self-pickup row produces
        // none.
        if (!rows.isEmpty())
            QVERIFY(!rows.constLast()->showUnderLine);
    }

    void stockUpRowsAlwaysFive()
    {
        // The flat fields and the self-pickup record hold different texts, so the values show
        // which of the two each form reads.
        auto order = QNModelMapper::map<ECOrderModel>(omJson(R"({"selfPickupSiteName": "列表点", "receiverAddress": "列表地址",
            "deliveryDetail": {"deliveryType": 3, "selfPickupDetail": {"selfPickupSiteName": "详情点", "selfPickupSiteAddress": "详情地址"}}})"));
        const QStringList keys{"配送周期", "当前期数", "提货时间", "自提点", "提货地址"};
        const auto list = order.scyclePrepareVericationKeyValues();
        const auto detail = order.scyclePrepareVericationDetailKeyValues();
        QCOMPARE(omRowKeys(list), keys);
        QCOMPARE(omRowKeys(detail), keys);
        // The order has no cycle data, yet the first three rows are there with their underlines;
        // unlike the shipping rows, none is left out for being empty.
        QCOMPARE(omUnderlines(list), (QList<bool>{true, true, true, true, false}));
        QCOMPARE(list.at(3)->value, QStringLiteral("列表点"));
        QCOMPARE(list.at(4)->value, QStringLiteral("列表地址"));
        QCOMPARE(detail.at(3)->value, QStringLiteral("详情点"));
        QCOMPARE(detail.at(4)->value, QStringLiteral("详情地址"));
        // Also with nothing to show.
        QCOMPARE(ECOrderModel().scyclePrepareVericationKeyValues().size(), 5);
    }

    void derivedFlagsIgnoreStoredValues()
    {
        // The answer claims both flags but has no lines. The flags are worked out from the lines
        // alone, so both must come out false.
        const auto empty = QNModelMapper::map<ECOrderModel>(omJson(R"({"contentHaiTao": true, "hasRightGoods": true})"));
        QVERIFY(!empty.contentHaiTao());
        QVERIFY(!empty.hasRightGoods());
        // One matching line among several is enough for a flag. The first line has only goods type
        // 3 and the second only a rights status, so each flag is raised by a different line.
        const auto order = QNModelMapper::map<ECOrderModel>(omJson(R"({"itemList": [{"goodsType": 3}, {"goodsType": "1", "rightsStatus": 1}]})"));
        QVERIFY(order.contentHaiTao());
        QVERIFY(order.hasRightGoods());
    }

    // Invoice-tax and freight amounts keep their cents: a 32-bit float would turn 1234567.89 into 1234567.875.
    void amountsAreDouble()
    {
        const auto order = QNModelMapper::map<ECOrderModel>(omJson(R"({"invoiceTexAmount": "1234567.89",
            "invoiceTexPaymentAmount": 1234567.89, "unchangeDeliveryAmount": "9876543.21", "deliveryDiscountAmount": 0.1,
            "invoiceTexDiscountAmount": "12345678901234.56"})"));
        // QCOMPARE on doubles allows a relative difference of about one part in 10^12, far finer
        // than the 0.015 lost in a 32-bit float, so the loss would still be caught.
        QCOMPARE(order.invoiceTexAmount(), 1234567.89);
        QCOMPARE(order.invoiceTexPaymentAmount(), 1234567.89);
        // Near ten million a 32-bit float can only step by whole units, so the 21 cents would
        // vanish entirely.
        QCOMPARE(order.unchangeDeliveryAmount(), 9876543.21);
        // Amounts sent back unchanged keep the text they came with.
        QCOMPARE(order.deliveryDiscountAmount(), QStringLiteral("0.1"));
        // Sixteen significant digits are at the edge of what a double can print back unchanged;
        // kept as text, the amount does not depend on that.
        QCOMPARE(order.invoiceTexDiscountAmount(), QStringLiteral("12345678901234.56"));
    }

    // ---- Delivery detail and traces

    void idCardPhotosOfTheCurrentKind()
    {
        // The express record holds a different photo, so the result shows which record was read.
        auto city = QNModelMapper::map<ECOrderDeliveryDetailModel>(omJson(R"({"deliveryType": 2,
            "cityDeliveryDetail": {"idCardExtraInfo": {"frontImg": "f.png", "behindImg": "b.png"}},
            "logisticsDeliveryDetail": {"idCardExtraInfo": {"frontImg": "other.png"}}})"));
        QCOMPARE(city.currentDeliveryTypeIDCardInfo()->frontImg, QStringLiteral("f.png"));
        // The first reading settles the choice. After a change to kind 1 the city photo f.png is
        // still returned, not other.png, so the kind has to be right before the photos are first
        // read.
        city.deliveryType = 1;
        QCOMPARE(city.currentDeliveryTypeIDCardInfo()->frontImg, QStringLiteral("f.png"));

        auto other = QNModelMapper::map<ECOrderDeliveryDetailModel>(omJson(R"({"deliveryType": 5,
            "cityDeliveryDetail": {"idCardExtraInfo": {"frontImg": "f.png"}}})"));
        // Kind 5 has no photo record of its own, and the city photos must not stand in for it. The
        // second reading checks that the first one left nothing behind.
        QVERIFY(!other.currentDeliveryTypeIDCardInfo());
        QVERIFY(!other.currentDeliveryTypeIDCardInfo());

        // Kind 1 without an express record: absent, and the next reading picks again.
        auto express = QNModelMapper::map<ECOrderDeliveryDetailModel>(omJson(R"({"deliveryType": 1})"));
        QVERIFY(!express.currentDeliveryTypeIDCardInfo());
        // Only a photo record that was found is kept; an absent one is looked for again, so photos
        // filled in after the first reading are still picked up.
        express.logisticsDeliveryDetail.idCardExtraInfo = ECOrderLogisticsIDCardExtraInfoModel{{}, QStringLiteral("b"), QStringLiteral("f")};
        QCOMPARE(express.currentDeliveryTypeIDCardInfo()->behindImg, QStringLiteral("b"));
    }

    void traceSteps_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("shownTime");
        // The action name is used as the content only if no content was sent; the next row sends
        // both and the content stays.
        QTest::newRow("action name stands in") << QString(R"({"actionName": "骑手已取货", "time": "10:00"})") << QString("骑手已取货") << QString("10:00");
        QTest::newRow("content wins") << QString(R"({"content": "已签收", "actionName": "x", "actionTime": "1766016000"})")
                                      << QString("已签收") << QString("2025.12.18 08:00:00");
        // The stamp, when there is one, is formatted like an order's creation time and shown. An
        // empty stamp falls back to the time text exactly as sent.
        QTest::newRow("empty stamp shows the time") << QString(R"({"content": "c", "actionTime": "", "time": "昨天"})")
                                                   << QString("c") << QString("昨天");
    }

    void traceSteps()
    {
        QFETCH(QString, content);
        QFETCH(QString, shownTime);
        QFETCH(QString, json);
        const auto step = QNModelMapper::map<ECLogisticsModel>(QJsonDocument::fromJson(json.toUtf8()).object());
        QCOMPARE(step.content, content);
        QCOMPARE(step.shownTime(), shownTime);
    }

    void cityFeesStayAbsent()
    {
        const auto none = QNModelMapper::map<ECCityLogisticsModel>(omJson(R"({"deliveryStaffName": "王五", "actionList": [{"actionName": "a"}]})"));
        // Fees that were not sent stay without a value, so a reader can tell unknown from free of
        // charge.
        QVERIFY(!none.minDeliveryFee && !none.maxDeliveryFee && !none.minTipFee && !none.maxTipFee);
        QCOMPARE(none.actionList.size(), 1);
        const auto fees = QNModelMapper::map<ECCityLogisticsModel>(omJson(R"({"minDeliveryFee": "5.5", "maxDeliveryFee": 0, "minTipFee": "abc"})"));
        QCOMPARE(fees.minDeliveryFee, std::optional<double>(5.5));
        QCOMPARE(fees.maxDeliveryFee, std::optional<double>(0.0)); // 0 is a fee, not an absence
        // Text that is no number leaves the fee absent and does not turn it into 0, while "5.5"
        // above is converted.
        QVERIFY(!fees.minTipFee);
    }

    // ---- Tabs and filters

    void choiceGridHeight_data()
    {
        QTest::addColumn<int>("choices");
        QTest::addColumn<double>("height");
        // Four choices fit in a row and each row is 45 high, with a started row counted in full: 5
        // choices need 2 rows and 90, 9 need 3 rows and 135, and no choices take no height.
        QTest::newRow("0") << 0 << 0.0;
        QTest::newRow("4") << 4 << 45.0;
        QTest::newRow("5") << 5 << 90.0;
        QTest::newRow("8") << 8 << 90.0;
        QTest::newRow("9") << 9 << 135.0;
    }

    void choiceGridHeight()
    {
        QFETCH(double, height);
        QFETCH(int, choices);
        QJsonArray items;
        for (int i = 0; i < choices; ++i)
            items.append(QJsonObject{{"name", QString::number(i)}, {"value", i}});
        ECOrderFiltrateTypeModel group;
        // The answer also brings a cellHeight of 999, which must lose to the height worked out
        // from the number of choices.
        QNModelMapper::mapInto(&group, ECOrderFiltrateTypeModel::staticMetaObject,
                               QJsonObject{{"cellHeight", 999}, {"filterValueList", items}});
        QCOMPARE(group.cellHeight, height);
        QCOMPARE(group.filterValueList().size(), choices);
    }

    void choiceValues()
    {
        // A list goes into valueArray and leaves value() invalid, so exactly one of the two is
        // filled. queryValues() hides the difference and returns a list either way.
        const auto list = QNModelMapper::map<ECOrderFiltrateTypeItemModel>(omJson(R"({"name": "普通", "value": [1, 2]})"));
        QCOMPARE(list.valueArray, (QVariantList{1, 2}));
        QVERIFY(!list.value().isValid());
        QCOMPARE(list.queryValues(), (QVariantList{1, 2}));
        const auto single = QNModelMapper::map<ECOrderFiltrateTypeItemModel>(omJson(R"({"value": "99"})"));
        // A single value comes back as a list of one and keeps its kind: the text "99" is not
        // turned into a number.
        QCOMPARE(single.queryValues(), QVariantList{QStringLiteral("99")});
        // Without any value the list is empty; it does not hold one invalid entry.
        QVERIFY(QNModelMapper::map<ECOrderFiltrateTypeItemModel>(omJson("{}")).queryValues().isEmpty());
    }

    void filterDefinition()
    {
        ECOrderManageTypesModel types;
        QNModelMapper::mapInto(&types, ECOrderManageTypesModel::staticMetaObject, omJson(R"({
            "mainFilter": {"filterName": "状态", "filterValueList": [{"name": "全部", "value": 0}, {"name": "待发货", "value": "20", "permissionCode": "p"}]},
            "associatedFilters": [{"menu": 3, "filters": [{"fieldName": "a", "filterValueList": [{"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}, {"name": "5"}]}]},
                                  {"menu": 4, "note": "kept"}, "not an object"]})"));
        QCOMPARE(types.mainFilter.filterValueList.size(), 2);
        // The value stays text because it was sent as text, while the first choice was sent with
        // the number 0.
        QCOMPARE(types.mainFilter.filterValueList.at(1).value, QVariant(QStringLiteral("20")));
        QCOMPARE(types.mainFilter.filterValueList.at(1).permissionCode, QStringLiteral("p"));
        QVERIFY(types.filterList.isEmpty()); // absent groups: none
        QCOMPARE(types.menuFilter.filterValueList.size(), 0);
        // Three entries were sent; the plain text among them is skipped and the two objects keep
        // their order.
        QCOMPARE(types.associatedFilters.size(), 2);
        QCOMPARE(types.associatedFilters.at(0).value("menu").toInt(), 3);
        // The associated filters stay raw maps until filtersOf builds the groups for one menu. The
        // groups come out like directly mapped ones: five choices give two rows and a height of
        // 90.
        const auto groups = ECOrderManageTypesModel::filtersOf(types.associatedFilters.at(0));
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.at(0)->fieldName, QStringLiteral("a"));
        QCOMPARE(groups.at(0)->cellHeight, 90.0);
        // The entry without filters is kept as it came, with its extra note and with no empty
        // filters key added.
        QVERIFY(!types.associatedFilters.at(1).contains("filters"));
        QCOMPARE(types.associatedFilters.at(1).value("note").toString(), QStringLiteral("kept"));
    }

    void picksAreObjectIdentity()
    {
        ECOrderFiltrateTypeModel group;
        // The two choices have the same name and value, so only the identity of the objects can
        // tell them apart. A comparison by content would mark both as picked.
        group.setFilterValueListJson(QJsonArray{QJsonObject{{"name", "同"}, {"value", 1}}, QJsonObject{{"name", "同"}, {"value", 1}}});
        group.selectItems.append(group.filterValueList().at(0));
        QVERIFY(group.isSelected(group.filterValueList().at(0)));
        QVERIFY(!group.isSelected(group.filterValueList().at(1)));
    }

    // An answer of the wrong kinds maps to defaults and never throws.
    void wrongKindsLeaveDefaults()
    {
        omSetPermissions(QStringLiteral("zoDud#work.order#all"));
        // Only the data part is spoiled, starting from a real answer, so every nested record in it
        // meets values of the wrong kind.
        const QJsonObject broken = omWrongTypes(fixture(QStringLiteral("order_detail_answer.json")).value("data")).toObject();
        ECOrderModel order = QNModelMapper::map<ECOrderModel>(broken);
        QCOMPARE(order.orderNo, QString());
        QCOMPARE(order.createTime(), QString());
        QCOMPARE(order.paymentAmount, 0.0);
        QCOMPARE(order.itemList.size(), 1); // the line is still an object; its fields take defaults
        QCOMPARE(order.itemList.at(0).skuName, QString());
        QVERIFY(!order.itemList.at(0).customMade);
        QCOMPARE(order.operationList().size(), 3); // no codes left: nothing to refuse
        QVERIFY(!order.deliveryDetail->currentDeliveryTypeIDCardInfo());
        // The delivery type is spoiled too, so no delivery record is chosen and no rows are made.
        QCOMPARE(order.sendGoodDetailKeyValues().size(), 0);
        ECOrderManageTypesModel types;
        QNModelMapper::mapInto(&types, ECOrderManageTypesModel::staticMetaObject,
                               omWrongTypes(fixtureAt(QStringLiteral("gateway/paths/zodud/ec/basicMsg/orderFilter.json")).value("data")).toObject());
        QCOMPARE(types.filterList.size(), 3);
        // The groups and their choices survive in number because only their scalars were replaced;
        // the field name was text, became an object and so maps to empty.
        QCOMPARE(types.filterList.at(0)->filterValueList().size(), 4);
        QVERIFY(types.filterList.at(0)->fieldName.isEmpty());
    }

    // ---- Both shapes against golden files

    void listDataGolden()
    {
        // Account and permissions come before the mapping, because the setters read them. The
        // new-retail line in scene 1 is the setting in which the warehouse and the store title are
        // shown, so both can appear in the golden file.
        omSetAccount(QStringLiteral("ZIZurUruzez"), 1);
        omSetPermissions(QStringLiteral("App#work;zoDud#work.order#all"));
        const QJsonObject answer = fixture(QStringLiteral("order_list_answer.json"));
        const QJsonArray pageList = answer.value("data").toObject().value("pageList").toArray();
        // A missing fixture would give an empty list here; without this check a rewrite of the
        // golden file could record it as the expected result.
        QVERIFY(pageList.size() >= 2);
        QList<ECOrderModel> orders = QNModelMapper::mapList<ECOrderModel>(pageList);
        QJsonArray actual;
        // Taken by reference and not const, as omGoldenOf needs a changeable order for its derived
        // readings.
        for (ECOrderModel &order : orders)
            actual.append(omGoldenOf(order));
        QN_COMPARE_GOLDEN(QJsonObject{{"orders", actual}}, goldenPath(QStringLiteral("order_list.model")));
        // The 64-bit ids come through exactly, whether sent as text or as numbers.
        QCOMPARE(orders.at(0).itemList.at(0).ID, QStringLiteral("9007199254740993"));
        QCOMPARE(orders.at(0).itemList.at(0).goodsId, QStringLiteral("9007199254740995"));
        QCOMPARE(orders.at(0).paymentAmount, 128.5);
    }

    void detailDataGolden()
    {
        // The same values as in init(), repeated because the golden file depends on them and must
        // not change if the defaults of the other tests do.
        omSetAccount(QStringLiteral("VAVIrezorir"), 2);
        omSetPermissions(QStringLiteral("App#work;zoDud#work.order#all"));
        ECOrderModel order = QNModelMapper::map<ECOrderModel>(fixture(QStringLiteral("order_detail_answer.json")).value("data").toObject());
        // An empty number would mean the fixture was not loaded, and the golden comparison would
        // then be about a default order.
        QVERIFY(!order.orderNo.isEmpty());
        QN_COMPARE_GOLDEN(omGoldenOf(order), goldenPath(QStringLiteral("order_detail.model")));
        QCOMPARE(order.deliveryDetail->logisticsDeliveryDetail.firstDeliveryNo(), QStringLiteral("SF1000000099"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code is
// included below, after the full definition.
QN_TEST_MAIN(tst_ECOrderModels)
#include "tst_ECOrderModels.moc"
