// Creating and editing goods over the sandbox's goods store: a created goods heads the store's
// list and reads back as a detail, an edit moves stock by the change from what the store holds,
// and a goods that breaks a rule, a store without the goods right or another store's goods is
// refused with nothing stored.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGoods.h"
#include "SandboxGoodsCreation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// An empty storeId leaves the field out, which is how the row "create without a store" is sent.
// The parameters are a copy, so the caller's object stays as it was.
QJsonObject creationAsk(SandboxGoodsCreation &creation, const char *route, QJsonObject param,
                        const QString &storeId = QStringLiteral("7001"))
{
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    return creation.answer(QString::fromLatin1(route), QJsonObject{{"param", param}});
}

// A new goods that passes the creation checks, with one SKU and no goodsId. The refusal rows
// replace one key of it, so it has to stay valid, or they would fail for a reason other than their
// own. Its stock of 30 comes from editStockNum, with availableStockNum left empty.
QJsonObject creationGoods()
{
    return {{"title", "新品 卫衣"},
            {"isMultiSku", 0},
            {"goodsImageUrl", QJsonArray{"https://img.example.com/a.png"}},
            {"deductStockType", 2},
            {"isPutAway", 0},
            {"categoryId", "900101"},
            {"selectedSaleAttrList", QJsonArray()},
            {"skuList", QJsonArray{QJsonObject{{"salePrice", "12.5"}, {"originalPrice", "20"}, {"availableStockNum", ""},
                                               {"editStockNum", "30"}}}}};
}

// Takes the ids from the first page of ten, in the order listed. Going through QVariant reads an
// id sent as a number or as text, and a refused query gives an empty list.
QList<qint64> creationListIds(SandboxGoods &store, const QString &storeId = QStringLiteral("7001"))
{
    const QJsonObject answer = store.answer(
        QStringLiteral("/ec/goods/queryGoodsList"),
        QJsonObject{{"param", QJsonObject{{"storeId", storeId}, {"pageSize", 10}, {"start", 0}, {"source", 0}, {"queryDrawGoods", true}}}});
    QList<qint64> ids;
    for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
        ids << row.toObject().value("goodsId").toVariant().toLongLong();
    return ids;
}
} // namespace

// One goods store serves the whole class, and the creation service works on it, so the tests can
// check in m_store what a request through m_creation did.
class tst_SandboxGoodsCreation : public QObject
{
    Q_OBJECT
    SandboxGoods m_store{SandboxGateway::defaultFixturesDir()};
    // Built from m_store, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    SandboxGoodsCreation m_creation{m_store};

private slots:
    // Qt Test calls this before each test function and each data row, so goods created or edited
    // by one do not reach the next.
    void init() { m_store.reset(); }

