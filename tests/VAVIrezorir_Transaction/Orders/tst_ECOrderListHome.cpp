// The order-management page "订单列表" against the sandbox gateway, as a merchant meets it: the
// server's tabs with the opener's tab selected and loaded first (the others only when entered),
// the filter button offered by permission, the filter page's confirm, reset and cancel narrowing
// the tabs, the search opened with the tab model and source, the guide's own orders, the
// near-one-year tip dismissed per user, and a failed tab request.

#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "CTMediator.h"
#include "CTMediatorParams.h"
#include "ECOrderFiltrateTypeBottomOpView.h"
#include "ECOrderFiltrateTypeCell.h"
#include "ECOrderFiltrateTypeController.h"
#include "ECOrderListController.h"
#include "ECOrderListHomeController.h"
#include "ECOrderSearchController.h"
#include "ECOrderNearOneTips.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"
#include "ECOrderFiltrateTypeItem.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kHomeListRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
const QString kHomeFilterRoute = QStringLiteral("/zodud/ec/basicMsg/orderFilter");
// Positions count as much as names, because the tests address tabs by index. Index 2 asks for
// status 20, index 4 for 30 and index 5 for 40.
const QStringList kHomeTabs{"全部", "待付款", "待发货", "待自提", "已发货", "已完成"};
constexpr int kHomeWaitMs = QNTestRunner::kPatienceMs;
} // namespace

