// The goods list service against the sandbox gateway: the query body by tab, source, search and
// filter, paging by "pageIndex" and "start", the price text, shelf changes of one row and of a
// batch, deletion, the one-row re-read (found again by its id), answers overtaken by a newer
// query, a malformed page and a refused change that leave the rows as they were.

#include "QNTestMain.h"
#include "ECGoodsListModel.h"
#include "ECGoodsListViewModel.h"
#include "ECService.h"
#include "GoodsTestStage.h"
#include "ECTestStore.h"
#include "QNGlobalVariable.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "SandboxGoods.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The routes are the keys by which the gateway is asked for what it received and told to hold or
// replace an answer. They start with a slash here, while ECService::postWithUrl is given its path
// without one.
const QString kListRoute = QStringLiteral("/ec/goods/queryGoodsList");
const QString kInfoRoute = QStringLiteral("/ec/goods/queryGoodsInfo");
} // namespace

// Each test builds its own view model, while one gateway serves them all. A change is therefore
// checked in up to three places: the callback's answer, the rows in the view model and the goods
// kept by the gateway's service.
class tst_ECGoodsListViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so the gateway is destroyed before the temporary directory it was
    // started with is removed.
    std::unique_ptr<SandboxGateway> m_gateway;

    static GoodsTestStage::ListLoad load(ECGoodsListViewModel &vm, bool isHeader)
    {
        return GoodsTestStage::loadList(vm, isHeader);
    }

    // A fresh list with nothing loaded: type picks the tab (0 全部, 1 上架中, 2 下架中, 3 售罄), and source
    // 0 is what most tests use.
    static std::unique_ptr<ECGoodsListViewModel> listOf(quint64 type, qint64 source = 0)
    {
        auto vm = std::make_unique<ECGoodsListViewModel>();
        vm->listType = type;
        vm->source = source;
        return vm;
    }

    static QList<qint64> ids(const ECGoodsListViewModel &vm) { return GoodsTestStage::goodsIds(vm); }

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // Clears what a test may leave behind on the shared gateway: replaced answers, held routes,
    // recorded requests, and goods that were deleted or changed. Toasts go as well, because
    // several tests wait for the same text (已下架该商品, for one) and an old toast would satisfy the
    // wait at once.
    void init()
    {
        ECTestStore::actAsStore();
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_gateway->service<SandboxGoods>().reset();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    // ---- the query body

    void requestBody_data()
    {
        QTest::addColumn<quint64>("listType");
        QTest::addColumn<qint64>("source");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QVariantList>("filter");
        QTest::addColumn<QJsonObject>("expected"); // beside pageSize, pageIndex, start
        // The two flags each list query is expected to carry, whatever the tab, source or filter.
        // with() adds a case's own keys to a copy, so the cases cannot affect each other.
        const QJsonObject always{{"queryDrawGoods", true}, {"queryProfit", true}};
        const auto with = [always](std::initializer_list<std::pair<QString, QJsonValue>> extra) {
            QJsonObject p = always;
            for (const auto &[key, value] : extra)
                p.insert(key, value);
            return p;
        };
        const QVariantList entry{QVariantMap{{"filterType", 1}, {"parentId", 0}, {"filterId", 11}}};
        QTest::newRow("全部: no status") << quint64(0) << qint64(0) << QString() << QVariantList() << with({{"source", 0}});
        // The status sent is the tab number less one: tab 1 sends 0, tab 2 sends 1, tab 3 sends 2.
        // Tab 0 has no status and the key is left out; sending 0 there would limit 全部 to the goods
        // on the shelf.
        QTest::newRow("上架中: status 0") << quint64(1) << qint64(0) << QString() << QVariantList() << with({{"source", 0}, {"goodsStatus", 0}});
        QTest::newRow("下架中: status 1") << quint64(2) << qint64(1) << QString() << QVariantList() << with({{"source", 1}, {"goodsStatus", 1}});
        QTest::newRow("售罄: status 2") << quint64(3) << qint64(2) << QString() << QVariantList() << with({{"source", 2}, {"goodsStatus", 2}});
        // The blanks around the word are expected to reach the server; the view model does not
        // trim what the user typed.
        QTest::newRow("全部 with a search") << quint64(0) << qint64(0) << QStringLiteral(" 卫衣 ") << QVariantList()
                                         << with({{"source", 0}, {"search", " 卫衣 "}});
        QTest::newRow("a search is only the 全部 tab's") << quint64(1) << qint64(0) << QStringLiteral("卫衣") << QVariantList()
                                                     << with({{"source", 0}, {"goodsStatus", 0}});
        // Sources 0, 1 and 2 are passed on as they are. For 5 the key is missing altogether, not
        // replaced by 0.
        QTest::newRow("a source out of range is not sent") << quint64(0) << qint64(5) << QString() << QVariantList() << always;
        QTest::newRow("the filter entries")
            << quint64(0) << qint64(0) << QString() << entry
            << with({{"source", 0}, {"filterConditionList", QJsonArray{QJsonObject{{"filterType", 1}, {"parentId", 0}, {"filterId", 11}}}}});
    }
    void requestBody()
    {
        QFETCH(quint64, listType);
        QFETCH(qint64, source);
        QFETCH(QString, search);
        QFETCH(QVariantList, filter);
        QFETCH(QJsonObject, expected);
        auto vm = listOf(listType, source);
        vm->searchKey = search;
        vm->filiterCondtionList = std::make_shared<QVariantList>(filter);
        QCOMPARE(load(*vm, true).errors, 0);
        QJsonObject sent = m_gateway->lastParam(kListRoute);
        // take() removes a key as it reads it. After the paging keys and the common ones are gone,
        // the rest has to equal the expected body exactly, so an unplanned extra key fails as
        // surely as a missing one.
        QCOMPARE(sent.take("pageSize").toInt(), 10);
        QCOMPARE(sent.take("pageIndex").toInt(), 1);
        QCOMPARE(sent.take("start").toInt(), 0);
        // Keys that say nothing about the tab, search or filter. A further common key added to all
        // requests has to be added here too, or each case of this test fails.
        for (const char *common : {"storeId", "ua", "sceneType", "currencySign", "currencyUnit", "wid"})
            sent.remove(QLatin1String(common));
        QCOMPARE(sent, expected);
    }

    // The host rewrites its shared list in place: the next query sends the new content.
    void sharedFilterListIsReadAtEachQuery()
    {
        auto shared = std::make_shared<QVariantList>();
        auto all = listOf(0);
        auto sold = listOf(3);
        all->filiterCondtionList = shared;
        sold->filiterCondtionList = shared;
        load(*all, true);
        // An empty filter leaves the key out of the request; it is not sent as an empty array.
        QVERIFY(!m_gateway->lastParam(kListRoute).contains("filterConditionList"));
        *shared << QVariantMap{{"filterType", 1}, {"parentId", 0}, {"filterId", 11}};
        // Both view models hold the same list object, so the entry added through the shared
        // pointer reaches them without a setter or a signal. Giving one of them a new list instead
        // would cut it off from the other.
        load(*sold, true);
        QCOMPARE(m_gateway->lastParam(kListRoute).value("filterConditionList").toArray().size(), 1);
        QCOMPARE(load(*all, true).more, false);
        QCOMPARE(ids(*all), (QList<qint64>{81001, 81005}));
    }

    // ---- paging

    void paging()
    {
        auto vm = listOf(0);
        QSignalSpy total(vm.get(), &ECGoodsListViewModel::allGoodsCountChanged);
        GoodsTestStage::ListLoad first = load(*vm, true);
        QVERIFY(first.more);
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->allTotalCount, 25);
        QCOMPARE(vm->allGoodsCount(), 25);
        // One signal for the step from nothing to 25. Later pages report the same total and must
        // not signal again.
        QCOMPARE(total.size(), 1);
        QVERIFY(load(*vm, false).more);
        QJsonObject sent = m_gateway->lastParam(kListRoute);
        QCOMPARE(sent.value("pageIndex").toInt(), 2);
        QCOMPARE(sent.value("start").toInt(), 10);
        QVERIFY(!load(*vm, false).more);
        sent = m_gateway->lastParam(kListRoute);
        QCOMPARE(sent.value("pageIndex").toInt(), 3);
        QCOMPARE(sent.value("start").toInt(), 20);
        QCOMPARE(vm->dataList().size(), 25);
        QCOMPARE(total.size(), 1); // the count did not change again
        // A refresh asks for page 1 from row 0 and replaces the rows.
        QVERIFY(load(*vm, true).more);
        sent = m_gateway->lastParam(kListRoute);
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        QCOMPARE(sent.value("start").toInt(), 0);
        QCOMPARE(vm->dataList().size(), 10);
    }

    // Numbers as text map like numbers; the price text follows the two prices.
    void rowsFromTheAnswer()
    {
        auto vm = listOf(0);
        load(*vm, true);
        // Relies on the order of the sandbox goods: 81001 first, 81002 with several SKUs second, a
        // distribution item third.
        const ECGoodsListModelPtr multi = vm->goodsAt(1);
        QCOMPARE(multi->goodsId, 81002);
        QCOMPARE(multi->minPrice, QStringLiteral("8.50"));
        QCOMPARE(multi->maxPrice, QStringLiteral("12.00"));
        QCOMPARE(multi->avaliableStockNum, 10);
        QCOMPARE(multi->isMultiSku, 1);
        QCOMPARE(multi->disPlaySalePrice, QStringLiteral("￥8.50~12.00"));
        const ECGoodsListModelPtr distribution = vm->goodsAt(2);
        QCOMPARE(distribution->source, 2);
        QCOMPARE(distribution->minProfit, QStringLiteral("1.50"));
        // value(0) returns an empty tag when the list is empty, so a missing tag ends in a failed
        // comparison and not in an out-of-range access.
        QCOMPARE(vm->goodsAt(0)->goodsBizTagList.value(0).text, QStringLiteral("新品"));
        QVERIFY(!vm->goodsAt(0)->isBatch && !vm->goodsAt(0)->isSelected);
    }

    void priceText_data()
    {
        QTest::addColumn<QJsonValue>("minPrice");
        QTest::addColumn<QJsonValue>("maxPrice");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("text");
        QTest::newRow("equal") << QJsonValue(10) << QJsonValue(10) << "10.00" << "10.00" << "￥10.00";
        QTest::newRow("a range") << QJsonValue(8.5) << QJsonValue(12) << "8.50" << "12.00" << "￥8.50~12.00";
        QTest::newRow("as text") << QJsonValue("8.5") << QJsonValue("12.5") << "8.50" << "12.50" << "￥8.50~12.50";
        QTest::newRow("12.5 is stored 12.50") << QJsonValue(12.5) << QJsonValue(12.5) << "12.50" << "12.50" << "￥12.50";
        // 0.125 can be stored exactly in binary, so it is a true tie between 0.12 and 0.13. The
        // expected text is the even neighbour; rounding half up would give 0.13.
        QTest::newRow("half a cent rounds as printf does") << QJsonValue(0.125) << QJsonValue(0.125) << "0.12" << "0.12" << "￥0.12";
        QTest::newRow("absent prices count as 0") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined)
                                                  << "0.00" << "0.00" << "￥0.00";
        // Text that is no number counts as 0 and does not void the pair: 0 and 3 differ, so a
        // range is shown.
        QTest::newRow("no number") << QJsonValue("abc") << QJsonValue(3) << "0.00" << "3.00" << "￥0.00~3.00";
        QTest::newRow("wrong kind") << QJsonValue(QJsonArray{1}) << QJsonValue(QJsonObject{}) << "0.00" << "0.00" << "￥0.00";
    }
    void priceText()
    {
        QFETCH(QJsonValue, minPrice);
        QFETCH(QJsonValue, maxPrice);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, text);
        // The answer may bring a display text of its own. fromJson has to replace it with the one
        // built from the two prices, or the row could show a price that does not match them.
        QJsonObject json{{"goodsId", 1}, {"disPlaySalePrice", "overwritten"}};
        // Undefined stands for a key the server left out, so nothing is inserted for it.
        if (!minPrice.isUndefined())
            json.insert("minPrice", minPrice);
        if (!maxPrice.isUndefined())
            json.insert("maxPrice", maxPrice);
        const ECGoodsListModel model = ECGoodsListModel::fromJson(json, QStringLiteral("￥"));
        QCOMPARE(model.minPrice, min);
        QCOMPARE(model.maxPrice, max);
        QCOMPARE(model.disPlaySalePrice, text);
    }

    // ---- shelf changes

    // One row: it leaves the 上架中 list, stays in 全部 with its state flipped; the next read
    // shows the change.
    void shelfOneRow_data()
    {
        QTest::addColumn<quint64>("listType");
        QTest::addColumn<bool>("stays");
        QTest::newRow("上架中 loses it") << quint64(1) << false;
        QTest::newRow("全部 keeps it") << quint64(0) << true;
    }
    void shelfOneRow()
    {
        QFETCH(quint64, listType);
        QFETCH(bool, stays);
        auto vm = listOf(listType);
        load(*vm, true);
        // Holding the pointer keeps the row alive after the list drops it, and lets the test tell
        // "same object still there" from "another row moved up".
        const ECGoodsListModelPtr row = vm->goodsAt(0);
        QCOMPARE(row->goodsId, 81001);
        // Opened so that the test can see the successful change close the panel again.
        row->isShowOperationView = true;
        // The optional tells a callback that has not run from one that ran with an empty list of
        // paths. No failure handler is passed, so a refusal would show up as a timeout of the wait
        // below.
        std::optional<ECGoodsListViewModel::IndexPaths> done;
        vm->updateGoodsShelfStatusGoodsId(row, 1, [&done](const ECGoodsListViewModel::IndexPaths &paths) { done = paths; }, nullptr);
        QTRY_VERIFY(done);
        // The path is the row's place before it is removed, which is what a table needs to delete
        // its cell. On the 上架中 tab the row is already out of the list when this is read.
        QCOMPARE(*done, (ECGoodsListViewModel::IndexPaths{{0, 0}}));
        QVERIFY(QNTestToast::appears(QStringLiteral("已下架该商品")));
        // Compares pointers: 全部 must keep the very same object, changed in place, while on 上架中 the
        // next row now stands at index 0.
        QCOMPARE(vm->goodsAt(0) == row, stays);
        if (stays) {
            QCOMPARE(row->isPutAway, 1);
            QVERIFY(!row->isShowOperationView);
        }
        const QJsonObject sent = m_gateway->lastParam(QStringLiteral("/ec/goods/updateGoodsShelfStatus"));
        QCOMPARE(sent.value("isPutAway"), QJsonValue(1));
        QCOMPARE(sent.value("goodsIdList"), QJsonValue(QJsonArray{81001}));
        QCOMPARE(m_gateway->service<SandboxGoods>().goods(81001)->value("isPutAway").toInt(), 1);
    }

    // A batch: 售罄 keeps the selected rows and sets their state; 下架中 drops them.
    void shelfBatch_data()
    {
        QTest::addColumn<quint64>("listType");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("stay");
        QTest::newRow("售罄 on the shelf") << quint64(3) << qint64(0) << "上架完成" << true;
        QTest::newRow("售罄 off the shelf") << quint64(3) << qint64(1) << "下架完成" << true;
        // Tab 2 shows only goods off the shelf, so a row put on no longer belongs there. 售罄 goes
        // by stock, and its rows stay whichever state is set.
        QTest::newRow("下架中 on the shelf") << quint64(2) << qint64(0) << "上架完成" << false;
    }
    void shelfBatch()
    {
        QFETCH(quint64, listType);
        QFETCH(qint64, target);
        QFETCH(QString, toast);
        QFETCH(bool, stay);
        auto vm = listOf(listType);
        load(*vm, true);
        QCOMPARE(vm->dataList().size(), 1);
        vm->listBatchAction(true, nullptr, nullptr);
        // Needed because entering batch mode does not select rows that are already loaded. It is
        // the loading of a page in batch mode, or this call, that does.
        vm->selectedAll(true);
        QCOMPARE(vm->selectedGoodsCount(), 1);
        const ECGoodsListModelPtr row = vm->goodsAt(0);
        std::optional<ECGoodsListViewModel::IndexPaths> done;
        // A null row means "the selected rows". The request then takes its ids from the selection
        // and not from one goods item.
        vm->updateGoodsShelfStatusGoodsId(nullptr, target, [&done](const ECGoodsListViewModel::IndexPaths &paths) { done = paths; }, nullptr);
        QTRY_VERIFY(done);
        QCOMPARE(*done, (ECGoodsListViewModel::IndexPaths{{0, 0}}));
        QVERIFY(QNTestToast::appears(toast));
        QCOMPARE(vm->dataList().size(), stay ? 1 : 0);
        if (stay)
            QCOMPARE(row->isPutAway, target);
        QCOMPARE(m_gateway->service<SandboxGoods>().goods(row->goodsId)->value("isPutAway").toInteger(), target);
    }

    // Batch mode: every loaded row is selected, also after the next page; leaving clears it.
    void batchSelection()
    {
        auto vm = listOf(0);
        load(*vm, true);
        auto open = vm->goodsAt(3);
        open->isShowOperationView = true;
        // An open panel is recorded in two places, the flag on the row and this pointer. The test
        // sets both as a tap would leave them, and entering batch mode has to clear both.
        vm->lastSelectedModel = open;
        QList<QNIndexPath> redrawn;
        int reloads = 0;
        // The first callback names the single row whose panel was closed, the second asks for the
        // whole list to be drawn again, since every row changes its layout.
        vm->listBatchAction(true, [&redrawn](QNIndexPath at) { redrawn << at; }, [&reloads] { ++reloads; });
        QCOMPARE(redrawn, (QList<QNIndexPath>{{0, 3}}));
        QCOMPARE(reloads, 1);
        QVERIFY(!open->isShowOperationView && !vm->lastSelectedModel);
        QVERIFY(vm->goodsAt(0)->isBatch);
        load(*vm, false);
        QCOMPARE(vm->dataList().size(), 20);
        QCOMPARE(vm->selectedGoodsCount(), 20);
        QVERIFY(vm->isSelectedAll);
        QVERIFY(vm->goodsAt(19)->isBatch && vm->goodsAt(19)->isSelected);
        QList<QNIndexPath> tapped;
        // In batch mode a tap flips the row's selection and reports that row through the first
        // callback: 20 selected rows become 19.
        vm->didSelectRowAtIndexPath({0, 4}, [&tapped](QNIndexPath at) { tapped << at; }, nullptr);
        QCOMPARE(tapped, (QList<QNIndexPath>{{0, 4}}));
        QVERIFY(!vm->goodsAt(4)->isSelected);
        QCOMPARE(vm->selectedGoodsCount(), 19);
        vm->listBatchAction(false, nullptr, nullptr);
        QCOMPARE(vm->selectedGoodsCount(), 0);
        QVERIFY(!vm->goodsAt(0)->isBatch && !vm->goodsAt(0)->isSelected);
        // Outside batch mode a tap closes the open panel and names its row.
        vm->lastSelectedModel = vm->goodsAt(2);
        vm->goodsAt(2)->isShowOperationView = true;
        QList<QNIndexPath> closed;
        // The second callback belongs to taps outside batch mode. It names row 2, whose panel was
        // open, and not row 7, which was tapped.
        vm->didSelectRowAtIndexPath({0, 7}, nullptr, [&closed](QNIndexPath at) { closed << at; });
        QCOMPARE(closed, (QList<QNIndexPath>{{0, 2}}));
        QVERIFY(!vm->goodsAt(2)->isShowOperationView);
    }

    // ---- delete and the one-row re-read

    // The batch selection over pages: a tap's choice holds until the next page, which selects
    // every loaded row again, old and new; a shelf change sends exactly the rows chosen then.
    void batchSelectionOverPages()
    {
        auto vm = listOf(0);
        // Batch mode is on before anything is loaded, so the first page already arrives fully
        // selected. That is why the test deselects before it starts tapping.
        vm->listBatchAction(true, nullptr, nullptr);
        load(*vm, true);
        QCOMPARE(vm->dataList().size(), 10);
        const QList<qint64> page1 = ids(*vm);
        // Deselect all, then choose two rows by tapping them.
        vm->selectedAll(false);
        // Tapped in the order 7, 1 on purpose: the ids are expected as 1, 7 further down, so the
        // request follows the list and not the order of the taps.
        for (int row : {7, 1})
            vm->didSelectRowAtIndexPath({0, row}, nullptr, nullptr);
        QCOMPARE(vm->selectedGoodsCount(), 2);
        for (int row = 0; row < 10; ++row)
            QCOMPARE(vm->goodsAt(row)->isSelected, row == 1 || row == 7);
        bool sent = false;
        // The change runs on the 全部 tab, where rows stay after a shelf change, so the row numbers
        // used in the rest of the test remain valid.
        vm->updateGoodsShelfStatusGoodsId(nullptr, 1, [&sent](const ECGoodsListViewModel::IndexPaths &) { sent = true; }, nullptr);
        QTRY_VERIFY(sent);
        QCOMPARE(m_gateway->lastParam(QStringLiteral("/ec/goods/updateGoodsShelfStatus")).value("goodsIdList"),
                 QJsonValue(QJsonArray{page1.at(1), page1.at(7)}));
        // Select all, take one row out, then the next page: all twenty rows selected.
        vm->selectedAll(true);
        vm->didSelectRowAtIndexPath({0, 4}, nullptr, nullptr);
        // Ten rows selected, less the one tapped. The next page then selects that row again as
        // well, so the count goes from 9 to 20 and not to 19.
        QCOMPARE(vm->selectedGoodsCount(), 9);
        QVERIFY(!vm->goodsAt(4)->isSelected);
        load(*vm, false);
        QCOMPARE(vm->dataList().size(), 20);
        QCOMPARE(vm->selectedGoodsCount(), 20);
        QVERIFY(vm->isSelectedAll);
        for (int row = 0; row < 20; ++row)
            QVERIFY2(vm->goodsAt(row)->isSelected, qPrintable(QString::number(row)));
        // A tap on the new page, then the batch goes: every row but that one, in list order.
        vm->didSelectRowAtIndexPath({0, 12}, nullptr, nullptr);
        QCOMPARE(vm->selectedGoodsCount(), 19);
        QJsonArray expected;
        const QList<qint64> loaded = ids(*vm);
        // Builds the expected ids from the loaded list without index 12, which makes the
        // comparison check the order of the ids and not just which ones were sent.
        for (int row = 0; row < loaded.size(); ++row) {
            if (row != 12)
                expected.append(loaded.at(row));
        }
        sent = false;
        vm->updateGoodsShelfStatusGoodsId(nullptr, 0, [&sent](const ECGoodsListViewModel::IndexPaths &) { sent = true; }, nullptr);
        QTRY_VERIFY(sent);
        QCOMPARE(m_gateway->lastParam(QStringLiteral("/ec/goods/updateGoodsShelfStatus")).value("goodsIdList"),
                 QJsonValue(expected));
        QVERIFY(!vm->goodsAt(12)->isSelected);
        // A refresh in batch mode starts again with every row of page 1 selected.
        load(*vm, true);
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->selectedGoodsCount(), 10);
        for (int row = 0; row < 10; ++row)
            QVERIFY(vm->goodsAt(row)->isSelected);
        // Leaving batch mode clears every selection; a page loaded then selects nothing.
        vm->listBatchAction(false, nullptr, nullptr);
        load(*vm, false);
        QCOMPARE(vm->selectedGoodsCount(), 0);
        for (int row = 0; row < vm->dataList().size(); ++row)
            QVERIFY(!vm->goodsAt(row)->isSelected);
    }

    void deleteLowersTheCount()
    {
        auto vm = listOf(0);
        load(*vm, true);
        const ECGoodsListModelPtr row = vm->goodsAt(4);
        // Two layers: the outer optional says that the callback has run, the inner one is the
        // value it was given. Hence the double dereference below.
        std::optional<std::optional<QNIndexPath>> done;
        vm->deleteGoods(row, [&done](std::optional<QNIndexPath> at) { done = at; }, nullptr);
        QTRY_VERIFY(done);
        QCOMPARE(**done, (QNIndexPath{0, 4}));
        QVERIFY(QNTestToast::appears(QStringLiteral("已删除该商品")));
        // Two counters that part here. allGoodsCount follows the deletion from 25 to 24, while
        // allTotalCount keeps the figure of the last list answer until the list is read again.
        QCOMPARE(vm->allGoodsCount(), 24);
        QCOMPARE(vm->allTotalCount, 25); // not read again
        QCOMPARE(vm->dataList().size(), 9);
        QVERIFY(!m_gateway->service<SandboxGoods>().goods(row->goodsId));
    }

    // Own goods ask without profit, distribution goods with it; the new row replaces the one
    // with its id, found when the answer comes (here after an earlier row went away).
    void oneRowReRead_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QJsonValue>("queryProfit");
        QTest::newRow("own goods") << 1 << QJsonValue(false);
        QTest::newRow("distribution goods") << 2 << QJsonValue(true);
    }
    void oneRowReRead()
    {
        QFETCH(int, row);
        QFETCH(QJsonValue, queryProfit);
        auto vm = listOf(0);
        load(*vm, true);
        const ECGoodsListModelPtr old = vm->goodsAt(row);
        old->isShowOperationView = true;
        // Changed on the server only, so the new title can reach the list by no other way than the
        // answer to this query.
        m_gateway->service<SandboxGoods>().updateGoods(old->goodsId, [](QJsonObject &record) {
            record.insert("title", "改过的标题");
        });
        // Holds the answer back so that the list can change while the query is on its way. Waiting
        // for heldCount to reach 1 matters: a release before the request has arrived would let
        // nothing go.
        m_gateway->setBehaviour(kInfoRoute, SandboxGateway::Behaviour{.hold = true});
        std::optional<QNIndexPath> done;
        vm->queryGoodsInfo(old, [&done](QNIndexPath at) { done = at; }, nullptr);
        QTRY_COMPARE(m_gateway->heldCount(kInfoRoute), 1);
        const QJsonObject sent = m_gateway->lastParam(kInfoRoute);
        // This route gets the id as text, unlike the shelf change, whose goodsIdList holds
        // numbers.
        QCOMPARE(sent.value("goodsId"), QJsonValue(QString::number(old->goodsId)));
        QCOMPARE(sent.value("queryProfit"), queryProfit);
        // handleDataList takes the first row out, so each later row moves up by one: the item
        // asked for at index 1 is at 0 when its answer comes. An index remembered from the time of
        // the query would overwrite its neighbour.
        vm->handleDataList(vm->goodsAt(0)); // the list moved meanwhile
        m_gateway->release(kInfoRoute);
        QTRY_VERIFY(done);
        QCOMPARE(*done, (QNIndexPath{0, row - 1}));
        const ECGoodsListModelPtr fresh = vm->goodsAt(row - 1);
        // The row is replaced by a new object and not updated in place, so whoever still holds the
        // old pointer keeps the old data and the open panel flag.
        QVERIFY(fresh != old);
        QCOMPARE(fresh->title, QStringLiteral("改过的标题"));
        QCOMPARE(fresh->source, old->source);
        QVERIFY(!fresh->isShowOperationView);
    }

    // A row gone from the list by the time the answer comes: nothing replaced, a clear failure.
    void oneRowReReadOfARowGone()
    {
        auto vm = listOf(0);
        load(*vm, true);
        const ECGoodsListModelPtr row = vm->goodsAt(0);
        // Taken out before the query is sent, so the answer finds no row with its id. The failure
        // callback has to run even though the server answered properly; otherwise the caller would
        // wait without end.
        vm->handleDataList(row);
        const QList<qint64> before = ids(*vm);
        std::optional<QString> failed;
        vm->queryGoodsInfo(row, nullptr, [&failed](const QString &message) { failed = message; });
        QTRY_VERIFY(failed);
        QCOMPARE(*failed, QStringLiteral("查询失败，请稍后重试"));
        QCOMPARE(ids(*vm), before);
    }

    // ---- late, malformed and refused answers

    // A tab switch or a new search overtakes the page still on its way: its answer is dropped.
    void olderAnswerIsDropped()
    {
        auto vm = listOf(0);
        m_gateway->setBehaviour(kListRoute, SandboxGateway::Behaviour{.hold = true});
        bool firstCame = false;
        // Both callbacks set the same flag, because an overtaken query may report neither success
        // nor failure to its caller.
        vm->loadDatas(true, [&firstCame](bool) { firstCame = true; }, [&firstCame] { firstCame = true; });
        QTRY_COMPARE(m_gateway->heldCount(kListRoute), 1);
        // Lets the second query through while the first is still held. Without this the newer load
        // would be held too and never finish.
        m_gateway->clearBehaviours();
        vm->searchKey = QStringLiteral("卫衣");
        QCOMPARE(load(*vm, true).errors, 0);
        QCOMPARE(ids(*vm), (QList<qint64>{81002}));
        m_gateway->release(kListRoute);
        QTRY_COMPARE(m_gateway->count(kListRoute), 2);
        // Gives the released answer a chance to arrive before the checks. Looking straight after
        // release() would pass even if the late answer were about to replace the rows.
        QTest::qWait(0);
        QTRY_VERIFY(m_gateway->heldCount(kListRoute) == 0);
        QVERIFY(!firstCame);
        QCOMPARE(ids(*vm), (QList<qint64>{81002}));
    }

    void malformedPageKeepsTheRows()
    {
        auto vm = listOf(0);
        load(*vm, true);
        // The code is 0, so the request itself succeeds and only the content is broken. The total
        // of 3 is there to catch a half-applied answer: the count must still be 25 afterwards.
        m_gateway->setFixture(kListRoute, QJsonObject{{"errcode", 0}, {"data", QJsonObject{{"pageList", "坏数据"}, {"totalCount", 3}}}});
        const GoodsTestStage::ListLoad outcome = load(*vm, false);
        QCOMPARE(outcome.errors, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("商品列表数据格式错误")));
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->allTotalCount, 25);
    }

    // A malformed answer to a refresh says nothing about the goods: it is told and the rows it
    // would have replaced stay (an emptied list would claim there are none).
    void malformedRefreshKeepsTheRows_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("a list that is no list") << QJsonValue(QJsonObject{{"pageList", "坏数据"}, {"totalCount", 3}});
        QTest::newRow("data that is no object") << QJsonValue(QJsonArray{1, 2});
    }
    void malformedRefreshKeepsTheRows()
    {
        QFETCH(QJsonValue, data);
        auto vm = listOf(0);
        load(*vm, true);
        const QList<qint64> before = ids(*vm);
        // Makes sure there are rows to lose; with an empty list the comparison at the end would
        // prove nothing.
        QCOMPARE(before.size(), 10);
        m_gateway->setFixture(kListRoute, QJsonObject{{"errcode", 0}, {"data", data}});
        QCOMPARE(load(*vm, true).errors, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("商品列表数据格式错误")));
        QCOMPARE(ids(*vm), before);
    }

    // An answer that says the change was not made ("result" false) is a refusal, whatever its
    // code: the server's message (or "操作失败") is shown and handed back, and the row stays as it
    // was. An answer without "result" is the change made.
    void shelfAnswerSaysWhetherItWasMade_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("errmsg");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("result false with a message") << QJsonObject{{"result", false}} << QStringLiteral("商品已被锁定")
                                                    << QStringLiteral("商品已被锁定");
        QTest::newRow("result false without one") << QJsonObject{{"result", false}} << QString() << QStringLiteral("操作失败");
        QTest::newRow("result true") << QJsonObject{{"result", true}} << QStringLiteral("ok") << QString();
        QTest::newRow("no result") << QJsonObject{} << QStringLiteral("ok") << QString();
    }
    void shelfAnswerSaysWhetherItWasMade()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QString, errmsg);
        QFETCH(QString, refusal);
        auto vm = listOf(0);
        load(*vm, true);
        const ECGoodsListModelPtr row = vm->goodsAt(0);
        // This replaces the gateway's own handling of the route, so the goods on the server do not
        // tell anything here. What is tested is how the view model reads the answer.
        m_gateway->setFixture(QStringLiteral("/ec/goods/updateGoodsShelfStatus"),
                              QJsonObject{{"errcode", 0}, {"errmsg", errmsg}, {"data", data}});
        bool made = false;
        std::optional<QString> failed;
        vm->updateGoodsShelfStatusGoodsId(
            row, 1, [&made](const ECGoodsListViewModel::IndexPaths &) { made = true; },
            [&failed](const QString &message) { failed = message; });
        // Waits for either callback, so that an unexpected outcome is met by the checks below and
        // not by a timeout.
        QTRY_VERIFY(made || failed);
        if (refusal.isEmpty()) {
            QVERIFY(made);
            QVERIFY(QNTestToast::appears(QStringLiteral("已下架该商品")));
            QCOMPARE(row->isPutAway, 1);
        } else {
            // The same text is expected in two places, handed to the caller and shown as a toast,
            // so a caller that shows the message itself would show it twice.
            QCOMPARE(*failed, refusal);
            QVERIFY(QNTestToast::appears(refusal));
            QCOMPARE(row->isPutAway, 0);
        }
    }

    // The rows a batch change handles are the ones it sent: a row selected while the request
    // was on its way stays in the list, unchanged on the server.
    void batchHandlesTheRowsItSent()
    {
        const QString shelfRoute = QStringLiteral("/ec/goods/updateGoodsShelfStatus");
        // The 上架中 tab is used because rows taken off the shelf leave it. A row dropped by mistake
        // is then visible as a missing id.
        auto vm = listOf(1);
        load(*vm, true);
        vm->listBatchAction(true, nullptr, nullptr);
        const QList<qint64> before = ids(*vm);
        QVERIFY(before.size() >= 3);
        vm->didSelectRowAtIndexPath({0, 0}, nullptr, nullptr);
        vm->didSelectRowAtIndexPath({0, 1}, nullptr, nullptr);
        m_gateway->setBehaviour(shelfRoute, SandboxGateway::Behaviour{.hold = true});
        std::optional<ECGoodsListViewModel::IndexPaths> done;
        vm->updateGoodsShelfStatusGoodsId(nullptr, 1, [&done](const ECGoodsListViewModel::IndexPaths &paths) { done = paths; }, nullptr);
        QTRY_COMPARE(m_gateway->heldCount(shelfRoute), 1);
        // Selected after the request has gone out. Code that read the selection again when the
        // answer came would handle three rows here, and drop one that the server never changed.
        vm->didSelectRowAtIndexPath({0, 2}, nullptr, nullptr);
        m_gateway->clearBehaviours();
        m_gateway->release(shelfRoute);
        QTRY_VERIFY(done);
        // Both places are counted before either row is removed: {0, 0} and {0, 1}, not {0, 0}
        // twice.
        QCOMPARE(*done, (ECGoodsListViewModel::IndexPaths{{0, 0}, {0, 1}}));
        QCOMPARE(m_gateway->lastParam(shelfRoute).value("goodsIdList"), QJsonValue(QJsonArray{before.at(0), before.at(1)}));
        QCOMPARE(ids(*vm).value(0), before.at(2));
        QVERIFY(vm->isGoodsSelected(before.at(2)));
        QCOMPARE(m_gateway->service<SandboxGoods>().goods(before.at(2))->value("isPutAway").toInt(), 0);
    }

    // A store without the goods right: the gateway refuses, the message comes back and the
    // rows stay.
    void refusedChangeKeepsTheRows()
    {
        auto vm = listOf(1);
        load(*vm, true);
        // The store is switched after the list has loaded, so the rows are there and only the
        // change itself meets the refusal.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7003"));
        std::optional<QString> failed;
        vm->updateGoodsShelfStatusGoodsId(vm->goodsAt(0), 1, nullptr, [&failed](const QString &message) { failed = message; });
        QTRY_VERIFY(failed);
        QCOMPARE(*failed, QStringLiteral("当前账号在该门店没有商品管理的权限"));
        // The refusal must leave all three alone: the number of rows, the state in the view model
        // and the state on the server.
        QCOMPARE(vm->dataList().size(), 10);
        QCOMPARE(vm->goodsAt(0)->isPutAway, 0);
        QCOMPARE(m_gateway->service<SandboxGoods>().goods(81001)->value("isPutAway").toInt(), 0);
    }

    // ---- the store behind the list: a save forged past the stock and price page's own checks

    // Sent signed through the app's request road, as the page would send it: the gateway holds
    // the distribution and paid-coupon limits itself, refuses the save whole and the next read
    // of the list row shows nothing changed.
    void forgedSaveIsRefused_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<qint64>("skuId");
        QTest::addColumn<QString>("price");
        QTest::addColumn<qint64>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("a price below the advised range") << qint64(81003) << qint64(810031) << "0.01" << qint64(0) << "售价需在5.00~9.00之间";
        QTest::newRow("a price above the market price") << qint64(81003) << qint64(810032) << "99999" << qint64(0) << "售价需在6.50~15.00之间";
        // Each case breaks one limit only, so the message shows which check refused it. Here 6.00
        // lies inside the 5.00~9.00 allowed for this SKU, and the fault is the 51 pieces added.
        QTest::newRow("more than the supplier holds") << qint64(81003) << qint64(810031) << "6.00" << qint64(51) << "增加的库存不能超过供应商库存";
        QTest::newRow("more coupons than issued") << qint64(81004) << qint64(810041) << "19.90" << qint64(2)
                                                  << "付费券商品库存需 ≤ ( 优惠券库存 / 单件发放数量 )";
        QTest::newRow("a stock below zero") << qint64(81001) << qint64(810011) << "12.50" << qint64(-21) << "减少的库存不能超过当前库存";
    }
    void forgedSaveIsRefused()
    {
        QFETCH(qint64, goodsId);
        QFETCH(qint64, skuId);
        QFETCH(QString, price);
        QFETCH(qint64, change);
        QFETCH(QString, message);
        auto vm = listOf(0);
        load(*vm, true);
        // The place is looked up by id, so the cases do not depend on the order of the goods, only
        // on the item being on the first page.
        const QNIndexPath at = *vm->indexPathOfGoodsId(goodsId);
        const QString before = vm->goodsAt(at.row)->disPlaySalePrice;
        const qint64 stockBefore = vm->goodsAt(at.row)->avaliableStockNum;
        // editStockNum is the change and not the new stock: 51 adds pieces, -21 takes them away,
        // and 0 leaves the stock alone while the price is tried.
        const QVariantMap entry{{"skuId", skuId}, {"goodsId", goodsId}, {"salePrice", price}, {"editStockNum", change},
                                {"availableStockNum", 0}};
        // Three outcomes: unset while no answer has come, empty when the save was accepted, and
        // the server's message when it was refused. An accepted save therefore fails the
        // comparison at once and does not run into a timeout.
        std::optional<QString> refused;
        ECService::postWithUrl(
            QStringLiteral("ec/goods/saveStockAndPrice"), QString(),
            {{"goodsId", goodsId}, {"operateType", 0}, {"skuList", QVariantList{entry}}},
            [&refused](const PZNetworkResponseModel &) { refused = QString(); },
            [&refused](const PZNetworkResponseModel &response, const PZNetworkError &) { refused = response.message; });
        QTRY_VERIFY(refused);
        QCOMPARE(*refused, message);
        std::optional<QNIndexPath> reread;
        // The save went past the view model, so its row would look unchanged in either case. Only
        // a row read again from the server shows whether any part of the refused save was kept.
        vm->queryGoodsInfo(vm->goodsAt(at.row), [&reread](QNIndexPath path) { reread = path; }, nullptr);
        QTRY_VERIFY(reread);
        QCOMPARE(vm->goodsAt(reread->row)->disPlaySalePrice, before);
        QCOMPARE(vm->goodsAt(reread->row)->avaliableStockNum, stockBefore);
    }
};

QN_TEST_MAIN(tst_ECGoodsListViewModel)
#include "tst_ECGoodsListViewModel.moc"
