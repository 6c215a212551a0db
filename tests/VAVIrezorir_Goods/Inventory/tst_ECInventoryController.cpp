// The inventory lookup through real input against the sandbox gateway: the plain list and its
// paging, the rows, a row opening the stock by store, the product search typed and scanned
// (through a picture of the bar code handed to the scan page), the empty states and failures.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECEditGateTextField.h"
#include "ECInventoryController.h"
#include "ECInventoryDetailController.h"
#include "ECInventoryGoodsCell.h"
#include "ECInventoryScanController.h"
#include "ECInventorySearchController.h"
#include "ECInventorySearchListController.h"
#include "ECSearchBarView.h"
#include "InventoryTestStage.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNScanFrameSource.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"

#include <QJsonArray>
#include <QPointer>
#include <QTest>

namespace {
namespace ITS = InventoryTestStage;
// The plain list, the search results and the scanned code all ask on this route, so a request
// count covers them together. A test that opens the search page has already counted 1 for the list
// beneath it.
const QString kInvListRoute = QStringLiteral("VAVIrezorir.stock.querySingleProductListWithPage");

// The whole request body expected of a list without a key. It is compared as one object, so a
// stray search or searchType entry fails the test just as a missing isQueryStock does.
QJsonObject invPlainQuery(int page)
{
    return QJsonObject{{"pageSize", 10}, {"pageIndex", page}, {"queryParameter", QJsonObject{{"isQueryStock", true}}}};
}

// The body expected of a first search page. The tests pass type 7 for a typed key and 2 for a
// scanned one, which is how they tell the two ways of searching apart on the wire.
QJsonObject invSearchQuery(const QString &key, int type)
{
    return QJsonObject{{"pageSize", 10},
                       {"pageIndex", 1},
                       {"queryParameter", QJsonObject{{"search", key}, {"searchType", type}, {"isQueryStock", true}}}};
}
} // namespace

