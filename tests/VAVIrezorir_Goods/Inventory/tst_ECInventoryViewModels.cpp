// The request bodies of the inventory lookup's two lists and how their answers are taken in,
// against the sandbox gateway: the product search keys and types, the store search with the
// sort entry at the chosen index, the more-rows flag at the total, stale and malformed answers.

#include "QNTestMain.h"
#include "ECInventoryDetailViewModel.h"
#include "ECInventoryListViewModel.h"
#include "InventoryTestStage.h"
#include "QNSVP.h"
#include "QNTestBadAnswers.h"
#include "QNTestToast.h"

#include <QJsonArray>
#include <QTest>

namespace {
namespace ITS = InventoryTestStage;
// Names the product list's route for badAnswersAreTold, which sets a bad answer on it. The store
// route below also serves as the key for fixtures, held answers and the request count.
const QString kInvVmListRoute = QStringLiteral("VAVIrezorir.stock.querySingleProductListWithPage");
const QString kInvVmStoreRoute = QStringLiteral("VAVIrezorir.stock.queryStoreStockWithPage");

// Builds one sort entry in the shape the store model's orderBy holds. Only code and sort reach the
// request, with code sent as "field": {"默认排序", "storeId", "asc"} goes out as {"field": "storeId",
// "sort": "asc"}.
QVariantMap invVmSort(const char *name, const char *code, const char *sort)
{
    return QVariantMap{{"name", name}, {"code", code}, {"sort", sort}};
}
} // namespace

// productQuery and storeQuery only build a body with requestParams and send nothing; the other
// tests load through the gateway and wait for one of the two callbacks. QtTest runs init and
// cleanup around each data row, so a behaviour set for one row does not carry over into the next.
class tst_ECInventoryViewModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started on outlives
    // it.
    QNPageHarness m_stage;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

