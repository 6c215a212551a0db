// The guide's customer maintenance pages against the sandbox: the "导购任务" container and its
// two tabs, the revisit task list (pages of ten, a task without customers opening nothing, a task
// opening its two customer tabs with the task's description button), the search page each list
// opens (its title and placeholder, an empty search that reaches no server, the first match
// picked out, the nothing-found text), and the marketing tasks (in progress with what is left
// and their bar, completed ones folded under their header, each kind opening its page).

#include "QNTestMain.h"
#include "QNMarkupLabel.h"
#include "CTMediator.h"
#include "ECCusMainBaseController.h"
#include "ECCusmainSearchBar.h"
#include "ECCusmainSearchController.h"
#include "ECSendCouponsPageController.h"
#include "ECSendCouponsPageViewModel.h"
#include "ECTestShownTexts.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNPageHarness.h"
#include "VAVIrezorir_CustomerModule.h"
#include "ECCustomerMaintenanceContainer.h"
#include "ECCustomerRevisitCell.h"
#include "ECCustomerRevisitController.h"
#include "ECMarketingTaskController.h"
#include "ECMarketingTaskEndCell.h"
#include "ECMarketingTaskSectionHeader.h"
#include "ECMarketingTaskingCell.h"
#include "ECRevisitAllCustomerController.h"
#include "ECRevisitCategoryContainer.h"
#include "ECSearchBar.h"
#include "QNBarButtonItem.h"
#include "QNCommonSearchBar.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextDocument>

namespace {
// The session as account 10006 at the guide's store (7002) or the e-commerce store (7001).
void maintenanceActAt(SandboxGateway &gateway, const QString &store, const QString &rights)
{
    // The session is read back only after the store switch, so whatever the switch put into it is
    // kept and just the wid is replaced before it is set again.
    ECTestStore::actAsStoreOf(store, rights);
    SandboxGateway::Session session = gateway.session();
    session.wid = QString::fromLatin1(ECTestStore::kWid);
    gateway.setSession(session);
}
// init() gives this account to every test, so a test that needs the store account has to switch
// after init() and before it opens a page.
void maintenanceAsGuide(SandboxGateway &gateway)
{
    maintenanceActAt(gateway, QStringLiteral("7002"),
                     QStringLiteral("zoDud#work.guider#all;zoDud#work.mycustomer;zoDud#work.sendticket#all"));
}
// At this store the marketing answer holds two completed tasks and none in progress, which
// onlyCompletedMarketingTasks() counts on and marketingTasksAreTold() has to allow for.
void maintenanceAsStore(SandboxGateway &gateway)
{
    maintenanceActAt(gateway, QStringLiteral("7001"), QStringLiteral("zoDud#work.customermanage;zoDud#work.customermanage#all"));
}

// The two routes are the keys under which the gateway counts requests, keeps the last parameters
// and takes a behaviour or fixture, so they have to match what the lists send character for
// character.
const QString kVisitQuestRoute = QStringLiteral("ZODud.guideReturnVisit.queryVisitQuestList");
const QString kMarketingRoute = QStringLiteral("ZODud.guideReturnVisit.queryMarketingQuestList");

// Labels that colour or style part of their text hold HTML. Running it through a QTextDocument
// leaves the words alone, so a title split by a span still compares as one string.
QString maintenancePlain(const QString &markup)
{
    QTextDocument doc;
    doc.setHtml(markup);
    return doc.toPlainText();
}

// Reads the ids from the view model rather than from cells, because a table may have no cell for a
// row outside the view. The order is that of the loaded list, so last() is the newest row paged
// in.
QList<qint64> maintenanceTaskIds(ECCustomerRevisitController *list)
{
    QList<qint64> ids;
    for (int row = 0; row < list->viewModel()->dataList().size(); ++row)
        ids << list->viewModel()->taskAt(row)->cyclicQuestId;
    return ids;
}
} // namespace

