// The group leader's data area against the sandbox gateway, acted by taps: the rewards tab's
// figures and explanation, its ledger entries, an order opened and closed, the settlement tab;
// the customers' sort menu and search, asked again under the first option once it arrives; the
// goods ranking's ranks and its search starting from a copy of the ranking; a store without the
// community statistics right refused by the gateway.

#include "QNTestMain.h"
#include "CALayer_PZ.h"
#include "ECGroupBuyAwardController.h"
#include "ECGroupBuyCustomsCell.h"
#include "ECGroupBuyCustomsController.h"
#include "ECGroupBuyCustomsSearchController.h"
#include "ECGroupBuyDataTabBarController.h"
#include "ECGroupBuyGoodsCell.h"
#include "ECGroupBuyGoodsController.h"
#include "ECGroupBuyGoodsSearchController.h"
#include "ECGroupBuyPerformanceCell.h"
#include "ECGroupBuyPerformanceListController.h"
#include "ECGroupBuyPerformancePageController.h"
#include "ECGroupBuyRankMenu.h"
#include "ECNavTitleView.h"
#include "ECSearchBar.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECTestData.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNCommonSearchBar.h"
#include "QNFilterViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"

#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QPropertyAnimation>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Route keys as the gateway records them. Requests are matched by whole string, so a key that
// differs in a single letter finds no request at all.
const QString kGbdaClients = QStringLiteral("VAVIrezorir.communityGroupon.getCommunityClientList");
const QString kGbdaGoods = QStringLiteral("VAVIrezorir.communityGroupon.getCommunityGoodsList");
const QString kGbdaLedger = QStringLiteral("VAVIrezorir.communityGroupon.queryLedgerDetials");
const QString kGbdaAward = QStringLiteral("VAVIrezorir.communityGroupon.queryCommunityData");
// Both stores used below are given this same rights string, so what sets
// rankingsRefusedWithoutTheRight apart from the other cases is the store number, 7001 instead of
// 7030.
const QString kGbdaLeaderRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.communitystatistics");

QNTableView *gbdaTable(QWidget *page)
{
    auto *list = qobject_cast<QNBaseTableViewController *>(page);
    return list ? list->tableView() : nullptr;
}
} // namespace

class tst_ECGroupBuyDataArea : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the temporary directory outlives
    // the harness that was started with it.
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }

    // Pushes a fresh area that carries the store context current at the time of the call. A test
    // that wants another store has to switch with actAsStoreOf() before calling this, as
    // rankingsRefusedWithoutTheRight does.
    ECGroupBuyDataTabBarController *openArea()
    {
        auto *area = new ECGroupBuyDataTabBarController;
        area->setArgs({ECStoreContext::current()});
        return m_stage.push(area);
    }

    // Counts the requests recorded so far for one route. Most callers compare with a count taken
    // earlier; customersSortMenuAndSearch expects exactly 3, which holds only if the record keeps
    // nothing from the test before.
    int sent(const QString &route)
    {
        // The list is kept in a local so that begin() and end() belong to the same list.
        const QList<SandboxGateway::Received> all = gateway().received();
        return int(std::count_if(all.begin(), all.end(), [&route](const SandboxGateway::Received &r) { return r.routeKey == route; }));
    }