    void createdGoodsIsListedAndReadsBack()
    {
        const QJsonObject answer = creationAsk(m_creation, SandboxGoodsCreation::CreateApi, {{"goods", creationGoods()}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const qint64 id = answer.value("data").toObject().value("goodsId").toVariant().toLongLong();
        QVERIFY(id > 0);
        // value(0) gives 0 for an empty list instead of reading past its end, and as id is above 0
        // the comparison then fails cleanly.
        QCOMPARE(creationListIds(m_store).value(0), id);
        const std::optional<QJsonObject> row = m_store.row(id);
        QVERIFY(row);
        QCOMPARE(row->value("title").toString(), QStringLiteral("新品 卫衣"));
        // The list row spells this key avaliableStockNum, while the detail below uses
        // availableStockNum. Correcting either spelling on one side would make the lookup find
        // nothing.
        QCOMPARE(row->value("avaliableStockNum").toVariant().toLongLong(), 30);

        // The id goes out as text here and as a number in the edit test, so both forms are
        // covered.
        const QJsonObject detail = creationAsk(m_creation, SandboxGoodsCreation::DetailApi, {{"goodsId", QString::number(id)}})
                                       .value("data").toObject().value("goods").toObject();
        QCOMPARE(detail.value("title").toString(), QStringLiteral("新品 卫衣"));
        QCOMPARE(detail.value("isMultiSku").toBool(), false);
        QCOMPARE(detail.value("goodsImageUrl").toArray(), (QJsonArray{"https://img.example.com/a.png"}));
        const QJsonObject single = detail.value("skuMap").toObject().value("singleSku").toObject();
        // The price is stored with two decimals, so "12.5" as sent reads back as "12.50".
        QCOMPARE(single.value("salePrice").toString(), QStringLiteral("12.50"));
        QCOMPARE(single.value("availableStockNum").toInt(), 30);
        // One categoryId was sent, but the detail answers with a list of two entries.
        QCOMPARE(detail.value("categoryList").toArray().size(), 2);
    }

    // Starts from the detail as a client would, changes the SKU and sends the whole goods back, so
    // the answer of DetailApi has to be acceptable to UpdateApi.
    void editMovesStockFromWhatIsHeld()
    {
        // 81001: one SKU, stock 20. The change is applied to what the store holds, never the echo.
        QJsonObject goods = creationAsk(m_creation, SandboxGoodsCreation::DetailApi, {{"goodsId", 81001}})
                                .value("data").toObject().value("goods").toObject();
        QJsonObject sku = goods.value("skuList").toArray().first().toObject();
        // A deliberately wrong echo of the stock. If it were used, the result would be 999 - 5 =
        // 994; the stock held is 20, so 20 - 5 = 15 is expected below.
        sku.insert("availableStockNum", "999");
        sku.insert("editStockNum", "-5");
        sku.insert("salePrice", "15");
        goods.insert("skuList", QJsonArray{sku});
        goods.insert("goodsDescImageList", QJsonArray());
        const QJsonObject answer = creationAsk(m_creation, SandboxGoodsCreation::UpdateApi, {{"goods", goods}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        // Read from the store and not from the answer, so the check covers what was kept and not
        // just what was reported.
        const QJsonObject stored = m_store.goods(81001)->value("skuList").toArray().first().toObject();
        QCOMPARE(stored.value("availableStockNum").toInt(), 15);
        QCOMPARE(stored.value("salePrice").toString(), QStringLiteral("15.00"));
        QCOMPARE(answer.value("data").toObject().value("goods").toObject().value("title").toString(),
                 goods.value("title").toString());
    }

    // Each row replaces one top-level key of the valid goods and names the message expected for
    // it, which shows that the intended rule made the refusal.
    void refusedGoodsStoresNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("message");
        // Starts from a SKU that would pass and replaces a single field. The result is a whole
        // skuList, because the rows override top-level keys.
        const auto skuWith = [](const char *key, const QJsonValue &value) {
            QJsonObject sku{{"salePrice", "12.5"}, {"originalPrice", "20"}, {"editStockNum", "30"}};
            sku.insert(QLatin1String(key), value);
            return QJsonValue(QJsonArray{sku});
        };
        QTest::newRow("title of blanks") << "title" << QJsonValue("   ") << "商品名称不合法";
        // The longest case is given by length: 61 characters are refused.
        QTest::newRow("title of 61") << "title" << QJsonValue(QString(61, QChar(u'衣'))) << "商品名称不合法";
        QTest::newRow("no cover") << "goodsImageUrl" << QJsonValue(QJsonArray()) << "请选择1到6张商品图片";
        QTest::newRow("seven covers") << "goodsImageUrl" << QJsonValue(QJsonArray{"a", "b", "c", "d", "e", "f", "g"})
                                      << "请选择1到6张商品图片";
        QTest::newRow("no category") << "categoryId" << QJsonValue("") << "请选择商品类目";
        QTest::newRow("no SKU") << "skuList" << QJsonValue(QJsonArray()) << "请编辑库存价格";
        QTest::newRow("forged negative price") << "skuList" << skuWith("salePrice", "-1") << "销售价格式错误";
        QTest::newRow("forged three decimals") << "skuList" << skuWith("salePrice", "1.234") << "销售价格式错误";
        QTest::newRow("forged price above the maximum") << "skuList" << skuWith("salePrice", "10000000000") << "销售价格式错误";
        // The sale price stays at 12.5, so a market price of 10 falls below it.
        QTest::newRow("market below sale") << "skuList" << skuWith("originalPrice", "10") << "市场价不可小于销售价";
        // One above the largest stock allowed, 999999.
        QTest::newRow("stock above 999999") << "skuList" << skuWith("editStockNum", "1000000") << "库存超出范围";
        // A new goods holds no stock yet, so -1 would leave it below zero. In an edit a negative
        // change can be valid, as -5 is on a stock of 20.
        QTest::newRow("negative stock") << "skuList" << skuWith("editStockNum", "-1") << "库存超出范围";
        QTest::newRow("stock no number") << "skuList" << skuWith("editStockNum", "abc") << "库存超出范围";
    }
    void refusedGoodsStoresNothing()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, message);
        QJsonObject goods = creationGoods();
        // insert() replaces the value already under the key, so the rest of the goods stays valid.
        goods.insert(key, value);
        const QList<qint64> before = creationListIds(m_store);
        const QJsonObject answer = creationAsk(m_creation, SandboxGoodsCreation::CreateApi, {{"goods", goods}});
        QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxGoods::BadRequestCode));
        QCOMPARE(answer.value("errmsg").toString(), message);
        // The same ids in the same order as before the request: no goods was added, and none
        // moved.
        QCOMPARE(creationListIds(m_store), before);
    }

    // A goodsId of 0 means that none is sent, and an empty storeId that the request names no
    // store. The expected codes come from SandboxGoods, so they follow its constants.
    void identityAndRight_data()
    {
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("create without a store") << QByteArray(SandboxGoodsCreation::CreateApi) << "" << qint64(0)
                                                << QString::fromLatin1(SandboxGoods::NoStoreCode);
        QTest::newRow("create without the goods right") << QByteArray(SandboxGoodsCreation::CreateApi) << "7002" << qint64(0)
                                                        << QString::fromLatin1(SandboxGoods::NoRightCode);
        // Goods 89001 exists but belongs to another store, so the code differs from that of the
        // unknown id 123 below.
        QTest::newRow("edit another store's goods") << QByteArray(SandboxGoodsCreation::UpdateApi) << "7001" << qint64(89001)
                                                    << QString::fromLatin1(SandboxGoods::OtherStoreCode);
        QTest::newRow("read another store's goods") << QByteArray(SandboxGoodsCreation::DetailApi) << "7001" << qint64(89001)
                                                    << QString::fromLatin1(SandboxGoods::OtherStoreCode);
        QTest::newRow("edit unknown goods") << QByteArray(SandboxGoodsCreation::UpdateApi) << "7001" << qint64(123)
                                            << QString::fromLatin1(SandboxGoods::NoGoodsCode);
    }
    void identityAndRight()
    {
        QFETCH(QByteArray, route);
        QFETCH(QString, storeId);
        QFETCH(qint64, goodsId);
        QFETCH(QString, errcode);
        QJsonObject goods = creationGoods();
        // The goods is otherwise valid, so an edit is refused for its id and not for its content.
        if (goodsId)
            goods.insert("goodsId", goodsId);
        // The detail route takes the id directly under param, while create and update expect a
        // goods object. Comparing a QByteArray with a char pointer compares the text, not the
        // address.
        const QJsonObject param = route == SandboxGoodsCreation::DetailApi ? QJsonObject{{"goodsId", goodsId}}
                                                                            : QJsonObject{{"goods", goods}};
        // The whole state is compared, not just the list of ids, because an edit that wrongly went
        // through would leave the ids as they were.
        const QJsonObject before = m_store.state();
        const QJsonObject answer = creationAsk(m_creation, route.constData(), param, storeId);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QCOMPARE(m_store.state(), before);
    }

    // Checks the route names as literal text, so a changed constant would show up here, although
    // the tests above would follow it. The category tree has the same prefix but is not handled by
    // this service.
    void onlyItsRoutes()
    {
        QVERIFY(m_creation.handles("VAVIrezorir.goods.createGoods"));
        QVERIFY(m_creation.handles("VAVIrezorir.goods.updateGoods"));
        QVERIFY(m_creation.handles("VAVIrezorir.goods.creatGoodQueryGoodsDetail"));
        QVERIFY(!m_creation.handles("VAVIrezorir.goods.queryCategoryTree"));
    }
};

QN_TEST_MAIN(tst_SandboxGoodsCreation)
#include "tst_SandboxGoodsCreation.moc"
