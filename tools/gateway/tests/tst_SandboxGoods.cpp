// The sandbox's goods store on its own: lists by tab, source, search and filter with paging, the
// shelf, delete and one-row routes changing what the next read shows, the store's identity and
// right on every change, and the stock and price save with its limits (a forged price or stock
// outside them changes nothing).

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGoods.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Sends one request to the store the way a page would: the body is wrapped as {"param": {...}} and
// the store's id goes inside it. param is taken by value, so the insert leaves the caller's object
// alone and one body can serve several calls.
QJsonObject goodsAsk(SandboxGoods &store, const char *route, QJsonObject param, const QString &storeId = QStringLiteral("7001"))
{
    // An empty storeId leaves the key out altogether instead of sending "", which is how the rows
    // that expect NoStoreCode are made.
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    return store.answer(QString::fromLatin1(route), QJsonObject{{"param", param}});
}

// The ids of the listed rows, in answer order. An answer without data or pageList gives an empty
// list, because missing JSON values convert to empty objects and arrays.
QList<qint64> goodsRowIds(const QJsonObject &answer)
{
    QList<qint64> ids;
    // Rows carry goodsId as a number or, for 81002, as text. Going through QVariant reads both;
    // toInteger() would turn the text "81002" into 0.
    for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
        ids << row.toObject().value("goodsId").toVariant().toLongLong();
    return ids;
}

// Reads a SKU straight from the store, past the routes, so a test sees what was really stored and
// not what an answer claims. The goods must exist, since the result of goods() is dereferenced
// unchecked; an unknown SKU gives an empty object.
QJsonObject goodsSkuOf(const SandboxGoods &store, qint64 goodsId, qint64 skuId)
{
    for (const QJsonValue &sku : store.goods(goodsId)->value("skuList").toArray()) {
        if (sku.toObject().value("skuId").toVariant().toLongLong() == skuId)
            return sku.toObject();
    }
    return {};
}

// Saves one SKU of one goods. change is a signed difference, not a new stock: 5 on a stock of 20
// is expected to give 25, and -20 to give 0.
QJsonObject goodsSave(SandboxGoods &store, qint64 goodsId, qint64 skuId, const QJsonValue &price, qint64 change,
                      const QString &storeId = QStringLiteral("7001"))
{
    // The echoed availableStockNum is 0 whatever the store holds. If the store counted from it,
    // adding 5 to goods 81001 would end at 5 and not at the expected 25.
    const QJsonObject entry{{"skuId", skuId}, {"goodsId", goodsId}, {"salePrice", price}, {"editStockNum", change},
                            {"availableStockNum", 0}};
    return goodsAsk(store, "/ec/goods/saveStockAndPrice",
                    {{"goodsId", goodsId}, {"operateType", 0}, {"skuList", QJsonArray{entry}}}, storeId);
}
} // namespace