private slots:
    void initTestCase()
    {
        // A failed check here makes Qt Test skip the test functions, so none of them runs without
        // a directory or a started harness.
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestData::start(m_stage, m_dir));
        // Instant animations are the normal state of this class; afterSalesFoldWithAFade is the
        // one test that leaves it.
        PZAnimationClock::setInstant(true);
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGbdaLeaderRights);
    }
    void cleanup()
    {
        // Set again after each test, because afterSalesFoldWithAFade switches to real time and may
        // stop at a failed check. The tests after it would otherwise run with real animations.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.reset());
    }

    // One walk through a single area: rewards, explanation, income ledger, settlement ledger and
    // back to the rewards. Each step starts on the page the step before it left, so the order
    // matters.
    void rewardsLedgerAndSettlement()
    {
        ECGroupBuyDataTabBarController *area = openArea();
        // The pointer is tested before isVisible() in the same polled expression, so a controller
        // that does not exist yet means another round and not a null dereference.
        QTRY_VERIFY(area->awardController() && area->awardController()->isVisible());
        ECGroupBuyAwardController *award = area->awardController();
        QCOMPARE(award->windowTitle(), QStringLiteral("我的奖励结算进度"));
        // The first figure is waited for, since the page can be visible before its answer is in.
        // The next two are compared at once, which holds as long as the page fills the three
        // together.
        QTRY_COMPARE(award->estimatedAward()->text(), QStringLiteral("1234567.89"));
        QCOMPARE(award->waitingAward()->text(), QStringLiteral("199999.99"));
        QCOMPARE(award->payedAward()->text(), QStringLiteral("12.50"));
        QCOMPARE(award->bottomCon(), 50);
        QCOMPARE(area->tabBarButtons().size(), 3);

        // The explanation: the right is held, so its three texts show.
        QN_TAP(award->promptButton());
        QTRY_VERIFY(award->desMonostratumController()->isShown());
        QCOMPARE(award->desMonostratumController()->dataArray().size(), 3);
        award->desMonostratumController()->tapAction();
        QTRY_VERIFY(!award->desMonostratumController()->isShown());

        // "收入明细" opens the ledger on its income tab.
        const int awardReads = sent(kGbdaAward);
        QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(award);
        QN_TAP(award->ledgerControls().at(0));
        ECGroupBuyPerformancePageController *ledger = nullptr;
        // The assignment is inside the polled condition: the cast gives null while another page is
        // on top, so once this line passes the ledger pointer can be used. The extra parentheses
        // keep the assignment a single macro argument and mark it as meant.
        QTRY_VERIFY((ledger = qobject_cast<ECGroupBuyPerformancePageController *>(stack->topViewController())));
        QCOMPARE(ledger->windowTitle(), QStringLiteral("业绩明细"));
        QCOMPARE(ledger->selectedIndex(), 0);
        ECGroupBuyPerformanceListController *income = ledger->orderList();
        QNTableView *table = income->tableView();
        // Ten orders of December and November: the first of each month open with its after-sales.
        QTRY_VERIFY(table->numberOfRowsInSection(0) > 10);
        // This is the first ledger request. value(0) gives an empty object when there is none, so
        // the comparisons below would fail on 0 instead of reading past the end of the list.
        const QJsonObject asked = QNTestRequests::params(gateway(), kGbdaLedger).value(0);
        QCOMPARE(asked.value("type").toInt(), 1);
        QCOMPARE(asked.value("source").toInt(), 9);
        QCOMPARE(asked.value("pageIndex").toInt(), 1);
        QCOMPARE(income->viewModel()->nodeViewModel()->nodeAtRow(0)->valueObjc.toString(), QStringLiteral("2026年12月"));
        // The rows used from here on: 0 is the month title, 1 the open order, 2 and 3 its
        // after-sales, and 4 the order that follows.
        QCOMPARE(income->viewModel()->kindAt(2), ECGroupBuyPerformanceListViewModel::RowKind::Rights);
        QCOMPARE(table->rectForRowAtIndexPath({0, 3}).height(), 75.0);
        // The cast gives null for a missing cell or one of another class, and the check below
        // stops the test before the labels are read.
        auto *first = qobject_cast<ECGroupBuyPerformanceCell *>(income->cellAt(1));
        QVERIFY(first);
        QCOMPARE(first->cellMoneyLabel()->text(), QStringLiteral("+￥1234567.89"));
        QVERIFY(first->cellShowOpenBtn()->isSelected());

        // The order closes (its two after-sales go) and opens again.
        const int rows = table->numberOfRowsInSection(0);
        QN_TAP_ROW(table, {0, 1});
        QTRY_COMPARE(table->numberOfRowsInSection(0), rows - 2);
        // The model is asked as well as the table: the order itself has to be marked as closed,
        // not merely its rows taken away.
        QVERIFY(!income->viewModel()->orderAt(1)->expand);
        QN_TAP_ROW(table, {0, 1});
        QTRY_COMPARE(table->numberOfRowsInSection(0), rows);
        // The row count alone would not tell which rows came back. The height of 75 at row 3 shows
        // that an after-sales row stands there again.
        QCOMPARE(table->rectForRowAtIndexPath({0, 3}).height(), 75.0);

        // The settlement tab: numbers and times of settlements, no indicator, taps change nothing.
        QN_TAP(ledger->menuView(), ledger->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(ledger->selectedIndex(), 1);
        QNTableView *settled = ledger->chargeback()->tableView();
        QTRY_VERIFY(settled->numberOfRowsInSection(0) == 6);
        auto *settlement = qobject_cast<ECGroupBuyPerformanceCell *>(ledger->chargeback()->cellAt(1));
        QVERIFY(settlement);
        // The ledger's two tabs share one cell class, so the settlement wording and the hidden
        // open button are what tell this use of it from an income order.
        QVERIFY(settlement->cellOrderNoLabel()->text().startsWith(QStringLiteral("结算单号:")));
        QVERIFY(settlement->cellOrderTimeLabel()->text().startsWith(QStringLiteral("结算时间")));
        QVERIFY(settlement->cellShowOpenBtn()->isHidden());
        QN_TAP_ROW(settled, {0, 1});
        // The table holds six rows before the tap too, so a polled check would pass at once. It is
        // left to settle first, and a row opened or closed by the tap would then show in the
        // count.
        QN_SETTLE(settled);
        QCOMPARE(settled->numberOfRowsInSection(0), 6);
        // With both lists loaded, the income text comes first. value(0) turns an empty list into
        // an empty string, which fails the comparison without a crash.
        QCOMPARE(ledger->explanationTexts().value(0), QStringLiteral("<b>收入明细</b>：团长订单带来的收入，售后退款会扣减"));

        // Back on the rewards tab the figures are read again.
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(ledger);
        // The tap goes to the item's custom view, so both the item and that view have to exist.
        QVERIFY(back && back->customView());
        // As a user waits for the page to slide in before going back.
        QTRY_VERIFY(!stack->isTransitionRunning());
        QN_TAP(back->customView());
        QTRY_VERIFY(stack->topViewController() == award);
        // Polled, because the page is on top again before its new request has reached the gateway.
        QTRY_VERIFY(sent(kGbdaAward) > awardReads);
    }

    // Closing an order fades its two after-sale rows out (0.25 s) and opening it fades them in;
    // the rows around them keep their cells, and only the order's own row is filled again.
    void afterSalesFoldWithAFade()
    {
        ECGroupBuyDataTabBarController *area = openArea();
        QTRY_VERIFY(area->awardController() && area->awardController()->isVisible());
        ECGroupBuyAwardController *award = area->awardController();
        QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(award);
        QTRY_VERIFY(award->ledgerControls().size() > 0);
        QN_TAP(award->ledgerControls().at(0));
        ECGroupBuyPerformancePageController *ledger = nullptr;
        QTRY_VERIFY((ledger = qobject_cast<ECGroupBuyPerformancePageController *>(stack->topViewController())));
        QTRY_VERIFY(!stack->isTransitionRunning());
        ECGroupBuyPerformanceListController *income = ledger->orderList();
        QNTableView *table = income->tableView();
        // The cell of row 4 has to exist as well as the rows: it is the neighbour below the
        // after-sales whose identity is compared after the order is opened again.
        QTRY_VERIFY(table->numberOfRowsInSection(0) > 10 && income->cellAt(4));
        const int rows = table->numberOfRowsInSection(0);
        // The month title above the order keeps its cell throughout.
        const QPointer<QNTableViewCell> month = income->cellAt(0);
        QVERIFY(month);
        // Searches the viewport afresh at each call, since the labels exist just for the length of
        // the fade. They are found by object name, which has to stay the one the table's code
        // gives them.
        auto viewportLabels = [table] { return table->viewport()->findChildren<QLabel *>(QStringLiteral("fadingAfterSaleRow")); };

        // With instant animations there would be no time span in which the fading rows could be
        // found.
        PZAnimationClock::setInstant(false);
        QN_TAP_ROW(table, {0, 1});
        QTRY_COMPARE(table->numberOfRowsInSection(0), rows - 2);
        // Closing takes the rows out of the table at once, and what fades is a label per row laid
        // over the viewport. The labels have to be collected before the 250 ms are over, so
        // nothing slow may come between the count and this line.
        const QList<QLabel *> leaving = viewportLabels();
        QCOMPARE(leaving.size(), 2);
        auto *out = leaving.first()->findChild<QPropertyAnimation *>();
        QVERIFY(out && qobject_cast<QGraphicsOpacityEffect *>(leaving.first()->graphicsEffect()));
        QCOMPARE(out->duration(), 250);
        QCOMPARE(income->cellAt(0), month.data());
        QVERIFY(!qobject_cast<ECGroupBuyPerformanceCell *>(income->cellAt(1))->cellShowOpenBtn()->isSelected());
        // The labels must also go away by themselves; one that stayed would cover the rows that
        // have moved up.
        QTRY_VERIFY(viewportLabels().isEmpty());

        // Opened again: the two rows fade in; the title and the order below keep their cells.
        const QPointer<QNTableViewCell> below = income->cellAt(2);
        QN_TAP_ROW(table, {0, 1});
        QTRY_COMPARE(table->numberOfRowsInSection(0), rows);
        // Coming in works differently from going out: the opacity effect sits on the real cells,
        // and the animation is a child of that effect, not of a label.
        for (int row : {2, 3}) {
            QNTableViewCell *cell = income->cellAt(row);
            QVERIFY(cell);
            auto *fade = qobject_cast<QGraphicsOpacityEffect *>(cell->graphicsEffect());
            QVERIFY2(fade, "an after-sale row comes in with a fade");
            QCOMPARE(fade->findChild<QPropertyAnimation *>()->duration(), 250);
        }
        QCOMPARE(income->cellAt(0), month.data());
        QCOMPARE(income->cellAt(4), below.data());
        // A fade on the title or on the next order would mean that more than the two inserted rows
        // had been animated.
        QVERIFY(!income->cellAt(0)->graphicsEffect() && !income->cellAt(4)->graphicsEffect());
        QVERIFY(qobject_cast<ECGroupBuyPerformanceCell *>(income->cellAt(1))->cellShowOpenBtn()->isSelected());
        // The effect has to be taken off once the fade ends, otherwise the cell would go on being
        // painted through it.
        QTRY_VERIFY(!income->cellAt(2)->graphicsEffect());
    }

    // Every figure card and ledger entry of the rewards page opens the ledger on its own tab:
    // the waiting and settlement ones on "结算明细", the others on "收入明细".
    void everyCardOpensItsTab_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tab");
        QTest::newRow("预计奖励") << "预计奖励(元)" << 0;
        QTest::newRow("待打款奖励") << "待打款奖励(元)" << 1;
        QTest::newRow("已打款奖励") << "已打款奖励(元)" << 0;
        QTest::newRow("收入明细") << "收入明细" << 0;
        QTest::newRow("结算明细") << "结算明细" << 1;
    }
    // Finds the control by the text a user sees. The figure cards hold it in a child label named
    // "caption", the ledger entries in the button's own title, so both places are looked at.
    void everyCardOpensItsTab()
    {
        QFETCH(QString, caption);
        ECGroupBuyDataTabBarController *area = openArea();
        QTRY_VERIFY(area->awardController() && area->awardController()->isVisible());
        ECGroupBuyAwardController *award = area->awardController();
        QNButton *control = nullptr;
        // The loop runs to the end, so with two matches the last one would be tapped; a caption
        // therefore has to be unique on the page. No match leaves the pointer null, and the check
        // after the loop reports it.
        for (QNButton *each : award->findChildren<QNButton *>()) {
            const auto *label = each->findChild<QLabel *>(QStringLiteral("caption"));
            if ((label && label->text() == caption) || each->currentTitle() == caption)
                control = each;
        }
        QVERIFY(control);
        QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(award);
        QN_TAP(control);
        ECGroupBuyPerformancePageController *ledger = nullptr;
        QTRY_VERIFY((ledger = qobject_cast<ECGroupBuyPerformancePageController *>(stack->topViewController()))
                    && !stack->isTransitionRunning());
        // QTEST compares with the "tab" column of the current data row.
        QTEST(ledger->selectedIndex(), "tab");
    }

    // Opens the ledger directly, without the rewards page, from a map of named arguments. The key
    // "other" is passed along to show that an additional entry does not disturb "selectIndex".
    void ledgerOpensOnSettlementByName()
    {
        const auto args = ECGroupBuyPerformancePageController::fromVariantMap({{"selectIndex", 1}, {"other", 3}});
        auto *ledger = new ECGroupBuyPerformancePageController;
        // The arguments are set before the push, so the page knows its tab when it is first shown.
        ledger->setArgs(args);
        m_stage.push(ledger);
        QTRY_COMPARE(ledger->selectedIndex(), 1);
        // Its explanation comes from the settlement list while the income list has none.
        QTRY_VERIFY(!ledger->explanationTexts().isEmpty());
        QCOMPARE(ledger->explanationTexts().value(0), QStringLiteral("<b>结算明细</b>：已经结算到团长账户的金额"));
    }

    // Follows the number of client requests through the whole visit: two on opening, a third for
    // the chosen sort option, none for opening the search page and more only once a term is
    // entered.
    void customersSortMenuAndSearch()
    {
        ECGroupBuyDataTabBarController *area = openArea();
        QTRY_VERIFY(area->isVisible());
        QN_TAP(area->tabBarButtons().at(1));
        ECGroupBuyCustomsController *customers = area->customsController();
        QTRY_VERIFY(customers->isVisible());
        QNTableView *table = customers->tableView();
        QTRY_COMPARE(table->numberOfRowsInSection(0), 10);
        // The first answer brought the options: page 1 again under the first of them.
        const QList<QJsonObject> asked = QNTestRequests::params(gateway(), kGbdaClients);
        QCOMPARE(asked.size(), 2);
        QVERIFY(!asked.at(0).contains("orderBy"));
        // No search term goes with the request: toObject() gives an empty object for {} and for a
        // missing key alike.
        QCOMPARE(asked.at(0).value("queryParameter").toObject(), QJsonObject());
        // "orderBy" is an array of objects with a field and a sort direction; its first entry is
        // the option in use.
        QCOMPARE(asked.at(1).value("orderBy").toArray().at(0).toObject().value("field").toString(), QStringLiteral("contributeAmount"));
        QCOMPARE(asked.at(1).value("pageIndex").toInt(), 1);
        QTRY_COMPARE(customers->menu()->titleView()->subTitle(), QStringLiteral("贡献金额"));
        ECGroupBuyCustomsCell *top = customers->cellAt(0);
        // Ranks are the row number plus one, written with two digits: row 0 shows "01".
        QCOMPARE(top->rankLabel()->text(), QStringLiteral("01"));
        QCOMPARE(top->cellTitleLabel()->text(), QStringLiteral("林小满"));
        QCOMPARE(top->cellRawdLabel()->text(), QStringLiteral("1234567.89"));
        QVERIFY(top->shareTimeLabel()->text().startsWith(QStringLiteral("分享次数:")));

        // The sort menu: the third option refreshes page 1 under it.
        QN_TAP(customers->menu()->titleView());
        // The controller is read once, right after the tap, so the menu has to have created it by
        // then; just its visibility is waited for.
        QNFilterViewController *menu = customers->menu()->filterController();
        QTRY_VERIFY(menu && menu->isVisible());
        QCOMPARE(menu->dataList().size(), 3);
        // Row 2 is the third option, which has to go out as "rightsTimes" in ascending order.
        QN_TAP_ROW(menu->tableView(), {0, 2});
        QTRY_COMPARE(customers->menu()->titleView()->subTitle(), QStringLiteral("售后次数"));
        QTRY_COMPARE(sent(kGbdaClients), 3);
        const QJsonObject chosen = QNTestRequests::params(gateway(), kGbdaClients).last();
        QCOMPARE(chosen.value("orderBy").toArray().at(0).toObject().value("field").toString(), QStringLiteral("rightsTimes"));
        QCOMPARE(chosen.value("orderBy").toArray().at(0).toObject().value("sort").toString(), QStringLiteral("asc"));
        QCOMPARE(chosen.value("pageIndex").toInt(), 1);

        // The explanation item.
        QN_TAP(customers->desButton());
        QTRY_VERIFY(customers->desMonostratumController()->isShown());
        customers->desMonostratumController()->tapAction();
        QTRY_VERIFY(!customers->desMonostratumController()->isShown());

        // The search: nothing asked on opening; the nickname asked as "bizName".
        QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(customers);
        QN_TAP(customers->searchButton());
        ECGroupBuyCustomsSearchController *search = nullptr;
        QTRY_VERIFY((search = qobject_cast<ECGroupBuyCustomsSearchController *>(stack->topViewController())));
        // The page gets time to send something unasked before the count below is compared; right
        // after the push, a request on opening could still be on its way.
        QN_SETTLE(search->searchBar());
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索客户"));
        QCOMPARE(sent(kGbdaClients), 3);
        QN_TYPE(search->searchBar()->searchBar()->searchBarField(), QStringLiteral("梅"));
        QN_KEY(search->searchBar()->searchBar()->searchBarField(), Qt::Key_Return);
        QTRY_COMPARE(search->tableView()->numberOfRowsInSection(0), 1);
        QCOMPARE(search->cellAt(0)->cellTitleLabel()->text(), QStringLiteral("韩梅梅"));
        // The rank is counted within the result, so the single customer found is "01" whatever
        // place the full ranking gives.
        QCOMPARE(search->cellAt(0)->rankLabel()->text(), QStringLiteral("01"));
        // Both lists: 10 below what is above them, 15 in from either side, rounded by 10, with
        // no scroll indicator.
        QCOMPARE(table->geometry().topLeft(), QPoint(15, 10));
        QCOMPARE(table->width(), customers->width() - 30);
        QCOMPARE(search->tableView()->geometry().left(), 15);
        // QRect::bottom() is the last row of pixels inside the rectangle, hence the + 1 before the
        // gap of 10. A bar at 0 with a height of 50 has its bottom at 49, and the list starts at
        // 60.
        QCOMPARE(search->tableView()->geometry().top(), search->searchBar()->geometry().bottom() + 1 + 10);
        QCOMPARE(search->tableView()->width(), search->width() - 30);
        for (QNTableView *list : {table, search->tableView()}) {
            QCOMPARE(CALayer_PZ::cornerRadius(list), 10.0);
            QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
        const QList<QJsonObject> searched = QNTestRequests::params(gateway(), kGbdaClients);
        QCOMPARE(searched.last().value("queryParameter").toObject().value("bizName").toString(), QStringLiteral("梅"));
        // The ranking page keeps its own rows and choice.
        QCOMPARE(customers->viewModel()->sortIndex, 2);
        QCOMPARE(table->numberOfRowsInSection(0), 10);
    }

    // A customer row the server sends without some fields shows them empty, beside full rows.
    void rankingRowsWithoutTheirFieldsShown()
    {
        const QJsonObject bare{{"clientImgUrl", ""}};
        const QJsonObject full{{"nickName", "林小满"}, {"contributeAmount", "12.00"}, {"shareTimes", "3"}, {"rightsTimes", "0"}};
        // Set before the area opens, so the first customer request already gets this answer.
        gateway().setFixture(kGbdaClients, QJsonObject{{"errcode", "0"},
                                                       {"data", QJsonObject{{"pageList", QJsonArray{full, bare}}, {"totalCount", 2}}}});
        ECGroupBuyDataTabBarController *area = openArea();
        QTRY_VERIFY(area->isVisible());
        QN_TAP(area->tabBarButtons().at(1));
        ECGroupBuyCustomsController *customers = area->customsController();
        QTRY_VERIFY(customers->isVisible());
        QTRY_COMPARE(customers->tableView()->numberOfRowsInSection(0), 2);
        ECGroupBuyCustomsCell *second = customers->cellAt(1);
        QVERIFY(second);
        // The rank comes from the position in the list, not from the answer, so the bare row still
        // has one.
        QCOMPARE(second->rankLabel()->text(), QStringLiteral("02"));
        QCOMPARE(second->cellTitleLabel()->text(), QString());
        // The fixed part of the text stays, with nothing after the colon.
        QCOMPARE(second->shareTimeLabel()->text(), QStringLiteral("分享次数:"));
        // A missing field is not an unreadable answer, so the message for unreadable data must
        // stay away.
        QVERIFY(!QNTestToast::shown(QStringLiteral("客户排行数据有误，请稍后重试")));

        // So does a goods row without its name.
        const QJsonObject item{{"goodsName", "土鸡蛋"}, {"sellSort", 1}};
        const QJsonObject nameless{{"sellSort", 2}};
        // Replaced while the customers tab is showing. This is early enough because the goods
        // ranking asks when its own tab is opened.
        gateway().setFixture(kGbdaGoods, QJsonObject{{"errcode", "0"},
                                                     {"data", QJsonObject{{"pageList", QJsonArray{item, nameless}}, {"totalCount", 2}}}});
        QN_TAP(area->tabBarButtons().at(2));
        ECGroupBuyGoodsController *goods = area->goodsController();
        QTRY_VERIFY(goods->isVisible());
        QTRY_COMPARE(goods->tableView()->numberOfRowsInSection(0), 2);
        QVERIFY(goods->cellAt(1));
        QCOMPARE(goods->cellAt(1)->cellTitleLabel()->text(), QString());
        QVERIFY(!QNTestToast::shown(QStringLiteral("商品排行数据有误，请稍后重试")));
    }

    // Checks the ranking first, then that the search page begins with those rows without a
    // request, and last that its result leaves the ranking's rows alone.
    void goodsRanksAndSearchFromACopy()
    {
        ECGroupBuyDataTabBarController *area = openArea();
        QTRY_VERIFY(area->isVisible());
        QN_TAP(area->tabBarButtons().at(2));
        ECGroupBuyGoodsController *goods = area->goodsController();
        QTRY_COMPARE(goods->tableView()->numberOfRowsInSection(0), 10);
        QTRY_COMPARE(goods->menu()->titleView()->subTitle(), QStringLiteral("销量榜"));
        // The last request counts here, since the ranking may ask more than once while it opens.
        QCOMPARE(QNTestRequests::params(gateway(), kGbdaGoods).last().value("queryParameter").toObject().value("bizType").toInt(), 1);
        QCOMPARE(goods->cellAt(0)->rankImage(), QStringLiteral("EC_GroupBuyActivity_fire_1"));
        QCOMPARE(goods->cellAt(0)->cellTitleLabel()->text(), QStringLiteral("东北大米5kg"));
        // The first row shows its rank as an image, the fifth as the title of a button: row 4
        // gives "05".
        QCOMPARE(goods->cellAt(4)->rankBtn()->titleForState(QNControlState::Normal), QStringLiteral("05"));
        QVERIFY(goods->tableView()->headerViewForSection(0));

        // The search shows the ranking's rows at once and asks nothing until a search.
        const int before = sent(kGbdaGoods);
        QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(goods);
        QN_TAP(goods->searchButton());
        ECGroupBuyGoodsSearchController *search = nullptr;
        QTRY_VERIFY((search = qobject_cast<ECGroupBuyGoodsSearchController *>(stack->topViewController())));
        QTRY_COMPARE(search->tableView()->numberOfRowsInSection(0), 10);
        QCOMPARE(sent(kGbdaGoods), before);
        QN_TYPE(search->searchBar()->searchBar()->searchBarField(), QStringLiteral("苹果"));
        QN_KEY(search->searchBar()->searchBar()->searchBarField(), Qt::Key_Return);
        QTRY_COMPARE(search->tableView()->numberOfRowsInSection(0), 2);
        const QJsonObject query = QNTestRequests::params(gateway(), kGbdaGoods).last().value("queryParameter").toObject();
        QCOMPARE(query.value("bizName").toString(), QStringLiteral("苹果"));
        // The search stays within the ranking it was opened from: the term is added, and the type
        // is still 1.
        QCOMPARE(query.value("bizType").toInt(), 1);
        // The ranking still holds its own ten rows.
        QCOMPARE(goods->viewModel()->dataList().size(), 10);
    }

    void rankingsRefusedWithoutTheRight()
    {
        // Store 7001 grants no community statistics: the server refuses, whatever the app holds.
        ECTestStore::actAsStoreOf(QStringLiteral("7001"), kGbdaLeaderRights);
        ECGroupBuyDataTabBarController *area = openArea();
        QTRY_VERIFY(area->isVisible());
        QN_TAP(area->tabBarButtons().at(1));
        // The request must really go out. With the right held in the app, the refusal can then be
        // put down to the gateway's answer and not to a check made beforehand.
        QTRY_VERIFY(sent(kGbdaClients) >= 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("暂无社区数据权限")));
        QCOMPARE(area->customsController()->tableView()->numberOfRowsInSection(0), 0);
        // A refused load must not count as loaded, even though the list is just as empty as a
        // ranking without customers.
        QVERIFY(!area->customsController()->viewModel()->isLoaded);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the .moc include that follows is needed for its
// meta-object.
QN_TEST_MAIN(tst_ECGroupBuyDataArea)
#include "tst_ECGroupBuyDataArea.moc"