class tst_ECCustomerMaintenance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the temporary directory it was started with.
    QNPageHarness m_stage;
    // Borrowed from the stage in initTestCase() and not deleted here; it is null until the stage
    // has started.
    SandboxGateway *m_gateway = nullptr;
    // Each entry pairs "target/action" with the call's parameters, oldest first. Tests that look
    // at first() clear the list right before their tap, or an earlier call would be the one
    // compared.
    QList<QPair<QString, QVariantMap>> m_mediatorCalls;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Waits for the top page to be a visible Page with no transition running. A mismatch in type,
    // a page still moving or a timeout all give nullptr, so callers check the result before using
    // it.
    template<class Page>
    Page *topOf()
    {
        Page *page = nullptr;
        // The page is looked up anew on each poll and set back to null during a transition, so a
        // page that is being pushed or popped is not taken for the settled one.
        const bool found = QNTestRunner::waitFor([&] {
            page = nav()->isTransitionRunning() || nav()->viewTransitionInProgress()
                       ? nullptr
                       : qobject_cast<Page *>(nav()->topViewController());
            return page != nullptr && page->isVisible();
        });
        // When the wait runs out, page may still point at a page of the right type that was not
        // visible, so the result of the wait decides and not the pointer.
        return found ? page : nullptr;
    }

    // Opens the container by its class name from whichever page is on top, then waits for it to
    // settle. The tests therefore begin at the page a tap could really reach.
    ECCustomerMaintenanceContainer *openContainer()
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECCustomerMaintenanceContainer"), {});
        return topOf<ECCustomerMaintenanceContainer>();
    }

    // Ready means several things at once: the list is visible, its header (if it has one) has
    // stopped, no transfer runs, and section 0 has exactly the expected rows. Only section 0 is
    // counted, so for marketing tasks the number is that of the tasks in progress.
    static bool loaded(QNBaseGeneralTableController *list, int rows)
    {
        return QNTestRunner::waitFor([list, rows] {
            QNRefreshHeader *header = list->tableView()->refreshHeader();
            // With rows expected, the first cell must exist too, since a tap or a look at a cell
            // needs more than a row count. With 0 rows there is no cell to wait for, so that part
            // is skipped.
            return list->isVisible() && (!header || !header->isRefreshing()) && QNTestTransfers::running() == 0
                   && list->tableView()->numberOfRowsInSection(0) == rows
                   && (rows == 0 || list->tableView()->cellForRowAtIndexPath({0, 0}));
        });
    }

    // Taps the middle of the tab's rectangle as a user would, so the container's own switching
    // runs. A page without a menu bar gives false.
    bool tapTab(QNBasePageController *page, int index)
    {
        QNPageMenuView *bar = page->menuView();
        return bar && QNTestInput::tap(bar, bar->itemRect(index).center().toPoint());
    }

    // A list without a search bar gives nullptr, as does a tap that fails; the results list inside
    // a search page is such a list. Otherwise the page that comes up is awaited.
    ECCusmainSearchController *openSearch(ECCusMainBaseController *list)
    {
        if (!list->searchBar() || !QNTestInput::tap(list->searchBar()))
            return nullptr;
        return topOf<ECCusmainSearchController>();
    }

    static QNCommonSearchBarField *field(ECCusmainSearchController *page)
    {
        return page->searchView()->searchBar()->searchBarField();
    }

    // Types the text and presses the search button; false means that an input step failed, not
    // that nothing was found. Typing replaces what the field held, which is why one search can
    // follow another on the same page.
    bool search(ECCusmainSearchController *page, const QString &text)
    {
        // An empty text cannot be typed, so one character is typed over the old text and then
        // removed. The field ends up empty through real key input, and the button is still
        // pressed.
        if (text.isEmpty()) {
            // Clear what is there: select all, delete.
            if (!QNTestInput::type(field(page), QStringLiteral("x")) || !QNTestInput::key(field(page), Qt::Key_Backspace))
                return false;
        } else if (!QNTestInput::type(field(page), text)) {
            return false;
        }
        return QNTestInput::tap(page->searchView()->searchBtn());
    }

