// The page "我的客户" as the workbench's entry and the router open it against the sandbox: its two
// tabs and the tab it starts on, the customers tab driving its embedded list from its own sort,
// filter and search buttons (their selected look following the list's reports), and the groups
// tab: pages of 10, 10 and 5, the tip card until it is closed, the empty state, a group opening
// its customers' list, and the group search (a search page with its title and placeholder, an
// empty search that reaches no server, a name with its first occurrence picked out).

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECCusmainSearchController.h"
#include "ECCustomerFiliterBottomView.h"
#include "ECCustomerFiliterController.h"
#include "ECCustomerGroupBottomTipView.h"
#include "ECCustomerGroupCell.h"
#include "ECCustomerGroupController.h"
#include "ECCustomerListTestStage.h"
#include "ECMyCustomerContainerController.h"
#include "ECMyCustomerGroupContainerController.h"
#include "ECMyCustomerPageController.h"
#include "ECMyCustomerStyle.h"
#include "ECMyCustomerViewController.h"
#include "ECSearchCustomerViewController.h"
#include "ECTestShownTexts.h"
#include "QNAlertController.h"
#include "QNFilterViewController.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
using namespace ECCustomerListTestStage;

QNMarkupLabel *groupShownMarkup(QWidget *root)
{
    for (QNMarkupLabel *label : root->findChildren<QNMarkupLabel *>())
        if (label->isVisible())
            return label;
    return nullptr;
}

QList<qint64> groupIds(ECCustomerGroupController *list)
{
    QList<qint64> ids;
    for (const QNBaseModelPtr &row : list->viewModel()->dataList())
        ids << std::static_pointer_cast<ECCustomerGroupModel>(row)->crowdId;
    return ids;
}

QList<qint64> groupRange(qint64 from, qint64 to)
{
    QList<qint64> ids;
    for (qint64 id = from; id <= to; ++id)
        ids << id;
    return ids;
}
} // namespace