// The tests open the page by way of the mediator and judge it largely by the list requests the
// gateway recorded, since a tab that loads too early or twice shows up there and not on screen.
class tst_ECOrderListHome : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Waits for the page to be on top, at rest and carrying its six tabs. The result is null if it
    // never comes to the top. Tests whose tab answer fails or has another number of tabs open the
    // page by hand.
    ECOrderListHomeController *openHome(const QVariantMap &params)
    {
        // The opener is added to a copy, so callers can pass a literal map.
        QVariantMap withSuper = params;
        CTMediatorParams::setSuperController(withSuper, nav()->topViewController());
        CTMediator::sharedInstance()->performTarget("VAVIrezorir_Transaction", "orderManage", withSuper, false);
        ECOrderListHomeController *home = nullptr;
        // The QTRY macros return without a value on failure, so they sit in a lambda. Their order
        // matters: home is assigned within the first polled condition, and the second wait is
        // reached only when that one held, with home non-null.
        [&] {
            QTRY_VERIFY((home = qobject_cast<ECOrderListHomeController *>(nav()->topViewController()))
                        && !nav()->isTransitionRunning());
            QTRY_COMPARE_WITH_TIMEOUT(home->titles().size(), kHomeTabs.size(), kHomeWaitMs);
        }();
        return home;
    }

    // Every status the list requests asked for, in order.
    QList<int> requestedStatuses() const
    {
        QList<int> statuses;
        for (const SandboxGateway::Received &r : m_gateway->received()) {
            if (r.routeKey != kHomeListRoute)
                continue;
            // The status is taken from the recorded request body. A request without orderStatuses
            // counts as -1, and of several statuses just the first is kept. Requests for later
            // pages of a list are counted as well, since each one on the route adds an entry.
            const QJsonObject param = QJsonDocument::fromJson(r.body).object().value("param").toObject();
            const QJsonArray asked = param.value("queryParameter").toObject().value("orderStatuses").toArray();
            statuses << (asked.isEmpty() ? -1 : asked.at(0).toInt());
        }
        return statuses;
    }

    // itemRect is in the menu's own coordinates, so the tap goes to the menu widget at the item's
    // centre.
    bool tapTab(ECOrderListHomeController *home, int index)
    {
        QNPageMenuView *menu = home->menuView();
        return QNTestInput::tap(menu, home->menuView()->itemRect(index).center().toPoint());
    }

    static ECOrderListController *tab(ECOrderListHomeController *home, int index)
    {
        // An index without a page gives null instead of running out of range.
        return home->tabPages().value(index);
    }

    static void storeUser(const char *wid)
    {
        // Replaces the stored user info with a map holding wid alone.
        // ECOrderFilterViewModel::getSaveKey() follows the stored user, so this must come before a
        // call to it.
        QNUserDefaults::setDict({{"wid", QString::fromLatin1(wid)}}, QString::fromLatin1(AMUserInfoModelKey));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.ztorder")));
        storeUser("9");
        // The tip is dismissed for the user unless a test wants it.
        QNUserDefaults::setBool(true, ECOrderFilterViewModel::getSaveKey());
    }

    void tabsLoadOnlyWhenEntered_data()
    {
        // selected is the expected index in kHomeTabs. A type that fits no tab falls back to 0.
        // Numbers match by value, so 40.0 finds the tab of 40, while the text 20 does not find the
        // tab of 20.
        QTest::addColumn<QVariant>("defaultType");
        QTest::addColumn<int>("selected");
        QTest::newRow("detaultFilterType 20") << QVariant(20) << 2;
        QTest::newRow("workbench's 1: no such tab") << QVariant(1) << 0;
        QTest::newRow("none") << QVariant() << 0;
        QTest::newRow("as text: never matched") << QVariant(QStringLiteral("20")) << 0;
        QTest::newRow("as a double") << QVariant(40.0) << 5;
    }

    void tabsLoadOnlyWhenEntered()
    {
        QFETCH(QVariant, defaultType);
        QFETCH(int, selected);
        QVariantMap params;
        // The key is detaultFilterType, spelled just so. For the row without a type it is left out
        // rather than sent with an empty value.
        if (defaultType.isValid())
            params.insert("detaultFilterType", defaultType);
        ECOrderListHomeController *home = openHome(params);
        QVERIFY(home);
        QCOMPARE(home->windowTitle(), QStringLiteral("订单列表"));
        QCOMPARE(home->titles(), kHomeTabs);
        QCOMPARE(home->selectedIndex(), selected);
        const int status = tab(home, selected)->filterType.toInt();
        // Compares the whole list of requests, so a second tab loading in the background would
        // fail it as surely as a wrong status.
        QTRY_COMPARE_WITH_TIMEOUT(requestedStatuses(), QList<int>{status}, kHomeWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(tab(home, selected)->tableView()->numberOfSections() > 0, kHomeWaitMs);
        QN_SETTLE(tab(home, selected)->tableView()->viewport());

        // Entering another tab loads it; coming back loads nothing more.
        const int other = selected == 3 ? 4 : 3;
        QVERIFY(tapTab(home, other));
        QCOMPARE(home->selectedIndex(), other);
        QTRY_COMPARE_WITH_TIMEOUT(requestedStatuses(), (QList<int>{status, tab(home, other)->filterType.toInt()}),
                                  kHomeWaitMs);
        QVERIFY(tapTab(home, selected));
        // Coming back must cause no request, which cannot be polled for; after 200 ms the total
        // must still be 2.
        QTest::qWait(200);
        QCOMPARE(requestedStatuses().size(), 2);
    }

    void filterButtonByPermission_data()
    {
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<bool>("filterShown");
        // Holding zoDud#work.order#fillter takes the filter button away; the first row, without
        // that code, shows the button.
        QTest::newRow("may filter") << "zoDud#work.order#all" << true;
        QTest::newRow("filter code held: search only") << "zoDud#work.order#all,zoDud#work.order#fillter" << false;
    }

    void filterButtonByPermission()
    {
        QFETCH(QString, permissions);
        QFETCH(bool, filterShown);
        // Overwrites the permissions set up by init() before the page is opened, so that the page
        // comes up under the row's own.
        QNUserDefaults::setEncryptStr(permissions, QString::fromLatin1(AMJurisdictionKeys));
        ECOrderListHomeController *home = openHome({});
        QVERIFY(home);
        QVERIFY(home->searchButton());
        QN_REACHABLE(home->searchButton());
        QCOMPARE(home->filterButton() != nullptr, filterShown);
        if (filterShown) {
            QN_REACHABLE(home->filterButton());
            // The search button is the outermost.
            QVERIFY(home->filterButton()->mapToGlobal(QPoint()).x() < home->searchButton()->mapToGlobal(QPoint()).x());
        }
    }

    // Confirm narrows the shown tab at once and the others on their next entry; the same picks
    // again reload nothing; reset clears the picks and the highlighted image.
    void filterConfirmResetCancel()
    {
        // 20 opens the page on index 2. The counts below add up from this first request: 2 after
        // the confirm, 3 after entering tab 4, still 3 after the cancel and the unchanged confirm,
        // 4 after the reset.
        ECOrderListHomeController *home = openHome({{"detaultFilterType", 20}});
        QTRY_COMPARE_WITH_TIMEOUT(requestedStatuses().size(), 1, kHomeWaitMs);
        QCOMPARE(home->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
        QN_TAP(home->filterButton());
        // The pointer is kept for the whole test: closing hides the filter page and the button
        // shows the same one again, which is how its earlier picks can still be there.
        ECOrderFiltrateTypeController *filter = home->filtrateController();
        QVERIFY(filter);
        QTRY_VERIFY(filter->isVisible() && filter->bottomView()->isVisible());
        QN_SETTLE(filter->bottomView()->confirmBtn());
        // First group (delivery), first choice (快递发货).
        auto *cell = qobject_cast<ECOrderFiltrateTypeCell *>(filter->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell && !cell->items().isEmpty());
        QN_TAP(cell->items().at(0));
        QN_TAP(filter->bottomView()->confirmBtn());
        QTRY_VERIFY(!filter->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(requestedStatuses().size(), 2, kHomeWaitMs);
        QJsonObject query = m_gateway->lastParam(kHomeListRoute).value("queryParameter").toObject();
        QCOMPARE(query.value("deliveryTypes").toArray(), (QJsonArray{1}));
        // The pick is added to the tab's own condition and does not replace it: deliveryTypes [1]
        // goes out beside orderStatuses [20].
        QCOMPARE(query.value("orderStatuses").toArray(), (QJsonArray{20}));
        QCOMPARE(home->filterImageName(), QStringLiteral("ECOrderMagageFilter_height"));
        QCOMPARE(home->filtrateArray().size(), 1);

        // Another tab is narrowed when entered.
        QVERIFY(tapTab(home, 4));
        QTRY_COMPARE_WITH_TIMEOUT(requestedStatuses().size(), 3, kHomeWaitMs);
        query = m_gateway->lastParam(kHomeListRoute).value("queryParameter").toObject();
        QCOMPARE(query.value("deliveryTypes").toArray(), (QJsonArray{1}));
        QCOMPARE(query.value("orderStatuses").toArray(), (QJsonArray{30}));
        // Back on the first tab: already filled with these picks.
        QVERIFY(tapTab(home, 2));
        QTest::qWait(150);
        QCOMPARE(requestedStatuses().size(), 3);

        // Cancel: nothing reported, nothing reloaded, the picks stay.
        QN_TAP(home->filterButton());
        QTRY_VERIFY(filter->isVisible() && filter->bottomView()->isVisible());
        QN_SETTLE(filter->bottomView()->restBtn());
        QCOMPARE(filter->bottomView()->restBtn()->text(), QStringLiteral("重置"));
        QN_TAP(filter->closeButton());
        QTRY_VERIFY(!filter->isVisible());
        QTest::qWait(150);
        // A cancel that dropped the picks would show here as one more request, or in the next
        // check as the plain image.
        QCOMPARE(requestedStatuses().size(), 3);
        QCOMPARE(home->filterImageName(), QStringLiteral("ECOrderMagageFilter_height"));

        // Confirm with the same picks: the image stays, nothing reloads.
        QN_TAP(home->filterButton());
        QTRY_VERIFY(filter->isVisible() && filter->bottomView()->isVisible());
        QN_SETTLE(filter->bottomView()->confirmBtn());
        QN_TAP(filter->bottomView()->confirmBtn());
        QTRY_VERIFY(!filter->isVisible());
        QTest::qWait(150);
        QCOMPARE(requestedStatuses().size(), 3);

        // Reset: the plain image, the shown tab reloads without conditions.
        QN_TAP(home->filterButton());
        QTRY_VERIFY(filter->isVisible() && filter->bottomView()->isVisible());
        QN_SETTLE(filter->bottomView()->restBtn());
        QN_TAP(filter->bottomView()->restBtn());
        QTRY_VERIFY(!filter->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(requestedStatuses().size(), 4, kHomeWaitMs);
        query = m_gateway->lastParam(kHomeListRoute).value("queryParameter").toObject();
        // Checks that the key is gone, not that its array is empty: a tab without picks sends no
        // deliveryTypes at all.
        QVERIFY(!query.contains("deliveryTypes"));
        QCOMPARE(home->filterImageName(), QStringLiteral("ECOrderMagageFilter"));
        QVERIFY(home->filtrateArray().isEmpty());
    }

    void searchReceivesTheTabModelAndSource_data()
    {
        QTest::addColumn<quint64>("sourceType");
        QTest::newRow("all orders") << quint64(0);
        QTest::newRow("the guide's own") << quint64(1);
    }

    void searchReceivesTheTabModelAndSource()
    {
        QFETCH(quint64, sourceType);
        // The user is stored before the page opens, because with source 1 the guide's id in the
        // requests is that user's wid.
        storeUser("70001");
        ECOrderListHomeController *home = openHome({{"sourceType", sourceType}});
        QTRY_COMPARE_WITH_TIMEOUT(requestedStatuses().size(), 1, kHomeWaitMs);
        const QJsonObject query = m_gateway->lastParam(kHomeListRoute).value("queryParameter").toObject();
        // Source 1 must also reach the tabs not yet entered, whose first requests come later; that
        // is why each page is checked and not just the one request made so far.
        if (sourceType == 1) {
            QCOMPARE(query.value("guiderWid").toString(), QStringLiteral("70001"));
            for (ECOrderListController *page : home->tabPages())
                QCOMPARE(page->guiderWid, QStringLiteral("70001"));
        } else {
            QVERIFY(!query.contains("guiderWid"));
        }
        QN_TAP(home->searchButton());
        ECOrderSearchController *search = nullptr;
        QTRY_VERIFY((search = qobject_cast<ECOrderSearchController *>(nav()->topViewController())));
        QCOMPARE(search->sourceType, sourceType);
        const ECOrderManageTypesModelPtr model = search->orderManageTypesModel();
        QVERIFY(model);
        QCOMPARE(model, home->viewModel()->orderManageTypesModel);
    }

    // The tip lowers the lists by 30 points until closed; closing is remembered for that user.
    void nearOneYearTipDismissedPerUser()
    {
        // The key to remove depends on the user, so 501 is stored first; init() had marked the tip
        // as dismissed for user 9.
        storeUser("501");
        QNUserDefaults::removeObjectForKey(ECOrderFilterViewModel::getSaveKey());
        ECOrderListHomeController *home = openHome({});
        ECOrderNearOneTips *tips = home->nearOneTips();
        QVERIFY(tips);
        QN_SETTLE(tips->closeButton());
        QCOMPARE(tips->height(), 30);
        // The tip fills the 30 points between menu and content: it begins at the menu's bottom and
        // the content starts 30 below. After closing, the content must move up to the menu's
        // bottom again.
        QCOMPARE(tips->geometry().top(), int(home->menuFrame().bottom()));
        QCOMPARE(home->contentFrame().top(), home->menuFrame().bottom() + 30);
        QN_TAP(tips->closeButton());
        QTRY_VERIFY(!home->nearOneTips());
        QCOMPARE(home->contentFrame().top(), home->menuFrame().bottom());
        // The tip view going away is not enough: this reads the stored choice, on which the next
        // visit depends.
        QVERIFY(ECOrderFilterViewModel::unShowNearOneTips());

        // The same user's next visit: no tip.
        QVERIFY(m_stage.popToRoot());
        home = openHome({});
        QVERIFY(!home->nearOneTips());
        QCOMPARE(home->contentFrame().top(), home->menuFrame().bottom());
        // Another user on this device still sees it.
        QVERIFY(m_stage.popToRoot());
        // 502 has a key of its own with nothing stored under it, so the dismissal by 501 does not
        // reach this user.
        storeUser("502");
        home = openHome({});
        QVERIFY(home->nearOneTips());
        QN_REACHABLE(home->nearOneTips()->closeButton());
    }

    void failedTabRequestLeavesAnEmptyPage()
    {
        m_gateway->setFixture(kHomeFilterRoute, QJsonObject{{"errcode", "50000"}, {"errmsg", "筛选项加载失败"}});
        // openHome() waits for six tabs that never come here, so the page is opened by hand.
        QVariantMap params;
        CTMediatorParams::setSuperController(params, nav()->topViewController());
        CTMediator::sharedInstance()->performTarget("VAVIrezorir_Transaction", "orderManage", params, false);
        ECOrderListHomeController *home = nullptr;
        QTRY_VERIFY((home = qobject_cast<ECOrderListHomeController *>(nav()->topViewController())));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kHomeFilterRoute), 1, kHomeWaitMs);
        // Loading has to end on failure too. The empty titles and the zero list requests mean
        // something only after that and a short grace.
        QTRY_VERIFY(!home->isLoadingShown());
        QTest::qWait(100);
        QVERIFY(home->titles().isEmpty());
        QCOMPARE(m_gateway->count(kHomeListRoute), 0);
        QN_REACHABLE(home->searchButton());
        QVERIFY(home->filterButton());
    }
    // The tabs' answer the page cannot read: told, no tab and no list asked.
    void unreadableTabsAreTold_data() { QNTestBadAnswers::addRows(QStringLiteral("订单筛选条件有误，请稍后重试")); }
    void unreadableTabsAreTold()
    {
        // kind picks a fault from QNTestBadAnswers::kinds(). message is the toast expected for it;
        // an empty one marks an answer the page can still read.
        QFETCH(int, kind);
        QFETCH(QString, message);
        m_gateway->setBehaviour(kHomeFilterRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // A toast left from earlier could be taken for the outcome of this request, so they are
        // cleared before the page opens.
        QNTestToast::clearAll();
        QVariantMap params;
        CTMediatorParams::setSuperController(params, nav()->topViewController());
        CTMediator::sharedInstance()->performTarget("VAVIrezorir_Transaction", "orderManage", params, false);
        ECOrderListHomeController *home = nullptr;
        QTRY_VERIFY((home = qobject_cast<ECOrderListHomeController *>(nav()->topViewController())));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kHomeFilterRoute), 1, kHomeWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!home->isLoadingShown() && QNTestTransfers::running() == 0, kHomeWaitMs);
        m_gateway->clearBehaviours();
        if (message.isEmpty()) {
            // A readable answer here yields as many titles as the page will build, kMaxTabs, and
            // must raise no message.
            QCOMPARE(home->titles().size(), ECOrderListHomeController::kMaxTabs);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(home->titles().isEmpty());
        QCOMPARE(m_gateway->count(kHomeListRoute), 0);
    }

    // One list page per tab: an answer of more tabs than kMaxTabs builds the first of them.
    void manyTabsAreBounded()
    {
        QJsonArray tabs;
        // Names run from 状态0 to 状态59. Keeping the first 50 makes 状态49 the last title; keeping the
        // last 50 would end on 状态59.
        for (int i = 0; i < 60; ++i)
            tabs.append(QJsonObject{{"name", QStringLiteral("状态%1").arg(i)}, {"value", i}});
        m_gateway->setFixture(kHomeFilterRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                            {"data", QJsonObject{{"mainFilter", QJsonObject{{"filterValueList", tabs}}}}}});
        QVariantMap params;
        CTMediatorParams::setSuperController(params, nav()->topViewController());
        CTMediator::sharedInstance()->performTarget("VAVIrezorir_Transaction", "orderManage", params, false);
        ECOrderListHomeController *home = nullptr;
        QTRY_VERIFY((home = qobject_cast<ECOrderListHomeController *>(nav()->topViewController())));
        QTRY_COMPARE_WITH_TIMEOUT(home->titles().size(), 50, kHomeWaitMs);
        QCOMPARE(home->titles().last(), QStringLiteral("状态49"));
        QCOMPARE(home->tabPages().size(), 50);
    }

    // A sparse answer is read as it is: no filter groups is a filter page without groups, and a
    // tab without its name is a tab with an empty title.
    void sparseTabsAreShown()
    {
        // The first tab has no value and the second no name, and mainFilter is the only group
        // sent.
        m_gateway->setFixture(kHomeFilterRoute,
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                          {"data", QJsonObject{{"mainFilter",
                                                                QJsonObject{{"filterValueList",
                                                                             QJsonArray{QJsonObject{{"name", "全部"}},
                                                                                        QJsonObject{{"value", 20}}}}}}}}});
        QNTestToast::clearAll();
        QVariantMap params;
        CTMediatorParams::setSuperController(params, nav()->topViewController());
        CTMediator::sharedInstance()->performTarget("VAVIrezorir_Transaction", "orderManage", params, false);
        ECOrderListHomeController *home = nullptr;
        QTRY_VERIFY((home = qobject_cast<ECOrderListHomeController *>(nav()->topViewController())));
        // The nameless tab keeps its place as an empty title instead of being skipped, which would
        // leave one title for two tabs.
        QTRY_COMPARE_WITH_TIMEOUT(home->titles(), (QStringList{"全部", ""}), kHomeWaitMs);
        // A list request must go out even though the first tab came without a value to filter by.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kHomeListRoute) >= 1, kHomeWaitMs);
        QVERIFY(!QNTestToast::shown());
    }
};

// The moc output is included last because the class with Q_OBJECT lives in this .cpp.
QN_TEST_MAIN(tst_ECOrderListHome)
#include "tst_ECOrderListHome.moc"