// Each test drives pages on one shared stage and then checks three things: the requests the
// gateway counted, the rows the view model holds and what the cells show. The private helpers open
// pages by the route a user takes and return nullptr on failure, so a test checks the result
// before using it.
class tst_ECInventoryController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once for the class and reset before and after each test. The tests count requests
    // from zero, so they depend on that reset.
    QNPageHarness m_stage;

    SandboxGateway *gateway() const { return m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Callers check the request count first, so that the body read here belongs to the request
    // they mean.
    QJsonObject lastQuery() const { return ITS::businessParam(*gateway(), kInvListRoute); }

    // A list counts as loaded when no transfer is running and its header has stopped refreshing.
    // Both are needed, as the rows may still be on their way into the table when the transfer has
    // ended. A list without a header counts as not loaded.
    static bool loaded(ECInventoryController *list)
    {
        QNRefreshHeader *header = list->tableView()->refreshHeader();
        return QNTestTransfers::running() == 0 && header && !header->isRefreshing();
    }

    // Gives nullptr when the table has no cell for the row or the cell is of another type. Tests
    // therefore call it inside a retried check until the cell is there and visible.
    static ECInventoryGoodsCell *cellAt(ECInventoryController *list, int row)
    {
        return qobject_cast<ECInventoryGoodsCell *>(list->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // The list page pushed as the router pushes it, its first page loaded.
    ECInventoryController *openList()
    {
        auto *page = ITS::make<ECInventoryController>("ECInventoryController");
        if (!page)
            return nullptr;
        m_stage.push(page);
        // Ten rows are one full page. The row count is awaited together with loaded(), because
        // loaded() says nothing about whether a first request has been sent yet. A test whose
        // first answer is refused cannot use this helper, since the ten rows would not come.
        if (!QNTestRunner::waitFor([page] { return page->viewModel()->dataList().size() == 10 && loaded(page); }))
            return nullptr;
        return page;
    }

    // The search page opened from the list's search icon.
    ECInventorySearchController *openSearch()
    {
        ECInventoryController *list = openList();
        if (!list)
            return nullptr;
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(list);
        if (!item || !QNTestInput::tap(item->customView()))
            return nullptr;
        // The wait's own result can be dropped: the lambda assigns the page it finds, so after a
        // timeout the pointer is still nullptr and is returned as the failure.
        ECInventorySearchController *search = nullptr;
        (void)QNTestRunner::waitFor([&] { return (search = ITS::settledTop<ECInventorySearchController>(nav())) != nullptr; });
        return search;
    }

    // Typing replaces what the field held, so passing an empty string clears it. Return is pressed
    // only if the typing worked.
    static bool typeSearch(ECInventorySearchController *page, const QString &text)
    {
        return QNTestInput::type(page->searchBar()->textField(), text)
            && QNTestInput::key(page->searchBar()->textField(), Qt::Key_Return);
    }

    // The scan page opened from the search page's scan icon, fed by pictures from the test.
    ECInventoryScanController *openScan(ECInventorySearchController *search, QNImageFrameSource **source)
    {
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(search);
        if (!item || !QNTestInput::tap(item->customView()))
            return nullptr;
        // Looked up again on each pass, since the scan page is not the settled top page until its
        // push has ended.
        ECInventoryScanController *scan = nullptr;
        if (!QNTestRunner::waitFor([&] { return (scan = ITS::settledTop<ECInventoryScanController>(nav())) != nullptr; }))
            return nullptr;
        *source = new QNImageFrameSource;
        // The picture source goes in before the scan starts, so scanning runs on the test's
        // pictures from the outset. On the early returns above, *source is left as the caller set
        // it.
        scan->setFrameSource(*source);
        scan->startScan();
        return scan;
    }

private slots:
    // A failure here makes Qt Test skip the test functions, so no test runs on a half started
    // stage.
    void initTestCase() { QVERIFY(ITS::start(m_stage, m_dir)); }
    void cleanupTestCase() { m_stage.finish(); }

    // Runs before each test function and each data row. The acting store is set after the reset
    // and before any page exists, because the first request goes out as soon as a list appears.
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsNewRetailStore();
        // A transfer left from an earlier test would keep loaded() false and could add to this
        // test's counts.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void cleanup()
    {
        // Toasts are closed as well, so that a message from one test cannot satisfy the toast
        // check of the next.
        QNSVP::dismissAll();
        QVERIFY(m_stage.reset());
    }

    // The plain list: the query carries the stock flag only, rows show what the server sent,
    // and the footer pages on until the rows held reach the total.
    void plainListPages()
    {
        ECInventoryController *list = openList();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("库存管理"));
        QCOMPARE(gateway()->count(kInvListRoute), 1);
        QCOMPARE(lastQuery(), invPlainQuery(1));
        // Ten of 25 rows are held, so the footer still has pages to fetch.
        QVERIFY(list->haveMoreDatas());
        ECInventoryGoodsCell *first = nullptr;
        // The cell appears with the table's layout, which may come after the rows reached the view
        // model, hence the retry.
        QTRY_VERIFY((first = cellAt(list, 0)) && first->isVisible());
        QCOMPARE(first->cellTitlel()->shownText(), QStringLiteral("鲜榨橙汁 330ml"));
        QCOMPARE(ITS::highlightedPart(first->cellTitlel()), QString());
        QCOMPARE(first->cellNO()->text(), QStringLiteral("P880001"));
        QCOMPARE(first->cellCount()->text(), QStringLiteral("实物库存：684"));
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({0, 0}).height(), 110.0);
        // Scrolling to the end fetches pages 2 and 3; 25 rows are all there is.
        for (int page = 2; page <= 3; ++page) {
            QTRY_VERIFY(loaded(list));
            // Scrolls until the request for this page is counted. Rows are 110 high, so ten of
            // them make 1100 and one scroll of 1200 covers a page. The limit of 40 turns a list
            // that never pages into a failed count below instead of an endless loop.
            for (int i = 0; i < 40 && gateway()->count(kInvListRoute) < page; ++i) {
                QN_SCROLL(list->tableView()->viewport(), QPoint(0, -1200));
                // Each scroll waits for the transfers it caused, so the next one does not run on
                // while a page is still loading.
                QTRY_COMPARE(QNTestTransfers::running(), 0);
            }
            QTRY_COMPARE(gateway()->count(kInvListRoute), page);
            QCOMPARE(lastQuery(), invPlainQuery(page));
        }
        // Pages 1 to 3 bring 10 + 10 + 5 rows.
        QTRY_COMPARE(list->viewModel()->dataList().size(), 25);
        QTRY_VERIFY(!list->haveMoreDatas());
        // Product ids run on from 880001 in row 0, so row 24 holds 880025. This shows that the
        // last page was appended in order.
        QCOMPARE(list->viewModel()->productAt(24)->singleProductId, 880025);
        // A pull-down starts again from page 1.
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 2400));
        // Three pages were fetched before, so the pull-down is request 4.
        QTRY_COMPARE(gateway()->count(kInvListRoute), 4);
        QCOMPARE(lastQuery(), invPlainQuery(1));
        // The fresh first page replaces the 25 rows held; it is not added to them.
        QTRY_COMPARE(list->viewModel()->dataList().size(), 10);
    }

    // The goods router's "Inventory" action pushes the list, which loads on appearing.
    void routerOpensTheList()
    {
        // The page on top before the call is handed over as superController, the page the list is
        // opened from.
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("Inventory"),
                                                    {{"superController", QVariant::fromValue<QObject *>(root)}}, false);
        ECInventoryController *list = nullptr;
        QTRY_VERIFY((list = ITS::settledTop<ECInventoryController>(nav())));
        // ECInventorySearchListController derives from ECInventoryController, so a check by type
        // alone would accept it too. The class name settles which one was pushed.
        QCOMPARE(QString::fromLatin1(list->metaObject()->className()), QStringLiteral("ECInventoryController"));
        QTRY_VERIFY(loaded(list) && list->viewModel()->dataList().size() == 10);
        QCOMPARE(lastQuery(), invPlainQuery(1));
        QVERIFY(QNNavigationViewController::rightBarButtonItem(list));
    }

    // Columns are the product's name, the search key and the part of the name that must stand out.
    // An empty last column means nothing is highlighted.
    void rowHighlight_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("no key") << "鲜榨橙汁 330ml" << QString() << QString();
        QTest::newRow("key in the name") << "鲜榨橙汁 330ml" << "橙汁" << "橙汁";
        // The key stands at positions 0 and 3 of the name, but the expected highlight is one "橙汁",
        // not two.
        QTest::newRow("first occurrence only") << "橙汁配橙汁" << "橙汁" << "橙汁";
        // The key equals the product code set in the test, yet a match there must leave the name
        // plain.
        QTest::newRow("matched by code") << "鲜榨橙汁 330ml" << "P880001" << QString();
        QTest::newRow("empty name") << QString() << "橙汁" << QString();
        // The tags must come back as part of the shown text, and the key must still be found
        // between them.
        QTest::newRow("markup in the name stays text") << "<b>橙汁</b>" << "橙汁" << "橙汁";
    }
    void rowHighlight()
    {
        QFETCH(QString, title);
        QFETCH(QString, key);
        QFETCH(QString, highlighted);
        // A cell on its own, without table or gateway, sized by hand to the row height the list
        // uses.
        ECInventoryGoodsCell cell;
        cell.resize(375, 110);
        auto product = std::make_shared<ECInventoryListModel>();
        product->title = title;
        product->productCode = QStringLiteral("P880001");
        product->availableStockNum = QStringLiteral("12");
        // The key goes in before the model, so it is already there when setBaseModel hands the
        // cell its row.
        cell.searchKey = key;
        cell.setBaseModel(product);
        QCOMPARE(cell.cellTitlel()->shownText(), title);
        QCOMPARE(ITS::highlightedPart(cell.cellTitlel()), highlighted);
        QCOMPARE(cell.cellCount()->text(), QStringLiteral("实物库存：12"));
        QCOMPARE(cell.cellNO()->text(), QStringLiteral("P880001"));
    }

    // The second row is tapped on purpose: 880002 shows that the id belongs to the tapped row and
    // is not simply the first product's. Both the page and its view model must carry it.
    void rowOpensStockByStore()
    {
        ECInventoryController *list = openList();
        QVERIFY(list);
        QN_TAP_ROW(list->tableView(), {0, 1});
        ECInventoryDetailController *detail = nullptr;
        QTRY_VERIFY((detail = ITS::settledTop<ECInventoryDetailController>(nav())));
        QCOMPARE(detail->singleProductId(), 880002);
        QCOMPARE(detail->viewModel()->singleProductId, 880002);
    }

    // The ids are the products expected in the order shown. Only the search by name expects a
    // highlight, because a bar code or product code does not occur in the name.
    void typedSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("part of a name") << "橙汁" << QList<qint64>{880001, 880005} << "橙汁";
        QTest::newRow("bar code") << "6900008800036" << QList<qint64>{880003} << QString();
        QTest::newRow("product code") << "P880012" << QList<qint64>{880012} << QString();
        // "橙汁" alone finds two products, so an empty result here proves that the key is sent with
        // its blank and not trimmed.
        QTest::newRow("leading blank kept") << " 橙汁" << QList<qint64>{} << QString();
        // The key shows as typed, also where it looks like markup or an entity.
        QTest::newRow("markup and an entity as typed") << "<b>&amp;</b>" << QList<qint64>{} << QString();
    }
    void typedSearch()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, ids);
        QFETCH(QString, highlighted);
        ECInventorySearchController *search = openSearch();
        QVERIFY(search);
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索单品"));
        QCOMPARE(search->searchBar()->textField()->placeholderText(), QStringLiteral("请输入单品名称/单品条码"));
        ECInventorySearchListController *results = search->listViewController();
        // The results are a page of their own inside the search page and must fill the area meant
        // for them.
        QCOMPARE(results->geometry(), search->listView()->rect());
        // Coming on screen sends nothing.
        QCOMPARE(gateway()->count(kInvListRoute), 1);
        QVERIFY(typeSearch(search, text));
        // Request 1 was the plain list's, made while openSearch() went through it, so the search
        // is request 2.
        QTRY_COMPARE(gateway()->count(kInvListRoute), 2);
        QCOMPARE(lastQuery(), invSearchQuery(text, 7));
        QTRY_VERIFY(loaded(results));
        QList<qint64> shown;
        // The cast is unchecked, so it relies on this list holding nothing but
        // ECInventoryListModel rows.
        for (const QNBaseModelPtr &row : results->viewModel()->dataList())
            shown << std::static_pointer_cast<ECInventoryListModel>(row)->singleProductId;
        QCOMPARE(shown, ids);
        if (ids.isEmpty()) {
            // The message repeats the key exactly, including a leading blank or characters that
            // look like markup.
            QTRY_COMPARE(ITS::emptyText(results->tableView()), QStringLiteral("未搜索到 \"%1\"").arg(text));
        } else {
            ECInventoryGoodsCell *first = nullptr;
            QTRY_VERIFY((first = cellAt(results, 0)) && first->isVisible());
            QCOMPARE(ITS::highlightedPart(first->cellTitlel()), highlighted);
        }
    }

    // An empty field searches nothing and leaves the results as they were.
    void emptySearchSendsNothing()
    {
        ECInventorySearchController *search = openSearch();
        QVERIFY(search);
        QVERIFY(typeSearch(search, QStringLiteral("橙汁")));
        QTRY_COMPARE(search->listViewController()->viewModel()->dataList().size(), 2);
        QTRY_VERIFY(loaded(search->listViewController()));
        // Taken as the base for the check below, which is that two more attempts to search leave
        // this count alone.
        const int sent = gateway()->count(kInvListRoute);
        // Both ways of starting a search are tried with the empty field: Return here, the button
        // on the next line.
        QVERIFY(typeSearch(search, QString()));
        QVERIFY(QNTestInput::tap(search->searchBar()->searchBtn()));
        // Lets pending events run, so a request queued by the tap would be counted before the
        // comparison.
        QTest::qWait(0);
        QCOMPARE(gateway()->count(kInvListRoute), sent);
        QCOMPARE(search->listViewController()->viewModel()->dataList().size(), 2);
    }

    // A scanned code lists its product with type 2, the bar keeps its text, the scan page
    // closes; a typed search afterwards is type 7 again.
    void scannedCode()
    {
        ECInventorySearchController *search = openSearch();
        QVERIFY(search);
        QVERIFY(typeSearch(search, QStringLiteral("橙汁")));
        QTRY_COMPARE(gateway()->count(kInvListRoute), 2);
        QTRY_VERIFY(loaded(search->listViewController()));
        QNImageFrameSource *source = nullptr;
        // The guarded pointer turns null when the page is destroyed. The check near the end
        // depends on that, as a plain pointer would keep its old value.
        QPointer<ECInventoryScanController> scan = openScan(search, &source);
        QVERIFY(scan);
        QCOMPARE(scan->labTitle->text(), QStringLiteral("搜索单品"));
        QCOMPARE(scan->scanHint(), QStringLiteral("扫描商品条码"));
        QCOMPARE(scan->searchController(), search);
        // The picture is fed only once scanning runs, so the frame does not come too early.
        QTRY_VERIFY(scan->isScanning());
        // The last digit is the EAN-13 check digit. For 690000880004 the weighted sum is 14 + 3 ×
        // 21 = 77, and 3 more make 80. A made-up code needs a matching digit to be a valid bar
        // code.
        source->feed(ITS::ean13Picture(QStringLiteral("6900008800043")));
        QTRY_VERIFY(ITS::settledTop<ECInventorySearchController>(nav()) == search);
        // Requests so far are the plain list, the typed search and now the scanned code.
        QTRY_COMPARE(gateway()->count(kInvListRoute), 3);
        QCOMPARE(lastQuery(), invSearchQuery(QStringLiteral("6900008800043"), 2));
        ECInventorySearchListController *results = search->listViewController();
        QTRY_VERIFY(loaded(results));
        QCOMPARE(results->viewModel()->dataList().size(), 1);
        QCOMPARE(results->viewModel()->productAt(0)->singleProductId, 880004);
        // The scanned code is not written into the bar. That is why Return, pressed further down
        // without typing, searches for "橙汁" again.
        QCOMPARE(search->searchBar()->textField()->text(), QStringLiteral("橙汁"));
        ECInventoryGoodsCell *first = nullptr;
        QTRY_VERIFY((first = cellAt(results, 0)) && first->isVisible());
        // The product was found by its bar code, which is not part of its name.
        QCOMPARE(ITS::highlightedPart(first->cellTitlel()), QString());
        // The scan page left the stack.
        QTRY_VERIFY(!scan);
        QVERIFY(QNTestInput::key(search->searchBar()->textField(), Qt::Key_Return));
        QTRY_COMPARE(gateway()->count(kInvListRoute), 4);
        QCOMPARE(lastQuery(), invSearchQuery(QStringLiteral("橙汁"), 7));
        // The next page of the search keeps its key.
        QCOMPARE(results->viewModel()->requestParams(false).value("queryParameter").toMap().value("search").toString(),
                 QStringLiteral("橙汁"));
    }

    // A code no product has: the empty state names the scanned code.
    void scannedCodeFindsNothing()
    {
        ECInventorySearchController *search = openSearch();
        QVERIFY(search);
        QNImageFrameSource *source = nullptr;
        QVERIFY(openScan(search, &source));
        source->feed(ITS::ean13Picture(QStringLiteral("6901234567892")));
        QTRY_VERIFY(ITS::settledTop<ECInventorySearchController>(nav()) == search);
        // No typed search came first here, so the scan is request 2, after the plain list's.
        QTRY_COMPARE(gateway()->count(kInvListRoute), 2);
        QCOMPARE(lastQuery(), invSearchQuery(QStringLiteral("6901234567892"), 2));
        QTRY_COMPARE(ITS::emptyText(search->listViewController()->tableView()),
                     QStringLiteral("未搜索到 \"6901234567892\""));
    }

    // The empty result is passed in directly, because an EAN-13 picture holds thirteen digits and
    // cannot stand for an empty code. The scan page must stay on top so the user can try again,
    // and nothing may be sent.
    void emptyScanContentStays()
    {
        ECInventorySearchController *search = openSearch();
        QVERIFY(search);
        QNImageFrameSource *source = nullptr;
        ECInventoryScanController *scan = openScan(search, &source);
        QVERIFY(scan);
        scan->scanResultWithCode(QString());
        QVERIFY(QNTestToast::appears(QStringLiteral("扫描内容为空")));
        QCOMPARE(nav()->topViewController(), scan);
        QCOMPARE(gateway()->count(kInvListRoute), 1);
    }

    // Pulling the results down before searching lists every product; an empty answer then
    // shows the image without text, while the plain list says "暂无数据".
    void pullDownBeforeSearch()
    {
        ECInventorySearchController *search = openSearch();
        QVERIFY(search);
        ECInventorySearchListController *results = search->listViewController();
        QN_SWIPE(results->tableView()->viewport(), QPoint(0, 400));
        QTRY_COMPARE(gateway()->count(kInvListRoute), 2);
        // With no key set, the results page asks exactly as the plain list does, without search
        // and searchType.
        QCOMPARE(lastQuery(), invPlainQuery(1));
        QTRY_COMPARE(results->viewModel()->dataList().size(), 10);
        QTRY_VERIFY(loaded(results));
        // The fixture belongs to the route, not to a page, so it also answers the plain list's
        // pull-down at the end of this test.
        gateway()->setFixture(kInvListRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                         {"data", QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 0}}}});
        QN_SWIPE(results->tableView()->viewport(), QPoint(0, 400));
        QTRY_COMPARE(gateway()->count(kInvListRoute), 3);
        QTRY_VERIFY(results->viewModel()->dataList().isEmpty());
        // With no key there is nothing to name, so the "未搜索到" message must not appear around an
        // empty pair of quotes.
        QTRY_COMPARE(ITS::emptyText(results->tableView()), QString());
        QVERIFY(!results->noDataShowImage().isNull());
        QVERIFY(!results->haveMoreDatas());
        QVERIFY(QNTestInput::tap(QNNavigationViewController::leftBarButtonItem(search)->customView()));
        ECInventoryController *list = nullptr;
        QTRY_VERIFY((list = ITS::settledTop<ECInventoryController>(nav())));
        // The list underneath still holds its first ten rows. It has to ask again before it can
        // show its own empty state.
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 400));
        QTRY_COMPARE(gateway()->count(kInvListRoute), 4);
        QTRY_VERIFY(list->viewModel()->dataList().isEmpty());
        QTRY_COMPARE(ITS::emptyText(list->tableView()), QStringLiteral("暂无数据"));
    }

    // A refused load: the request layer's toast, the rows already shown stay.
    void failedLoadKeepsRows()
    {
        ECInventoryController *list = openList();
        QVERIFY(list);
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50001");
        refuse.errmsg = QStringLiteral("库存服务繁忙");
        // Set after openList() succeeded, so the refusal meets a list that already has rows to
        // lose.
        gateway()->setBehaviour(kInvListRoute, refuse);
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 400));
        QVERIFY(QNTestToast::appears(QStringLiteral("库存服务繁忙")));
        QTRY_VERIFY(loaded(list));
        // A refresh asks for page 1, but the rows held are dropped only for an answer that
        // succeeded.
        QCOMPARE(list->viewModel()->dataList().size(), 10);
        QVERIFY(list->haveMoreDatas());
    }

    // Another store's request is refused by the gateway with its message.
    void otherStoreRefused()
    {
        // Replaces the store chosen in init(). It must come before the push, because the list
        // loads on appearing.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        // The page is made and pushed by hand, as openList() waits for ten rows that a refused
        // request does not bring.
        auto *page = ITS::make<ECInventoryController>("ECInventoryController");
        QVERIFY(page);
        m_stage.push(page);
        QVERIFY(QNTestToast::appears(QStringLiteral("无权查看该门店的库存")));
        QTRY_VERIFY(loaded(page));
        QVERIFY(page->viewModel()->dataList().isEmpty());
        // A list the failure left without rows shows its empty state.
        QTRY_COMPARE(ITS::emptyText(page->tableView()), QStringLiteral("暂无数据"));
    }
};

// The test class is declared in this .cpp file, so the moc output has to be included after it.
// Without that include the class has no meta-object code and the program does not link.
QN_TEST_MAIN(tst_ECInventoryController)
#include "tst_ECInventoryController.moc"