private slots:
    void initTestCase()
    {
        // The gateway pointer below is only good once the stage has started; QVERIFY leaves the
        // function on failure, so it is not fetched from a stage that did not start.
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_CustomerModule::registerModule();
        m_gateway = m_stage.gateway();
        // One observer serves the whole class and captures this, so it has to be taken off again
        // in cleanupTestCase().
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                // The parameters arrive const, so a copy is trimmed. Without superController the
                // record does not hold on to that entry after the call, and only the values the
                // tests compare remain.
                QVariantMap copy = params;
                copy.remove(QStringLiteral("superController"));
                m_mediatorCalls.append({target + QLatin1Char('/') + action, copy});
            });
    }

    void cleanupTestCase()
    {
        // Removed before the stage finishes, so calls made while pages are torn down no longer
        // reach this object.
        CTMediator::sharedInstance()->setCallObserver({});
        m_stage.finish();
    }

    // The reset comes first and the clearing last, so toasts or mediator calls left by the reset
    // or the account change do not count towards the test.
    void init()
    {
        QVERIFY(m_stage.reset());
        maintenanceAsGuide(*m_gateway);
        QNTestToast::clearAll();
        m_mediatorCalls.clear();
    }

    // QTest runs this after a failed test as well, where QVERIFY has left the function half way
    // with pages still open.
    void cleanup() { QVERIFY(m_stage.reset()); }

    // ---- the texts of the search page each list opens

    void searchPageTexts_data()
    {
        // Only type 1 has a title that differs from its placeholder, with "任务" added at the end.
        // Types 1 and 2 build the input hint as "请输入" plus the title, while 100 and 101 share one
        // fixed hint about nickname and phone number.
        QTest::addColumn<qint64>("searchType");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("input");
        QTest::newRow("revisit tasks") << qint64(1) << "搜索客户回访" << "搜索客户回访任务" << "请输入搜索客户回访任务";
        QTest::newRow("marketing tasks") << qint64(2) << "搜索营销任务" << "搜索营销任务" << "请输入搜索营销任务";
        QTest::newRow("to visit") << qint64(100) << "搜索待访客户" << "搜索待访客户" << "请输入客户昵称、手机号搜索";
        QTest::newRow("visited") << qint64(101) << "搜索已访客户" << "搜索已访客户" << "请输入客户昵称、手机号搜索";
    }
    void searchPageTexts()
    {
        QFETCH(qint64, searchType);
        QFETCH(QString, placeholder);
        QFETCH(QString, title);
        QFETCH(QString, input);
        // The bare model is enough here: both texts follow from the search type and the
        // placeholder, with no page or server involved.
        ECCusmainBaseViewModel model;
        model.searchType = searchType;
        model.searchPlaceholder = placeholder;
        QCOMPARE(model.getTitleOfSearchController(), title);
        QCOMPARE(model.getInputPlaceholderOfSearchController(), input);
    }

    // ---- the container and the revisit tasks

    void containerOpensOnTheRevisitTasks()
    {
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("导购任务"));
        QCOMPARE(page->titles(), (QStringList{QStringLiteral("客户回访"), QStringLiteral("营销任务")}));
        QCOMPARE(page->selectedIndex(), 0);
        // value(0) yields a null entry instead of asserting when the container has no pages, and
        // the cast then gives null, which the next check reports.
        auto *list = qobject_cast<ECCustomerRevisitController *>(page->subViewControllerArray.value(0));
        QVERIFY(list);
        QVERIFY(loaded(list, 10));
        QCOMPARE(list->searchBar()->searchPlaceholder(), QStringLiteral("搜索客户回访"));
        // The first request carries page 1 and size 10. The title key has to be missing altogether
        // without a search; an empty title would fail the contains() check.
        const QJsonObject sent = m_gateway->lastParam(kVisitQuestRoute);
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        QCOMPARE(sent.value("pageSize").toInt(), 10);
        QVERIFY(!sent.contains("title"));
        // The marketing tab waits until it is shown.
        QCOMPARE(m_gateway->count(kMarketingRoute), 0);

        // Row 0 is a task with customers and row 2 one without. They differ in which of the two is
        // shown: the arrow for a task that opens, or the tip for one that does not.
        ECCustomerRevisitCell *first = list->cellAt(0);
        QCOMPARE(maintenancePlain(first->revisitTitleLabel()->text()), QStringLiteral("新客首次回访"));
        QCOMPARE(first->taskLabel()->text(), QStringLiteral("任务时间：2026.12.01-2026.12.31"));
        QVERIFY(first->rightArrowIcon()->isVisible());
        QVERIFY(!first->emptyTipLabel()->isVisible());
        ECCustomerRevisitCell *without = list->cellAt(2);
        QVERIFY(!without->rightArrowIcon()->isVisible());
        QVERIFY(without->emptyTipLabel()->isVisible());
        // A task without customers opens nothing.
        QN_TAP_ROW(list->tableView(), {0, 2});
        // No transfer started and the same page still on top together show that the tap was
        // ignored, rather than that a page was slow to come.
        QVERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(nav()->topViewController(), page);

        // The footer pages on: twelve tasks in all.
        QNRefreshFooter *footer = list->tableView()->refreshFooter();
        // Scrolling to the end only loads more while the footer is offered, so the test waits for
        // it to be shown first.
        QTRY_VERIFY(!footer->isRefreshHidden());
        // Scrolls until the footer begins to load or the rows are already there, whichever is seen
        // first, since a quick answer can come between two looks. The bound of 40 turns keeps a
        // footer that does not react from hanging the test.
        for (int turn = 0; turn < 40 && !footer->isRefreshing() && list->viewModel()->dataList().size() < 12; ++turn)
            QVERIFY(QNTestInput::scroll(list->tableView()->viewport(), QPoint(0, -1200)));
        // Ten rows of page 1 plus two of page 2 make twelve, so the second page is added to the
        // first and does not replace it.
        QTRY_COMPARE(list->viewModel()->dataList().size(), 12);
        QCOMPARE(m_gateway->lastParam(kVisitQuestRoute).value("pageIndex").toInt(), 2);
        QCOMPARE(maintenanceTaskIds(list).last(), 97012);
    }

    void aTaskOpensItsCustomerTabs()
    {
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page);
        auto *list = qobject_cast<ECCustomerRevisitController *>(page->subViewControllerArray.value(0));
        // The rows must be loaded before the tap, because it is aimed at the cell of row 0.
        QVERIFY(loaded(list, 10));
        QN_TAP_ROW(list->tableView(), {0, 0});
        ECRevisitCategoryContainer *tabs = topOf<ECRevisitCategoryContainer>();
        QVERIFY(tabs);
        QCOMPARE(tabs->windowTitle(), QStringLiteral("新客首次回访"));
        QCOMPARE(tabs->revisitTaskId, 97001);
        QCOMPARE(tabs->titles(), (QStringList{QStringLiteral("待访客户"), QStringLiteral("已访客户")}));
        QCOMPARE(tabs->selectedIndex(), 0);
        // The tab index carries through to each list. Tab 0 has search type 100, visit status 0
        // and placeholder "搜索待访客户"; tab 1 has 101, 1 and "搜索已访客户". These are the types
        // searchPageTexts_data() gives the texts for.
        for (int i = 0; i < 2; ++i) {
            auto *customers = qobject_cast<ECRevisitAllCustomerController *>(tabs->subViewControllerArray.value(i));
            QVERIFY(customers);
            QCOMPARE(customers->viewModel()->searchType, 100 + i);
            QCOMPARE(customers->viewModel()->cyclicQuestId, 97001);
            QCOMPARE(customers->viewModel()->visitStatus, i);
            QCOMPARE(customers->viewModel()->searchPlaceholder, QStringLiteral("搜索") + tabs->titles().at(i));
        }
        // The description button asks for this task's pop-up.
        QVERIFY(tabs->tipItem());
        // Opening the tabs may have made mediator calls of its own; from here the first one
        // recorded is the button's.
        m_mediatorCalls.clear();
        QN_TAP(tabs->tipItem()->customView());
        QTRY_VERIFY(!m_mediatorCalls.isEmpty());
        QCOMPARE(m_mediatorCalls.first().first, QStringLiteral("VAVIrezorir_Customer/customerTipInfoPop"));
        // toString() makes the check hold whether the id was passed as a number or as text.
        QCOMPARE(m_mediatorCalls.first().second.value("cyclicQuestId").toString(), QStringLiteral("97001"));
    }

    void revisitTaskSearch()
    {
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page);
        auto *list = qobject_cast<ECCustomerRevisitController *>(page->subViewControllerArray.value(0));
        QVERIFY(loaded(list, 10));
        // The list behind has already asked once. Clearing the record lets the count of 0 below
        // prove that opening the search page sends nothing.
        m_gateway->clearReceived();
        ECCusmainSearchController *searchPage = openSearch(list);
        QVERIFY(searchPage);
        QCOMPARE(searchPage->windowTitle(), QStringLiteral("搜索客户回访任务"));
        QCOMPARE(searchPage->searchView()->searchBar()->placeholder(), QStringLiteral("请输入搜索客户回访任务"));
        // The results are shown by the same controller class as the task list; the flag checked
        // below is what sets this use of it apart.
        auto *results = qobject_cast<ECCustomerRevisitController *>(searchPage->subViewController());
        QVERIFY(results);
        QVERIFY(results->viewModel()->isFromSearchController);
        // No bar above the results, and no load before a search.
        QVERIFY(!results->searchBar());
        QVERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(m_gateway->count(kVisitQuestRoute), 0);
        QCOMPARE(results->tableView()->numberOfRowsInSection(0), 0);

        QVERIFY(search(searchPage, QStringLiteral("生日")));
        // One row has to be there before the parameters and the cell are read, since cellAt(0)
        // needs a made cell.
        QVERIFY(loaded(results, 1));
        QCOMPARE(m_gateway->lastParam(kVisitQuestRoute).value("title").toString(), QStringLiteral("生日"));
        QCOMPARE(maintenanceTaskIds(results), QList<qint64>{97002});
        // Only the first match in the key colour.
        const QString title = results->cellAt(0)->revisitTitleLabel()->text();
        // The plain text shows that colouring changed no words, the count that a single span was
        // made, and the last check that the span ends right after the searched word.
        QCOMPARE(maintenancePlain(title), QStringLiteral("会员生日回访"));
        QCOMPARE(title.count(QStringLiteral("<span")), 1);
        QVERIFY(title.contains(QStringLiteral(">生日</span>")));

        QVERIFY(search(searchPage, QStringLiteral("不存在")));
        QVERIFY(loaded(results, 0));
        QTRY_VERIFY(ECTestShownTexts::of(results).contains(QStringLiteral("没有找到与 “不存在” 相关的结果")));

        // An empty search reaches no server.
        const int asked = m_gateway->count(kVisitQuestRoute);
        // The count taken just above is the yardstick: the two earlier searches have raised it, so
        // it has to stay the same instead of being 0.
        QVERIFY(search(searchPage, QString()));
        QTRY_VERIFY(ECTestShownTexts::of(results).contains(QStringLiteral("未搜索到相关数据")));
        QCOMPARE(m_gateway->count(kVisitQuestRoute), asked);
        QCOMPARE(results->tableView()->numberOfRowsInSection(0), 0);
    }

    // ---- marketing tasks

    void marketingTasks()
    {
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page);
        // The marketing list does not load until its tab is shown, so the tap comes before any
        // wait for its rows.
        QVERIFY(tapTab(page, 1));
        auto *list = qobject_cast<ECMarketingTaskController *>(page->subViewControllerArray.value(1));
        QVERIFY(list);
        QVERIFY(loaded(list, 4));
        QCOMPARE(list->searchBar()->searchPlaceholder(), QStringLiteral("搜索营销任务"));
        QVERIFY(!m_gateway->lastParam(kMarketingRoute).contains("title"));
        QNTableView *table = list->tableView();
        // The completed tasks start folded under their header.
        QCOMPARE(table->numberOfRowsInSection(1), 0);
        // The header is made with the table's content and may come later than the rows, so both
        // its existence and its visibility are awaited before its text is read.
        QTRY_VERIFY(list->header() && list->header()->isVisible());
        QCOMPARE(list->header()->statusText(), QStringLiteral("已完成任务 2 项"));
        QVERIFY(!list->header()->arrowButton()->isHidden());

        ECMarketingTaskingCell *goods = list->taskingCellAt(0);
        // The figures belong together: a target of 20 pieces with 8 done leaves 12.
        QCOMPARE(maintenancePlain(goods->surplusLabel()->text()), QStringLiteral("还剩 12 件"));
        // Shown as words, the count styled, no markup left in sight.
        QCOMPARE(static_cast<QNMarkupLabel *>(goods->surplusLabel())->shownText(), QStringLiteral("还剩 12 件"));
        QVERIFY(goods->surplusLabel()->text().contains(QStringLiteral("DINAlternate-Bold")));
        QCOMPARE(goods->taskContentLabel()->text(), QStringLiteral("任务：推广导购商品20件"));
        // Multiplying before dividing matters in whole numbers: with a maximum of 100, 100 * 8 /
        // 20 is 40, whereas 8 / 20 on its own would be 0.
        QCOMPARE(goods->progressView()->value(), goods->progressView()->maximum() * 8 / 20);
        // No target: an empty bar and "-" for the target.
        ECMarketingTaskingCell *material = list->taskingCellAt(2);
        QCOMPARE(material->progressView()->value(), 0);
        QCOMPARE(material->taskContentLabel()->text(), QStringLiteral("任务：-"));

        QN_TAP(list->header());
        // Folding is seen in the row count: the header stays and section 1 goes from 0 to 2 rows,
        // then back to 0 on the second tap below.
        QTRY_COMPARE(table->numberOfRowsInSection(1), 2);
        QTRY_VERIFY(list->endCellAt(1));
        // Only the last completed row asks for rounded corners, which closes the block at the
        // bottom; with two rows that is row 1.
        QVERIFY(!list->endCellAt(0)->isNeedCircleCorner());
        QVERIFY(list->endCellAt(1)->isNeedCircleCorner());
        // A completed task opens nothing.
        QN_TAP_ROW(table, {1, 0});
        QCOMPARE(nav()->topViewController(), page);
        QN_TAP(list->header());
        QTRY_COMPARE(table->numberOfRowsInSection(1), 0);

        // Type 1 opens nothing; goods and material go through the mediator; coupons by name.
        m_mediatorCalls.clear();
        // The task that opens nothing is tapped first, while the list is still on top and the
        // record of calls is empty, so both checks can only be about this tap.
        QN_TAP_ROW(table, {0, 3});
        QCOMPARE(nav()->topViewController(), page);
        QVERIFY(m_mediatorCalls.isEmpty());
        QN_TAP_ROW(table, {0, 0});
        QTRY_VERIFY(!m_mediatorCalls.isEmpty());
        QCOMPARE(m_mediatorCalls.first().first, QStringLiteral("VAVIrezorir_Goods/PurchaseGoods"));
        // The dotted name is one flat key of the parameter map, not a path into a nested map.
        QCOMPARE(m_mediatorCalls.first().second.value("viewModel.cyclicQuestId").toLongLong(), 96001);
        QCOMPARE(m_mediatorCalls.first().second.value("title").toString(), QStringLiteral("推广春季新品"));
        // Going back to the root drops the container, so page and list are fetched again below and
        // their old values must not be used in between.
        QVERIFY(m_stage.popToRoot());
        page = openContainer();
        QVERIFY(page && tapTab(page, 1));
        list = qobject_cast<ECMarketingTaskController *>(page->subViewControllerArray.value(1));
        QVERIFY(loaded(list, 4));
        QN_TAP_ROW(list->tableView(), {0, 1});
        // The coupons page is really opened, unlike the goods page above, which is checked by its
        // mediator call; its task id and title show that the tapped row was handed over.
        auto *coupons = topOf<ECSendCouponsPageController>();
        QVERIFY(coupons);
        QCOMPARE(coupons->viewModel()->cyclicQuestId, 96002);
        QCOMPARE(coupons->windowTitle(), QStringLiteral("发放满减券"));
    }

    // Unfolding the completed tasks brings their rows in with a fade; the tasks in progress stay.
    void unfoldedTasksFadeIn()
    {
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page);
        QVERIFY(tapTab(page, 1));
        auto *list = qobject_cast<ECMarketingTaskController *>(page->subViewControllerArray.value(1));
        QVERIFY(list);
        QVERIFY(loaded(list, 4));
        QNTableView *table = list->tableView();
        QTRY_VERIFY(list->header() && list->header()->isVisible());
        // A cell must already stand in section 0 before the unfolding, or the later check that it
        // does not fade would have nothing to look at.
        QNTableViewCell *inProgress = table->cellForRowAtIndexPath({0, 0});
        QVERIFY(inProgress);

        // With the instant clock the fade could not be watched, so real time is switched on for
        // this test only. The guard restores it on every way out, including the early return of a
        // failed QVERIFY.
        PZAnimationClock::setInstant(false);
        const auto instantAgain = qScopeGuard([] { PZAnimationClock::setInstant(true); });
        QN_TAP(list->header());
        QTRY_VERIFY(list->endCellAt(0));
        // What is needed from the running fade is copied into locals at once, since the effect is
        // taken off the cell when it ends. A missing animation gives -1, which cannot pass for the
        // expected 250.
        auto *fade = qobject_cast<QGraphicsOpacityEffect *>(list->endCellAt(0)->graphicsEffect());
        const QPropertyAnimation *in = fade ? fade->findChild<QPropertyAnimation *>() : nullptr;
        const int duration = in ? in->duration() : -1;
        // Taken while the completed rows are fading; after the fade the check would hold for every
        // cell and prove nothing.
        const bool aboveStill = !table->cellForRowAtIndexPath({0, 0})->graphicsEffect();
        // Waits for the effect to be gone. From here fade serves only as a yes or no, and the
        // animation is not touched again.
        QTRY_VERIFY(!list->endCellAt(0)->graphicsEffect());
        QVERIFY2(fade, "the unfolded rows fade in");
        QCOMPARE(duration, 250);
        QVERIFY(aboveStill);
        QCOMPARE(table->numberOfRowsInSection(1), 2);
    }

    // ---- answers the lists cannot read: told, nothing made of them (no rows, no empty state,
    // no "all done")

    void revisitTasksAreTold_data()
    {
        // Titles are shown as written, markup and all; many tasks are tasks still (rows are made
        // as they scroll in).
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        telling.huge.clear();
        // The rows carry the index of a kind of bad answer and the message expected for it. An
        // empty message means that the list accepts the answer and shows rows.
        QNTestBadAnswers::addRows(QStringLiteral("回访任务数据有误，请稍后重试"), telling);
    }
    void revisitTasksAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The fault has to be in place before the container opens, because the first tab loads at
        // once.
        m_gateway->setBehaviour(kVisitQuestRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page);
        auto *list = qobject_cast<ECCustomerRevisitController *>(page->subViewControllerArray.value(0));
        QVERIFY(list);
        // loaded() does not fit here, as the number of rows depends on the kind. At least one
        // request, none running and a header at rest mean that the answer has been dealt with.
        QTRY_VERIFY(m_gateway->count(kVisitQuestRoute) >= 1 && QNTestTransfers::running() == 0
                    && !list->tableView()->refreshHeader()->isRefreshing());
        m_gateway->clearBehaviours();
        // An accepted answer must give rows and must not raise the error toast; the checks below
        // this branch are for refused answers only.
        if (message.isEmpty()) {
            QTRY_VERIFY(list->tableView()->numberOfRowsInSection(0) > 0);
            QVERIFY(!QNTestToast::shown(QStringLiteral("回访任务数据有误，请稍后重试")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        // The empty state would tell the guide that there are no tasks, which a list that could
        // not read its answer does not know.
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    void marketingTasksAreTold_data()
    {
        // Titles are shown as written, markup and all.
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        QNTestBadAnswers::addRows(QStringLiteral("营销任务数据有误，请稍后重试"), telling);
    }
    void marketingTasksAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The account decides which tasks the answer holds, so it is switched before the page
        // opens. Here they are completed ones, which is why the accepted case below adds up the
        // rows of both sections.
        maintenanceAsStore(*m_gateway);
        m_gateway->setBehaviour(kMarketingRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page);
        QVERIFY(tapTab(page, 1));
        auto *list = qobject_cast<ECMarketingTaskController *>(page->subViewControllerArray.value(1));
        QVERIFY(list);
        // The request is only sent after the tab tap, so the count has to reach 1 before having no
        // running transfer says anything.
        QTRY_VERIFY(m_gateway->count(kMarketingRoute) >= 1 && QNTestTransfers::running() == 0);
        m_gateway->clearBehaviours();
        // Cut to their first key, the completed tasks keep only their ids: tasks without titles,
        // shown as such (a completed task opens nothing).
        if (QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::FirstKeyOnly)
            message.clear();
        if (message.isEmpty()) {
            QTRY_VERIFY(list->tableView()->numberOfRowsInSection(0) + list->tableView()->numberOfRowsInSection(1) > 0);
            QVERIFY(!QNTestToast::shown(QStringLiteral("营销任务数据有误，请稍后重试")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        QCOMPARE(list->tableView()->numberOfRowsInSection(1), 0);
        // A header over no rows would claim that the tasks are all done, so it must be missing or
        // hidden.
        QVERIFY(!list->header() || !list->header()->isVisible());
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    // A good answer that leaves out the list of tasks in progress: all its tasks are done.
    void marketingWithoutTasksInProgress()
    {
        // The answer is well formed and has only performedList; the key unperformedList is left
        // out entirely, which is not the same as an empty list being sent.
        m_gateway->setFixture(kMarketingRoute,
                              QJsonObject{{"errcode", "0"},
                                          {"data", QJsonObject{{"performedList",
                                                                QJsonArray{QJsonObject{{"cyclicQuestId", 96001},
                                                                                       {"title", "推广导购商品"},
                                                                                       {"questType", 2}}}}}}});
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page);
        QVERIFY(tapTab(page, 1));
        auto *list = qobject_cast<ECMarketingTaskController *>(page->subViewControllerArray.value(1));
        QTRY_VERIFY(m_gateway->count(kMarketingRoute) == 1 && QNTestTransfers::running() == 0);
        // The row appears without a tap on the header: with nothing in progress the completed
        // tasks are not folded.
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(1), 1);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        QTRY_VERIFY(list->header() && list->header()->isVisible());
        // The wording changes with the case: "已完成任务 2 项" stands beside tasks in progress, while
        // this text is used when the completed ones are all there is.
        QCOMPARE(list->header()->statusText(), QStringLiteral("当前 1 项任务均已完成"));
        QVERIFY(!QNTestToast::shown());
        m_gateway->clearFixtures();
    }

    // A task in progress without a title is a row with an empty title; one without its id
    // could not open its working page for the task and is told.
    void marketingTaskWithoutTitleOrId_data()
    {
        QTest::addColumn<QJsonObject>("task");
        QTest::addColumn<bool>("told");
        // This task also has no target quantity, so the row must cope with that as well as with
        // the missing title.
        QTest::newRow("no title") << QJsonObject{{"cyclicQuestId", 96002}, {"questType", 2}, {"unperformedQuantity", 3}} << false;
        QTest::newRow("no id") << QJsonObject{{"title", "推广导购商品"}, {"questType", 2}} << true;
    }
    void marketingTaskWithoutTitleOrId()
    {
        QFETCH(QJsonObject, task);
        QFETCH(bool, told);
        // The task under test is the only one in the answer, so the row count alone tells whether
        // it was taken or refused.
        m_gateway->setFixture(kMarketingRoute,
                              QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"unperformedList", QJsonArray{task}}}}});
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page);
        QVERIFY(tapTab(page, 1));
        auto *list = qobject_cast<ECMarketingTaskController *>(page->subViewControllerArray.value(1));
        QTRY_VERIFY(m_gateway->count(kMarketingRoute) >= 1 && QNTestTransfers::running() == 0);
        m_gateway->clearFixtures();
        // A refused task leaves no row behind, so no row is shown that would open a page without a
        // task id.
        if (told) {
            QVERIFY(QNTestToast::consume(QStringLiteral("营销任务数据有误，请稍后重试")));
            QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
            return;
        }
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 1);
        QVERIFY(!QNTestToast::shown());
        // The check for one row has to come first, since value(0) of an empty list gives a default
        // entry with no task behind it. QString() compares equal to any empty string.
        QCOMPARE(list->viewModel()->unCompleteTaskList.value(0)->title, QString());
    }

    void onlyCompletedMarketingTasks()
    {
        maintenanceAsStore(*m_gateway);
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page);
        QVERIFY(tapTab(page, 1));
        auto *list = qobject_cast<ECMarketingTaskController *>(page->subViewControllerArray.value(1));
        // Exactly one request is expected: showing the tab loads the list once.
        QTRY_VERIFY(m_gateway->count(kMarketingRoute) == 1 && QNTestTransfers::running() == 0);
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(1), 2);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        QTRY_VERIFY(list->header() && list->header()->isVisible());
        QCOMPARE(list->header()->statusText(), QStringLiteral("当前 2 项任务均已完成"));
        // isHidden() looks at the button's own state, so it tells a button that was hidden on
        // purpose from one whose parent is not shown.
        QVERIFY(list->header()->arrowButton()->isHidden());
        // The header takes no tap: the tasks stay shown.
        QN_TAP(list->header());
        QCOMPARE(list->tableView()->numberOfRowsInSection(1), 2);
    }

    void noMarketingTaskFound()
    {
        ECCustomerMaintenanceContainer *page = openContainer();
        QVERIFY(page && tapTab(page, 1));
        auto *list = qobject_cast<ECMarketingTaskController *>(page->subViewControllerArray.value(1));
        QVERIFY(loaded(list, 4));
        // Searching from the marketing tab's list makes the search page take over its kind, as the
        // title and the class of the results show.
        ECCusmainSearchController *searchPage = openSearch(list);
        QVERIFY(searchPage);
        QCOMPARE(searchPage->windowTitle(), QStringLiteral("搜索营销任务"));
        auto *results = qobject_cast<ECMarketingTaskController *>(searchPage->subViewController());
        QVERIFY(results);
        QVERIFY(search(searchPage, QStringLiteral("不存在")));
        QTRY_VERIFY(ECTestShownTexts::of(results).contains(QStringLiteral("没有找到与 “不存在” 相关的结果")));
        QCOMPARE(m_gateway->lastParam(kMarketingRoute).value("title").toString(), QStringLiteral("不存在"));
        QCOMPARE(results->tableView()->numberOfRowsInSection(1), 0);
        // Without any task found there is no header at all, so the nothing-found text does not
        // stand beside a line about completed tasks.
        QVERIFY(!results->header());
    }

    // A target of 0 has nothing to measure against: an empty bar, never a division by zero.
    void marketingProgress_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("performed");
        QTest::addColumn<double>("progress");
        // Progress is done over target: 8 of 20 gives 0.4 and 10 of 10 gives 1.0. The last row has
        // 5 done with a target of 0 and still has to give 0.
        QTest::newRow("part done") << qint64(20) << qint64(8) << 0.4;
        QTest::newRow("nothing done") << qint64(30) << qint64(0) << 0.0;
        QTest::newRow("all done") << qint64(10) << qint64(10) << 1.0;
        QTest::newRow("no target") << qint64(0) << qint64(0) << 0.0;
        QTest::newRow("no target, some done") << qint64(0) << qint64(5) << 0.0;
    }
    void marketingProgress()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, performed);
        QFETCH(double, progress);
        ECMarketingTaskModel task;
        task.indexQuantity = index;
        task.performedQuantity = performed;
        // QCOMPARE allows doubles a tiny relative difference, which suits 0.4; against 0.0 only an
        // exact zero passes, so a NaN or infinity from a zero target would be caught.
        QCOMPARE(task.progress(), progress);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated moc code has to be included
// here, after the class.
QN_TEST_MAIN(tst_ECCustomerMaintenance)
#include "tst_ECCustomerMaintenance.moc"
