// The promotion centre against the sandbox's material promotion: opened with or without a guide
// task (title, tip button, the task in every tab's first request), the four tabs loading their
// own material type as they are first shown, paging the shop pages to their end, the search
// pages of each tab (title, placeholder, the unfiltered list first, a search by title, the empty
// search), a row tap opening the material's web page with what it needs (or the toast for a
// material without one), the time line of the activity rows, and a share from a row fetching
// the share information once, a failed fetch opening nothing, and the filter drawer: a filter
// applied reloads with the filter list, a reset drops it, a cancel changes nothing.

#include "QNTestMain.h"
#include "ECMateDetailWebViewController.h"
#include "HeavyModules.h"
#include "ECTestMaterialPromotion.h"
#include "ECActivitySubjectCell.h"
#include "ECActivitySubjectController.h"
#include "ECMaterialCenterController.h"
#include "ECMaterialCenterHeaderView.h"
#include "ECMaterialListController.h"
#include "ECMateFilterBottomView.h"
#include "ECMateFilterViewController.h"
#include "ECMateFilterViewItemCell.h"
#include "ECMaterialShareViewController.h"
#include "ECModalPresentationFilterController.h"
#include "ECSearchActivitySubjectController.h"
#include "ECSearchShopPageController.h"
#include "ECShopPageCell.h"
#include "ECShopPageController.h"
#include "ECTestStore.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestBadAnswers.h"
#include "QNTestTransfers.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "SandboxMaterialPromotion.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The four tabs and their search pages load from this one route and are told apart by "type" in
// the request. Share fetches go to the route below, so they do not disturb the counts taken with
// listRequests().
const QString kMcListRoute = QStringLiteral("/zodud/ec/guideCommon/queryMaterialRecommendInfo");
const QString kMcShareRoute = QStringLiteral("/zodud/ec/guideCommon/shareMaterialInfo");

// The address a web page shows: its own with "APP=true" in the query.
QString mcWithAppFlag(const QString &address)
{
    // An address that already has a query gets the flag appended to it: "page?x=1" becomes
    // "page?x=1&APP=true", while "page" becomes "page?APP=true". rowTap() compares the web page's
    // address with this result.
    return address + (address.contains(u'?') ? QStringLiteral("&APP=true") : QStringLiteral("?APP=true"));
}
} // namespace