private slots:
    void initTestCase() { QVERIFY(ITS::start(m_stage, m_dir)); }
    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsNewRetailStore();
        // Waits until no transfer is left running, so that a late answer to an earlier row cannot
        // fall into this one.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void cleanup()
    {
        gateway()->clearBehaviours();
        QNSVP::dismissAll();
        QVERIFY(m_stage.reset());
    }

    void productQuery_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QVariantMap>("query");
        QTest::addColumn<qint64>("pageIndex");
        QTest::newRow("plain list") << QString() << qint64(0) << true << QVariantMap{{"isQueryStock", true}} << qint64(1);
        // A type alone is no search: with an empty key, both "search" and "searchType" stay out of
        // the query although the type is 2.
        QTest::newRow("type without key is not sent") << QString() << qint64(2) << true << QVariantMap{{"isQueryStock", true}}
                                                      << qint64(1);
        // Type 0 counts as unset, so a key typed in by hand goes out with type 7. The numbers here
        // are int, which QVariant compares by value with other integer types.
        QTest::newRow("key with type unset is typed")
            << "橙汁" << qint64(0) << true << QVariantMap{{"search", "橙汁"}, {"searchType", 7}, {"isQueryStock", true}} << qint64(1);
        // A type that is already set is sent unchanged, here 2, and the code stays a string.
        QTest::newRow("scanned code") << "6900008800043" << qint64(2) << true
                                      << QVariantMap{{"search", "6900008800043"}, {"searchType", 2}, {"isQueryStock", true}}
                                      << qint64(1);
        // header is false here, yet the model has loaded nothing, so the page asked for is still
        // 1. The row checks that key and type are sent on this path too.
        QTest::newRow("next page keeps the key") << "橙汁" << qint64(7) << false
                                                 << QVariantMap{{"search", "橙汁"}, {"searchType", 7}, {"isQueryStock", true}}
                                                 << qint64(1);
    }
    void productQuery()
    {
        QFETCH(QString, key);
        QFETCH(qint64, type);
        QFETCH(bool, header);
        QFETCH(QVariantMap, query);
        QFETCH(qint64, pageIndex);
        ECInventoryListViewModel model;
        model.searchKey = key;
        model.searchType = type;
        const QVariantMap body = model.requestParams(header);
        QCOMPARE(body.value("pageSize").toInt(), 10);
        QCOMPARE(body.value("pageIndex").toLongLong(), pageIndex);
        // Compares the whole map, so a stray key such as an empty "search" fails the row.
        QCOMPARE(body.value("queryParameter").toMap(), query);
        // Three keys and no more: pageSize, pageIndex and queryParameter.
        QCOMPARE(body.size(), 3);
    }

    void storeQuery_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("orderBy");
        QTest::addColumn<qint64>("sortIndex");
        QTest::addColumn<QVariantMap>("query");
        QTest::addColumn<QVariantList>("sent");
        const QVariantList entries{invVmSort("默认排序", "storeId", "asc"), invVmSort("实物库存从高到低", "realStockNum", "desc"),
                                   invVmSort("实物库存从低到高", "realStockNum", "asc")};
        // -1 stands for no choice; it must not be used to index the entries.
        QTest::newRow("nothing chosen") << QString() << entries << qint64(-1) << QVariantMap{{"productId", 880001}}
                                        << QVariantList{};
        QTest::newRow("first entry") << QString() << entries << qint64(0) << QVariantMap{{"productId", 880001}}
                                     << QVariantList{QVariantMap{{"field", "storeId"}, {"sort", "asc"}}};
        QTest::newRow("entry 2") << QString() << entries << qint64(2) << QVariantMap{{"productId", 880001}}
                                 << QVariantList{QVariantMap{{"field", "realStockNum"}, {"sort", "asc"}}};
        // Three entries make 0 to 2 the valid indexes, so 3 is the first one past the end and
        // sends no sort.
        QTest::newRow("index past the entries") << QString() << entries << qint64(3) << QVariantMap{{"productId", 880001}}
                                                << QVariantList{};
        // Index 0 is out of range as well when the list is empty.
        QTest::newRow("no entries") << QString() << QVariantList{} << qint64(0) << QVariantMap{{"productId", 880001}}
                                    << QVariantList{};
        QTest::newRow("store name") << "银泰" << entries << qint64(1)
                                    << QVariantMap{{"storeName", "银泰"}, {"productId", 880001}}
                                    << QVariantList{QVariantMap{{"field", "realStockNum"}, {"sort", "desc"}}};
    }
    void storeQuery()
    {
        QFETCH(QString, key);
        QFETCH(QVariantList, orderBy);
        QFETCH(qint64, sortIndex);
        QFETCH(QVariantMap, query);
        QFETCH(QVariantList, sent);
        ECInventoryDetailViewModel model;
        model.singleProductId = 880001;
        model.searchKey = key;
        model.orderBy = orderBy;
        model.sortIndex = sortIndex;
        const QVariantMap body = model.requestParams(true);
        QCOMPARE(body.value("queryParameter").toMap(), query);
        QCOMPARE(body.value("orderBy").toList(), sent);
        // A missing key also reads as an empty list in the check above, so this one tells an
        // omitted "orderBy" from one sent empty.
        QCOMPARE(body.contains("orderBy"), !sent.isEmpty());
    }

    // The more-rows flag turns false once the rows held reach the total.
    void moreRowsUntilTotal_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<bool>>("more");
        QTest::addColumn<QList<int>>("rows");
        // With pages of 10, the rows held go 10, 20, 25. The first two are below the total of 25
        // and the third reaches it, so the flag turns false there.
        QTest::newRow("25 products") << QString() << QList<bool>{true, true, false} << QList<int>{10, 20, 25};
        QTest::newRow("two found") << QStringLiteral("橙汁") << QList<bool>{false} << QList<int>{2};
    }
    void moreRowsUntilTotal()
    {
        QFETCH(QString, key);
        QFETCH(QList<bool>, more);
        QFETCH(QList<int>, rows);
        auto model = QNBaseViewModel::viewModelWithVC<ECInventoryListViewModel>(this);
        model->searchKey = key;
        // Page 0 loads with header true and starts the list; the later pages load with false and
        // add to the rows held.
        for (int page = 0; page < more.size(); ++page) {
            // Empty until the callback runs, so that an answer of false is not mistaken for no
            // answer yet.
            std::optional<bool> answered;
            // QFAIL returns only from the lambda it stands in. It marks the test as failed, while
            // the loop goes on to its own wait below.
            model->loadDatas(page == 0, [&answered](bool hasMore) { answered = hasMore; }, [] { QFAIL("refused"); });
            QTRY_VERIFY(answered.has_value());
            QCOMPARE(*answered, more.at(page));
            QCOMPARE(int(model->dataList().size()), rows.at(page));
        }
    }

    // A malformed list answer is refused with a message and keeps the rows; only the answer to
    // the latest request is taken in.
    void malformedAndStaleAnswers()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECInventoryDetailViewModel>(this);
        model->singleProductId = 880001;
        bool done = false;
        model->loadDatas(true, [&done](bool) { done = true; }, [] {});
        QTRY_VERIFY(done);
        QCOMPARE(model->dataList().size(), 10);
        QCOMPARE(model->sortIndex, 0);
        // The errcode reports success and the pagination is well formed; only "orderBy" is wrong,
        // a string where a list belongs. Taken in, this answer would leave no rows, so the 10 rows
        // and 4 sort entries checked below show that no part of it was applied.
        gateway()->setFixture(kInvVmStoreRoute,
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                          {"data", QJsonObject{{"orderBy", "默认排序"},
                                                               {"paginationData", QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 0}}}}}});
        bool failed = false;
        model->loadDatas(true, [](bool) { QFAIL("taken in"); }, [&failed] { failed = true; });
        QTRY_VERIFY(failed);
        QVERIFY(QNTestToast::appears(QStringLiteral("门店库存数据格式错误")));
        QCOMPARE(model->dataList().size(), 10);
        QCOMPARE(model->orderBy.size(), 4);
        gateway()->clearFixtures();
        // Two refreshes in flight: the first answer is dropped.
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // Holds one request only, so the second refresh is answered while the first still waits.
        hold.times = 1;
        gateway()->setBehaviour(kInvVmStoreRoute, hold);
        int firstCalls = 0;
        // Both callbacks count, because a dropped answer must report neither success nor failure.
        model->loadDatas(true, [&firstCalls](bool) { ++firstCalls; }, [&firstCalls] { ++firstCalls; });
        // The third request on this route, after the first load and the malformed one. Waiting for
        // it makes sure the hold is spent on this refresh and not on the search that follows.
        QTRY_COMPARE(gateway()->count(kInvVmStoreRoute), 3);
        model->searchKey = QStringLiteral("银泰");
        bool second = false;
        model->loadDatas(true, [&second](bool) { second = true; }, [] {});
        QTRY_VERIFY(second);
        QCOMPARE(model->dataList().size(), 2);
        gateway()->release(kInvVmStoreRoute);
        // The released answer has to arrive before the checks below mean anything. It was asked
        // for without a key, so taking it in would replace the 2 stores found.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(firstCalls, 0);
        QCOMPARE(model->dataList().size(), 2);
    }
    // Answers it cannot read, on either list: told, and the rows shown before stay (no rows
    // without their id or name, no empty list standing for "no stock").
    void badAnswersAreTold_data()
    {
        QTest::addColumn<bool>("stores");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const auto kinds = QNTestBadAnswers::kinds();
        for (const bool stores : {false, true}) {
            const QString message = stores ? QStringLiteral("门店库存数据格式错误") : QStringLiteral("单品列表数据格式错误");
            // Makes one row for each kind of bad answer on each list. The row carries the index k,
            // and the test looks the kind up again by it.
            for (int k = 0; k < kinds.size(); ++k)
                QTest::addRow("%s, %s", stores ? "stores" : "products", kinds.at(k).name)
                    << stores << k << QNTestBadAnswers::toldFor(kinds.at(k).fault, message);
        }
    }
    void badAnswersAreTold()
    {
        QFETCH(bool, stores);
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto detail = QNBaseViewModel::viewModelWithVC<ECInventoryDetailViewModel>(this);
        detail->singleProductId = 880001;
        auto list = QNBaseViewModel::viewModelWithVC<ECInventoryListViewModel>(this);
        // The cast gives both branches of the conditional one type; the two model pointers have no
        // common type otherwise.
        QNBaseViewModel *model = stores ? static_cast<QNBaseViewModel *>(detail.get()) : list.get();
        const auto load = [&](bool header, QNBaseViewModel::CompleteBlock done, QNBaseViewModel::ErrorBlock error) {
            if (stores)
                detail->loadDatas(header, std::move(done), std::move(error));
            else
                list->loadDatas(header, std::move(done), std::move(error));
        };
        bool done = false;
        load(true, [&done](bool) { done = true; }, [] {});
        QTRY_VERIFY(done);
        const qsizetype shown = model->dataList().size();
        // Without rows to begin with, the comparison at the end would hold even if the bad answer
        // had cleared the list.
        QVERIFY(shown > 0);
        const QString route = stores ? kInvVmStoreRoute : kInvVmListRoute;
        // Set only after the good load, which has to fill the list first.
        gateway()->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        bool failed = false;
        bool taken = false;
        load(true, [&taken](bool) { taken = true; }, [&failed] { failed = true; });
        // Ends on either outcome, so a bad answer that is taken in fails at the next check at once
        // and does not use up the whole timeout.
        QTRY_VERIFY_WITH_TIMEOUT(failed || taken, QNTestRunner::kPatienceMs);
        QVERIFY(failed);
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(model->dataList().size(), shown);
        gateway()->clearBehaviours();
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it, or its meta-object would be missing at link time.
QN_TEST_MAIN(tst_ECInventoryViewModels)
#include "tst_ECInventoryViewModels.moc"