class tst_ECMyCustomerPageController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    template<class Page>
    Page *topOf()
    {
        Page *page = nullptr;
        const bool found = QNTestRunner::waitFor([&] {
            page = nav()->isTransitionRunning() ? nullptr : qobject_cast<Page *>(nav()->topViewController());
            return page != nullptr;
        });
        return found ? page : nullptr;
    }

    // Through the router's action as the workbench's "我的客户" entry dispatches it.
    ECMyCustomerPageController *openMyCustomers()
    {
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("dispenseModules:parameter:"),
            {QVariant::fromValue<QObject *>(nav()->topViewController()),
             QVariantMap{{QStringLiteral("frameWorkAction"), QStringLiteral("dispenseModules:parameter:")},
                         {QStringLiteral("target"), QStringLiteral("VAVIrezorir_Customer")},
                         {QStringLiteral("action"), QStringLiteral("MyCustomer")},
                         {QStringLiteral("customerListType"), 1}}});
        return topOf<ECMyCustomerPageController>();
    }

    ECMyCustomerPageController *openGroupsTab()
    {
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECCustomer_Maintenance_Group:parameter:"),
                                                    {QVariant::fromValue<QObject *>(nav()->topViewController()),
                                                     QVariantMap()});
        return topOf<ECMyCustomerPageController>();
    }

    static bool listLoaded(QNBaseGeneralTableController *list, int rows)
    {
        return QNTestRunner::waitFor([list, rows] {
            return list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
                   && list->viewModel()->dataList().size() == rows && (rows == 0 || list->tableView()->cellForRowAtIndexPath({0, 0}));
        });
    }

    bool pullUp(QNBaseGeneralTableController *list, int expected)
    {
        QNRefreshFooter *footer = list->tableView()->refreshFooter();
        // The footer offers more once the last page's answer is shown.
        if (!QNTestRunner::waitFor([footer] { return !footer->isRefreshHidden() && !footer->isRefreshing(); }))
            return false;
        for (int turn = 0; turn < 40 && !footer->isRefreshing() && list->viewModel()->dataList().size() < expected; ++turn) {
            if (!QNTestInput::scroll(list->tableView()->viewport(), QPoint(0, -1200)))
                return false;
        }
        return QNTestRunner::waitFor([&] { return list->viewModel()->dataList().size() == expected && !footer->isRefreshing(); });
    }

    QNFilterViewController *sortMenuOf(ECMyCustomerViewController *list)
    {
        QNFilterViewController *menu = nullptr;
        const bool shown = QNTestRunner::waitFor([&] { return (menu = list->sortMenu()) && menu->isVisible(); });
        return shown && QNTestInput::settle(menu->tableView()) ? menu : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECCustomerListTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        actAsStore(*m_gateway);
        QNTestToast::clearAll();
    }

    // ---- the tabs

    void opensOnTheCustomersTab()
    {
        actAsGuide(*m_gateway);
        ECMyCustomerPageController *page = openMyCustomers();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("我的客户"));
        QCOMPARE(page->titles(), (QStringList{QStringLiteral("客户"), QStringLiteral("客群")}));
        QCOMPARE(page->selectedIndex(), 0);
        ECMyCustomerViewController *list = page->customerContainer()->listVC();
        QVERIFY(listLoaded(list, 10));
        QCOMPARE(m_gateway->lastParam(kListRoute).value("customerListType").toInt(), 1);
        QCOMPARE(list->viewModel()->customers().first()->wid, 2001);
        // The groups tab waits until it is entered.
        QCOMPARE(m_gateway->count(kGroupsRoute), 0);
    }

    void groupsActionStartsOnTheGroupsTab()
    {
        ECMyCustomerPageController *page = openGroupsTab();
        QVERIFY(page);
        QCOMPARE(page->selectedIndex(), 1);
        ECCustomerGroupController *groups = page->groupContainer()->listVC();
        QVERIFY(listLoaded(groups, 10));
        QCOMPARE(m_gateway->lastParam(kGroupsRoute).value("pageIndex").toInt(), 1);
        QCOMPARE(m_gateway->lastParam(kGroupsRoute).value("pageSize").toInt(), 10);
        QVERIFY(!m_gateway->lastParam(kGroupsRoute).contains("crowdName"));
    }

    // The groups shown, then pulled down for a fresh first page the list cannot read: told, the
    // groups stay, no empty state says no groups were set.
    void groupsRefreshIsTold_data()
    {
        // Ten short groups made 100,000 fit the answer limit: a readable page, shown in the list;
        // a group's texts are shown as written, markup and all.
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        telling.markupShown = true;
        QNTestBadAnswers::addRows(QStringLiteral("客群数据有误，请稍后重试"), telling);
    }
    void groupsRefreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECMyCustomerPageController *page = openGroupsTab();
        QVERIFY(page);
        ECCustomerGroupController *groups = page->groupContainer()->listVC();
        QVERIFY(listLoaded(groups, 10));
        const QList<qint64> shown = groupIds(groups);
        const int asked = m_gateway->count(kGroupsRoute);
        m_gateway->setBehaviour(kGroupsRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_SWIPE(groups->tableView()->viewport(), QPoint(0, 400));
        QTRY_VERIFY(m_gateway->count(kGroupsRoute) > asked && !groups->tableView()->refreshHeader()->isRefreshing()
                    && QNTestTransfers::running() == 0);
        m_gateway->clearBehaviours();
        if (message.isEmpty()) {
            const bool huge = QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::HugeRows;
            QCOMPARE(groups->viewModel()->dataList().size(), huge ? 100000 : 10);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(groupIds(groups), shown);
        QCOMPARE(groups->tableView()->numberOfRowsInSection(0), 10);
        QVERIFY(!groups->tableView()->isEmptyDataSetVisible());
    }

    // ---- the customers tab's buttons

    void sortButtonFollowsTheChosenOption()
    {
        actAsGuide(*m_gateway);
        ECMyCustomerPageController *page = openMyCustomers();
        QVERIFY(page);
        ECMyCustomerContainerController *container = page->customerContainer();
        ECMyCustomerViewController *list = container->listVC();
        QVERIFY(listLoaded(list, 10));
        QN_TAP(container->sortButton());
        QNFilterViewController *menu = sortMenuOf(list);
        QVERIFY(menu);
        // It drops over the list area, 10 below its top.
        QCOMPARE(menu->insets().top, double(container->listView()->mapTo(container->window(), QPoint(0, 0)).y() + 10));
        QVERIFY(!container->sortButton()->isChecked());
        m_gateway->clearReceived();
        QN_TAP_ROW(menu->tableView(), {0, 2});
        QTRY_VERIFY(container->sortButton()->isChecked());
        QTRY_COMPARE(m_gateway->count(kListRoute), 1);
        QVERIFY(m_gateway->lastParam(kListRoute).contains("orderBy"));

        QN_TAP(container->sortButton());
        menu = sortMenuOf(list);
        QVERIFY(menu);
        QN_TAP_ROW(menu->tableView(), {0, 0});
        QTRY_VERIFY(!container->sortButton()->isChecked());
    }

    void filterButtonFollowsTheConditions()
    {
        actAsGuide(*m_gateway);
        ECMyCustomerPageController *page = openMyCustomers();
        QVERIFY(page);
        ECMyCustomerContainerController *container = page->customerContainer();
        ECMyCustomerViewController *list = container->listVC();
        QVERIFY(listLoaded(list, 10));
        container->filterButton()->setChecked(true); // as left by an earlier filtering
        QN_TAP(container->filterButton());
        ECCustomerFiliterController *filter = list->filiterViewController();
        QVERIFY(filter);
        QN_SETTLE(filter->bottomView()->rightBtn());
        // Confirmed with every condition cleared: the selected look goes.
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(!filter->isVisible());
        QTRY_VERIFY(!container->filterButton()->isChecked());
    }

    void searchButtonOpensTheSearch()
    {
        actAsGuide(*m_gateway);
        ECMyCustomerPageController *page = openMyCustomers();
        QVERIFY(page);
        QVERIFY(listLoaded(page->customerContainer()->listVC(), 10));
        QN_TAP(page->customerContainer()->searchButton());
        auto *search = topOf<ECSearchCustomerViewController>();
        QVERIFY(search);
        QCOMPARE(search->customerListType(), 1);
        QCOMPARE(search->from(), 0u);
    }

    // ---- the groups tab

    void groupsPageTenTenFive()
    {
        ECMyCustomerPageController *page = openGroupsTab();
        QVERIFY(page);
        ECCustomerGroupController *groups = page->groupContainer()->listVC();
        QVERIFY(listLoaded(groups, 10));
        QCOMPARE(groupIds(groups), groupRange(3001, 3010));
        ECCustomerGroupCell *cell = groups->cellAt(4);
        QVERIFY(cell);
        QCOMPARE(cell->groupNameText(), QStringLiteral("客户分组05"));
        QCOMPARE(cell->numberLabel()->text(), QStringLiteral("10"));
        QVERIFY(!cell->descLabel()->text().isEmpty());
        QCOMPARE(cell->keyLength(), 0);
        QVERIFY(pullUp(groups, 20));
        QCOMPARE(m_gateway->lastParam(kGroupsRoute).value("pageIndex").toInt(), 2);
        QVERIFY(pullUp(groups, 25));
        QCOMPARE(m_gateway->lastParam(kGroupsRoute).value("pageIndex").toInt(), 3);
        QVERIFY(!groups->haveMoreDatas());
        const int asked = m_gateway->count(kGroupsRoute);
        QN_SCROLL(groups->tableView()->viewport(), QPoint(0, -1200));
        QVERIFY(!groups->tableView()->refreshFooter()->isRefreshing());
        QCOMPARE(m_gateway->count(kGroupsRoute), asked);
        // The name with markup is shown as it is written.
        bool markupRow = false;
        for (int row = 20; row < 25; ++row) {
            if (ECCustomerGroupCell *shown = groups->cellAt(row))
                markupRow = markupRow || shown->groupNameText() == QStringLiteral("<b>活动</b>客户");
        }
        QVERIFY(markupRow);
    }

    void tipCardCloses()
    {
        ECMyCustomerPageController *page = openGroupsTab();
        QVERIFY(page);
        ECCustomerGroupController *groups = page->groupContainer()->listVC();
        QVERIFY(listLoaded(groups, 10));
        QPointer<QWidget> tip = groups->tipContainer();
        QVERIFY(tip && tip->isVisible());
        // At y = H − B − 12 − 40 − (S + 44) − 44 − 42 in the list: 812 − 0 − 12 − 40 − 64 − 44 − 42
        // on this window without a bottom safe area (S 20), 10 from each side, 40 high.
        QCOMPARE(tip->geometry(), QRect(10, 610, 375 - 20, 40));
        QVERIFY(tip->geometry().bottom() <= groups->height());
        QN_TAP(groups->tipView()->closeButton());
        QTRY_VERIFY(!tip);
    }

    // Scrolled to the end, the last group sits wholly above the tip card, not under it: after
    // paging through every group, and when a single page holds them all.
    void lastGroupClearsTheTipCard_data()
    {
        QTest::addColumn<int>("groups");
        QTest::newRow("three pages") << 25;
        QTest::newRow("one page, nothing more") << 10;
    }
    void lastGroupClearsTheTipCard()
    {
        QFETCH(int, groups);
        if (groups == 10) {
            QJsonArray rows;
            for (int i = 1; i <= 10; ++i)
                rows.append(QJsonObject{{"crowdId", 4000 + i}, {"crowdName", QStringLiteral("门店客群%1").arg(i)},
                                        {"description", QStringLiteral("近期到店")}, {"coverNumber", i}});
            m_gateway->setFixture(kGroupsRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                            {"data", QJsonObject{{"pageList", rows}, {"totalCount", 10}}}});
        }
        ECMyCustomerPageController *page = openGroupsTab();
        QVERIFY(page);
        ECCustomerGroupController *list = page->groupContainer()->listVC();
        QVERIFY(listLoaded(list, 10));
        if (groups == 25) {
            QVERIFY(pullUp(list, 20));
            QVERIFY(pullUp(list, 25));
        }
        QNTableView *table = list->tableView();
        for (int turn = 0; turn < 6; ++turn)
            QN_SCROLL(table->viewport(), QPoint(0, -1200));
        QVERIFY(QNTestInput::settle(table));
        QCOMPARE(list->viewModel()->dataList().size(), groups);
        QPointer<QWidget> tip = list->tipContainer();
        QVERIFY(tip && tip->isVisible());
        ECCustomerGroupCell *last = list->cellAt(groups - 1);
        QVERIFY(last && last->isVisible());
        const QRect lastRect(last->mapTo(list, QPoint(0, 0)), last->size());
        const QRect viewRect(table->viewport()->mapTo(list, QPoint(0, 0)), table->viewport()->size());
        QVERIFY2(viewRect.contains(lastRect), "the last group is cut by the list's edge");
        QVERIFY2(lastRect.bottom() < tip->geometry().top(),
                 qPrintable(QStringLiteral("last row ends at %1, tip starts at %2").arg(lastRect.bottom()).arg(tip->geometry().top())));
    }

    void noGroupsShowsTheEmptyState()
    {
        m_gateway->setFixture(kGroupsRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                        {"data", QJsonObject{{"pageList", QJsonArray()}, {"totalCount", 0}}}});
        ECMyCustomerPageController *page = openGroupsTab();
        QVERIFY(page);
        ECCustomerGroupController *groups = page->groupContainer()->listVC();
        QTRY_VERIFY(m_gateway->count(kGroupsRoute) == 1 && !groups->tableView()->refreshHeader()->isRefreshing());
        QTRY_VERIFY(QNTestAlert::visibleTexts(groups).contains(QStringLiteral("管理员暂未设置客群数据")));
    }

    void groupOpensItsCustomers()
    {
        ECMyCustomerPageController *page = openGroupsTab();
        QVERIFY(page);
        ECCustomerGroupController *groups = page->groupContainer()->listVC();
        QVERIFY(listLoaded(groups, 10));
        m_gateway->clearReceived();
        QN_TAP_ROW(groups->tableView(), {0, 4});
        ECMyCustomerViewController *list = topOf<ECMyCustomerViewController>();
        QVERIFY(list);
        QVERIFY(listLoaded(list, 10));
        QCOMPARE(list->windowTitle(), QStringLiteral("客户分组05"));
        const QJsonObject sent = m_gateway->lastParam(kListRoute);
        QCOMPARE(sent.value("queryParameter").toObject().value("crowdIdList").toArray(), (QJsonArray{3005}));
        QVERIFY(!sent.contains("customerListType"));
        // Its search stays within the group.
        QN_TAP(list->searchButton());
        auto *search = topOf<ECSearchCustomerViewController>();
        QVERIFY(search);
        QCOMPARE(search->crowdIdList(), (QList<qint64>{3005}));
    }

    void groupSearch()
    {
        ECMyCustomerPageController *page = openGroupsTab();
        QVERIFY(page);
        QVERIFY(listLoaded(page->groupContainer()->listVC(), 10));
        m_gateway->clearReceived();
        QN_TAP(page->groupContainer()->searchButton());
        auto *search = topOf<ECCusmainSearchController>();
        QVERIFY(search);
        auto *results = qobject_cast<ECCustomerGroupController *>(search->subViewController());
        QVERIFY(results);
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索客群"));
        QCOMPARE(search->searchPlaceholder(), QStringLiteral("请输入搜索客群"));
        QVERIFY(results->viewModel()->isFromSearchController);
        // No first load in search mode, and no tip card.
        QVERIFY(!results->tipContainer());
        QVERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(m_gateway->count(kGroupsRoute), 0);

        results->loadDataWithSearchKey(QStringLiteral("会员"));
        QVERIFY(listLoaded(results, 2));
        QCOMPARE(groupIds(results), (QList<qint64>{3026, 3027}));
        QCOMPARE(m_gateway->lastParam(kGroupsRoute).value("crowdName").toString(), QStringLiteral("会员"));
        ECCustomerGroupCell *twice = results->cellAt(0);
        QCOMPARE(twice->groupNameText(), QStringLiteral("会员会员专享"));
        QCOMPARE(twice->keyLocation(), 0);
        QCOMPARE(twice->keyLength(), 2);

        results->loadDataWithSearchKey(QStringLiteral("不存在"));
        QVERIFY(listLoaded(results, 0));
        QTRY_VERIFY(ECTestShownTexts::of(results).contains(QStringLiteral("没有找到与 “不存在” 相关的结果")));
        // The key, with its quotes and spaces, in the theme's colour.
        const QString keyColour = ECMyCustomerStyle::theme(ECMyCustomerStyle::kMainOneId).name();
        QNMarkupLabel *shown = groupShownMarkup(results);
        QVERIFY(shown);
        QVERIFY2(shown->shownMarkup().contains(keyColour, Qt::CaseInsensitive), qPrintable(shown->shownMarkup()));
        // A searched name with markup is the user's text: shown as written.
        results->loadDataWithSearchKey(QStringLiteral("<i>x</i>"));
        QTRY_VERIFY(ECTestShownTexts::of(results).contains(QStringLiteral("没有找到与 “<i>x</i>” 相关的结果")));

        // An empty search reaches no server and empties the list.
        results->loadDataWithSearchKey(QStringLiteral("会员"));
        QVERIFY(listLoaded(results, 2));
        const int asked = m_gateway->count(kGroupsRoute);
        results->loadDataWithSearchKey(QString());
        QVERIFY(listLoaded(results, 0));
        QCOMPARE(m_gateway->count(kGroupsRoute), asked);
        QTRY_VERIFY(ECTestShownTexts::of(results).contains(QStringLiteral("未搜索到相关数据")));

        // A group among the results opens its customers as from the tab.
        results->loadDataWithSearchKey(QStringLiteral("分组05"));
        QVERIFY(listLoaded(results, 1));
        QN_TAP_ROW(results->tableView(), {0, 0});
        ECMyCustomerViewController *list = topOf<ECMyCustomerViewController>();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("客户分组05"));
    }

    void failedGroupLoadKeepsTheRows()
    {
        ECMyCustomerPageController *page = openGroupsTab();
        QVERIFY(page);
        ECCustomerGroupController *groups = page->groupContainer()->listVC();
        QVERIFY(listLoaded(groups, 10));
        m_gateway->setFixture(kGroupsRoute, QJsonObject{{"errcode", "50000"}, {"errmsg", "客群服务繁忙"}});
        QN_SWIPE(groups->tableView()->viewport(), QPoint(0, 400));
        QVERIFY(QNTestToast::appears(QStringLiteral("客群服务繁忙")));
        QTRY_VERIFY(!groups->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(groupIds(groups), groupRange(3001, 3010));
    }
};

QN_TEST_MAIN(tst_ECMyCustomerPageController)
#include "tst_ECMyCustomerPageController.moc"
