// The exchange after-sale records as the list and the detail answer them: the goods shown from
// the first line of a non-empty list, the operations kept by the signed-in user's permissions in
// the server's order (from "operations" for a row, "operationList" for the detail), the row's
// height by whether a button bar shows, and answers of the wrong shape losing nothing.

#include "QNTestMain.h"
#include "ECExchangeRightsDetailModel.h"
#include "ECExchangeRightsModel.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
QJsonObject exrecJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QJsonObject exrecOperation(const char *name, int type, const QJsonValue &code)
{
    QJsonObject operation{{"name", name}, {"operationType", type}, {"uiType", 1}};
    if (!code.isUndefined())
        operation.insert("permissionCode", code);
    return operation;
}

template<class Record>
QStringList exrecNames(const Record &record)
{
    QStringList names;
    for (const ECRightsOperationModel &operation : record.operationList())
        names << operation.name;
    return names;
}

const char *const kExrecRights = "zoDud#work.order#all;zoDud#work.rights#all";
} // namespace

class tst_ECExchangeRightsRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    }

    void init()
    {
        QNUserDefaults::setEncryptStr(QString::fromLatin1(kExrecRights), QString::fromLatin1(AMJurisdictionKeys));
    }

    // A list row: the exchange's fields, "id" for the id, the goods of the first line.
    void rowFields()
    {
        const auto row = QNModelMapper::map<ECExchangeRightsModel>(exrecJson(R"({
            "id": "9001", "rightsNo": 8001, "orderNo": "2026121800000031", "deliveryType": 1,
            "exchangeStatus": "1", "exchangeStatusName": "待商家发货",
            "items": [{"goodsTitle": "纯棉 T 恤", "imageUrl": "img/t.png", "skuName": "白色;L",
                       "skuNum": 2, "orderItemId": "700001", "warehouseName": "杭州一号仓"},
                      {"goodsTitle": "第二件", "skuNum": 1}],
            "exchangeRightsId": "1234"})"));
        QCOMPARE(row.exchangeRightsId, qint64(9001));
        QCOMPARE(row.rightsNo, qint64(8001));
        QCOMPARE(row.orderNo, qint64(2026121800000031));
        QCOMPARE(row.deliveryType, qint64(1));
        QCOMPARE(row.exchangeStatus, qint64(1));
        QCOMPARE(row.exchangeStatusName, QStringLiteral("待商家发货"));
        QCOMPARE(row.items().size(), 2);
        QCOMPARE(row.goodModel.goodsTitle, QStringLiteral("纯棉 T 恤"));
        QCOMPARE(row.goodModel.skuName, QStringLiteral("白色;L"));
        QCOMPARE(row.goodModel.skuNum, qint64(2));
        QCOMPARE(row.goodModel.warehouseName, QStringLiteral("杭州一号仓"));
        // No operations: the plain row height.
        QCOMPARE(row.operationList().size(), 0);
        QCOMPARE(row.cellHeight, 165.0);
    }

    // An empty goods list leaves the goods shown as they were; a row without goods shows none.
    void emptyItemsKeepTheGoods()
    {
        ECExchangeRightsModel row;
        QCOMPARE(row.cellHeight, 165.0);
        QCOMPARE(row.goodModel.goodsTitle, QString());
        ECRightsGoodsModel first;
        first.goodsTitle = QStringLiteral("法式衬衫");
        row.setItems({first});
        row.setItems({});
        QCOMPARE(row.goodModel.goodsTitle, QStringLiteral("法式衬衫"));
        QCOMPARE(row.items().size(), 0);
    }

    // Which operations a row keeps, in the server's order, and its height.
    void rowOperations_data()
    {
        QTest::addColumn<QJsonArray>("operations");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<double>("height");
        const QJsonValue rights("zoDud#work.rights#all");
        QTest::newRow("both permitted, server's order")
            << QJsonArray{exrecOperation("发货", 8, rights), exrecOperation("取消发货", 9, rights)}
            << QStringList{"发货", "取消发货"} << 215.0;
        QTest::newRow("an empty code is always kept")
            << QJsonArray{exrecOperation("发货", 8, ""), exrecOperation("查看", 3, QJsonValue::Undefined)}
            << QStringList{"发货", "查看"} << 215.0;
        QTest::newRow("a code the user lacks is dropped")
            << QJsonArray{exrecOperation("发货", 8, "zoDud#work.rights#ship"), exrecOperation("取消发货", 9, rights)}
            << QStringList{"取消发货"} << 215.0;
        // Codes are whole tokens of the stored list: part of a longer code grants nothing.
        QTest::newRow("part of a longer code is dropped")
            << QJsonArray{exrecOperation("发货", 8, "zoDud#work.rights")} << QStringList{} << 165.0;
        QTest::newRow("every operation dropped: no bar")
            << QJsonArray{exrecOperation("发货", 8, "zoDud#work.goods#all")} << QStringList{} << 165.0;
        QTest::newRow("no operations") << QJsonArray{} << QStringList{} << 165.0;
    }
    void rowOperations()
    {
        QFETCH(QJsonArray, operations);
        QFETCH(QStringList, kept);
        QFETCH(double, height);
        const auto row = QNModelMapper::map<ECExchangeRightsModel>(QJsonObject{{"id", 1}, {"operations", operations}});
        QCOMPARE(exrecNames(row), kept);
        QCOMPARE(row.cellHeight, height);
        // The detail's key is not the row's.
        const auto wrongKey = QNModelMapper::map<ECExchangeRightsModel>(QJsonObject{{"operationList", operations}});
        QCOMPARE(wrongKey.operationList().size(), 0);
    }

    // With nothing stored only operations without a code stay.
    void noStoredPermissions()
    {
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        const auto row = QNModelMapper::map<ECExchangeRightsModel>(QJsonObject{
            {"operations", QJsonArray{exrecOperation("发货", 8, "zoDud#work.rights#all"), exrecOperation("查看", 3, "")}}});
        QCOMPARE(exrecNames(row), QStringList{"查看"});
    }

    // The detail: operations under "operationList", the goods from the list over "goods", the
    // key/value rows in order, and no row height from the operations.
    void detailRecord()
    {
        // (Permission codes are added below: moc misreads a "#" inside a raw string.)
        QJsonObject json = exrecJson(R"({
            "id": 9002, "rightsNo": "9103", "orderNo": 2026121800000101, "deliveryType": "1",
            "exchangeStatus": 1, "exchangeStatusName": "待商家发货", "amountReturnFailReason": "余额不足",
            "goods": {"goodsTitle": "另一件"},
            "items": [{"goodsTitle": "法式衬衫", "skuNum": 2, "warehouseName": "杭州一号仓"}],
            "operations": [{"name": "不是这里", "operationType": 3}],
            "keyValueInfo": {"id": 77, "userName": "张三",
                             "keyValues": [{"key": "换货原因", "value": "尺码不合适", "upSpacing": 0},
                                           {"key": "订单编号", "value": "2026121800000101", "upSpacing": 10}]}})");
        json.insert("operationList", QJsonArray{exrecOperation("发货", 8, "zoDud#work.rights#all"),
                                                exrecOperation("改价", 5, "zoDud#work.price")});
        const auto record = QNModelMapper::map<ECExchangeRightsDetailModel>(json);
        QCOMPARE(record.exchangeRightsId, qint64(9002));
        QCOMPARE(record.rightsNo, qint64(9103));
        QCOMPARE(record.orderNo, qint64(2026121800000101));
        QCOMPARE(record.deliveryType, qint64(1));
        QCOMPARE(record.exchangeStatusName, QStringLiteral("待商家发货"));
        QCOMPARE(record.amountReturnFailReason, QStringLiteral("余额不足"));
        QCOMPARE(record.goods.goodsTitle, QStringLiteral("法式衬衫"));
        QCOMPARE(exrecNames(record), QStringList{"发货"});
        QCOMPARE(record.cellHeight, -1.0);
        QCOMPARE(record.keyValueInfo.keyValueInfoId, qint64(77));
        QCOMPARE(record.keyValueInfo.keyValues.size(), 2);
        QCOMPARE(record.keyValueInfo.keyValues.at(1)->key(), QStringLiteral("订单编号"));
        QCOMPARE(record.keyValueInfo.keyValues.at(1)->upSpacing, 10.0);
    }

    // Values of the wrong kind leave their defaults; nothing throws.
    void wrongShapes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("lists as objects") << QByteArray(R"({"id": "x", "items": {"a": 1}, "operations": {"b": 2}})");
        QTest::newRow("elements not objects") << QByteArray(R"({"items": [1, "two", null], "operations": [true]})");
        QTest::newRow("goods line of the wrong kinds")
            << QByteArray(R"({"items": [{"goodsTitle": {"a": 1}, "skuNum": "many", "imageUrl": [1]}]})");
        QTest::newRow("nulls") << QByteArray(R"({"id": null, "items": null, "operations": null, "exchangeStatusName": null})");
    }
    void wrongShapes()
    {
        QFETCH(QByteArray, json);
        const auto row = QNModelMapper::map<ECExchangeRightsModel>(exrecJson(json.constData()));
        QCOMPARE(row.exchangeRightsId, qint64(0));
        QCOMPARE(row.operationList().size(), 0);
        QCOMPARE(row.goodModel.goodsTitle, QString());
        QCOMPARE(row.goodModel.skuNum, qint64(0));
        QCOMPARE(row.cellHeight, 165.0);
        const auto record = QNModelMapper::map<ECExchangeRightsDetailModel>(exrecJson(json.constData()));
        QCOMPARE(record.operationList().size(), 0);
        QCOMPARE(record.goods.goodsTitle, QString());
    }
};

QN_TEST_MAIN(tst_ECExchangeRightsRecords)
#include "tst_ECExchangeRightsRecords.moc"
