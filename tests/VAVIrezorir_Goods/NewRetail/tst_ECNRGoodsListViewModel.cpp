// The new-retail goods list service against the sandbox gateway, acting as the new-retail store:
// the query body by list type, typed search, scanned code, filter and paging; rows and their
// display prices and stock texts; shelf changes of one goods (by id and by row) and of a batch
// (at most 200 sent, exactly those rows handled); refusals (a `result` false with and without a
// message, a store without the right) that leave the rows as they were; batch selection and row
// taps; a page answer overtaken by a newer query.

#include "QNTestMain.h"
#include "ECNRGoodsFiliterCondition.h"
#include "ECNRGoodsListModel.h"
#include "ECNRGoodsListViewModel.h"
#include "ECTestStore.h"
#include "GoodsTestStage.h"
#include "QNModelMapper.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxNewRetailGoods.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The routes are the keys for everything asked of the gateway: fixtures, behaviours, held answers,
// request counts and the last parameters sent.
const QString kNrVmListRoute = QStringLiteral("/ec/goods/queryGoodsList");
const QString kNrVmShelfRoute = QStringLiteral("/ec/goods/updateGoodsShelfStatus");
const QString kNrVmRights = QStringLiteral("zoDud#work.newretailgoods;zoDud#work.newretailgoods#all;zoDud#work.nrgoodsupprice");

// The outcome of one shelf call, written by whichever callback runs. After a success the message
// is empty; after a failure the index paths are.
struct NrVmShelf
{
    // Set by both callbacks and is what the wait watches. succeeded alone could not tell a refusal
    // from an answer that is still on its way.
    bool done = false;
    bool succeeded = false;
    // Filled by shelfByRow alone; the call by id has a success callback without paths.
    QList<QNIndexPath> indexPaths;
    QString message;
};

using NrVmIds = QList<qint64>;
} // namespace