// Each test function builds its own store from the fixtures, and QtTest runs a function once per
// row of its _data partner, so a change made in one row or function is never seen by another. Most
// checks go through answer() with a JSON body; goods() and row() are used to look at the stored
// result directly.
class tst_SandboxGoods : public QObject
{
    Q_OBJECT

private slots:
    // The management list's bodies: its tab, source, search and filter choose the goods.
    void listChoosesGoods_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<qint64>("total");
        // All ids but the last must open the page in this order; the last one only has to be
        // somewhere on the page. An empty list leaves the check to the total.
        QTest::addColumn<QList<qint64>>("firstIds");
        const QJsonObject base{{"pageSize", 10}, {"pageIndex", 1}, {"start", 0}, {"queryDrawGoods", true}, {"queryProfit", true}};
        // Each call starts from a fresh copy of base, so rows can't affect one another, and a key
        // given in extra replaces the same key of base.
        const auto with = [base](std::initializer_list<std::pair<QString, QJsonValue>> extra) {
            QJsonObject p = base;
            for (const auto &[key, value] : extra)
                p.insert(key, value);
            return p;
        };
        // 25 is the sum of the three status rows below: 23 on the shelf, 1 off it and 1 sold out.
        // Seven ids are given, so the first six are checked by position and 81101 only by
        // presence.
        QTest::newRow("all goods, all sources") << with({{"source", 0}}) << qint64(25)
                                                << QList<qint64>{81001, 81002, 81003, 81004, 81005, 81006, 81101};
        // goodsStatus 0 drops 81005 (off the shelf) and 81006 (sold out), hence 25 - 2 = 23.
        QTest::newRow("on the shelf") << with({{"source", 0}, {"goodsStatus", 0}}) << qint64(23)
                                      << QList<qint64>{81001, 81002, 81003, 81004, 81101};
        QTest::newRow("off the shelf") << with({{"source", 0}, {"goodsStatus", 1}}) << qint64(1) << QList<qint64>{81005};
        QTest::newRow("sold out") << with({{"source", 0}, {"goodsStatus", 2}}) << qint64(1) << QList<qint64>{81006};
        // The 23 goods on the shelf less the distribution goods 81003 make 22.
        QTest::newRow("own goods") << with({{"source", 1}, {"goodsStatus", 0}}) << qint64(22)
                                   << QList<qint64>{81001, 81002, 81004, 81101};
        QTest::newRow("distribution goods") << with({{"source", 2}}) << qint64(1) << QList<qint64>{81003};
        QTest::newRow("search in titles") << with({{"source", 0}, {"search", "卫衣"}}) << qint64(1) << QList<qint64>{81002};
        // The leading blank is part of the search text and no title contains it, so the same word
        // that finds 81002 above finds nothing here. Trimming the text in the store would break
        // this row.
        QTest::newRow("search with blanks kept") << with({{"source", 0}, {"search", " 卫衣"}}) << qint64(0) << QList<qint64>{};
        // No goodsStatus is sent, so the off-shelf goods 81005 counts as a match too.
        QTest::newRow("one filter")
            << with({{"source", 0}, {"filterConditionList", QJsonArray{QJsonObject{{"filterType", 1}, {"parentId", 0}, {"filterId", 11}}}}})
            << qint64(2) << QList<qint64>{81001, 81005};
        // Conditions are joined by "and": 81005 passes filter 11 but not filter 21, which leaves
        // 81001 alone.
        QTest::newRow("two filters narrow")
            << with({{"source", 0},
                     {"filterConditionList", QJsonArray{QJsonObject{{"filterType", 1}, {"parentId", 0}, {"filterId", 11}},
                                                        QJsonObject{{"filterType", 2}, {"parentId", 0}, {"filterId", 21}}}}})
            << qint64(1) << QList<qint64>{81001};
        // A second-level choice names its first-level item in parentId; here 131 lies under 13,
        // the same item whose sub-conditions filterConditions() asks for. First-level choices send
        // parentId 0.
        QTest::newRow("second-level filter")
            << with({{"source", 0}, {"filterConditionList", QJsonArray{QJsonObject{{"filterType", 4}, {"parentId", 13}, {"filterId", 131}}}}})
            << qint64(1) << QList<qint64>{81002};
        // The search runs only over the goods of the asking store 7001, so a title that belongs to
        // another store adds nothing to the total either.
        QTest::newRow("another store's goods are not listed")
            << with({{"source", 0}, {"search", "茶叶"}}) << qint64(0) << QList<qint64>{};
    }
    void listChoosesGoods()
    {
        QFETCH(QJsonObject, param);
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, firstIds);
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = goodsAsk(store, "/ec/goods/queryGoodsList", param);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        // totalCount counts every match and not the rows of this page: the first row expects 25
        // although a page holds at most 10.
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInteger(), total);
        const QList<qint64> ids = goodsRowIds(answer);
        // For {81001, 81002, 81003, 81004, 81101} this compares the first four places. The length
        // is size - 1, except for an empty list, where it stays 0: a length of -1 would mean "the
        // whole rest" to mid().
        QCOMPARE(ids.mid(0, firstIds.size() - (firstIds.isEmpty() ? 0 : 1)),
                 firstIds.mid(0, firstIds.size() - (firstIds.isEmpty() ? 0 : 1)));
        // The guard is needed because last() must not be called on an empty list.
        if (!firstIds.isEmpty())
            QVERIFY(ids.contains(firstIds.last()));
    }

    // Three pages of 25 goods, by "start" (or "pageIndex" alone); the "/zodud" host's prefix too.
    void pages_data()
    {
        QTest::addColumn<QJsonObject>("paging");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("firstId");
        QTest::newRow("first page") << QJsonObject{{"pageIndex", 1}, {"start", 0}} << 10 << qint64(81001);
        // With ten rows a page, start is (pageIndex - 1) * 10, so page 2 begins after 10 rows.
        QTest::newRow("second page") << QJsonObject{{"pageIndex", 2}, {"start", 10}} << 10 << qint64(81105);
        // 25 goods less the 20 already passed leave 5 rows.
        QTest::newRow("third page") << QJsonObject{{"pageIndex", 3}, {"start", 20}} << 5 << qint64(81115);
        // Without start the offset has to come from the page index: (3 - 1) * 10 = 20, the same
        // rows as the line above.
        QTest::newRow("page index alone") << QJsonObject{{"pageIndex", 3}} << 5 << qint64(81115);
        // A page past the end is an empty answer and no error. The first id is 0 because
        // ids.value(0) gives a default value when the list is empty.
        QTest::newRow("beyond the end") << QJsonObject{{"pageIndex", 4}, {"start", 30}} << 0 << qint64(0);
    }
    void pages()
    {
        QFETCH(QJsonObject, paging);
        QFETCH(int, rows);
        QFETCH(qint64, firstId);
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        QJsonObject param = paging;
        // Neither source nor goodsStatus is sent, and the total must still be 25: a missing source
        // lists the same goods as source 0.
        param.insert("pageSize", 10);
        param.insert("queryDrawGoods", true);
        // Both routes ask the same store object, so the second pass also shows that reading a list
        // changes nothing for the next read.
        for (const char *route : {"/ec/goods/queryGoodsList", "/zodud/ec/goods/queryGoodsList"}) {
            const QJsonObject answer = goodsAsk(store, route, param);
            const QList<qint64> ids = goodsRowIds(answer);
            QCOMPARE(ids.size(), rows);
            // value(0) and not at(0), because the page beyond the end has no rows to index.
            QCOMPARE(ids.value(0), firstId);
            // The total stays 25 on every page, even on the empty one.
            QCOMPARE(answer.value("data").toObject().value("totalCount").toInteger(), 25);
        }
    }

    // The rows carry the SKUs' price range and stock sum; goods 81002 writes its numbers as text;
    // distribution rows carry their profit only when asked.
    void rowsAsTheListCarriesThem()
    {
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        const QJsonObject multi = *store.row(81002);
        // Comparing with a QJsonValue checks the type as well as the content: the number 81002
        // would fail here, since this goods must keep its numbers as text.
        QCOMPARE(multi.value("goodsId"), QJsonValue("81002"));
        QCOMPARE(multi.value("minPrice"), QJsonValue("8.50"));
        QCOMPARE(multi.value("maxPrice"), QJsonValue("12.00"));
        // The sum over all SKUs: 810021 holds 3 and the second SKU 0, so the others make up the
        // remaining 7. That one SKU with stock 0 is also why isExistEmptyStock is true although
        // the goods as a whole is not sold out.
        QCOMPARE(multi.value("avaliableStockNum"), QJsonValue("10"));
        QCOMPARE(multi.value("isMultiSku").toInt(), 1);
        QCOMPARE(multi.value("isExistEmptyStock").toBool(), true);
        const QJsonObject single = *store.row(81001);
        QCOMPARE(single.value("maxPrice").toDouble(), 12.5);
        QCOMPARE(single.value("isMultiSku").toInt(), 0);
        QCOMPARE(single.value("goodsBizTagList").toArray().first().toObject().value("text").toString(), QStringLiteral("新品"));
        QVERIFY(!single.contains("maxProfit"));
        // The id is sent as text here and as a number in other tests; the store has to find the
        // goods either way.
        const QJsonObject info = goodsAsk(store, "/ec/goods/queryGoodsInfo", {{"goodsId", "81003"}, {"source", 2}, {"queryProfit", true}});
        QCOMPARE(info.value("data").toObject().value("minProfit").toString(), QStringLiteral("1.50"));
        QCOMPARE(info.value("data").toObject().value("maxProfit").toString(), QStringLiteral("2.00"));
        const QJsonObject own = goodsAsk(store, "/ec/goods/queryGoodsInfo", {{"goodsId", "81003"}, {"source", 1}, {"queryProfit", false}});
        // contains() and not an empty value: the field has to be absent when the profit is not
        // asked for.
        QVERIFY(!own.value("data").toObject().contains("maxProfit"));
    }

    // Only the management list's bodies are the store's: the poster list keeps the fixtures.
    void claimsOnlyTheManagementList()
    {
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        RequestContext request;
        request.routeKey = QStringLiteral("/ec/goods/queryGoodsList");
        // The route alone is not enough. This body lacks queryDrawGoods, so the store declines it
        // and the request is left to the fixtures.
        request.json = QJsonObject{{"param", QJsonObject{{"goodsStatus", 0}, {"pageIndex", 1}}}};
        QVERIFY(!store.claims(request));
        request.json = QJsonObject{{"param", QJsonObject{{"queryDrawGoods", true}}}};
        QVERIFY(store.claims(request));
        // The body matters only for the list route: deleteGoods is claimed even with an empty one.
        request.routeKey = QStringLiteral("/ec/goods/deleteGoods");
        request.json = {};
        QVERIFY(store.claims(request));
        // Sharing the /ec/goods/ prefix does not make a route the store's; a name it does not know
        // is declined.
        request.routeKey = QStringLiteral("/ec/goods/somethingElse");
        QVERIFY(!store.claims(request));
    }

    // Shelf and delete change what the next read shows; a batch is all or nothing.
    void shelfAndDeleteShowAtTheNextRead()
    {
        // The steps below work on one store and build on each other, so their order matters: the
        // later checks count on 81001 being off the shelf and 81005 still being there until its
        // delete.
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        const QJsonObject offShelf{{"source", 0}, {"goodsStatus", 1}, {"queryDrawGoods", true}};
        // isPutAway 1 takes goods off the shelf and 0 puts them back, which is the same sense as
        // goodsStatus 1 and 0 in the list.
        QCOMPARE(goodsAsk(store, "/ec/goods/updateGoodsShelfStatus", {{"isPutAway", 1}, {"goodsIdList", QJsonArray{81001, 81002}}})
                     .value("errcode").toString(), QStringLiteral("0"));
        // 81005 was off the shelf from the start, and the two moved goods join it in the list's
        // usual order. The extra parentheses keep the commas of the braces from splitting the
        // macro's arguments.
        QCOMPARE(goodsRowIds(goodsAsk(store, "/ec/goods/queryGoodsList", offShelf)), (QList<qint64>{81001, 81002, 81005}));
        // One id of another store refuses the whole batch.
        QCOMPARE(goodsAsk(store, "/ec/goods/updateGoodsShelfStatus", {{"isPutAway", 0}, {"goodsIdList", QJsonArray{81001, 89001}}})
                     .value("errcode").toString(), QString::fromLatin1(SandboxGoods::OtherStoreCode));
        // 81001 stood before the refused id in the batch and is still off the shelf, so the whole
        // batch has to be checked before the first goods is changed.
        QCOMPARE(store.goods(81001)->value("isPutAway").toInt(), 1);
        // Only 0 and 1 are shelf states; 2 is refused and not read as "true".
        QCOMPARE(goodsAsk(store, "/ec/goods/updateGoodsShelfStatus", {{"isPutAway", 2}, {"goodsIdList", QJsonArray{81001}}})
                     .value("errcode").toString(), QString::fromLatin1(SandboxGoods::BadRequestCode));

        QCOMPARE(goodsAsk(store, "/ec/goods/deleteGoods", {{"goodsIdList", QJsonArray{81005}}}).value("errcode").toString(),
                 QStringLiteral("0"));
        QVERIFY(!store.goods(81005));
        QCOMPARE(goodsAsk(store, "/ec/goods/queryGoodsInfo", {{"goodsId", "81005"}, {"source", 1}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxGoods::NoGoodsCode));
        // 25 less the deleted goods. The shelf changes above don't lower the total, because no
        // goodsStatus is sent.
        QCOMPARE(goodsAsk(store, "/ec/goods/queryGoodsList", {{"queryDrawGoods", true}}).value("data").toObject()
                     .value("totalCount").toInteger(), 24);
    }

    // Changes need the store's goods right and the store's own goods; reads need a store.
    void changesCheckTheStoreAndItsRight_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("errcode");
        // The bodies are shared between rows, so those rows differ only in the store that asks and
        // the answer must follow from that alone.
        const QJsonObject shelf{{"isPutAway", 1}, {"goodsIdList", QJsonArray{81001}}};
        const QJsonObject remove{{"goodsIdList", QJsonArray{81001}}};
        const QJsonObject save{{"goodsId", 81001}, {"operateType", 0},
                               {"skuList", QJsonArray{QJsonObject{{"skuId", 810011}, {"salePrice", "12.50"}, {"editStockNum", 1}}}}};
        QTest::newRow("shelf: the store's own") << "/ec/goods/updateGoodsShelfStatus" << shelf << "7001" << "0";
        // 81001 belongs to store 7001, yet 7002 is told that it lacks the right and not that the
        // goods is another store's: the right is checked before the ownership. The delete by 7003
        // and the save by 7002 below rely on the same order.
        QTest::newRow("shelf: a store without the right") << "/ec/goods/updateGoodsShelfStatus" << shelf << "7002" << SandboxGoods::NoRightCode;
        QTest::newRow("shelf: no store") << "/ec/goods/updateGoodsShelfStatus" << shelf << "" << SandboxGoods::NoStoreCode;
        QTest::newRow("shelf: another store's goods") << "/ec/goods/updateGoodsShelfStatus"
                                                      << QJsonObject{{"isPutAway", 1}, {"goodsIdList", QJsonArray{89001}}} << "7001"
                                                      << SandboxGoods::OtherStoreCode;
        QTest::newRow("delete without the right") << "/ec/goods/deleteGoods" << remove << "7003" << SandboxGoods::NoRightCode;
        QTest::newRow("delete another store's goods") << "/ec/goods/deleteGoods" << QJsonObject{{"goodsIdList", QJsonArray{89001}}}
                                                      << "7001" << SandboxGoods::OtherStoreCode;
        // An id that no store has gets its own code, apart from OtherStoreCode for goods that
        // exist elsewhere.
        QTest::newRow("delete an unknown goods") << "/ec/goods/deleteGoods" << QJsonObject{{"goodsIdList", QJsonArray{1}}} << "7001"
                                                 << SandboxGoods::NoGoodsCode;
        QTest::newRow("save without the right") << "/ec/goods/saveStockAndPrice" << save << "7002" << SandboxGoods::NoRightCode;
        // Reading one goods checks its owner too; the check is not limited to changes.
        QTest::newRow("read another store's goods") << "/ec/goods/queryStockAndPrice" << QJsonObject{{"goodsId", 89001}} << "7001"
                                                    << SandboxGoods::OtherStoreCode;
        // This request is known by a dotted method name and not by a path, but it goes through the
        // same answer() and the same ownership check.
        QTest::newRow("share another store's goods") << "ZODud.goods.getSimpleShareGoodsInfoForApp"
                                                     << QJsonObject{{"goodsId", 89001}, {"needPoster", false}} << "7001"
                                                     << SandboxGoods::OtherStoreCode;
        QTest::newRow("list without a store") << "/ec/goods/queryGoodsList" << QJsonObject{{"queryDrawGoods", true}} << ""
                                              << SandboxGoods::NoStoreCode;
    }
    void changesCheckTheStoreAndItsRight()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, storeId);
        QFETCH(QString, errcode);
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        // A copy taken before the request; holding on to what goods() returns would not give a
        // fixed state to compare with.
        const QJsonObject before = *store.goods(81001);
        const QJsonObject answer = goodsAsk(store, route.toUtf8().constData(), param, storeId);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // The accepted row really changes 81001's shelf state, so only refused rows may be
        // compared with the copy.
        if (errcode != QLatin1String("0"))
            QCOMPARE(*store.goods(81001), before);
    }

    // The filter conditions and their second level; numbers as text in the answer stay as sent.
    void filterConditions()
    {
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        const QJsonArray conditions = goodsAsk(store, "/ec/goods/getFilterConditions", {}).value("data").toObject()
                                          .value("conditionList").toArray();
        QCOMPARE(conditions.size(), 3);
        QCOMPARE(conditions.at(2).toObject().value("itemList").toArray().size(), 7);
        // The id is text in the answer, while the list's filter sends 21 as a number; the store
        // has to match the two forms.
        QCOMPARE(conditions.at(1).toObject().value("itemList").toArray().first().toObject().value("id"), QJsonValue("21"));
        const QJsonArray subs = goodsAsk(store, "/ec/goods/getSubConditions", {{"type", 1}, {"id", 13}}).value("data").toObject()
                                    .value("subConditionList").toArray();
        QCOMPARE(subs.size(), 3);
        QCOMPARE(subs.first().toObject().value("title").toString(), QStringLiteral("卫衣"));
        // An item without a second level gives an empty list, whereas leaving out the id, as
        // below, is a bad request.
        QVERIFY(goodsAsk(store, "/ec/goods/getSubConditions", {{"type", 1}, {"id", 14}}).value("data").toObject()
                    .value("subConditionList").toArray().isEmpty());
        QCOMPARE(goodsAsk(store, "/ec/goods/getSubConditions", {{"type", 1}}).value("errcode").toString(),
                 QString::fromLatin1(SandboxGoods::BadRequestCode));
        // Only the end of the address is checked, so the test does not depend on the host in front
        // of it.
        QVERIFY(goodsAsk(store, "/ec/fxMarket/getFxMarketUrl", {}).value("data").toObject().value("url").toString()
                    .endsWith(QStringLiteral("/web/fxmarket.html")));
    }

    // The stock and price query: prices with two decimals, the supplier's bound only when asked.
    void stockQuery()
    {
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        const QJsonObject coupon = goodsAsk(store, "/ec/goods/queryStockAndPrice", {{"goodsId", 81004}}).value("data").toObject();
        QCOMPARE(coupon.value("goodsBizType").toInt(), 3);
        QCOMPARE(coupon.value("subGoodsType").toInt(), 301);
        QCOMPARE(coupon.value("skuList").toArray().first().toObject().value("bizSkuVo").toObject().value("bizCode").toString(),
                 QStringLiteral("coupon"));
        // The bound 50 given here is the one stockSaveLimits() tests: adding 50 is accepted and
        // adding 51 refused.
        const QJsonObject asked = goodsAsk(store, "/ec/goods/queryStockAndPrice", {{"goodsId", 81003}, {"queryDistributorGoodsStock", true}})
                                      .value("data").toObject();
        QCOMPARE(asked.value("skuList").toArray().first().toObject().value("supplierStockMax").toInt(), 50);
        QCOMPARE(asked.value("skuList").toArray().first().toObject().value("source").toInt(), 2);
        const QJsonObject plain = goodsAsk(store, "/ec/goods/queryStockAndPrice", {{"goodsId", 81003}}).value("data").toObject();
        QVERIFY(!plain.value("skuList").toArray().first().toObject().contains("supplierStockMax"));
        const QJsonObject text = goodsAsk(store, "/ec/goods/queryStockAndPrice", {{"goodsId", "81002"}}).value("data").toObject();
        QCOMPARE(text.value("isMultiSku").toInt(), 1);
        QCOMPARE(text.value("skuList").toArray().at(1).toObject().value("salePrice"), QJsonValue("10.00"));
        // This SKU's stock of 0, written as text, is what sets isExistEmptyStock in the row of
        // 81002.
        QCOMPARE(text.value("skuList").toArray().at(1).toObject().value("availableStockNum"), QJsonValue("0"));
    }

    // The save's limits: the distribution ranges and bounds, the paid coupon's add maximum and
    // a stock that never falls below 0. A refused save (a forged request past the page's own
    // checks) changes nothing; an accepted one moves the stock from what the store holds.
    void stockSaveLimits_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<qint64>("skuId");
        // A QJsonValue, so that rows can send the price as text or as a JSON number.
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<qint64>("change");
        QTest::addColumn<QString>("errcode");
        // What the store must hold after the save. Rows that expect a refusal repeat the fixture's
        // price and stock, which is how "changes nothing" is checked.
        QTest::addColumn<QString>("storedPrice");
        QTest::addColumn<qint64>("storedStock");
        const QString ok = QStringLiteral("0");
        const QString range = QString::fromLatin1(SandboxGoods::PriceRangeCode);
        const QString stock = QString::fromLatin1(SandboxGoods::StockLimitCode);
        const QString bad = QString::fromLatin1(SandboxGoods::BadRequestCode);
        // Own goods 81001: 12.50, stock 20.
        QTest::newRow("own: price and add") << qint64(81001) << qint64(810011) << QJsonValue("13.9") << qint64(5) << ok << "13.90" << qint64(25);
        // The lowest stock allowed: 20 - 20 = 0. One more, as in the next row, would give -1 and
        // is refused.
        QTest::newRow("own: reduce to 0") << qint64(81001) << qint64(810011) << QJsonValue("12.50") << qint64(-20) << ok << "12.50" << qint64(0);
        QTest::newRow("own: below 0") << qint64(81001) << qint64(810011) << QJsonValue("12.50") << qint64(-21) << stock << "12.50" << qint64(20);
        // A third decimal is refused and not rounded to 1.00 or 1.01.
        QTest::newRow("own: three decimals") << qint64(81001) << qint64(810011) << QJsonValue("1.005") << qint64(0) << bad << "12.50" << qint64(20);
        QTest::newRow("own: negative price") << qint64(81001) << qint64(810011) << QJsonValue("-1") << qint64(0) << bad << "12.50" << qint64(20);
        // Half-typed forms count as prices as long as they have a digit; they are stored with two
        // decimals, "8." as "8.00" and ".5" as "0.50".
        QTest::newRow("own: a final point") << qint64(81001) << qint64(810011) << QJsonValue("8.") << qint64(0) << ok << "8.00" << qint64(20);
        QTest::newRow("own: a leading point") << qint64(81001) << qint64(810011) << QJsonValue(".5") << qint64(0) << ok << "0.50" << qint64(20);
        // The price is required even when it is not meant to change: an empty one is refused and
        // not taken as "keep the old price".
        QTest::newRow("own: no price") << qint64(81001) << qint64(810011) << QJsonValue("") << qint64(0) << bad << "12.50" << qint64(20);
        QTest::newRow("own: a point alone") << qint64(81001) << qint64(810011) << QJsonValue(".") << qint64(0) << bad << "12.50" << qint64(20);
        QTest::newRow("own: price as a number") << qint64(81001) << qint64(810011) << QJsonValue(7) << qint64(0) << ok << "7.00" << qint64(20);
        // SKU 810021 belongs to goods 81002, so it can't be saved through 81001. The expected
        // price and stock are those of 810011, which must stay as it was.
        QTest::newRow("own: a SKU of another goods") << qint64(81001) << qint64(810021) << QJsonValue("1") << qint64(0) << bad << "12.50" << qint64(20);
        // Distribution 81003 SKU 810031: advised range 5.00 to 9.00, supplier bound 50, stock 10.
        QTest::newRow("advised: lower bound") << qint64(81003) << qint64(810031) << QJsonValue("5") << qint64(0) << ok << "5.00" << qint64(10);
        QTest::newRow("advised: upper bound") << qint64(81003) << qint64(810031) << QJsonValue("9.00") << qint64(0) << ok << "9.00" << qint64(10);
        // A well-formed price outside the range gets PriceRangeCode; BadRequestCode is for prices
        // that can't be read or are negative.
        QTest::newRow("advised: forged 4.99") << qint64(81003) << qint64(810031) << QJsonValue("4.99") << qint64(0) << range << "6.00" << qint64(10);
        QTest::newRow("advised: forged 9.01") << qint64(81003) << qint64(810031) << QJsonValue("9.01") << qint64(0) << range << "6.00" << qint64(10);
        // The bound limits the amount added and not the resulting stock: 10 + 50 = 60 is accepted
        // although 60 is above 50.
        QTest::newRow("supplier: add 50") << qint64(81003) << qint64(810031) << QJsonValue("6.00") << qint64(50) << ok << "6.00" << qint64(60);
        QTest::newRow("supplier: add 51") << qint64(81003) << qint64(810031) << QJsonValue("6.00") << qint64(51) << stock << "6.00" << qint64(10);
        QTest::newRow("supplier: remove 10") << qint64(81003) << qint64(810031) << QJsonValue("6.00") << qint64(-10) << ok << "6.00" << qint64(0);
        // The supplier's bound is no help downwards; 10 - 11 = -1 falls below 0 and is refused
        // like an own goods' stock.
        QTest::newRow("supplier: remove 11") << qint64(81003) << qint64(810031) << QJsonValue("6.00") << qint64(-11) << stock << "6.00" << qint64(10);
        // Distribution 81003 SKU 810032: cost 6.50 to market 15.00 (its advised range unused).
        QTest::newRow("cost to market: 6.50") << qint64(81003) << qint64(810032) << QJsonValue("6.50") << qint64(0) << ok << "6.50" << qint64(4);
        QTest::newRow("cost to market: 15") << qint64(81003) << qint64(810032) << QJsonValue("15") << qint64(0) << ok << "15.00" << qint64(4);
        // One cent below the cost is refused. The range includes both ends, as the rows for 6.50
        // and 15 show.
        QTest::newRow("cost to market: 6.49") << qint64(81003) << qint64(810032) << QJsonValue("6.49") << qint64(0) << range << "8.00" << qint64(4);
        // Paid coupon 81004: coupon stock 10, issue count 3, stock 2: add maximum 1.
        QTest::newRow("coupon: add 1") << qint64(81004) << qint64(810041) << QJsonValue("19.90") << qint64(1) << ok << "19.90" << qint64(3);
        // 10 divided by the issue count 3 gives 3 whole units, and 2 are in stock already, so 1
        // more fits and 2 do not.
        QTest::newRow("coupon: add 2") << qint64(81004) << qint64(810041) << QJsonValue("19.90") << qint64(2) << stock << "19.90" << qint64(2);
        // The add maximum does not limit a reduction: -2 is accepted and leaves 2 - 2 = 0.
        QTest::newRow("coupon: remove 2") << qint64(81004) << qint64(810041) << QJsonValue("19.90") << qint64(-2) << ok << "19.90" << qint64(0);
    }
    void stockSaveLimits()
    {
        QFETCH(qint64, goodsId);
        QFETCH(qint64, skuId);
        QFETCH(QJsonValue, price);
        QFETCH(qint64, change);
        QFETCH(QString, errcode);
        QFETCH(QString, storedPrice);
        QFETCH(qint64, storedStock);
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        // Goods 81001 has no SKU 810021, and looking it up there would give an empty object; the
        // row for the foreign SKU therefore checks the goods' own SKU 810011.
        const qint64 stockSku = skuId == 810021 ? 810011 : skuId;
        QCOMPARE(goodsSave(store, goodsId, skuId, price, change).value("errcode").toString(), errcode);
        const QJsonObject sku = goodsSkuOf(store, goodsId, stockSku);
        // toString() gives an empty string for a JSON number, so the stored price must be text
        // with two decimals even when the request sent the number 7.
        QCOMPARE(sku.value("salePrice").toString(), storedPrice);
        QCOMPARE(sku.value("availableStockNum").toInteger(), storedStock);
    }

    // One refused entry refuses the save as a whole; the echoed stock never overwrites the stock.
    void saveIsAllOrNothing()
    {
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        // The good entry comes first on purpose: a store that wrote entries as it checked them
        // would already have changed 810021 when it met "abc". The 999 stands for a stock that the
        // page echoes back.
        const QJsonArray entries{QJsonObject{{"skuId", 810021}, {"goodsId", 81002}, {"salePrice", "9.00"}, {"editStockNum", 2}, {"availableStockNum", 999}},
                                 QJsonObject{{"skuId", 810022}, {"goodsId", 81002}, {"salePrice", "abc"}, {"editStockNum", 1}}};
        const QJsonObject refused = goodsAsk(store, "/ec/goods/saveStockAndPrice", {{"goodsId", 81002}, {"operateType", 0}, {"skuList", entries}});
        QCOMPARE(refused.value("errcode").toString(), QString::fromLatin1(SandboxGoods::BadRequestCode));
        QCOMPARE(goodsSkuOf(store, 81002, 810021).value("salePrice").toString(), QStringLiteral("8.50"));
        // The same first entry is accepted when sent alone, so the refusal above came from its
        // neighbour.
        const QJsonObject accepted = goodsAsk(store, "/ec/goods/saveStockAndPrice",
                                              {{"goodsId", 81002}, {"operateType", 0}, {"skuList", QJsonArray{entries.first()}}});
        QCOMPARE(accepted.value("errcode").toString(), QStringLiteral("0"));
        // 3 held by the store plus 2 is 5; counting from the echoed 999 would give 1001.
        QCOMPARE(goodsSkuOf(store, 81002, 810021).value("availableStockNum").toInteger(), 5);
        // The row follows the save: 810021 was the cheapest SKU at 8.50 and at 9.00 still lies
        // below the second one's 10.00.
        QCOMPARE(store.row(81002)->value("minPrice"), QJsonValue("9.00"));
        QCOMPARE(goodsAsk(store, "/ec/goods/saveStockAndPrice", {{"goodsId", 81002}, {"operateType", 1}, {"skuList", QJsonArray{}}})
                     .value("errcode").toString(), QString::fromLatin1(SandboxGoods::BadRequestCode));
    }

    // The share links of the store's own goods.
    void shareInfo()
    {
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        const QJsonObject data = goodsAsk(store, "ZODud.goods.getSimpleShareGoodsInfoForApp", {{"goodsId", 81001}, {"needPoster", false}})
                                     .value("data").toObject();
        // Only the form of the link is checked, so the fixture's address can change without
        // breaking the test.
        QVERIFY(data.value("goodsUrl").toString().startsWith(QStringLiteral("https://")));
        QVERIFY(!data.value("appId").toString().isEmpty());
        QCOMPARE(data.value("goods").toObject().value("title").toString(), QStringLiteral("纯棉圆领T恤"));
    }

    // The state file's part: changes and added goods come back; a state without goods keeps the
    // fixtures; reset forgets every change.
    void stateRoundTrip()
    {
        SandboxGoods store(SandboxGateway::defaultFixturesDir());
        goodsAsk(store, "/ec/goods/deleteGoods", {{"goodsIdList", QJsonArray{81006}}});
        // Neither the goods nor its SKU brings an id; the store has to give out both, as the next
        // checks show.
        const qint64 added = store.addGoods(QStringLiteral("7001"), QJsonObject{{"title", "新增的商品"}, {"source", 1},
                                                                                {"skuList", QJsonArray{QJsonObject{{"salePrice", "1.00"}, {"availableStockNum", 1}}}}});
        QVERIFY(added > 89001);
        QVERIFY(store.goods(added)->value("skuList").toArray().first().toObject().value("skuId").toInteger() > 0);
        // Added goods come before the fixtures' goods in the list, so 81001 is no longer the first
        // row.
        QCOMPARE(goodsRowIds(goodsAsk(store, "/ec/goods/queryGoodsList", {{"queryDrawGoods", true}})).value(0), added);
        // The state goes through JSON text and back, as it would through a file, so anything that
        // does not survive that is missed by the checks below.
        const QJsonObject saved = QJsonDocument::fromJson(QJsonDocument(store.state()).toJson()).object();

        // A new store starts with the fixtures and therefore with 81006; its absence after the
        // restore can only come from the saved state.
        SandboxGoods restored(SandboxGateway::defaultFixturesDir());
        restored.restoreState(saved);
        QVERIFY(!restored.goods(81006));
        QCOMPARE(restored.goods(added)->value("title").toString(), QStringLiteral("新增的商品"));
        // Ids go on above the restored ones. If numbering began again from the fixtures, a new
        // goods could take the id of a restored one.
        QVERIFY(restored.addGoods(QStringLiteral("7001"), {}) > added);
        // A state without goods is ignored and does not clear the store: the goods restored just
        // before is still there.
        restored.restoreState(QJsonObject{});
        QVERIFY(restored.goods(added));
        // reset() goes back to the fixtures in both directions: the added goods disappears and the
        // deleted 81006 returns.
        restored.reset();
        QVERIFY(!restored.goods(added));
        QVERIFY(restored.goods(81006));
    }

    // The gateway holds one goods store, part of its state file under "goods".
    void inTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.service<SandboxGoods>().goods(81001));
        // The key under which the goods are kept in the state file. With another key, goods saved
        // under "goods" would no longer be found on restore.
        QCOMPARE(gateway.service<SandboxGoods>().stateKey(), QStringLiteral("goods"));
    }
};

// The class with Q_OBJECT is declared in this .cpp and not in a header, so its moc file has to be
// included after it; without that include the test does not link.
QN_TEST_MAIN(tst_SandboxGoods)
#include "tst_SandboxGoods.moc"