// Tests start from the state init() builds: a bare start page on the stack, a reset promotion
// service, a signed-in store and no toasts. They open the centre with openCentre(), act through
// real taps and swipes, then check both the screen and the requests the gateway recorded. Many
// compare absolute request counts, so that record has to be empty when a test opens its page, or
// be cleared once the first load is in.
class tst_ECMaterialCentre : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the directory handed to
    // startPages() together with the stage outlives the stage.
    QNPageHarness m_stage;
    // The page that jumps start from. init() pushes a new one for each test, and the QPointer
    // turns null when the old one is deleted, so no dangling pointer is left between tests.
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Reads the record afresh at each call, so a QTRY macro around it sees requests that arrive
    // while it waits. Tests take index 0 as the first request and last() as the newest.
    QList<QJsonObject> listRequests() { return QNTestRequests::params(gateway(), kMcListRoute); }

    // Opens the centre by its class name, as a jump does, which is why initTestCase() registers
    // the class. A page of another class, or one that does not reach the top, gives nullptr, and
    // callers must check it with QVERIFY. The check cannot sit in here, because QVERIFY returns
    // without a value and this function has to return a pointer.
    ECMaterialCenterController *openCentre(const QVariantMap &params)
    {
        QWidget *made = QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECMaterialCenterController"), true, params);
        auto *page = qobject_cast<ECMaterialCenterController *>(made);
        if (!page || !QNTestNavigation::reachedTop(*nav(), page, 10000))
            return nullptr;
        return page;
    }
    // The tab's list once its first page is on screen.
    template<class List>
    static bool loaded(List *list, int rows)
    {
        // The section count is tested before the rows, so section 0 is not asked about until it
        // exists. The row count must match exactly: a first page of 10 does not satisfy a wait for
        // 12. A null list makes the wait run out and gives false.
        return QTest::qWaitFor([&] {
            return list && list->isVisible() && list->tableView()->numberOfSections() == 1
                   && list->tableView()->numberOfRowsInSection(0) == rows;
        });
    }
    static bool tapTab(ECMaterialCenterController *page, int index)
    {
        QNPageMenuView *menu = page->menuView();
        // The item's rectangle is in the menu's own coordinates, so the tap goes to the menu
        // itself. Indexes start at 0 with the shop pages; 3 is the image-text tab.
        return QNTestInput::tap(menu, menu->itemRect(index).center().toPoint());
    }
    template<class Cell>
    static Cell *rowCell(QNTableView *table, int row)
    {
        Cell *cell = nullptr;
        // The table may have no cell for the row yet, so the cell is looked up again on each poll.
        // A cell of another class counts as missing too, since qobject_cast gives null for it.
        const bool shown = QTest::qWaitFor([&] {
            cell = qobject_cast<Cell *>(table->cellForRowAtIndexPath({0, row}));
            return cell && cell->isVisible();
        });
        // After a timeout `cell` can still hold a cell that exists but is hidden, so the outcome
        // of the wait decides what is returned, not the pointer.
        return shown ? cell : nullptr;
    }
    // Reads the titles from the cells, not from the model, so it tells what the user sees. A row
    // without a cell of either class is left out, which means the list can be shorter than the
    // table and an index need not be the row number.
    static QStringList titles(QNTableView *table)
    {
        QStringList list;
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            QNTableViewCell *cell = table->cellForRowAtIndexPath({0, row});
            if (auto *activity = qobject_cast<ECActivitySubjectCell *>(cell))
                list << activity->title()->text();
            else if (auto *shop = qobject_cast<ECShopPageCell *>(cell))
                list << shop->title()->text();
        }
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestMaterialPromotion::startPages(m_stage, m_dir));
        // Pages are created by class name, so the ones the tests open, or reach by a tap, have to
        // be in the registry before the first test runs.
        auto &registry = QNClassRegistry::instance();
        registry.registerClass<ECMaterialCenterController>();
        registry.registerClass<ECMaterialListController>();
        registry.registerClass<ECSearchActivitySubjectController>();
        registry.registerClass<ECSearchShopPageController>();
        // The real material web page, shown without the browser engine.
        registry.registerClass<ECMateDetailWebViewController>();
        // A switch set through a static call, so it stays on for the whole run and
        // cleanupTestCase() turns it back. With it on, rowTap() can check the web page's address
        // and fields while hasWebView() is false.
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::WebEngine, true);
    }
    void cleanupTestCase()
    {
        ECTestMaterialPromotion::finish(m_stage);
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::WebEngine, false);
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Puts the sandbox's materials back to their starting state, because the tests rely on
        // fixed row counts, ids and titles.
        gateway().service<SandboxMaterialPromotion>().reset();
        ECTestMaterialPromotion::signInAsStore(gateway());
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        // Waits for the push of the start page to finish, so a test does not open its own page in
        // the middle of a transition.
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
    }
    void cleanup()
    {
        // Qt Test runs this after a failed test as well, so an error answer set with
        // setBehaviour() does not reach the next test even when the one that set it stopped
        // halfway.
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    void openedForATaskOrNot_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QStringList>("shopPages");
        QTest::newRow("no task") << QVariantMap{} << QStringLiteral("店铺页面") << QString() << QStringList{};
        // Task 0 counts as no task: the title passed along is dropped for the default one, the tip
        // button is missing and the requests carry no "cyclicQuestId". The empty `task` column is
        // what marks such rows.
        QTest::newRow("task 0") << QVariantMap{{"cyclicQuestId", 0}, {"title", "推广任务"}} << QStringLiteral("店铺页面")
                                << QString() << QStringList{};
        // The task id may come as a number or as text. Both rows expect the same title, rows and
        // "880001" in the requests.
        QTest::newRow("task as a number")
            << QVariantMap{{"cyclicQuestId", qint64(880001)}, {"title", "双十二推广"}} << QStringLiteral("双十二推广")
            << QStringLiteral("880001") << QStringList{};
        QTest::newRow("task as text") << QVariantMap{{"cyclicQuestId", "880001"}, {"title", "双十二推广"}}
                                      << QStringLiteral("双十二推广") << QStringLiteral("880001") << QStringList{};
    }
    void openedForATaskOrNot()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QString, title);
        QFETCH(QString, task);
        ECMaterialCenterController *page = openCentre(params);
        QVERIFY(page);
        QCOMPARE(nav()->navigationBar()->title(), title);
        QNBarButtonItem *tip = QNNavigationViewController::rightBarButtonItem(page);
        QCOMPARE(tip != nullptr, !task.isEmpty());
        QCOMPARE(page->menuView()->titles(), (QStringList{"装修页面", "活动专题", "互动营销", "图文素材"}));

        // The shop pages show first; a task lists only its own materials.
        QVERIFY(loaded(page->shopPageVc(), task.isEmpty() ? 10 : 1));
        const QList<ECActivitySubjectController *> tabs{page->activitySubjectVc(), page->activityMarketVc(),
                                                        page->imageTextMaterialVc()};
        // Rows expected behind tabs 1 to 3. The second tab has no material for the task, so its 0
        // sends the loop below to the empty text instead of loaded().
        const QList<int> taskRows{2, 0, 1};
        const QList<int> allRows{4, 2, 4};
        for (int i = 0; i < tabs.size(); ++i) {
            // Tabs are opened one at a time, and the next tap waits for the content of the one
            // before. That makes the order of the requests the order of the tabs, which the checks
            // on `sent` need.
            QVERIFY(tapTab(page, i + 1));
            QVERIFY(QTest::qWaitFor([&] { return tabs[i]->isVisible(); }));
            if ((task.isEmpty() ? allRows : taskRows)[i] > 0)
                QVERIFY(loaded(tabs[i], (task.isEmpty() ? allRows : taskRows)[i]));
            else
                QTRY_COMPARE(QNTestTable::emptyText(tabs[i]->tableView()), QStringLiteral("暂无数据"));
        }
        const QList<QJsonObject> sent = listRequests();
        // One request for each of the four tabs: the shop pages when the centre opens, the others
        // at their first showing. A tab that loaded twice, or loaded ahead of time in addition,
        // would change this number.
        QCOMPARE(sent.size(), 4);
        // Material types in tab order. They do not follow the tab index: the shop pages at tab 0
        // are type 2 and interactive marketing at tab 2 is type 5.
        const QList<int> types{2, 1, 5, 3};
        for (int i = 0; i < sent.size(); ++i) {
            QCOMPARE(sent[i].value("type").toInt(), types[i]);
            QCOMPARE(sent[i].value("pageIndex").toInt(), 1);
            QCOMPARE(sent[i].value("pageSize").toInt(), 10);
            QCOMPARE(sent[i].value("guiderWid").toVariant().toString(), QString::fromLatin1(ECTestStore::kWid));
            // The key has to be absent, not merely empty, because a search for the empty text does
            // send "search"; see searchPages().
            QVERIFY(!sent[i].contains("search"));
            QVERIFY(!sent[i].contains("queryFilterList"));
            QCOMPARE(sent[i].contains("cyclicQuestId"), !task.isEmpty());
            if (!task.isEmpty())
                QCOMPARE(sent[i].value("cyclicQuestId").toVariant().toString(), task);
        }
    }

    // The workbenches hide their stack's bar while on top; the pages they open bring it back.
    void theBarComesBackOverAWorkbench_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QVariantMap>("params");
        QTest::newRow("centre") << QStringLiteral("ECMaterialCenterController")
                                << QVariantMap{{"cyclicQuestId", "880001"}, {"title", "双十二推广"}};
        // The two pages take the task under different names: the centre as "cyclicQuestId", the
        // task list through its view model as "viewModel.cyclicQuestId".
        QTest::newRow("task list") << QStringLiteral("ECMaterialListController")
                                   << QVariantMap{{"title", "双十二推广"}, {"viewModel.cyclicQuestId", "880001"}};
    }
    void theBarComesBackOverAWorkbench()
    {
        QFETCH(QString, page);
        QFETCH(QVariantMap, params);
        nav()->setNavigationBarHidden(true);
        // The bar must be seen to go first. Otherwise the wait for a visible bar further down
        // could pass on the state from before the page was opened.
        QTRY_VERIFY(!nav()->navigationBar()->isVisible());
        QWidget *opened = QNJumpVCViewModel::viewController(m_start, page, true, params);
        QVERIFY(opened);
        QVERIFY(QNTestNavigation::reachedTop(*nav(), opened, 10000));
        QTRY_VERIFY(nav()->navigationBar()->isVisible());
        QCOMPARE(nav()->navigationBar()->title(), QStringLiteral("双十二推广"));
        QVERIFY(QNNavigationViewController::rightBarButtonItem(opened));
    }

    void shopPagesPageToTheirEnd()
    {
        ECMaterialCenterController *page = openCentre({});
        QVERIFY(page);
        ECShopPageController *shops = page->shopPageVc();
        QVERIFY(loaded(shops, 10));
        QNTableView *table = shops->tableView();
        // Jumps to the bottom first, so that the upward swipe that follows pulls past the last row
        // and asks for the next page.
        table->setContentOffsetY(int(table->contentHeight()));
        QN_SWIPE(table->viewport(), QPoint(0, -160));
        QVERIFY(loaded(shops, 12));
        const QList<QJsonObject> sent = listRequests();
        // The first page is full with 10 rows and the second brings the remaining 2, making 12.
        // The jump and the swipe together may cause one further request, so a page asked for twice
        // shows up here.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[1].value("pageIndex").toInt(), 2);
        QTRY_VERIFY(!shops->haveMoreDatas());
        // The deleted shop page (the last one) offers no share.
        table->setContentOffsetY(int(table->contentHeight()));
        auto *deleted = rowCell<ECShopPageCell>(table, 11);
        QVERIFY(deleted);
        QVERIFY(!deleted->shareButton()->isVisible());
        // The row just above the deleted one keeps its button, which shows that the missing share
        // belongs to that one material and not to the whole second page.
        QVERIFY(rowCell<ECShopPageCell>(table, 10)->shareButton()->isVisible());
    }

    void searchPages_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("headerText");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("allRows");
        QTest::addColumn<int>("foundRows");
        // The columns are the header's placeholder on the list, the search page's title, its
        // field's placeholder, the text to search, and the rows before and after the search. The
        // 10 is the first page of the 12 shop pages, not their total.
        QTest::newRow("shop pages") << 0 << QStringLiteral("搜索店铺页面") << QStringLiteral("搜索店铺页面")
                                    << QStringLiteral("请输店铺页面标题") << QStringLiteral("专区") << 10 << 4;
        QTest::newRow("activity subjects") << 1 << QStringLiteral("搜索活动专题") << QStringLiteral("搜索活动专题")
                                           << QStringLiteral("请输活动专题标题") << QStringLiteral("狂欢") << 4 << 1;
        // The one row where the list header and the search page's title differ, which is why they
        // have separate columns.
        QTest::newRow("interactive marketing") << 2 << QStringLiteral("搜索活动专题") << QStringLiteral("搜索互动营销")
                                               << QStringLiteral("请输互动专题标题") << QStringLiteral("转盘") << 2 << 1;
        QTest::newRow("image-text") << 3 << QStringLiteral("搜索图文素材") << QStringLiteral("搜索图文素材")
                                    << QStringLiteral("请输图文素材标题") << QStringLiteral("穿搭") << 4 << 1;
    }
    void searchPages()
    {
        QFETCH(int, tab);
        QFETCH(QString, headerText);
        QFETCH(QString, title);
        QFETCH(QString, placeholder);
        QFETCH(QString, search);
        QFETCH(int, allRows);
        QFETCH(int, foundRows);
        ECMaterialCenterController *page = openCentre({});
        QVERIFY(page);
        QWidget *list = page->shopPageVc();
        ECMaterialCenterHeaderView *header = page->shopPageVc()->headerView();
        if (tab > 0) {
            QVERIFY(tapTab(page, tab));
            // The shop pages have a controller class of their own, so this list starts with the
            // second tab and the index is one less: tab 3 takes entry 2, the image-text list.
            ECActivitySubjectController *activity =
                QList<ECActivitySubjectController *>{page->activitySubjectVc(), page->activityMarketVc(),
                                                     page->imageTextMaterialVc()}[tab - 1];
            list = activity;
            header = activity->headerView();
        }
        QTRY_VERIFY(header->isVisible());
        QCOMPARE(header->searchPlaceholder()->text(), headerText);
        QN_TAP(header->searchBtn());
        // Being at rest is also true before the push has begun, so the top page must have changed
        // as well.
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()) && nav()->topViewController() != page);
        QWidget *top = nav()->topViewController();
        QCOMPARE(nav()->navigationBar()->title(), title);
        QLineEdit *field = nullptr;
        QNButton *button = nullptr;
        QNTableView *results = nullptr;
        // The shop pages have their own search page and the other three tabs share one. Field,
        // button and table are picked out here so that the rest of the test runs the same for
        // both.
        if (auto *shops = qobject_cast<ECSearchShopPageController *>(top)) {
            QCOMPARE(tab, 0);
            field = shops->searchBarTextFild();
            button = shops->searchBtn();
            results = shops->listViewController()->tableView();
            QVERIFY(shops->listViewController()->isSearch);
        } else {
            auto *activities = qobject_cast<ECSearchActivitySubjectController *>(top);
            QVERIFY(activities);
            field = activities->searchBarTextFild();
            button = activities->searchBtn();
            results = activities->listViewController()->tableView();
            QVERIFY(activities->listViewController()->isSearch);
        }
        QCOMPARE(field->placeholderText(), placeholder);
        // Search results carry no search-and-filter header.
        QVERIFY(!qobject_cast<ECMaterialCenterHeaderView *>(results->tableHeaderView()));
        // findChild() looks at children of any depth, so a header put somewhere else in the table
        // is caught too, not just one set as the table's header view.
        QVERIFY(!results->findChild<ECMaterialCenterHeaderView *>());
        QTRY_COMPARE(results->numberOfRowsInSection(0), allRows);
        // Cleared after the unfiltered rows have arrived. Were it done earlier, the request of the
        // first load could still come in and be counted with the searches.
        gateway().clearReceived();

        QN_TYPE(field, search);
        QN_TAP(button);
        QTRY_COMPARE(results->numberOfRowsInSection(0), foundRows);
        QList<QJsonObject> sent = listRequests();
        // One request after both typing and tapping: typing by itself must not search.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("search").toString(), search);
        QCOMPARE(sent[0].value("pageIndex").toInt(), 1);
        for (const QString &found : titles(results))
            QVERIFY2(found.contains(search), qPrintable(found));

        // An empty field searches with the empty text and lists everything again.
        QN_TYPE(field, QString());
        QCOMPARE(field->text(), QString());
        QN_TAP(button);
        QTRY_COMPARE(results->numberOfRowsInSection(0), allRows);
        sent = listRequests();
        // The record was not cleared between the two searches, so the second one is entry 1.
        QCOMPARE(sent.size(), 2);
        // Checked on its own because value() of a missing key also turns into an empty string, and
        // the comparison after it would pass without the key having been sent.
        QVERIFY(sent[1].contains("search"));
        QCOMPARE(sent[1].value("search").toString(), QString());
        Q_UNUSED(list);
    }

    void aSearchPageOfATaskSendsTheTask()
    {
        ECMaterialCenterController *page = openCentre({{"cyclicQuestId", qint64(880001)}, {"title", "双十二推广"}});
        QVERIFY(page);
        QVERIFY(loaded(page->shopPageVc(), 1));
        QN_TAP(page->shopPageVc()->headerView()->searchBtn());
        auto *search = QNTestNavigation::settledTop<ECSearchShopPageController>(*nav(), 10000);
        QVERIFY(search);
        // The task went in as a number and is held as text on the search page, so the comparison
        // is between strings.
        QCOMPARE(search->cyclicQuestId, QStringLiteral("880001"));
        QTRY_COMPARE(search->listViewController()->tableView()->numberOfRowsInSection(0), 1);
        QCOMPARE(listRequests().last().value("cyclicQuestId").toVariant().toString(), QStringLiteral("880001"));
    }

    void rowTap_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("elementid");
        QTest::addColumn<int>("type");
        QTest::newRow("activity subject") << 1 << 0 << QStringLiteral("contentmaterial") << 1;
        // An empty element id marks the row whose material has no web page; rowTap() then expects
        // the toast and no new page.
        QTest::newRow("activity without a detail page") << 1 << 2 << QString() << 1;
        QTest::newRow("shop page") << 0 << 0 << QStringLiteral("shoppageshare") << 2;
        QTest::newRow("image-text") << 3 << 0 << QStringLiteral("contentmaterial") << 3;
    }
    void rowTap()
    {
        QFETCH(int, tab);
        QFETCH(int, row);
        QFETCH(QString, elementid);
        QFETCH(int, type);
        ECMaterialCenterController *page = openCentre({});
        QVERIFY(page);
        QNTableView *table = page->shopPageVc()->tableView();
        ECMaterialGeneralizeSubModelPtr item;
        if (tab > 0) {
            QVERIFY(tapTab(page, tab));
            ECActivitySubjectController *list =
                QList<ECActivitySubjectController *>{page->activitySubjectVc(), page->activityMarketVc(),
                                                     page->imageTextMaterialVc()}[tab - 1];
            // Both tabs used in the data list 4 rows. Interactive marketing lists 2, so a data row
            // for tab 2 would need its own count here.
            QVERIFY(loaded(list, 4));
            table = list->tableView();
            // Kept from before the tap, so the web page can be compared with the very object the
            // list holds and not with an equal copy.
            item = list->viewModel()->itemAt(row);
        } else {
            QVERIFY(loaded(page->shopPageVc(), 10));
            item = page->shopPageVc()->viewModel()->itemAt(row);
        }
        QN_TAP_ROW(table, {0, row});
        if (elementid.isEmpty()) {
            QVERIFY(QNTestToast::appears(QStringLiteral("该活动无法查看详情")));
            // The toast alone does not rule out a page sliding in, so the stack has to come to
            // rest before the top page is compared.
            QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
            QCOMPARE(nav()->topViewController(), page);
            return;
        }
        auto *web = QNTestNavigation::settledTop<ECMateDetailWebViewController>(*nav(), 10000);
        QVERIFY(web);
        QVERIFY(!item->h5Url.isEmpty());
        QCOMPARE(web->webPath(), mcWithAppFlag(item->h5Url));
        QVERIFY(!web->hasWebView());
        QCOMPARE(web->type, type);
        QCOMPARE(web->elementid, elementid);
        QCOMPARE(web->cyclicQuestId, QString(""));
        // The list's own item, so share information fetched there stays on the row.
        QCOMPARE(web->baseModel.get(), item.get());
    }

    void activityTimeLine_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QJsonObject>("times");
        QTest::addColumn<QString>("line");
        QTest::newRow("both times") << 1 << QJsonObject{{"startTime", "2026-12-18 00:00"}, {"endTime", "2026-12-31 23:59"}}
                                    << QStringLiteral("活动时间:2026-12-18 00:00~2026-12-31 23:59");
        QTest::newRow("only the end") << 1 << QJsonObject{{"endTime", "2026-12-31 23:59"}}
                                      << QStringLiteral("活动时间:2026-12-31 23:59");
        // An empty end time counts as a missing one: the line shows the start alone, without the
        // "~". The row with null times checks the same for JSON null.
        QTest::newRow("only the start") << 5 << QJsonObject{{"startTime", "2026-12-18 00:00"}, {"endTime", ""}}
                                        << QStringLiteral("活动时间:2026-12-18 00:00");
        QTest::newRow("no time") << 1 << QJsonObject{} << QString();
        QTest::newRow("null times") << 5 << QJsonObject{{"startTime", QJsonValue()}, {"endTime", QJsonValue()}} << QString();
        QTest::newRow("image-text") << 3 << QJsonObject{{"createTime", "2026-12-01 10:00"}}
                                    << QStringLiteral("添加时间:2026-12-01 10:00");
        QTest::newRow("image-text without an added time") << 3 << QJsonObject{} << QString();
    }
    void activityTimeLine()
    {
        QFETCH(int, type);
        QFETCH(QJsonObject, times);
        QFETCH(QString, line);
        QJsonObject row{{"materialId", 9001}, {"urlId", 79001}, {"title", "时间测试"}, {"description", "说明"},
                        {"group", "分组"}, {"h5Jump", true}, {"h5Url", "https://m.example.invalid/9001"}};
        // Adds just the keys the data row names, so "no time" leaves the keys out while "null
        // times" sends them with null.
        for (auto it = times.begin(); it != times.end(); ++it)
            row.insert(it.key(), it.value());
        // Must be in place before the centre opens, because the shop pages load at once. The
        // fixture answers list requests of every type with the same single row, so the tab under
        // test gets it too.
        gateway().setFixture(kMcListRoute, QJsonObject{{"errcode", 0},
                                                     {"errmsg", ""},
                                                     {"data", QJsonObject{{"pageList", QJsonArray{row}}, {"totalCount", 1}}}});
        ECMaterialCenterController *page = openCentre({});
        QVERIFY(page);
        // Type to tab: 1 gives tab 1, 5 gives tab 2, and 3 gives tab 3.
        const int tab = type == 1 ? 1 : type == 5 ? 2 : 3;
        QVERIFY(tapTab(page, tab));
        ECActivitySubjectController *list = QList<ECActivitySubjectController *>{
            page->activitySubjectVc(), page->activityMarketVc(), page->imageTextMaterialVc()}[tab - 1];
        QVERIFY(loaded(list, 1));
        auto *cell = rowCell<ECActivitySubjectCell>(list->tableView(), 0);
        QVERIFY(cell);
        QCOMPARE(cell->timeLabel()->text(), line);
        // Without a time the label is hidden, not just left blank.
        QCOMPARE(cell->timeLabel()->isVisible(), !line.isEmpty());
        // Image-text rows show the material's group under the title, the others its description.
        QCOMPARE(cell->subTitle()->text(), type == 3 ? QStringLiteral("分组") : QStringLiteral("说明"));
    }

    void aFailedPageKeepsTheRows()
    {
        ECMaterialCenterController *page = openCentre({});
        QVERIFY(page);
        ECShopPageController *shops = page->shopPageVc();
        QVERIFY(loaded(shops, 10));
        gateway().setBehaviour(QStringLiteral("/zodud/ec/guideCommon/queryMaterialRecommendInfo"),
                               {.errcode = "500", .errmsg = QStringLiteral("素材服务繁忙")});
        // A downward drag from the top of the list starts a refresh, which asks for the first page
        // again.
        QN_SWIPE(shops->tableView()->viewport(), QPoint(0, 160));
        QVERIFY(QNTestToast::appears(QStringLiteral("素材服务繁忙")));
        QTRY_VERIFY(!shops->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(shops->tableView()->numberOfRowsInSection(0), 10);
        // A refused answer is a failure too, not an empty page.
        gateway().clearBehaviours();
        // The envelope says "errcode" 0 and the refusal is in "success" within the data. The empty
        // "pageList" beside it would clear the 10 rows if it were taken as a result.
        gateway().setFixture(kMcListRoute, QJsonObject{{"errcode", 0}, {"errmsg", ""},
                                                     {"data", QJsonObject{{"success", false}, {"pageList", QJsonArray{}}}}});
        QN_SWIPE(shops->tableView()->viewport(), QPoint(0, 160));
        // First load, failed refresh and this one make 3. The count is awaited before the refresh
        // state, since isRefreshing() is also false before the pull has taken hold.
        QTRY_COMPARE(listRequests().size(), 3);
        QTRY_VERIFY(!shops->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(shops->tableView()->numberOfRowsInSection(0), 10);
    }
    // The shop pages shown, then pulled down for a first page they cannot read: told, the rows
    // stay, no "暂无数据".
    void refreshIsTold_data()
    {
        // The cards show their texts as written, markup and all.
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        QNTestBadAnswers::addRows(QStringLiteral("素材数据有误，请稍后重试"), telling);
    }
    void refreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECMaterialCenterController *page = openCentre({});
        QVERIFY(page);
        ECShopPageController *shops = page->shopPageVc();
        QVERIFY(loaded(shops, 10));
        const QStringList shown = titles(shops->tableView());
        // Taken before the swipe, so the wait further down can tell the refresh's request from
        // those already recorded.
        const int asked = listRequests().size();
        gateway().setBehaviour(kMcListRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_SWIPE(shops->tableView()->viewport(), QPoint(0, 160));
        // Three conditions, as one by itself can hold too early: the header is idle and no
        // transfer runs before the swipe takes effect, and the request is recorded before its
        // answer has been handled.
        QTRY_VERIFY(listRequests().size() > asked && !shops->tableView()->refreshHeader()->isRefreshing()
                    && QNTestTransfers::running() == 0);
        // An empty message marks a kind of answer for which nothing is told. The rows still have
        // to number 10.
        if (message.isEmpty()) {
            QCOMPARE(shops->tableView()->numberOfRowsInSection(0), 10);
            QVERIFY(!QNTestToast::shown(QStringLiteral("素材数据有误，请稍后重试")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(shops->tableView()->numberOfRowsInSection(0), 10);
        // Compares the titles as well as the count, so rows replaced by 10 blank or different ones
        // would be noticed.
        QCOMPARE(titles(shops->tableView()), shown);
        QVERIFY(!shops->tableView()->isEmptyDataSetVisible());
    }
    // A good page that leaves out its rows: no materials, the empty state, nothing told; a
    // material without its title shows a blank title line.
    void sparsePagesAreShown()
    {
        gateway().setFixture(kMcListRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"totalCount", 0}}}});
        ECMaterialCenterController *page = openCentre({});
        QVERIFY(page);
        ECShopPageController *shops = page->shopPageVc();
        // A table that has not loaded also has 0 rows, so the test waits for the request to be
        // sent and answered before it looks at the count.
        QTRY_VERIFY(listRequests().size() >= 1 && QNTestTransfers::running() == 0 && !shops->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(shops->tableView()->numberOfRowsInSection(0), 0);
        QTRY_VERIFY(shops->tableView()->isEmptyDataSetVisible());
        QVERIFY(!QNTestToast::shown(QStringLiteral("素材数据有误，请稍后重试")));
        gateway().setFixture(kMcListRoute, QJsonObject{{"errcode", "0"},
                                                     {"data", QJsonObject{{"totalCount", 1},
                                                                          {"pageList", QJsonArray{QJsonObject{{"materialId", 2001}}}}}}});
        QN_SWIPE(shops->tableView()->viewport(), QPoint(0, 160));
        QTRY_COMPARE(shops->tableView()->numberOfRowsInSection(0), 1);
        QVERIFY(!QNTestToast::shown(QStringLiteral("素材数据有误，请稍后重试")));
        gateway().clearFixtures();
    }

    // The share sheet once it is up over the window, null when none comes.
    ECMaterialShareViewController *shownSheet()
    {
        ECMaterialShareViewController *sheet = nullptr;
        // Hidden sheets are passed over, so one left from an earlier share is not taken for the
        // new one. The pointer stays owned by the window.
        const bool shown = QNTestRunner::waitFor([&] {
            for (auto *each : m_stage.window()->findChildren<ECMaterialShareViewController *>())
                if (each->isVisible())
                    sheet = each;
            return sheet != nullptr;
        });
        return shown ? sheet : nullptr;
    }

    void shareFetchesTheShareInformationOnce_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("task");
        QTest::addColumn<qint64>("materialId");
        // Ids follow the pattern type times 1000 plus 1: 2001 is type 2 and 5001 is type 5. The
        // test works out the expected material type by dividing by 1000, so a new row has to keep
        // to this.
        QTest::newRow("shop page") << 0 << QString() << qint64(2001);
        QTest::newRow("activity subject") << 1 << QString() << qint64(1001);
        QTest::newRow("interactive marketing") << 2 << QString() << qint64(5001);
        QTest::newRow("image-text for a task") << 3 << QStringLiteral("880001") << qint64(3001);
    }
    void shareFetchesTheShareInformationOnce()
    {
        QFETCH(int, tab);
        QFETCH(QString, task);
        QFETCH(qint64, materialId);
        QVariantMap params;
        if (!task.isEmpty())
            params = {{"cyclicQuestId", task}, {"title", "双十二推广"}};
        ECMaterialCenterController *page = openCentre(params);
        QVERIFY(page);
        QNTableView *table = page->shopPageVc()->tableView();
        // A std::function, so the branch for the other tabs can replace it with one for their cell
        // class. It captures `table` by reference and looks the cell up at each call, so it
        // follows a change of table and a rebuilt cell.
        std::function<QNButton *()> shareButton = [&] {
            auto *cell = rowCell<ECShopPageCell>(table, 0);
            return cell ? cell->shareButton() : nullptr;
        };
        ECMaterialGeneralizeSubModelPtr item;
        if (tab > 0) {
            QVERIFY(tapTab(page, tab));
            ECActivitySubjectController *list =
                QList<ECActivitySubjectController *>{page->activitySubjectVc(), page->activityMarketVc(),
                                                     page->imageTextMaterialVc()}[tab - 1];
            QTRY_VERIFY(list->isVisible() && list->tableView()->numberOfRowsInSection(0) > 0);
            table = list->tableView();
            item = list->viewModel()->itemAt(0);
            shareButton = [&] {
                auto *cell = rowCell<ECActivitySubjectCell>(table, 0);
                return cell ? cell->shareButton() : nullptr;
            };
        } else {
            QTRY_VERIFY(table->numberOfSections() == 1 && table->numberOfRowsInSection(0) > 0);
            item = page->shopPageVc()->viewModel()->itemAt(0);
        }
        QCOMPARE(item->materialId, materialId);
        // Nothing fetched yet; without this the single request counted at the end would prove
        // nothing about the first tap.
        QVERIFY(!item->shareModel);
        // The first round fetches the share information and leaves it on the item; the second has
        // to open the sheet from what is there.
        for (int round = 0; round < 2; ++round) {
            QNButton *button = shareButton();
            QVERIFY(button);
            QN_TAP(button);
            ECMaterialShareViewController *sheet = shownSheet();
            QVERIFY(sheet);
            QCOMPARE(sheet->shareModel.get(), item.get());
            QCOMPARE(sheet->pagename, QStringLiteral("materialcenter"));
            QCOMPARE(sheet->materialType, qint64(item->materialId / 1000));
            // Without a task the text is empty and toLongLong() gives 0, so 0 stands for no task
            // on the sheet.
            QCOMPARE(sheet->cyclicQuestId, task.toLongLong());
            // Takes the first sheet away, so the second round cannot find it again and pass
            // without a new one.
            QVERIFY(m_stage.clearOverlays());
        }
        const QList<QJsonObject> sent = QNTestRequests::params(gateway(), kMcShareRoute);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("materialId").toVariant().toLongLong(), materialId);
        // The default of true makes a missing key fail: "needPoster" has to be sent, and as false.
        QCOMPARE(sent[0].value("needPoster").toBool(true), false);
        QCOMPARE(sent[0].value("guiderWid").toVariant().toString(), QString::fromLatin1(ECTestStore::kWid));
        QCOMPARE(sent[0].contains("cyclicQuestId"), !task.isEmpty());
        QVERIFY(item->shareModel);
        QCOMPARE(item->shareModel->urlSubCategory, QStringLiteral("s%1").arg(materialId));
    }

    void aFailedShareOpensNothing()
    {
        ECMaterialCenterController *page = openCentre({});
        QVERIFY(page);
        QNTableView *table = page->shopPageVc()->tableView();
        QTRY_VERIFY(table->numberOfSections() == 1 && table->numberOfRowsInSection(0) > 0);
        gateway().setBehaviour(kMcShareRoute, {.errcode = "500", .errmsg = QStringLiteral("分享信息获取失败")});
        auto *cell = rowCell<ECShopPageCell>(table, 0);
        QVERIFY(cell);
        QN_TAP(cell->shareButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("分享信息获取失败")));
        // Looks for a sheet of any visibility, so one that was created but not shown fails as
        // well.
        QVERIFY(!m_stage.window()->findChild<ECMaterialShareViewController *>());
        // The item must stay without share information, or the next tap would take the failed
        // fetch for a finished one.
        QVERIFY(!page->shopPageVc()->viewModel()->itemAt(0)->shareModel);
        // The button can be tapped again once the service answers.
        gateway().clearBehaviours();
        QN_TAP(cell->shareButton());
        QVERIFY(shownSheet());
    }

    void filterDrawer()
    {
        ECMaterialCenterController *page = openCentre({});
        QVERIFY(page);
        QVERIFY(tapTab(page, 1));
        ECActivitySubjectController *list = page->activitySubjectVc();
        QVERIFY(loaded(list, 4));
        // Drops the requests of the first loads, so the counts below are those caused by the
        // drawer.
        gateway().clearReceived();

        const auto openFilter = [&]() -> ECMateFilterViewController * {
            if (!QNTestInput::tap(list->headerView()->filterBtn()))
                return nullptr;
            ECMateFilterViewController *filter = nullptr;
            const bool shown = QNTestRunner::waitFor([&] {
                // Asked for again on each poll, because there may be no filter page until the
                // button's tap has been handled. Its first value must be visible too, since the
                // sections may come later than the page.
                filter = list->filterViewController();
                return filter && filter->isVisible() && filter->numberOfSections() > 0 && filter->itemCell(0, 0)
                       && filter->itemCell(0, 0)->isVisible();
            });
            // The drawer may still be moving when its first cell becomes visible, so the cell has
            // to settle before a test taps it.
            return shown && QNTestInput::settle(filter->itemCell(0, 0)) ? filter : nullptr;
        };
        const auto closed = [&] {
            return QNTestRunner::waitFor([&] { return !list->pop() || !list->pop()->isPresented(); });
        };

        // Choose the first value of the first section and confirm.
        ECMateFilterViewController *filter = openFilter();
        QVERIFY(filter);
        QCOMPARE(filter->pageType, 1);
        QN_TAP(filter->itemCell(0, 0));
        QN_TAP(filter->bottomView()->rightBtn());
        QVERIFY(closed());
        // Choosing a value and confirming it cause one reload between them, and the filter brings
        // the list from 4 rows down to 2.
        QTRY_COMPARE(listRequests().size(), 1);
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 2);
        const QJsonArray sentFilter = listRequests().last().value("queryFilterList").toArray();
        QCOMPARE(sentFilter.size(), 1);
        QCOMPARE(sentFilter[0].toObject().value("fieldName").toString(), QStringLiteral("activityStatus"));
        QCOMPARE(sentFilter[0].toObject().value("valueList").toArray().first().toVariant().toString(), QStringLiteral("1"));
        QCOMPARE(listRequests().last().value("pageIndex").toInt(), 1);

        // Reset drops the filter at once and reloads everything.
        filter = openFilter();
        QVERIFY(filter);
        // The left button serves as reset while a filter is applied and as cancel when nothing is
        // chosen. The title is awaited before the tap to be sure which of the two is being tested.
        QTRY_COMPARE(filter->bottomView()->leftBtn()->currentTitle(), QStringLiteral("重置"));
        QN_TAP(filter->bottomView()->leftBtn());
        QVERIFY(closed());
        QTRY_COMPARE(listRequests().size(), 2);
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 4);
        // After a reset the key is left out altogether, as in a first load, and not sent as an
        // empty list.
        QVERIFY(!listRequests().last().contains("queryFilterList"));

        // Cancel with nothing chosen only closes the drawer.
        filter = openFilter();
        QVERIFY(filter);
        QTRY_COMPARE(filter->bottomView()->leftBtn()->currentTitle(), QStringLiteral("取消"));
        QN_TAP(filter->bottomView()->leftBtn());
        QVERIFY(closed());
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
        // Still the 2 requests from confirm and reset; a cancel that reloaded would make it 3.
        QCOMPARE(listRequests().size(), 2);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 4);
    }
};

// The include after this line is needed because the Q_OBJECT class is defined in a .cpp file: it
// brings in the meta-object code, without which the test would not link.
QN_TEST_MAIN(tst_ECMaterialCentre)
#include "tst_ECMaterialCentre.moc"
