// The sandbox's new-retail goods catalogue on its own: pages, shelf tabs, search by title, SPU
// code and bar code, every kind of filter, shelf changes (all or nothing, the refused goods, the
// right and the store), the filter conditions, the state file, and which requests it takes from
// the micro-mall's goods store in the gateway's table.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGoods.h"
#include "SandboxNewRetailGoods.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Sends one request straight to the store, with the business fields under "param". An empty
// storeId leaves the key out; otherwise it replaces a storeId already in param. The store is not
// const because the shelf route changes its state.
QJsonObject nrAsk(SandboxNewRetailGoods &store, const char *route, QJsonObject param,
                  const QString &storeId = QStringLiteral("7006"))
{
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    return store.answer(QString::fromLatin1(route), QJsonObject{{"param", param}});
}

// Collects the goods ids of a list answer in row order. An answer without a pageList, such as a
// refusal, also gives an empty list, so callers check the code or the total beside it.
QList<qint64> nrRowIds(const QJsonObject &answer)
{
    QList<qint64> ids;
    for (const QJsonValue &row : answer.value("data").toObject().value("pageList").toArray())
        ids << row.toObject().value("goodsId").toInteger();
    return ids;
}

// Falls back to -1, so an answer without a total cannot pass for a search that found 0 goods.
qint64 nrTotal(const QJsonObject &answer)
{
    return answer.value("data").toObject().value("totalCount").toInteger(-1);
}

// Asks for a shelf change. The value follows the field: 1 takes the goods off the shelf, 0 puts
// them on.
QJsonObject nrShelf(SandboxNewRetailGoods &store, qint64 isPutAway, const QJsonArray &ids,
                    const QString &storeId = QStringLiteral("7006"))
{
    return nrAsk(store, "/ec/goods/updateGoodsShelfStatus", {{"isPutAway", isPutAway}, {"goodsIdList", ids}}, storeId);
}

// One entry of filterConditionList. A top-level condition has parent 0; a sub-condition names its
// parent, as in type 1, id 1011, parent 101.
QJsonObject nrFilter(qint64 type, qint64 id, qint64 parent = 0)
{
    return {{"filterType", type}, {"parentId", parent}, {"filterId", id}};
}

// Fills in the route and the body and leaves the rest of the context at its defaults; claims()
// needs no more to ask a service whether a request is its own.
RequestContext nrRequest(const QString &route, const QJsonObject &param)
{
    RequestContext request;
    request.routeKey = route;
    request.json = QJsonObject{{"param", param}};
    return request;
}
} // namespace