// Runs the view model against an in-process gateway that keeps state. A test prepares a list by
// load (through the gateway) or fill (in memory), acts on it, then compares up to three places:
// the rows held by the view model, the request the gateway received, and the shelf state the
// sandbox service now stores.
class tst_ECNRGoodsListViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One gateway serves the whole run. What tests leave in it is cleared in init, not by
    // restarting it.
    std::unique_ptr<SandboxGateway> m_gateway;

    static GoodsTestStage::ListLoad load(ECNRGoodsListViewModel &vm, bool isHeader)
    {
        return GoodsTestStage::loadList(vm, isHeader);
    }

    // Makes the shelf change a row's button or the batch bar makes and waits for the answer.
    // Outside batch mode the given row is changed; in batch mode the selection decides, and
    // callers pass null for the row.
    NrVmShelf shelfByRow(ECNRGoodsListViewModel &vm, const ECNRGoodsListModelPtr &row, qint64 isPutAway)
    {
        // Captured by reference in both callbacks, so it has to stay in scope until the wait below
        // has seen one of them run.
        NrVmShelf outcome;
        vm.updateGoodsShelfStatusGoodsModel(
            row, isPutAway,
            [&outcome](const QList<QNIndexPath> &paths) { outcome.indexPaths = paths; outcome.succeeded = true; outcome.done = true; },
            [&outcome](const QString &message) { outcome.message = message; outcome.done = true; });
        // The QTRY macros leave with a bare return on a timeout, which a function returning a
        // value cannot contain. The lambda, called on the spot, gives them a void function to
        // leave; the outcome then comes back with done still false.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    // The same wait for a change that knows a goods id but no row, so no index paths come back.
    NrVmShelf shelfById(ECNRGoodsListViewModel &vm, qint64 goodsId, qint64 isPutAway)
    {
        NrVmShelf outcome;
        vm.updateGoodsShelfStatusGoodsId(
            goodsId, isPutAway, [&outcome] { outcome.succeeded = true; outcome.done = true; },
            [&outcome](const QString &message) { outcome.message = message; outcome.done = true; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    // The types used here are 0 for 全部, 1 for 上架中 and 2 for 已下架.
    static std::unique_ptr<ECNRGoodsListViewModel> listOf(quint64 type)
    {
        auto vm = std::make_unique<ECNRGoodsListViewModel>();
        vm->listType = type;
        return vm;
    }

    static NrVmIds ids(const ECNRGoodsListViewModel &vm) { return GoodsTestStage::goodsIds(vm); }

    // Rows built in memory as the list answers them, in the order given.
    static void fill(ECNRGoodsListViewModel &vm, const NrVmIds &goodsIds, qint64 isPutAway)
    {
        // Goes round the gateway, which lets a test start from a length or an order that no page
        // load gives.
        QList<QNBaseModelPtr> rows;
        for (qint64 id : goodsIds)
            rows << std::make_shared<ECNRGoodsListModel>(
                ECNRGoodsListModel::fromJson(QJsonObject{{"goodsId", id}, {"isPutAway", isPutAway}}, QStringLiteral("￥")));
        vm.setDataList(rows);
        // Set by hand because no load ran: after a load this count equals the number of rows, and
        // a filled list should look the same.
        vm.currentLoadCount = rows.size();
    }

    // Reads the sandbox's own record, so a change is proven on the server side and not just in the
    // list. The id must be one the service holds. The result is -1 when the stored value is no
    // integer, which matches neither shelf state.
    qint64 shelfState(qint64 goodsId) const
    {
        return m_gateway->service<SandboxNewRetailGoods>().goods(goodsId)->value("isPutAway").toInteger(-1);
    }

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        // Stops the run here if the gateway did not start; the next line dereferences it.
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // Puts store, gateway and toasts back before each test and each data row.
    // storeWithoutTheRightIsRefused leaves another store active, and shelf changes stay in the
    // service until it is reset.
    void init()
    {
        ECTestStore::actAsNewRetailStore(kNrVmRights);
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        // Makes count() and lastParam() speak of the current test alone;
        // emptySelectionSendsNothing compares a count with 0.
        m_gateway->clearReceived();
        m_gateway->service<SandboxNewRetailGoods>().reset();
        QNSVP::dismissAll();
        // A toast left by an earlier row could otherwise satisfy the next check for the same text,
        // or fail the one that expects no toast.
        QNTestToast::clearAll();
    }

    // ---- the query body

    void requestBody_data()
    {
        // A row gives the state of the view model before a refresh and the exact body it should
        // send. The paging keys and the common store keys are taken out before the comparison and
        // so are not listed.
        QTest::addColumn<quint64>("listType");
        QTest::addColumn<QString>("searchKey");
        QTest::addColumn<QString>("scanKey");
        QTest::addColumn<bool>("isScan");
        QTest::addColumn<QList<qint64>>("filter"); // filter ids of type 1
        QTest::addColumn<QJsonObject>("expected"); // beside the paging keys
        // Starts from queryDrawGoods, which goes out with each query here, and adds what the case
        // expects on top.
        const auto body = [](std::initializer_list<std::pair<QString, QJsonValue>> extra) {
            QJsonObject p{{"queryDrawGoods", true}};
            for (const auto &[key, value] : extra)
                p.insert(key, value);
            return p;
        };
        QTest::newRow("全部: no status, no search") << quint64(0) << QString() << QString() << false << QList<qint64>{} << body({});
        // goodsStatus carries the isPutAway value of the wanted rows, so it is one less than the
        // list type: type 1 asks for 0, type 2 for 1. Type 0 sends no status.
        QTest::newRow("上架中: status 0") << quint64(1) << QString() << QString() << false << QList<qint64>{}
                                       << body({{"goodsStatus", 0}});
        QTest::newRow("已下架: status 1") << quint64(2) << QString() << QString() << false << QList<qint64>{}
                                       << body({{"goodsStatus", 1}});
        QTest::newRow("typed text: type 6") << quint64(0) << QStringLiteral("橙汁") << QString() << false << QList<qint64>{}
                                            << body({{"search", "橙汁"}, {"searchType", 6}});
        // Both keys are set. isScan decides which one goes out, and with it the search type.
        QTest::newRow("scanned code: type 4") << quint64(0) << QStringLiteral("橙汁") << QStringLiteral("6900000560001") << true
                                              << QList<qint64>{} << body({{"search", "6900000560001"}, {"searchType", 4}});
        // An empty scan code does not fall back to the typed text; the query goes out without any
        // search.
        QTest::newRow("scan with no code sends no search") << quint64(0) << QStringLiteral("橙汁") << QString() << true
                                                           << QList<qint64>{} << body({});
        // A code is stored but isScan is off, and the typed key that would then count is empty, so
        // neither search key is sent.
        QTest::newRow("a typed key while scanning is not sent") << quint64(0) << QString() << QStringLiteral("69") << false
                                                                << QList<qint64>{} << body({});
        // The search belongs to type 0: on a shelf tab the typed text is kept out of the body
        // although it is set.
        QTest::newRow("shelf tabs search nothing") << quint64(2) << QStringLiteral("橙汁") << QString() << false
                                                   << QList<qint64>{} << body({{"goodsStatus", 1}});
        QTest::newRow("the filter conditions")
            << quint64(1) << QString() << QString() << false << QList<qint64>{101, 1011}
            << body({{"goodsStatus", 0},
                     {"filterConditionList", QJsonArray{QJsonObject{{"filterType", 1}, {"parentId", 0}, {"filterId", 101}},
                                                        QJsonObject{{"filterType", 1}, {"parentId", 0}, {"filterId", 1011}}}}});
    }
    void requestBody()
    {
        QFETCH(quint64, listType);
        QFETCH(QString, searchKey);
        QFETCH(QString, scanKey);
        QFETCH(bool, isScan);
        QFETCH(QList<qint64>, filter);
        QFETCH(QJsonObject, expected);
        auto vm = listOf(listType);
        vm->setSearchKey(searchKey);
        vm->setScanKey(scanKey);
        vm->isScan = isScan;
        vm->filiterCondtionList = std::make_shared<ECNRGoodsFiliterConditionList>();
        // The three values are filterType, parentId and filterId in that order, as the expected
        // JSON of the filter case shows.
        for (qint64 id : filter)
            vm->filiterCondtionList->append({1, 0, id});
        QCOMPARE(load(*vm, true).errors, 0);
        // A copy of the body, taken apart from here on: each take() checks a key and removes it,
        // until just the part named in the table is left.
        QJsonObject sent = m_gateway->lastParam(kNrVmListRoute);
        QCOMPARE(sent.take("pageSize").toInt(), 10);
        QCOMPARE(sent.take("pageIndex").toInt(), 1);
        QCOMPARE(sent.take("start").toInt(), 0);
        // Going through QVariant makes the check hold whether the id was sent as a number or as
        // text.
        QCOMPARE(sent.value("storeId").toVariant().toString(), QStringLiteral("7006"));
        for (const char *common : {"storeId", "ua", "sceneType", "currencySign", "currencyUnit", "wid"})
            sent.remove(QLatin1String(common));
        // An exact comparison of what remains, so a key sent without need fails as surely as a
        // missing one. That is how "no search" and "no status" are proven.
        QCOMPARE(sent, expected);
        QVERIFY(vm->dataList().size() > 0);
    }

    // The key last set is the one rows highlight.
    void highlightFollowsTheKeys()
    {
        // Two keys are stored side by side. Setting the scan code moves the highlight but leaves
        // the typed text as it was, as the last check shows.
        ECNRGoodsListViewModel vm;
        vm.setSearchKey(QStringLiteral("橙汁"));
        QCOMPARE(vm.highlightKey(), QStringLiteral("橙汁"));
        vm.setScanKey(QStringLiteral("6900000560001"));
        QCOMPARE(vm.highlightKey(), QStringLiteral("6900000560001"));
        QCOMPARE(vm.searchKey(), QStringLiteral("橙汁"));
    }

    // The manager's list is read at each query: conditions written in place reach the next one.
    void sharedFilterListIsReadAtEachQuery()
    {
        // Test and view model hold the same list object. A view model that took a copy on
        // assignment would miss the append made further down.
        auto shared = std::make_shared<ECNRGoodsFiliterConditionList>();
        auto all = listOf(0);
        all->filiterCondtionList = shared;
        QVERIFY(load(*all, true).more);
        // An empty condition list is left out of the body altogether and is not sent as an empty
        // array.
        QVERIFY(!m_gateway->lastParam(kNrVmListRoute).contains("filterConditionList"));
        shared->append({3, 0, 302});
        // The filter leaves 8 goods, fewer than a page of 10, so this refresh also reports that
        // nothing more follows.
        QVERIFY(!load(*all, true).more);
        QCOMPARE(m_gateway->lastParam(kNrVmListRoute).value("filterConditionList").toArray().size(), 1);
        QCOMPARE(ids(*all), (NrVmIds{560006, 560025, 560075, 560125, 560175, 560225, 560275, 560325}));
    }

    // ---- paging

    void pagingKeys_data()
    {
        // start is the number of rows held and pageIndex is the page after them, with a part page
        // counted as a full one: 15 rows at 10 a page make 2 pages, so 3 is asked for next. A
        // refresh ignores the rows and asks for page 1 from 0.
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("isHeader");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("start");
        QTest::newRow("refresh") << 20 << true << 1 << 0;
        QTest::newRow("after one page") << 10 << false << 2 << 10;
        QTest::newRow("after 15 rows") << 15 << false << 3 << 15;
        QTest::newRow("after 20 rows") << 20 << false << 3 << 20;
    }
    void pagingKeys()
    {
        QFETCH(int, rows);
        QFETCH(bool, isHeader);
        QFETCH(int, pageIndex);
        QFETCH(int, start);
        auto vm = listOf(0);
        NrVmIds goodsIds;
        for (int i = 0; i < rows; ++i)
            goodsIds << 560001 + i;
        // The rows are made in memory because a count such as 15 does not come from loading pages
        // of 10.
        fill(*vm, goodsIds, 0);
        load(*vm, isHeader);
        const QJsonObject sent = m_gateway->lastParam(kNrVmListRoute);
        QCOMPARE(sent.value("pageIndex").toInt(), pageIndex);
        QCOMPARE(sent.value("start").toInt(), start);
        QCOMPARE(sent.value("pageSize").toInt(), 10);
    }

    // Loads two pages and then refreshes, checking the row list and currentLoadCount together at
    // each stage, as the two must move in step.
    void pagesAppendAndRefreshReplaces()
    {
        auto vm = listOf(0);
        GoodsTestStage::ListLoad first = load(*vm, true);
        QVERIFY(first.more);
        QCOMPARE(vm->currentLoadCount, 10);
        QVERIFY(load(*vm, false).more);
        QCOMPARE(vm->dataList().size(), 20);
        QCOMPARE(vm->currentLoadCount, 20);
        // Row 10 is the first of the second page. Finding 560011 there shows that the pages join
        // without a gap or a repeated row.
        QCOMPARE(vm->goodsAt(10)->goodsId, 560011);
        // A refresh replaces the 20 rows by the first 10; appending would have left 30.
        QVERIFY(load(*vm, true).more);
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->currentLoadCount, 10);
        QCOMPARE(vm->goodsAt(0)->goodsId, 560001);
    }

    void hasMore_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<bool>("more");
        // Twenty rows are twice the page size asked for. Whether more follow must come from
        // comparing the rows held with totalCount, not from how full a page is.
        QJsonArray twenty;
        for (int i = 0; i < 20; ++i)
            twenty.append(QJsonObject{{"goodsId", 560001 + i}});
        QTest::newRow("20 of 20") << QJsonObject{{"pageList", twenty}, {"totalCount", 20}} << false;
        QTest::newRow("20 of 21") << QJsonObject{{"pageList", twenty}, {"totalCount", 21}} << true;
        // Without a total there is nothing to compare with, and the list reports its end.
        QTest::newRow("no total") << QJsonObject{{"pageList", twenty}} << false;
        QTest::newRow("total as text") << QJsonObject{{"pageList", twenty}, {"totalCount", "30"}} << true;
    }
    void hasMore()
    {
        QFETCH(QJsonObject, data);
        QFETCH(bool, more);
        // The fixture stands in for the sandbox's answer on this route, so the totals can be set
        // freely. init clears it again.
        m_gateway->setFixture(kNrVmListRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        auto vm = listOf(0);
        QCOMPARE(load(*vm, true).more, more);
        QCOMPARE(vm->dataList().size(), 20);
    }

    // ---- rows

    void rowsFromTheAnswer()
    {
        // Checks typed fields, formatted texts and state flags of rows from a plain first page.
        // Rows 0, 1 and 2 were picked for their differences: on the shelf, off the shelf, and
        // barred from sale.
        auto vm = listOf(0);
        load(*vm, true);
        const ECNRGoodsListModelPtr juice = vm->goodsAt(0);
        QCOMPARE(juice->goodsId, 560001);
        QCOMPARE(juice->title, QStringLiteral("鲜榨橙汁 330ml"));
        // The SKUs' store prices and their sellable stock summed, as those services hold them.
        QCOMPARE(juice->minPrice(), QStringLiteral("12.50"));
        QCOMPARE(juice->maxPrice(), QStringLiteral("15.80"));
        // The display text joins the two formatted prices with a bare "~" and puts the sign in
        // front once.
        QCOMPARE(juice->disPlaySalePrice, QStringLiteral("￥12.50~15.80"));
        QCOMPARE(juice->avaliableStockNum(), QStringLiteral("235"));
        QCOMPARE(juice->storeStockNum(), QStringLiteral("142"));
        QCOMPARE(juice->isMultiSku, 1);
        QCOMPARE(juice->goodsBizTagList.value(0).text, QStringLiteral("新品"));
        // These flags belong to the screen and not to the record. They must start false, or a
        // fresh row would come up selected or with its panel open.
        QVERIFY(!juice->isBatch && !juice->isSelected && !juice->isShowOperationView && !juice->isShowAnimation);
        const ECNRGoodsListModelPtr barred = vm->goodsAt(2);
        QCOMPARE(barred->isCanSell, false);
        QCOMPARE(barred->saleChannelType, 2);
        QCOMPARE(vm->goodsAt(1)->isPutAway, 1);
    }

    void displayPrice_data()
    {
        // Each price is formatted to two decimals first and the two texts are then compared: equal
        // texts give one price, different ones a range.
        QTest::addColumn<QJsonValue>("minPrice");
        QTest::addColumn<QJsonValue>("maxPrice");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("text");
        QTest::newRow("12.5 and 12.50 are one price") << QJsonValue(12.5) << QJsonValue("12.50") << "12.50" << "12.50" << "￥12.50";
        QTest::newRow("a range") << QJsonValue(9.9) << QJsonValue(19.9) << "9.90" << "19.90" << "￥9.90~19.90";
        QTest::newRow("texts") << QJsonValue("9.9") << QJsonValue("19.9") << "9.90" << "19.90" << "￥9.90~19.90";
        QTest::newRow("whole numbers") << QJsonValue(10) << QJsonValue(10) << "10.00" << "10.00" << "￥10.00";
        // 0.125 is exact in binary and so lies right on the half. printf rounds a half to the even
        // digit, which gives 0.12 and not 0.13.
        QTest::newRow("half a cent rounds as printf does") << QJsonValue(0.125) << QJsonValue(0.125) << "0.12" << "0.12" << "￥0.12";
        // Undefined marks a key to be left out of the record; displayPrice checks for it before
        // inserting.
        QTest::newRow("missing prices read 0") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined)
                                               << "0.00" << "0.00" << "￥0.00";
        // A null end does not collapse the range: it counts as 0.00, and since that differs from
        // 5.00 both are shown.
        QTest::newRow("null reads 0") << QJsonValue(QJsonValue::Null) << QJsonValue(5) << "0.00" << "5.00" << "￥0.00~5.00";
        QTest::newRow("no number reads 0") << QJsonValue("abc") << QJsonValue(3) << "0.00" << "3.00" << "￥0.00~3.00";
        QTest::newRow("wrong kinds read 0") << QJsonValue(QJsonArray{1}) << QJsonValue(QJsonObject{}) << "0.00" << "0.00" << "￥0.00";
    }
    void displayPrice()
    {
        QFETCH(QJsonValue, minPrice);
        QFETCH(QJsonValue, maxPrice);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, text);
        // The record brings a display text of its own. It must lose to the one built from the
        // prices, or "from the server" would show up in the comparison.
        QJsonObject json{{"goodsId", 1}, {"disPlaySalePrice", "from the server"}};
        if (!minPrice.isUndefined())
            json.insert("minPrice", minPrice);
        if (!maxPrice.isUndefined())
            json.insert("maxPrice", maxPrice);
        const ECNRGoodsListModel model = ECNRGoodsListModel::fromJson(json, QStringLiteral("￥"));
        QCOMPARE(model.minPrice(), min);
        QCOMPARE(model.maxPrice(), max);
        QCOMPARE(model.disPlaySalePrice, text);
    }

    void stockTexts_data()
    {
        // "~" stands for an unknown stock: no key, null, an empty text or the literal text
        // "<null>". Zero is known and stays "0".
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "~";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "~";
        QTest::newRow("empty") << QJsonValue("") << "~";
        QTest::newRow("a null text") << QJsonValue("<null>") << "~";
        QTest::newRow("text") << QJsonValue("12") << "12";
        QTest::newRow("zero") << QJsonValue("0") << "0";
        QTest::newRow("a number") << QJsonValue(7) << "7";
    }
    void stockTexts()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QJsonObject json{{"goodsId", 1}};
        // The same value goes under both stock keys, so one table proves one rule for the two
        // fields.
        if (!value.isUndefined()) {
            json.insert("storeStockNum", value);
            json.insert("avaliableStockNum", value);
        }
        const ECNRGoodsListModel model = ECNRGoodsListModel::fromJson(json, QStringLiteral("￥"));
        QCOMPARE(model.storeStockNum(), text);
        QCOMPARE(model.avaliableStockNum(), text);
    }

    // ---- shelf changes of one goods

    // A row is read by hand; it must be the record the lenient mapper makes of the same
    // element, field by field, whatever kinds the server sends.
    void rowReadAsTheMapperReads_data()
    {
        // The table holds no expected values. The mapper's result for the same JSON is the
        // reference, so a case can be added without working out what a strange kind should turn
        // into.
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QString>("sign");
        const QJsonObject tag{{"id", 7}, {"text", "新品"}, {"textColor", "#FF6A00"}, {"borderColor", "#FF6A00"}, {"priority", 2}};
        QTest::newRow("as the list sends it") << QJsonObject{} << QStringList{} << "￥";
        // The sign enters the display price and no other field, so this case differs from the one
        // before in that text alone.
        QTest::newRow("another currency") << QJsonObject{} << QStringList{} << "$";
        QTest::newRow("prices as texts") << QJsonObject{{"minPrice", "9.9"}, {"maxPrice", " 19.90 "}} << QStringList{} << "￥";
        QTest::newRow("prices of other kinds") << QJsonObject{{"minPrice", true}, {"maxPrice", QJsonArray{1}}} << QStringList{} << "￥";
        QTest::newRow("prices that are no numbers") << QJsonObject{{"minPrice", "abc"}, {"maxPrice", QJsonObject{{"a", 1}}}}
                                                    << QStringList{} << "￥";
        QTest::newRow("prices null or missing") << QJsonObject{{"minPrice", QJsonValue::Null}} << QStringList{"maxPrice"} << "￥";
        QTest::newRow("prices large or in exponent form") << QJsonObject{{"minPrice", "1e3"}, {"maxPrice", 12345678901.555}}
                                                          << QStringList{} << "￥";
        QTest::newRow("numbers as texts and fractions")
            << QJsonObject{{"goodsId", "560001"}, {"salesNum", "12"}, {"isPutAway", "1"}, {"sortNum", 3.7}, {"saleChannelType", true}}
            << QStringList{} << "￥";
        QTest::newRow("numbers of wrong kinds")
            << QJsonObject{{"goodsId", QJsonArray{}}, {"salesNum", QJsonObject{}}, {"isPutAway", "x"}, {"sortNum", 1e20},
                           {"goodsShowType", QJsonValue::Null}}
            << QStringList{} << "￥";
        QTest::newRow("flags from numbers and texts")
            << QJsonObject{{"isCanSell", 1}, {"isExistEmptyStock", "true"}, {"isAllStockEmpty", "no"}, {"isModifyOnlineStock", 0},
                           {"isModifyOfflineStock", "1"}}
            << QStringList{} << "￥";
        QTest::newRow("flags of wrong kinds") << QJsonObject{{"isCanSell", QJsonArray{}}, {"isExistEmptyStock", "maybe"}}
                                              << QStringList{} << "￥";
        QTest::newRow("texts from other kinds")
            << QJsonObject{{"title", 123}, {"statusTag", true}, {"defaultImageUrl", QJsonArray{}}, {"storeStockNum", 12},
                           {"avaliableStockNum", QJsonValue::Null}}
            << QStringList{} << "￥";
        QTest::newRow("stock missing or empty") << QJsonObject{{"avaliableStockNum", ""}} << QStringList{"storeStockNum"} << "￥";
        QTest::newRow("tags with texts for numbers")
            << QJsonObject{{"goodsBizTagList", QJsonArray{QJsonObject{{"id", "9"}, {"priority", "3"}, {"text", 5}, {"cellHeight", "20"}}, tag}}}
            << QStringList{} << "￥";
        QTest::newRow("tags among other values") << QJsonObject{{"goodsBizTagList", QJsonArray{tag, 3, "x", QJsonValue::Null}}}
                                                 << QStringList{} << "￥";
        QTest::newRow("tags as one record") << QJsonObject{{"goodsBizTagList", tag}} << QStringList{} << "￥";
        QTest::newRow("tags as a text") << QJsonObject{{"goodsBizTagList", "新品"}} << QStringList{} << "￥";
        QTest::newRow("tags empty") << QJsonObject{{"goodsBizTagList", QJsonArray{}}} << QStringList{} << "￥";
        QTest::newRow("lists of other kinds")
            << QJsonObject{{"activityTypeList", "1,2"}, {"goodsActivityList", QJsonObject{{"a", 1}}}} << QStringList{} << "￥";
        QTest::newRow("lists of mixed values")
            << QJsonObject{{"activityTypeList", QJsonArray{"1", QJsonObject{{"a", 1}}, 2.5}}, {"goodsActivityList", QJsonArray{}}}
            << QStringList{} << "￥";
        QTest::newRow("a measured height") << QJsonObject{{"cellHeight", "88.5"}} << QStringList{} << "￥";
        // The sent text is overwritten on both sides: fromJson builds its own, and the test
        // computes one for the mapped record.
        QTest::newRow("a shown price sent along") << QJsonObject{{"disPlaySalePrice", "￥1"}} << QStringList{} << "￥";
        QTest::newRow("unknown keys") << QJsonObject{{"foo", 1}, {"GOODSID", 3}} << QStringList{} << "￥";
        // "*" is this test's own mark for an empty record, in which each field has to fall back to
        // its default.
        QTest::newRow("nothing") << QJsonObject{} << QStringList{"*"} << "￥";
    }

    // Reads one element in two ways and compares them, first alone and then inside a page.
    void rowReadAsTheMapperReads()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QStringList, removed);
        QFETCH(QString, sign);
        // A complete element as the list sends it. A case changes some keys of it, so the
        // untouched ones are compared as well.
        QJsonObject json{{"goodsId", 560004},
                         {"title", "新零售商品004"},
                         {"goodsPromotionType", 0},
                         {"goodsBizType", 1},
                         {"minPrice", 12.9},
                         {"maxPrice", "22.9"},
                         {"defaultImageUrl", "https://img.sandbox.qnmerchant.test/newretail/560004.png"},
                         {"salesNum", 33},
                         {"isPutAway", 0},
                         {"isMultiSku", 1},
                         {"sortNum", 3},
                         {"isExistEmptyStock", false},
                         {"isAllStockEmpty", false},
                         {"activityTypeList", QJsonArray{1, 2}},
                         {"goodsActivityList", QJsonArray{}},
                         {"statusTag", ""},
                         {"isCanSell", true},
                         {"goodsShowType", 1},
                         {"storeStockNum", QJsonValue::Null},
                         {"avaliableStockNum", "21"},
                         {"saleChannelType", 1},
                         {"goodsBizTagList", QJsonArray{QJsonObject{{"text", "热卖"}, {"textColor", "#FF2D2D"}, {"borderColor", "#FF2D2D"}}}},
                         {"isModifyOnlineStock", true},
                         {"isModifyOfflineStock", false}};
        if (removed == QStringList{"*"})
            json = QJsonObject{};
        // Removals come before changes, so a key named in both ends up with the changed value.
        for (const QString &key : std::as_const(removed))
            json.remove(key);
        for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
            json.insert(it.key(), it.value());

        ECNRGoodsListModel mapped = QNModelMapper::map<ECNRGoodsListModel>(json);
        // The mapper knows no currency sign, so the display price is worked out here from the
        // mapped prices to make the two records comparable.
        mapped.disPlaySalePrice = ECNRGoodsListModel::displayPrice(mapped.minPrice(), mapped.maxPrice(), sign);
        const ECNRGoodsListModel read = ECNRGoodsListModel::fromJson(json, sign);
        const QMetaObject &meta = ECNRGoodsListModel::staticMetaObject;
        // Walks the declared properties so that a mismatch is reported by field name with both
        // values. A field added as a property later is covered without touching this test.
        for (int i = 0; i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            const QVariant want = property.readOnGadget(&mapped);
            const QVariant got = property.readOnGadget(&read);
            if (want != got)
                QFAIL(qPrintable(QStringLiteral("%1: read %2, the mapper gives %3")
                                     .arg(QString::fromLatin1(property.name()), got.toString(), want.toString())));
        }
        // The verdict on the whole record through its own operator==; the loop above is there to
        // name the field that differs.
        QVERIFY(read == mapped);
        // Read within a page, between rows of the usual keys (the page's rows are read in the key
        // order of the ones before) and beside elements that are no record: the same row.
        const QJsonObject usual{{"goodsId", 560009}, {"title", "新零售商品009"}, {"minPrice", 9.9}, {"maxPrice", "19.9"},
                                {"goodsBizTagList", QJsonArray{QJsonObject{{"text", "新品"}, {"textColor", "#FF6A00"}}}},
                                {"isCanSell", true}};
        // Six elements give four rows: the 5 and the null are dropped without leaving a
        // placeholder, so the rows keep the order usual, json, usual, json.
        const QList<ECNRGoodsListModelPtr> page =
            ECNRGoodsListModel::rowsFromJson(QJsonArray{usual, json, 5, usual, json, QJsonValue::Null}, sign);
        QCOMPARE(page.size(), qsizetype(4));
        const ECNRGoodsListModel alone = ECNRGoodsListModel::fromJson(usual, sign);
        QVERIFY(*page.at(0) == alone);
        // The altered element follows a usual one both times. A value carried over from the row
        // before, such as a title this element lacks, would make it differ from the record read
        // alone.
        QVERIFY(*page.at(1) == mapped);
        QVERIFY(*page.at(2) == alone);
        QVERIFY(*page.at(3) == mapped);
    }

    void shelfOneRow_data()
    {
        // The same action has two results. In 全部 the row stays and takes the new state; in a shelf
        // tab it no longer belongs to the list and goes.
        QTest::addColumn<quint64>("listType");
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<qint64>("isPutAway");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<QString>("toast");
        QTest::newRow("全部: taken off, the row stays") << quint64(0) << qint64(560001) << qint64(1) << true << "已下架该商品";
        QTest::newRow("全部: put on, the row stays") << quint64(0) << qint64(560002) << qint64(0) << true << "已上架该商品";
        QTest::newRow("上架中: taken off, the row goes") << quint64(1) << qint64(560001) << qint64(1) << false << "已下架该商品";
        QTest::newRow("已下架: put on, the row goes") << quint64(2) << qint64(560002) << qint64(0) << false << "已上架该商品";
    }
    void shelfOneRow()
    {
        QFETCH(quint64, listType);
        QFETCH(qint64, goodsId);
        QFETCH(qint64, isPutAway);
        QFETCH(bool, stays);
        QFETCH(QString, toast);
        auto vm = listOf(listType);
        load(*vm, true);
        // Looks the row up by id, because its position depends on the list type. A result of -1
        // means the goods is not on the first page, and the test stops there.
        qsizetype at = -1;
        for (qsizetype i = 0; i < vm->dataList().size(); ++i)
            at = vm->goodsAt(i)->goodsId == goodsId ? i : at;
        QVERIFY(at >= 0);
        const ECNRGoodsListModelPtr row = vm->goodsAt(at);
        const qsizetype rowsBefore = vm->dataList().size();
        // An open panel is recorded in two places, the row's flag and lastSelectedModel. Both are
        // set, as they are when a user taps a button on the panel.
        row->isShowOperationView = true;
        vm->lastSelectedModel = row;
        const NrVmShelf outcome = shelfByRow(*vm, row, isPutAway);
        QVERIFY(outcome.succeeded);
        // The path is the row's position before the change, also when the row is removed, so a
        // view can still find the line to delete.
        QCOMPARE(outcome.indexPaths, (QList<QNIndexPath>{QNIndexPath::indexPathForRow(int(at), 0)}));
        QVERIFY(QNTestToast::appears(toast));
        QVERIFY(!vm->lastSelectedModel);
        const QJsonObject sent = m_gateway->lastParam(kNrVmShelfRoute);
        QCOMPARE(sent.value("isPutAway").toInt(), isPutAway);
        QCOMPARE(sent.value("goodsIdList").toArray(), QJsonArray{goodsId});
        // The sandbox's record has changed as well, so the success was not just local.
        QCOMPARE(shelfState(goodsId), isPutAway);
        if (stays) {
            QCOMPARE(vm->dataList().size(), rowsBefore);
            // Compares the pointers: the row is updated in place, not replaced by a new object.
            QCOMPARE(vm->goodsAt(at), row);
            QCOMPARE(row->isPutAway, isPutAway);
            QVERIFY(!row->isShowOperationView);
        } else {
            QCOMPARE(vm->dataList().size(), rowsBefore - 1);
            QVERIFY(!vm->indexPathOf(row));
        }
        // The next tap opens the tapped row's detail at once.
        bool opened = false;
        // With lastSelectedModel left over from the removed or closed row, this tap would be spent
        // on closing a panel. No path and a false flag mean that the detail may open.
        vm->didSelectRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0), nullptr,
                                    [&opened](std::optional<QNIndexPath> indexPath, bool hadPanel) {
                                        opened = !indexPath && !hadPanel;
                                    });
        QVERIFY(opened);
    }

    void shelfById_data()
    {
        QTest::addColumn<qint64>("isPutAway");
        QTest::addColumn<QString>("toast");
        QTest::newRow("take off") << qint64(1) << "已下架该商品";
        QTest::newRow("put on") << qint64(0) << "已上架该商品";
    }
    // The call by id changes the server and leaves the loaded rows alone. After "take off" the
    // sandbox holds 1 for 560005 while row 4, the same goods, still says 0.
    void shelfById()
    {
        QFETCH(qint64, isPutAway);
        QFETCH(QString, toast);
        auto vm = listOf(0);
        load(*vm, true);
        const NrVmIds before = ids(*vm);
        const NrVmShelf outcome = shelfById(*vm, 560005, isPutAway);
        QVERIFY(outcome.succeeded);
        QVERIFY(QNTestToast::appears(toast));
        QCOMPARE(shelfState(560005), isPutAway);
        QCOMPARE(ids(*vm), before);
        QCOMPARE(vm->goodsAt(4)->isPutAway, 0); // the list is not touched
    }

    // `result` false is a failure: its message (or a plain one when it has none) is shown and
    // handed on, and nothing changes.
    void refusedShelfChange_data()
    {
        // The text of the server should arrive in the failure callback character for character, so
        // an empty or blank one stays as it is.
        QTest::addColumn<bool>("byId");
        QTest::addColumn<QString>("serverMessage");
        QTest::addColumn<QString>("shown");
        QTest::newRow("by row, with the reason") << false << "该商品正在参加活动，暂不能上下架" << "该商品正在参加活动，暂不能上下架";
        QTest::newRow("by row, no reason") << false << "" << "";
        QTest::newRow("by id, with the reason") << true << "该商品正在参加活动，暂不能上下架" << "该商品正在参加活动，暂不能上下架";
        QTest::newRow("by id, blank reason") << true << "  " << "  ";
    }
    void refusedShelfChange()
    {
        QFETCH(bool, byId);
        QFETCH(QString, serverMessage);
        QFETCH(QString, shown);
        // Set in the sandbox service before the call and undone by its reset in init.
        m_gateway->service<SandboxNewRetailGoods>().setShelfRefusalMessage(serverMessage);
        auto vm = listOf(1);
        load(*vm, true);
        const ECNRGoodsListModelPtr row = vm->goodsAt(6);
        // Guards the fixed position 6: if the sandbox data were reordered, the test would stop
        // here and not go on with a goods that can be changed.
        QCOMPARE(row->goodsId, SandboxNewRetailGoods::ShelfRefusedGoodsId);
        const NrVmIds before = ids(*vm);
        const NrVmShelf outcome = byId ? shelfById(*vm, row->goodsId, 1) : shelfByRow(*vm, row, 1);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.message, shown);
        // A `result` false answer is told by no toast at all.
        QCoreApplication::processEvents();
        QVERIFY(!QNTestToast::shown());
        // List, row and server record are compared in turn, since each could have been changed
        // ahead of the answer.
        QCOMPARE(ids(*vm), before);
        QCOMPARE(row->isPutAway, 0);
        QCOMPARE(shelfState(row->goodsId), 0);
    }

    // The gateway checks the right itself: a store without it is refused whatever the app shows.
    void storeWithoutTheRightIsRefused()
    {
        auto vm = listOf(0);
        load(*vm, true);
        const ECNRGoodsListModelPtr row = vm->goodsAt(0);
        // The store is switched after the load, so the row is at hand and just the shelf call goes
        // out as 7002. The rights on the app side stay the full set, which leaves the refusal to
        // the gateway.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), kNrVmRights);
        const NrVmShelf outcome = shelfByRow(*vm, row, 1);
        QVERIFY(!outcome.succeeded);
        QVERIFY(!outcome.message.isEmpty());
        // This refusal does show a toast with the message it hands on, unlike the `result` false
        // answers in refusedShelfChange.
        QVERIFY(QNTestToast::appears(outcome.message));
        QCOMPARE(row->isPutAway, 0);
        QCOMPARE(shelfState(560001), 0);
    }

    // ---- batch shelf changes

    // 350 selected: the first 200 in list order are sent, and exactly those rows are handled.
    void batchOf350_data()
    {
        QTest::addColumn<quint64>("listType");
        QTest::addColumn<qint64>("isPutAway");
        QTest::addColumn<QString>("toast");
        QTest::newRow("全部 take off: marked, kept") << quint64(0) << qint64(1) << "下架完成";
        QTest::newRow("全部 put on: marked, kept") << quint64(0) << qint64(0) << "上架完成";
        QTest::newRow("上架中 take off: removed") << quint64(1) << qint64(1) << "下架完成";
        QTest::newRow("已下架 put on: removed") << quint64(2) << qint64(0) << "上架完成";
    }
    void batchOf350()
    {
        QFETCH(quint64, listType);
        QFETCH(qint64, isPutAway);
        QFETCH(QString, toast);
        // Newest-first order of a list page, with the goods the server refuses past the cap.
        NrVmIds order;
        // Runs from 560350 down to 560001 and leaves out the goods the sandbox refuses. That one
        // is added last, at index 349, well past the 200 that are sent; within them it would have
        // the batch refused.
        for (qint64 id = 560350; id >= 560001; --id) {
            if (id != SandboxNewRetailGoods::ShelfRefusedGoodsId)
                order << id;
        }
        order << SandboxNewRetailGoods::ShelfRefusedGoodsId;
        auto vm = listOf(listType);
        // The rows start in the state opposite to the one asked for, so a handled row can be told
        // from an untouched one.
        fill(*vm, order, isPutAway == 1 ? 0 : 1);
        vm->listBatchAction(true, nullptr, nullptr);
        vm->selectedAll(true);
        QCOMPARE(vm->selectedGoodsCount(), 350);
        // Keeps the row pointers in their first order, because the shelf tabs take 200 of them out
        // of the list.
        const QList<ECNRGoodsListModelPtr> rows = vm->goodsList();
        // No row is given: in batch mode the selected rows are what is sent.
        NrVmShelf outcome = shelfByRow(*vm, nullptr, isPutAway);
        QVERIFY(outcome.succeeded);
        QVERIFY(QNTestToast::appears(toast));
        const QJsonObject sent = m_gateway->lastParam(kNrVmShelfRoute);
        QJsonArray expectedIds;
        for (int i = 0; i < 200; ++i)
            expectedIds.append(order.at(i));
        QCOMPARE(sent.value("goodsIdList").toArray(), expectedIds);
        QCOMPARE(sent.value("isPutAway").toInt(), isPutAway);
        // The paths are positions in the list before the removal, so they run from 0 to 199
        // without shifting as rows go.
        QCOMPARE(outcome.indexPaths.size(), 200);
        QCOMPARE(outcome.indexPaths.first(), QNIndexPath::indexPathForRow(0, 0));
        QCOMPARE(outcome.indexPaths.last(), QNIndexPath::indexPathForRow(199, 0));
        for (int i = 0; i < 350; ++i) {
            const bool handled = i < 200;
            // A handled row takes the new state in 全部 alone. In a shelf tab it is removed and its
            // object keeps the old value: for 上架中 taken off, row 0 still reads 0 though it has
            // left the list.
            QCOMPARE(rows.at(i)->isPutAway, handled && listType == 0 ? isPutAway : (isPutAway == 1 ? 0 : 1));
            QCOMPARE(vm->indexPathOf(rows.at(i)).has_value(), listType == 0 || !handled);
        }
        // In a shelf tab 350 - 200 = 150 rows remain.
        QCOMPARE(vm->dataList().size(), listType == 0 ? 350 : 150);
        QCOMPARE(shelfState(order.at(0)), isPutAway);
        QCOMPARE(shelfState(order.at(199)), isPutAway);
        // These are the ids a next batch would send. In 全部 it is 200 again, which shows that
        // handled rows stay selected: without them just 150 would be left. In a shelf tab the 150
        // rows not yet handled are still waiting.
        QCOMPARE(vm->batchGoodsIds().size(), listType == 0 ? 200 : 150);
    }

    // A batch the server refuses changes no row and keeps the selection.
    void refusedBatchKeepsEverything()
    {
        // The first page holds the goods the sandbox refuses, and that one goods is enough to turn
        // down all ten.
        auto vm = listOf(0);
        load(*vm, true);
        vm->listBatchAction(true, nullptr, nullptr);
        vm->selectedAll(true);
        // The page mixes goods on and off the shelf, so the states are noted row by row; one fixed
        // value would not do for the comparison.
        QList<qint64> states;
        for (const ECNRGoodsListModelPtr &row : vm->goodsList())
            states << row->isPutAway;
        const NrVmShelf outcome = shelfByRow(*vm, nullptr, 1);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.message, QStringLiteral("该商品正在参加活动，暂不能上下架"));
        QCOMPARE(vm->selectedGoodsCount(), 10);
        QCOMPARE(vm->dataList().size(), 10);
        for (qsizetype i = 0; i < 10; ++i)
            QVERIFY(vm->goodsAt(i)->isSelected && vm->goodsAt(i)->isPutAway == states.at(i));
        // 560001 could have been taken off by itself. Its unchanged state shows that the server
        // did not carry out part of the batch.
        QCOMPARE(shelfState(560001), 0);
    }

    void emptySelectionSendsNothing()
    {
        auto vm = listOf(0);
        load(*vm, true);
        vm->listBatchAction(true, nullptr, nullptr);
        // A row is passed although nothing is selected. Batch mode must not fall back to it: the
        // call fails through its callback and no request leaves.
        const NrVmShelf outcome = shelfByRow(*vm, vm->goodsAt(0), 1);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(m_gateway->count(kNrVmShelfRoute), 0);
    }

    // ---- selection and taps

    void selectionCounts()
    {
        // One long walk through batch mode: enter, select all, load a page, toggle a row, leave
        // and enter again. Each step builds on the state the one before left, so the order cannot
        // be changed.
        auto vm = listOf(0);
        load(*vm, true);
        QSignalSpy counts(vm.get(), &ECNRGoodsListViewModel::selectedGoodsCountChanged);
        bool reloaded = false;
        // The reload callback is checked right after the call, so it has to run before
        // listBatchAction returns.
        vm->listBatchAction(true, nullptr, [&reloaded] { reloaded = true; });
        QVERIFY(reloaded);
        QVERIFY(vm->isBatch());
        for (const ECNRGoodsListModelPtr &row : vm->goodsList())
            QVERIFY(row->isBatch && !row->isShowAnimation);
        vm->selectedAll(true);
        QCOMPARE(vm->selectedGoodsCount(), 10);
        QVERIFY(vm->isSelectedAll);
        // The next page comes in selected, and the count follows.
        QVERIFY(load(*vm, false).more);
        QCOMPARE(vm->selectedGoodsCount(), 20);
        for (const ECNRGoodsListModelPtr &row : vm->goodsList())
            QVERIFY(row->isBatch && row->isSelected);
        // One row unselected: one less, no longer all.
        QNIndexPath tapped{};
        vm->didSelectRowAtIndexPath(QNIndexPath::indexPathForRow(3, 0), [&tapped](QNIndexPath p) { tapped = p; }, nullptr);
        // In batch mode the tap reports the tapped row itself, which is the one whose mark has to
        // be redrawn.
        QCOMPARE(tapped, QNIndexPath::indexPathForRow(3, 0));
        QCOMPARE(vm->selectedGoodsCount(), 19);
        QVERIFY(!vm->isSelectedAll);
        QVERIFY(!vm->goodsAt(3)->isSelected);
        // Selecting the one missing row brings the count back to 20 of 20, and with it the
        // select-all state, though selectedAll was not called. Both tap callbacks may be null.
        vm->didSelectRowAtIndexPath(QNIndexPath::indexPathForRow(3, 0), nullptr, nullptr);
        QCOMPARE(vm->selectedGoodsCount(), 20);
        QVERIFY(vm->isSelectedAll);
        // The last signal has to carry the final count, since a label fed by it would otherwise
        // stay on 19.
        QCOMPARE(counts.last().first().toLongLong(), 20);
        // Leaving clears every selection.
        vm->listBatchAction(false, nullptr, nullptr);
        QVERIFY(!vm->isBatch());
        QCOMPARE(vm->selectedGoodsCount(), 0);
        QVERIFY(!vm->isSelectedAll);
        for (const ECNRGoodsListModelPtr &row : vm->goodsList())
            QVERIFY(!row->isBatch && !row->isSelected);
        // Without select-all a new page comes in unselected.
        vm->listBatchAction(true, nullptr, nullptr);
        // One row is picked by hand out of 20. The ten that load next must not join it, so the
        // count stays at 1 and row 25, from the new page, is in batch mode but unselected.
        vm->didSelectRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0), nullptr, nullptr);
        load(*vm, false);
        QCOMPARE(vm->selectedGoodsCount(), 1);
        QVERIFY(vm->goodsAt(25)->isBatch && !vm->goodsAt(25)->isSelected);
    }

    // Entering batch mode closes an open row panel; outside batch mode a tap first closes an
    // open panel, and only a tap with none open opens a detail.
    void panelsAndTaps()
    {
        // Follows one open panel through a tap, a second tap and the change to batch mode. The
        // row's flag and lastSelectedModel are set together to open it and must be cleared
        // together.
        auto vm = listOf(0);
        load(*vm, true);
        const ECNRGoodsListModelPtr open = vm->goodsAt(2);
        open->isShowOperationView = true;
        vm->lastSelectedModel = open;
        std::optional<QNIndexPath> reported;
        bool hadPanel = false;
        vm->didSelectRowAtIndexPath(QNIndexPath::indexPathForRow(5, 0), nullptr,
                                    [&](std::optional<QNIndexPath> p, bool had) { reported = p; hadPanel = had; });
        // Row 5 was tapped, yet the path names row 2: it is the row whose panel closed and has to
        // be redrawn.
        QCOMPARE(reported, std::optional<QNIndexPath>(QNIndexPath::indexPathForRow(2, 0)));
        QVERIFY(hadPanel);
        QVERIFY(!open->isShowOperationView && !vm->lastSelectedModel);
        // The same tap again, now with no panel open. Neither a path nor the flag comes back,
        // which is the signal to open the detail.
        vm->didSelectRowAtIndexPath(QNIndexPath::indexPathForRow(5, 0), nullptr,
                                    [&](std::optional<QNIndexPath> p, bool had) { reported = p; hadPanel = had; });
        QVERIFY(!reported && !hadPanel);

        open->isShowOperationView = true;
        vm->lastSelectedModel = open;
        std::optional<QNIndexPath> refreshed;
        vm->listBatchAction(true, [&refreshed](QNIndexPath p) { refreshed = p; }, nullptr);
        // The first callback of listBatchAction names the row whose panel was closed, so that it
        // alone can be refreshed.
        QCOMPARE(refreshed, std::optional<QNIndexPath>(QNIndexPath::indexPathForRow(2, 0)));
        QVERIFY(!open->isShowOperationView && !vm->lastSelectedModel);
        // Unchanged flag: nothing to copy.
        open->isBatch = false;
        // Batch mode is on already, so the setter should leave the rows alone. The flag cleared by
        // hand on one row is the probe: copying again would turn it back to true.
        vm->setIsBatch(true);
        QVERIFY(!open->isBatch);
    }

    // ---- late and malformed answers

    void olderAnswerIsDropped()
    {
        // Holds the answer to a first query, finishes a second one and then lets the first go,
        // which fixes an order that would otherwise depend on timing.
        auto vm = listOf(0);
        m_gateway->setBehaviour(kNrVmListRoute, SandboxGateway::Behaviour{.hold = true});
        bool firstCame = false;
        // Success and failure set the same flag, because an overtaken answer has to be dropped
        // without calling either.
        vm->loadDatas(true, [&firstCame](bool) { firstCame = true; }, [&firstCame] { firstCame = true; });
        // The first request must have reached the gateway before the hold is lifted; otherwise it
        // would be answered at once and overtake nothing.
        QTRY_COMPARE(m_gateway->heldCount(kNrVmListRoute), 1);
        // Lets the second query through. The first stays held until release().
        m_gateway->clearBehaviours();
        vm->setSearchKey(QStringLiteral("橙汁"));
        QCOMPARE(load(*vm, true).errors, 0);
        QCOMPARE(ids(*vm), (NrVmIds{560001}));
        m_gateway->release(kNrVmListRoute);
        QTRY_VERIFY(m_gateway->heldCount(kNrVmListRoute) == 0);
        // Waits until no transfer is running. Checking sooner would pass merely because the late
        // answer had not come in yet.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!firstCame);
        QCOMPARE(ids(*vm), (NrVmIds{560001}));
    }

    void malformedPage_data()
    {
        // Both answers report success by their errcode and are wrong in shape, one at pageList and
        // one at data itself.
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("a list that is no list") << QJsonValue(QJsonObject{{"pageList", "rows"}, {"totalCount", 3}});
        QTest::newRow("data that is no object") << QJsonValue(QJsonArray{1, 2});
    }
    void malformedPage()
    {
        QFETCH(QJsonValue, data);
        auto vm = listOf(0);
        // A good page is loaded before the fixture takes the route over, so there are rows that
        // could be lost.
        load(*vm, true);
        const NrVmIds before = ids(*vm);
        m_gateway->setFixture(kNrVmListRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        // Asks for the next page and not for a refresh: a failed refresh empties the list, as
        // failedRefreshEmptiesTheList shows, and would hide whether the rows were kept.
        QCOMPARE(load(*vm, false).errors, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("商品列表数据格式错误")));
        QCOMPARE(ids(*vm), before);
    }

    void failedRefreshEmptiesTheList()
    {
        // The same error is met twice. Failing to get the next page keeps the 10 rows, while
        // failing a refresh leaves none, so rows of an older query do not stay on show.
        auto vm = listOf(0);
        load(*vm, true);
        m_gateway->setBehaviour(kNrVmListRoute, SandboxGateway::Behaviour{.errcode = "50000", .errmsg = "系统繁忙"});
        QCOMPARE(load(*vm, false).errors, 1);
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(load(*vm, true).errors, 1);
        QCOMPARE(vm->dataList().size(), 0);
        QVERIFY(QNTestToast::appears(QStringLiteral("系统繁忙")));
    }
};

QN_TEST_MAIN(tst_ECNRGoodsListViewModel)
#include "tst_ECNRGoodsListViewModel.moc"