// Most tests build a fresh store from the fixtures and ask it directly, so a shelf change in one
// does not reach the next. claims() is the exception: it needs the whole gateway, because it is
// about which service gets a request first.
class tst_SandboxNewRetailGoods : public QObject
{
    Q_OBJECT

private slots:
    void pages_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QList<qint64>>("ids");
        // The fixture goods are numbered without gaps from 560001 to 560350 and listed in id
        // order, so the row at offset n is goods 560001 + n.
        QTest::newRow("first page") << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"start", 0}}
                                    << QList<qint64>{560001, 560002, 560003, 560004, 560005, 560006, 560007, 560008,
                                                     560009, 560010};
        // Start 15 gives 560016 as the first row. Page index 3 at ten a page would have begun at
        // offset 20, with 560021, so the two fields cannot be confused here.
        QTest::newRow("start wins over the page index") << QJsonObject{{"pageSize", 10}, {"pageIndex", 3}, {"start", 15}}
                                                         << QList<qint64>{560016, 560017, 560018, 560019, 560020,
                                                                          560021, 560022, 560023, 560024, 560025};
        // Without a start the offset is (2 - 1) * 5 = 5, hence 560006.
        QTest::newRow("page index without start") << QJsonObject{{"pageSize", 5}, {"pageIndex", 2}}
                                                  << QList<qint64>{560006, 560007, 560008, 560009, 560010};
        // From offset 345 just five of the 350 rows are left, so the page comes back short.
        QTest::newRow("last rows") << QJsonObject{{"pageSize", 10}, {"start", 345}}
                                   << QList<qint64>{560346, 560347, 560348, 560349, 560350};
        // A start equal to the total is already past the last row. The answer is still a success
        // and still reports 350.
        QTest::newRow("past the end") << QJsonObject{{"pageSize", 10}, {"start", 350}} << QList<qint64>{};
    }
    void pages()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QList<qint64>, ids);
        SandboxNewRetailGoods store(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = nrAsk(store, "/ec/goods/queryGoodsList", param);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(nrRowIds(answer), ids);
        QCOMPARE(nrTotal(answer), 350);
    }

    // Each kind of query narrows the list; every filtered list is smaller than the whole and not
    // empty, and a goods matches only when it carries every condition.
    void queries_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<qint64>("total");
        // The first page of five at most. The total counts the matches beyond that page, so a
        // filter that is right at the front but wrong further on still fails.
        QTest::addColumn<QList<qint64>>("firstIds");
        // The two shelf tabs split the catalogue: 235 on the shelf and 115 off it make the 350 of
        // the unfiltered list.
        QTest::newRow("on the shelf") << QJsonObject{{"goodsStatus", 0}} << qint64(235)
                                      << QList<qint64>{560001, 560003, 560004, 560005, 560006};
        QTest::newRow("off the shelf") << QJsonObject{{"goodsStatus", 1}} << qint64(115)
                                       << QList<qint64>{560002, 560009, 560012, 560015, 560018};
        QTest::newRow("title contains") << QJsonObject{{"search", "橙汁"}, {"searchType", 6}} << qint64(1)
                                        << QList<qint64>{560001};
        // Generated titles end in a three-digit number, so "01" matches 010 to 019, ten goods
        // starting with 560010.
        QTest::newRow("generated titles") << QJsonObject{{"search", "新零售商品01"}, {"searchType", 6}} << qint64(10)
                                          << QList<qint64>{560010, 560011, 560012, 560013, 560014};
        // Search type 6 covers the SPU code as well as the title. SPU56000 is contained in
        // SPU560001 to SPU560009, nine goods.
        QTest::newRow("SPU code contains") << QJsonObject{{"search", "SPU56000"}, {"searchType", 6}} << qint64(9)
                                           << QList<qint64>{560001, 560002, 560003, 560004, 560005};
        QTest::newRow("bar code equals") << QJsonObject{{"search", "6900000560002"}, {"searchType", 4}} << qint64(1)
                                         << QList<qint64>{560002};
        // The text is the bar code of the row above without its last digit. Search type 4 compares
        // the whole code, where a contains search would have found several goods.
        QTest::newRow("part of a bar code finds nothing") << QJsonObject{{"search", "690000056000"}, {"searchType", 4}}
                                                          << qint64(0) << QList<qint64>{};
        QTest::newRow("a bar code is no title") << QJsonObject{{"search", "6900000560002"}, {"searchType", 6}} << qint64(0)
                                                << QList<qint64>{};
        QTest::newRow("one group") << QJsonObject{{"filterConditionList", QJsonArray{nrFilter(1, 101)}}} << qint64(28)
                                   << QList<qint64>{560001, 560006, 560014, 560027, 560040};
        // A sub-condition narrows its parent: 14 of the 28 goods in group 101. From the row above,
        // 560006 and 560027 drop out, while 560001, 560014 and 560040 stay.
        QTest::newRow("a sub-condition") << QJsonObject{{"filterConditionList", QJsonArray{nrFilter(1, 1011, 101)}}}
                                         << qint64(14) << QList<qint64>{560001, 560014, 560040, 560066, 560092};
        QTest::newRow("sold out") << QJsonObject{{"filterConditionList", QJsonArray{nrFilter(3, 302)}}} << qint64(8)
                                  << QList<qint64>{560006, 560025, 560075, 560125, 560175};
        // Two filters and the shelf tab at once. Of the goods listed for group 101, 560014 and
        // 560027 fall away because they miss one of the other conditions.
        QTest::newRow("every condition") << QJsonObject{{"filterConditionList", QJsonArray{nrFilter(1, 101), nrFilter(4, 401)}},
                                                        {"goodsStatus", 0}}
                                         << qint64(6) << QList<qint64>{560001, 560006, 560040, 560248, 560287};
        // Two conditions of the same type are joined by "and" too. Joined by "or" they would give
        // at least the 28 goods of group 101.
        QTest::newRow("no goods carries both") << QJsonObject{{"filterConditionList", QJsonArray{nrFilter(1, 101), nrFilter(1, 102)}}}
                                               << qint64(0) << QList<qint64>{};
    }
    void queries()
    {
        QFETCH(QJsonObject, param);
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, firstIds);
        SandboxNewRetailGoods store(SandboxGateway::defaultFixturesDir());
        // Paging is added here for every row, so the data holds just the condition under test.
        param.insert("pageSize", 5);
        param.insert("start", 0);
        const QJsonObject answer = nrAsk(store, "/ec/goods/queryGoodsList", param);
        QCOMPARE(nrTotal(answer), total);
        QCOMPARE(nrRowIds(answer), firstIds);
    }

    void rowsAndAccessors()
    {
        SandboxNewRetailGoods store(SandboxGateway::defaultFixturesDir());
        const QJsonObject row = nrAsk(store, "/ec/goods/queryGoodsList", {{"pageSize", 1}, {"start", 0}})
                                    .value("data").toObject().value("pageList").toArray().first().toObject();
        // The first fixture goods is written out field by field. Prices are text with two
        // decimals, so 12.50 keeps its last zero.
        QCOMPARE(row.value("title").toString(), QStringLiteral("鲜榨橙汁 330ml"));
        QCOMPARE(row.value("minPrice").toString(), QStringLiteral("12.50"));
        QCOMPARE(row.value("maxPrice").toString(), QStringLiteral("15.80"));
        QCOMPARE(row.value("isMultiSku").toInt(), 1);
        // List rows stay slim: SKUs, filter tags and the bar code are kept out of them. goods(),
        // used below, does give the SKUs and the bar code.
        QVERIFY(!row.contains("skuList") && !row.contains("filters") && !row.contains("barCode"));
        const std::optional<QJsonObject> goods = store.goods(560001);
        // Ends the test here if the goods is missing, since the following lines read through the
        // optional.
        QVERIFY(goods);
        QCOMPARE(goods->value("storeId").toString(), QStringLiteral("7006"));
        QCOMPARE(goods->value("spuCode").toString(), QStringLiteral("SPU560001"));
        QCOMPARE(goods->value("barCode").toString(), QStringLiteral("6900000560001"));
        QCOMPARE(goods->value("skuList").toArray().size(), 3);
        // SKU ids are the goods id followed by the SKU's place: the third SKU of 560001 is
        // 5600013, and the first one of 560120 further down is 5601201.
        QCOMPARE(goods->value("skuList").toArray().at(2).toObject().value("skuId").toInteger(), 5600013);
        QVERIFY(goods->contains("goodsOriginalUrl"));
        QVERIFY(!store.goods(560004)->contains("goodsOriginalUrl"));
        // The default is true, the opposite of the expected value, so a missing isCanSell fails
        // instead of passing as false.
        QCOMPARE(store.goods(560003)->value("isCanSell").toBool(true), false);
        QCOMPARE(store.goods(560003)->value("saleChannelType").toInt(), 2);
        QCOMPARE(store.goods(560120)->value("title").toString(), QStringLiteral("新零售商品120"));
        QCOMPARE(store.goods(560120)->value("skuList").toArray().first().toObject().value("skuId").toInteger(), 5601201);
        // One past the last goods, 560350: the accessor gives an empty optional for it, as it does
        // for a micro-mall id.
        QVERIFY(!store.goods(560351));
        QVERIFY(!store.goods(81001));

        // The figures hook fills rows as they are answered.
        store.setRowFigures([](qint64 goodsId, QJsonObject &figures) {
            // Gives each goods a figure of its own, so a figure put on the wrong row would show.
            figures.insert("avaliableStockNum", QString::number(goodsId % 1000));
        });
        // Offset 4 with two rows gives 560005 and 560006. The second row is read, and its figure
        // is 560006 % 1000 = 6.
        const QJsonObject filled = nrAsk(store, "/ec/goods/queryGoodsList", {{"pageSize", 2}, {"start", 4}})
                                       .value("data").toObject().value("pageList").toArray().at(1).toObject();
        QCOMPARE(filled.value("goodsId").toInteger(), 560006);
        QCOMPARE(filled.value("avaliableStockNum").toString(), QStringLiteral("6"));
    }

    // A shelf change is all or nothing and shows at the next read.
    void shelfChanges_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("errcode");
        // Compared just where the code is "0". A success code can still carry the result false,
        // which is how a refused goods is reported.
        QTest::addColumn<bool>("result");
        // The goods whose state must differ afterwards; an empty list means that nothing may
        // change.
        QTest::addColumn<QList<qint64>>("changed");
        QTest::newRow("take two off") << QJsonObject{{"isPutAway", 1}, {"goodsIdList", QJsonArray{560001, 560004}}}
                                      << "7006" << "0" << true << QList<qint64>{560001, 560004};
        // The state and the ids arrive as text and must be taken like numbers. 560002 starts off
        // the shelf, so putting it on is a real change.
        QTest::newRow("put one on, ids as text") << QJsonObject{{"isPutAway", "0"}, {"goodsIdList", QJsonArray{"560002"}}}
                                                 << "7006" << "0" << true << QList<qint64>{560002};
        // 560001 alone would be accepted. Because 560008 is refused, 560001 must keep its state
        // too, so the batch has to be checked in full before anything is written.
        QTest::newRow("the refused goods spoils the batch")
            << QJsonObject{{"isPutAway", 1}, {"goodsIdList", QJsonArray{560001, 560008}}} << "7006" << "0" << false
            << QList<qint64>{};
        // An unknown id stops the batch with an error code, unlike a refused goods, which answers
        // "0" with the result false.
        QTest::newRow("an unknown goods spoils the batch")
            << QJsonObject{{"isPutAway", 1}, {"goodsIdList", QJsonArray{560001, 560999}}} << "7006" << "31001" << false
            << QList<qint64>{};
        QTest::newRow("a micro-mall goods is not the store's")
            << QJsonObject{{"isPutAway", 1}, {"goodsIdList", QJsonArray{560001, 81001}}} << "7006" << "31001" << false
            << QList<qint64>{};
        // The goods exist and the state is valid, so it is the store that gets the request
        // refused, with 40301.
        QTest::newRow("forged by another store") << QJsonObject{{"isPutAway", 1}, {"goodsIdList", QJsonArray{560001}}}
                                                 << "7002" << "40301" << false << QList<qint64>{};
        QTest::newRow("a store without the right") << QJsonObject{{"isPutAway", 1}, {"goodsIdList", QJsonArray{560001}}}
                                                   << "7001" << "40301" << false << QList<qint64>{};
        // An empty store makes nrAsk leave the key out, and this has a code of its own, 40001.
        QTest::newRow("no store") << QJsonObject{{"isPutAway", 1}, {"goodsIdList", QJsonArray{560001}}} << ""
                                  << "40001" << false << QList<qint64>{};
        // The shelf state is 0 or 1. Any other value, like an empty goods list in the next row, is
        // a bad parameter.
        QTest::newRow("no such state") << QJsonObject{{"isPutAway", 2}, {"goodsIdList", QJsonArray{560001}}} << "7006"
                                       << "40002" << false << QList<qint64>{};
        QTest::newRow("an empty list") << QJsonObject{{"isPutAway", 1}, {"goodsIdList", QJsonArray{}}} << "7006"
                                       << "40002" << false << QList<qint64>{};
    }
    void shelfChanges()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, storeId);
        QFETCH(QString, errcode);
        QFETCH(bool, result);
        QFETCH(QList<qint64>, changed);
        SandboxNewRetailGoods store(SandboxGateway::defaultFixturesDir());
        // The states before the request, taken for the first ten goods. They cover the ids in the
        // changed lists and the refused 560008, so a stray write to a neighbour is noticed as
        // well.
        QHash<qint64, qint64> before;
        for (qint64 id = 560001; id <= 560010; ++id)
            before.insert(id, store.goods(id)->value("isPutAway").toInteger());
        const QJsonObject answer = nrAsk(store, "/ec/goods/updateGoodsShelfStatus", param, storeId);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // A refusal must explain itself. On success the default handed to toBool() is the opposite
        // of the expected result, so an answer without a result fails for true and false alike.
        if (errcode != QLatin1String("0"))
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
        else
            QCOMPARE(answer.value("data").toObject().value("result").toBool(!result), result);
        // Goes through QVariant because one row sends the state as text, and toInteger() does not
        // convert strings.
        const qint64 target = param.value("isPutAway").toVariant().toLongLong();
        for (qint64 id = 560001; id <= 560010; ++id) {
            const qint64 now = store.goods(id)->value("isPutAway").toInteger();
            // Changed goods hold the requested state, the others hold the one from before. In the
            // refused batch that includes 560001.
            QCOMPARE(now, changed.contains(id) ? target : before.value(id));
        }
        // The next list read shows the state.
        const QJsonObject off = nrAsk(store, "/ec/goods/queryGoodsList", {{"goodsStatus", 1}, {"pageSize", 100}});
        // Works in both directions: goods taken off must be in this tab, goods put on must be gone
        // from it.
        for (qint64 id : changed)
            QCOMPARE(nrRowIds(off).contains(id), target == 1);
    }

    void refusedGoodsMessage()
    {
        SandboxNewRetailGoods store(SandboxGateway::defaultFixturesDir());
        // 560008 is the fixture goods that refuses a shelf change; the message says that it is
        // taking part in an activity.
        QJsonObject answer = nrShelf(store, 1, QJsonArray{560008});
        QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("该商品正在参加活动，暂不能上下架"));
        // With an empty message the refusal stays but becomes silent: code "0", no text and the
        // result false. A client has to look at the result and cannot rely on the message.
        store.setShelfRefusalMessage(QString());
        answer = nrShelf(store, 1, QJsonArray{560008});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(answer.value("errmsg").toString(), QString());
        // The default of true makes a missing result fail here.
        QCOMPARE(answer.value("data").toObject().value("result").toBool(true), false);
        // Switches the refusal off, so a batch with 560008 in it now goes through and takes it off
        // the shelf.
        store.setRefusesShelfChange(false);
        answer = nrShelf(store, 1, QJsonArray{560007, 560008});
        QCOMPARE(answer.value("data").toObject().value("result").toBool(), true);
        QCOMPARE(store.goods(560008)->value("isPutAway").toInteger(), 1);
        // Reset must bring back three things changed above: the refusal, its message and the shelf
        // state of 560008. The request after it is refused, so the 0 read at the end comes from
        // the reset and not from that request.
        store.reset();
        QCOMPARE(nrShelf(store, 0, QJsonArray{560008}).value("errmsg").toString(),
                 QStringLiteral("该商品正在参加活动，暂不能上下架"));
        QCOMPARE(store.goods(560008)->value("isPutAway").toInteger(), 0);
    }

    void filterConditions()
    {
        SandboxNewRetailGoods store(SandboxGateway::defaultFixturesDir());
        const QJsonArray conditions = nrAsk(store, "/ec/goods/getFilterConditions", {{"selectType", 1}})
                                          .value("data").toObject().value("conditionList").toArray();
        // The sizes are those of the fixtures: four kinds of condition, with 13 groups in the
        // first.
        QCOMPARE(conditions.size(), 4);
        const QJsonObject groups = conditions.first().toObject();
        QCOMPARE(groups.value("title").toString(), QStringLiteral("商品分组"));
        QCOMPARE(groups.value("itemList").toArray().size(), 13);
        const QJsonObject first = groups.value("itemList").toArray().first().toObject();
        QCOMPARE(first.value("id").toInteger(), 101);
        QVERIFY(first.value("hasSub").toBool());
        // Sub-conditions are fetched by the type and id of their parent, and each names that
        // parent again in parentId, which a list filter then needs.
        const QJsonArray subs = nrAsk(store, "/ec/goods/getSubConditions", {{"type", 1}, {"id", 101}})
                                    .value("data").toObject().value("subConditionList").toArray();
        QCOMPARE(subs.size(), 2);
        QCOMPARE(subs.first().toObject().value("parentId").toInteger(), 101);
        QCOMPARE(subs.first().toObject().value("title").toString(), QStringLiteral("果汁"));
        // 烘焙 says it has sub-conditions and has none.
        QVERIFY(groups.value("itemList").toArray().at(1).toObject().value("hasSub").toBool());
        const QJsonObject empty = nrAsk(store, "/ec/goods/getSubConditions", {{"type", 1}, {"id", 102}});
        QCOMPARE(empty.value("errcode").toString(), QStringLiteral("0"));
        // Checked apart from the size, because toArray() on a missing or null value would also
        // give an empty array. The client must get a real, empty list.
        QVERIFY(empty.value("data").toObject().value("subConditionList").isArray());
        QCOMPARE(empty.value("data").toObject().value("subConditionList").toArray().size(), 0);
    }

    // Store 7006's requests and shelf changes naming its goods are this service's; the rest of
    // these paths stays with the micro-mall's goods store, asked after it.
    void claims_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        // True where the new-retail store must be the first service to claim the request.
        QTest::addColumn<bool>("newRetail");
        QTest::newRow("list of 7006") << "/ec/goods/queryGoodsList" << QJsonObject{{"storeId", "7006"}, {"queryDrawGoods", true}} << true;
        // The same route with a path prefix and the store as a number; both forms have to be
        // recognised.
        QTest::newRow("list with the prefix") << "/zodud/ec/goods/queryGoodsList" << QJsonObject{{"storeId", 7006}} << true;
        QTest::newRow("list of 7001") << "/ec/goods/queryGoodsList" << QJsonObject{{"storeId", "7001"}, {"queryDrawGoods", true}} << false;
        QTest::newRow("shelf of 7001 goods") << "/ec/goods/updateGoodsShelfStatus"
                                             << QJsonObject{{"storeId", "7001"}, {"goodsIdList", QJsonArray{81001}}} << false;
        // The store is not 7006, but one of the goods is new-retail, and that is enough for a
        // claim. The request then meets the store check, which refuses it as in shelfChanges(),
        // instead of landing at the micro-mall's store.
        QTest::newRow("forged shelf naming new-retail goods") << "/ec/goods/updateGoodsShelfStatus"
                                                              << QJsonObject{{"storeId", "7002"}, {"goodsIdList", QJsonArray{81001, 560001}}} << true;
        QTest::newRow("filter of 7006") << "/ec/goods/getFilterConditions" << QJsonObject{{"storeId", "7006"}} << true;
        QTest::newRow("filter of 7001") << "/ec/goods/getFilterConditions" << QJsonObject{{"storeId", "7001"}} << false;
        QTest::newRow("sub-conditions of 7006") << "/ec/goods/getSubConditions" << QJsonObject{{"storeId", "7006"}} << true;
        // Store 7006 alone is not enough: a route outside the handled ones must not be claimed.
        QTest::newRow("another route") << "/ec/goods/deleteGoods" << QJsonObject{{"storeId", "7006"}} << false;
    }
    void claims()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(bool, newRetail);
        SandboxGateway gateway;
        const RequestContext request = nrRequest(route, param);
        SandboxService *first = nullptr;
        // Walks the services in the gateway's order and stops at the first claim, so the position
        // in the table counts as much as the claim itself.
        for (SandboxService *service : gateway.services()) {
            if (service->claims(request)) {
                first = service;
                break;
            }
        }
        // The gateway's own instance, compared by address with the service that claimed the
        // request.
        SandboxService *const newRetailGoods = &gateway.service<SandboxNewRetailGoods>();
        QCOMPARE(first == newRetailGoods, newRetail);
        // A request that is not new-retail must reach the micro-mall's goods store and not go
        // unclaimed. The deleteGoods row is left out, as it just shows that the new-retail store
        // keeps away. The cast gives both sides of QCOMPARE the same pointer type.
        if (!newRetail && route != QLatin1String("/ec/goods/deleteGoods"))
            QCOMPARE(first, static_cast<SandboxService *>(&gateway.service<SandboxGoods>()));
    }

    void stateRoundTrip()
    {
        SandboxNewRetailGoods store(SandboxGateway::defaultFixturesDir());
        QCOMPARE(nrShelf(store, 1, QJsonArray{560001, 560010}).value("errcode").toString(), QStringLiteral("0"));
        // The state goes through JSON text and back, so a value that does not survive being
        // written to a file would be lost here too.
        const QJsonObject saved = QJsonDocument::fromJson(QJsonDocument(store.state()).toJson()).object();
        // A second store, built from the fixtures, so that the states read below can come from
        // nothing but the fixtures and the saved state.
        SandboxNewRetailGoods restored(SandboxGateway::defaultFixturesDir());
        restored.restoreState(saved);
        QCOMPARE(restored.goods(560001)->value("isPutAway").toInteger(), 1);
        QCOMPARE(restored.goods(560010)->value("isPutAway").toInteger(), 1);
        // 560002 is off the shelf and 560011 on it in the fixtures. Neither was changed, so
        // restoring must leave both as they are.
        QCOMPARE(restored.goods(560002)->value("isPutAway").toInteger(), 1);
        QCOMPARE(restored.goods(560011)->value("isPutAway").toInteger(), 0);
        // A damaged state keeps the fixtures.
        restored.restoreState(QJsonObject{{"isPutAway", QJsonObject{{"560011", 7}, {"abc", 1}}}});
        // Neither the state 7 nor the id "abc" is valid; both are passed over, and 560011 keeps
        // its fixture value.
        QCOMPARE(restored.goods(560011)->value("isPutAway").toInteger(), 0);
        // Reset also drops what came from a restored state: 560001 was restored as 1 and goes back
        // to 0.
        restored.reset();
        QCOMPARE(restored.goods(560001)->value("isPutAway").toInteger(), 0);
        // The key is written out here, so a change to the name under which the state is kept
        // cannot go unnoticed.
        QCOMPARE(store.stateKey(), QStringLiteral("newRetailGoods"));
    }
};

QN_TEST_MAIN(tst_SandboxNewRetailGoods)
#include "tst_SandboxNewRetailGoods.moc"
