// The guide module as the workbench meets it: cards asked for through the mediator by route,
// answered on the GUI thread with (view, height, section, sign), built from the sandbox's
// fixtures; the my-tasks card's tiles, countdowns on the app's clock, and what a tap reports
// and opens.

#include "QNTestMain.h"
#include "GCMainHotGoodsView.h"
#include "GCMainMineCustomerView.h"
#include "QNTestInput.h"
#include "CTMediator.h"
#include "CTMediator_QNGetComponents.h"
#include "GCCollectionDataViewModel.h"
#include "GCMainHotGoodInfoModel.h"
#include "GCMainMineCustomerModel.h"
#include "GCMainMineTaskCardView.h"
#include "GCMainMineTaskItem.h"
#include "GCMainMineTaskView.h"
#include "GCMainMoreView.h"
#include "GCMainNoDataView.h"
#include "Guide_CommonGlobalVariable.h"
#include "Guide_MainModule.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterModel.h"
#include "PZToastPresenter.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTimeCountDown.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

namespace {
// Address of the my-tasks card. The mediator picks the card by this string, and an upper-case copy
// of it builds nothing, as otherRoutesBuildNothing checks.
const QString kCardsTasksRoute = QStringLiteral("tavelo://Guide_Main/component/guide/mytask/mytaskcard");
const QString kCardsHotRoute = QStringLiteral("tavelo://Guide_Main/component/guide/hotproduct/hotproductcard");
const QString kCardsCustomerRoute = QStringLiteral("tavelo://Guide_Main/component/guide/mycustomer/mycustomercard");
// The instant the task fixture's deadlines are written against (ms since 1970).
constexpr qint64 kCardsNow = 1798000000000;

// One answer of the mediator, unpacked from its QVariantMap. The defaults stand for "nothing
// came": m_answers.value(0) on an empty list gives a null view and section -1, which no request
// here asks for.
struct CardsAnswer
{
    // Not owned by this struct. Until the card is given a parent, cleanup() is what deletes it.
    QObject *view = nullptr;
    double height = 0;
    qint64 section = -1;
    QString sign;
    // Recorded inside the callback, since the thread that delivered the answer cannot be found out
    // afterwards.
    bool onGuiThread = false;
};

// Wraps tasks in the envelope the task list comes in. An empty array gives a successful answer
// without tasks, which is a different case from a refused request.
QJsonObject cardsTasksAnswer(const QJsonArray &tasks)
{
    return QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"cyclicQuestList", tasks}}}};
}
} // namespace

// Each test asks for a card through ask(), waits until the callback has filled m_answers, and then
// checks the card's widgets. Taps are seen through two recorders installed in initTestCase():
// m_events for what was reported and m_opened for the page the router was about to open. The
// recorders, the router and the clock are process-wide, so init() puts them back to a known state
// before each row.
class tst_GCMainCards : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // In order of arrival, which need not be the order of asking.
    QList<CardsAnswer> m_answers;
    // Router items caught by the push block in place of a real page push, with the parameters the
    // page would have got in useParams.
    QList<PZAppConfigRouterItemPtr> m_opened;
    QList<QVariantMap> m_events;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // Sends one request and returns at once; the answer is appended to m_answers later, so callers
    // wait with QTRY_COMPARE. The callback holds `this` and may run at any later turn of the event
    // loop.
    void ask(const QString &route, qint64 section, const QString &sign, const QVariantMap &params = {})
    {
        CTMediator_QNGetComponents::getComponentsWithTarget(
            "Guide_Main", route, section, sign, m_stage.navigation(), params, [this](const QVariant &answer) {
                const QVariantMap map = answer.toMap();
                // The braces fill CardsAnswer by position, so the order here must follow the order
                // of its fields.
                m_answers.append({map.value("view").value<QObject *>(), map.value("viewHeight").toDouble(),
                                  map.value("section").toLongLong(), map.value("sign").toString(),
                                  QThread::currentThread() == qApp->thread()});
            });
    }

    // Counts requests by the "OSGuide." prefix of their route key, so traffic of other services,
    // such as signing in, does not disturb a check for zero.
    int guideRequests() const
    {
        int count = 0;
        for (const SandboxGateway::Received &r : gateway()->received())
            count += r.routeKey.startsWith("OSGuide.") ? 1 : 0;
        return count;
    }

    // Enters a page under its virtual address in the shared router's table, where a tap looks it
    // up. Call it before the tap; a second call with the same address replaces the entry.
    void addPageRoute(const QString &virtualUrl, const QString &realUrl)
    {
        auto item = PZAppConfigRouterItemModel::create();
        item->virtualUrl = virtualUrl;
        item->realUrl = realUrl;
        PZAppConfigRouter::sharedInstance().routerModel().routerMap.insert(virtualUrl, item);
    }

    // The my-tasks card of the fixture, shown on a page of the window.
    GCMainMineTaskView *showTasksCard()
    {
        ask(kCardsTasksRoute, 4, "s");
        // QTRY_COMPARE leaves the enclosing function with a plain return, which does not compile
        // in a function returning a pointer. The lambda takes that return. After a timeout the
        // code below still runs, and value(0) then yields a null view, so the caller gets nullptr.
        [&] { QTRY_COMPARE(m_answers.size(), 1); }();
        auto *card = qobject_cast<GCMainMineTaskView *>(m_answers.value(0).view);
        if (!card)
            return nullptr;
        auto *page = new QNBaseViewController();
        // From here the page owns the card, and cleanup() leaves it alone because it has a parent.
        // setParent() also hides a widget, hence the show() below.
        card->setParent(page);
        // The height is the one the answer gave, as a host of the card would apply it; the width
        // is fixed at 375, so positions in the strip are predictable.
        card->setGeometry(0, 0, 375, int(m_answers.first().height));
        card->show();
        m_stage.push(page);
        QCoreApplication::processEvents(); // the countdowns' first reports
        return card;
    }

    // Turns the wheel over the strip `pages` times; each turn moves it at most one page on.
    static bool scrollStrip(GCMainMineTaskView *card, int pages)
    {
        // Stops at the first turn that fails, so a caller wrapping this in QVERIFY fails there
        // instead of tapping a tile that is still out of view.
        for (int i = 0; i < pages; ++i)
            if (!QNTestInput::scroll(card->mineTaskView()->contentScrollView()->viewport(), QPoint(-1200, 0)))
                return false;
        return true;
    }

    static QList<GCMainMineTaskItem *> tiles(GCMainMineTaskView *card)
    {
        // findChildren() returns children in the order of the object tree, not of the screen.
        // Sorting by x makes index 0 the leftmost tile, and the tests rely on that when they pair
        // indexes with the fixture's tasks.
        QList<GCMainMineTaskItem *> list = card->mineTaskView()->contentView()->findChildren<GCMainMineTaskItem *>();
        std::sort(list.begin(), list.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        return list;
    }

    // Button texts from left to right, so one comparison covers every tile's countdown and shows
    // them all when it fails.
    static QStringList buttonTexts(GCMainMineTaskView *card)
    {
        QStringList texts;
        for (GCMainMineTaskItem *tile : tiles(card))
            texts << tile->taskCountdownBtn()->text();
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Comes before any use of gateway(), which is the harness's own.
        QVERIFY(m_stage.start(m_dir));
        // The session signs in at the fixtures' instant, so its token is fresh then.
        QNNetworkGlobal::sharedInstance().setWid("9", "tok-1", "salt-1", "refresh-1", 7200, double(kCardsNow));
        QNTestSession::registerBusiness(*gateway(), "lumexor");
        // The fixtures' deadlines count from the instant the app's clock is fixed at.
        gateway()->markerClock().setNow(kCardsNow);
        // The "100200" given here comes back as the bosId parameter of the pages opened by a tap.
        QNNetworkGlobal::sharedInstance().setPid("p-5", "100200", "一号店", QString(), "s-1");
        Guide_MainModule::registerModule();
        auto &registry = QNClassRegistry::instance();
        // The real cards built beside the my-tasks card.
        registry.registerClass<GCMainHotGoodsView>();
        registry.registerClass<GCMainMineCustomerView>();
        auto &router = PZAppConfigRouter::sharedInstance();
        // Marks the route table as loaded; the tests fill it by hand through addPageRoute().
        router.hasConfigInfo = true;
        // Records the item in place of pushing a page, so the tests can check address and
        // parameters without the target page being there.
        router.registerOrginPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        GCCollectionDataViewModel::setObserverForTesting([this](const QVariantMap &e) { m_events << e; });
    }

    void cleanupTestCase()
    {
        // The observer captured `this`, so it is removed before the test object goes away.
        GCCollectionDataViewModel::setObserverForTesting(nullptr);
        QNClock::reset();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        // The clock is fixed anew for each row because tilesCountDownWithTheClock moves it on by
        // almost a day, which would leave later rows with ended tasks.
        QNClock::setFixed(kCardsNow);
        m_answers.clear();
        m_opened.clear();
        m_events.clear();
        // Product ids taken from a route outlive the request (see productIdsOfTheRouteAreKept), so
        // they are dropped here lest one test's ids turn up in another's requests.
        Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().resetForTesting();
    }

    void cleanup()
    {
        // Runs after each row, failed ones too, and before init() clears the list, which holds the
        // only pointers to these cards. Only cards without a parent are deleted; those put on a
        // page go with the page.
        for (const CardsAnswer &a : std::as_const(m_answers))
            if (a.view && !a.view->parent())
                delete a.view;
    }

    void cardForEachRoute_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QJsonObject>("answer"); // empty: the fixture file
        QTest::addColumn<bool>("fails");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("entries");
        const QJsonObject fromFile;
        // Each row gives route, list API, answer, whether the request is refused, the expected
        // card height and the number of entries.
        QTest::newRow("tasks") << kCardsTasksRoute << "OSGuide.task.getWorkbenchCyclicQuestList" << fromFile << false
                               << 175.0 << 4;
        QTest::newRow("no tasks") << kCardsTasksRoute << "OSGuide.task.getWorkbenchCyclicQuestList"
                                  << cardsTasksAnswer({}) << false << 145.0 << 0;
        // A refused request still yields a card: the same 145 high, empty one as for a list
        // without tasks, so the workbench gets an answer either way.
        QTest::newRow("tasks failed") << kCardsTasksRoute << "OSGuide.task.getWorkbenchCyclicQuestList" << fromFile
                                      << true << 145.0 << 0;
        QTest::newRow("three hot goods") << kCardsHotRoute << "OSGuide.hotgoods.queryWorkbenchGoodsList" << fromFile
                                         << false << 270.0 << 3;
        // Goods with nothing but a name still count as entries. The fourth one raises the height
        // from 270 to 480, 210 more than for three.
        QJsonArray four;
        for (int i = 0; i < 4; ++i)
            four.append(QJsonObject{{"goodsName", QString("商品%1").arg(i)}});
        QTest::newRow("four hot goods") << kCardsHotRoute << "OSGuide.hotgoods.queryWorkbenchGoodsList"
                                        << QJsonObject{{"errcode", "0"}, {"data", four}} << false << 480.0 << 4;
        QTest::newRow("no hot goods") << kCardsHotRoute << "OSGuide.hotgoods.queryWorkbenchGoodsList"
                                      << QJsonObject{{"errcode", "0"}, {"data", QJsonArray{}}} << false << 140.0 << 0;
        QTest::newRow("customers") << kCardsCustomerRoute << "OSGuide.mycustomer.queryWorkBenchBehaviors" << fromFile
                                   << false << 370.0 << 2;
        QTest::newRow("customers failed") << kCardsCustomerRoute << "OSGuide.mycustomer.queryWorkBenchBehaviors"
                                          << fromFile << true << 185.0 << 0;
    }

    void cardForEachRoute()
    {
        QFETCH(QString, route);
        QFETCH(QString, api);
        QFETCH(QJsonObject, answer);
        QFETCH(bool, fails);
        QFETCH(double, height);
        QFETCH(int, entries);
        // An empty object means no override. The "no tasks" row is not empty in this sense: it has
        // the errcode and data keys, so it does replace the fixture.
        if (!answer.isEmpty())
            gateway()->setFixture(api, answer);
        if (fails) {
            SandboxGateway::Behaviour refuse;
            refuse.errcode = "500";
            refuse.errmsg = "服务繁忙";
            gateway()->setBehaviour(api, refuse);
        }
        // Taken before asking, so the check below compares a difference and does not depend on
        // what was requested earlier.
        const int asked = gateway()->count(api);
        ask(route, 7, "sign-7");
        QVERIFY2(m_answers.isEmpty(), qPrintable(PZToastPresenter::recentMessages().join("/"))); // later, never inside the call
        QTRY_COMPARE(m_answers.size(), 1);
        const CardsAnswer got = m_answers.first();
        QVERIFY(got.onGuiThread);
        QCOMPARE(got.height, height);
        QCOMPARE(got.section, qint64(7));
        QCOMPARE(got.sign, QString("sign-7"));
        // The card asked its list once (a real card then fetches its pictures too).
        QCOMPARE(gateway()->count(api), asked + 1);
        // The cast both finds the kind of card and guards the entry count; a null view, or a card
        // of another class, falls through to QFAIL.
        if (auto *tasks = qobject_cast<GCMainMineTaskView *>(got.view))
            QCOMPARE(tasks->cyclicQuestList().size(), entries);
        else if (auto *hot = qobject_cast<GCMainHotGoodsView *>(got.view))
            QCOMPARE(hot->goosList().size(), entries);
        else if (auto *customers = qobject_cast<GCMainMineCustomerView *>(got.view))
            QCOMPARE(customers->customerInfoList().size(), entries);
        else
            QFAIL("no card of the route's kind");
    }

    // Routes that differ from a known one in letter case, in the card named, or by being empty.
    void otherRoutesBuildNothing_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("letter case differs") << kCardsTasksRoute.toUpper();
        QTest::newRow("unknown card") << QString("tavelo://Guide_Main/component/guide/other/othercard");
        QTest::newRow("no route") << QString();
    }

    void otherRoutesBuildNothing()
    {
        QFETCH(QString, route);
        ask(route, 1, "s");
        QCoreApplication::processEvents();
        // No request went out, so no answer can come.
        QCOMPARE(guideRequests(), 0);
        QVERIFY(m_answers.isEmpty());
    }

    // Two requests for the same card and section are under way at once, and only the sign tells
    // their answers apart. Each has to come back with its own sign and its own view.
    void eachAnswerKeepsItsOwnSign()
    {
        ask(kCardsTasksRoute, 2, "older");
        ask(kCardsTasksRoute, 2, "newer");
        QTRY_COMPARE(m_answers.size(), 2);
        // Sorted because either answer may arrive first; "newer" sorts before "older".
        QStringList signs{m_answers.at(0).sign, m_answers.at(1).sign};
        signs.sort();
        QCOMPARE(signs, (QStringList{"newer", "older"}));
        QVERIFY(m_answers.at(0).view != m_answers.at(1).view);
    }

    void productIdsOfTheRouteAreKept()
    {
        // The ids go in with the route's parameters and are read back from the body of the list
        // request, under param.basicInfo.
        ask(kCardsTasksRoute, 1, "s", {{"productId", "20017"}, {"productInstanceId", "30017"}, {"productVersionId", "40017"}});
        QTRY_COMPARE(m_answers.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(gateway()->received().last().body)
                     .object().value("param").toObject().value("basicInfo").toObject().value("productId").toString(),
                 QString("20017"));
        // A later route without the ids sends the kept ones again.
        ask(kCardsTasksRoute, 1, "s", {{"productVersionId", "40018"}});
        QTRY_COMPARE(m_answers.size(), 2);
        // The second route carries only productVersionId. The ids are merged one by one: 20017 and
        // 30017 stay from the first route, while 40017 gives way to 40018.
        const QJsonObject info =
            QNTestRequests::lastBody(*gateway()).value("param").toObject().value("basicInfo").toObject();
        QCOMPARE(info.value("productId").toString(), QString("20017"));
        QCOMPARE(info.value("productInstanceId").toString(), QString("30017"));
        QCOMPARE(info.value("productVersionId").toString(), QString("40018"));
    }

    // Follows four countdowns through fixed instants. Time stands still until QNClock::advance(),
    // and the labels are refreshed by tickAllForTesting(), so no real waiting is involved.
    void tilesCountDownWithTheClock()
    {
        GCMainMineTaskView *card = showTasksCard();
        QVERIFY(card);
        QN_REACHABLE(card->titleLabel());
        QCOMPARE(card->titleLabel()->text(), QString("我的任务"));
        QCOMPARE(card->tipsLabel()->text(), QString("完成任务拿奖励"));
        QVERIFY(!card->taskFreeView()->isVisible());
        const QList<GCMainMineTaskItem *> list = tiles(card);
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(0)->taskTitle()->text(), QString("回访沉睡客户"));
        QCOMPARE(list.at(0)->taskProgress()->text(), QString("完成度 40%"));
        // 50 hours; 3 h 5 min 9 s; ended an hour ago; 86 399 s written in seconds.
        QCOMPARE(buttonTexts(card),
                 (QStringList{"剩2天结束 去完成", "03:05:09 去完成", "00:00:00 去完成", "23:59:59 去完成"}));
        // A task that had ended before the card was shown displays zeros and keeps no countdown
        // running.
        QVERIFY(!list.at(2)->timeCountDown()->isRunning());

        // One second on, the second tile goes from 03:05:09 to 03:05:08. The first stays at two
        // days, since 50 hours less a second still holds two whole days.
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        QCOMPARE(buttonTexts(card),
                 (QStringList{"剩2天结束 去完成", "03:05:08 去完成", "00:00:00 去完成", "23:59:58 去完成"}));

        // Past the last second of the day-long task: it shows zeros and stops.
        QNClock::advance(86398 * 1000LL);
        QNTimeCountDown::tickAllForTesting();
        QCOMPARE(buttonTexts(card).at(3), QString("00:00:00 去完成"));
        QVERIFY(!list.at(3)->timeCountDown()->isRunning());
        QCOMPARE(buttonTexts(card).at(0), QString("剩1天结束 去完成"));
    }

    // The badge text follows the customer type of each task: chosen customers on the first tile,
    // all customers on the second, and neither label nor icon for type 0 on the third.
    void badgeNamesTheCustomers()
    {
        GCMainMineTaskView *card = showTasksCard();
        QVERIFY(card);
        const QList<GCMainMineTaskItem *> list = tiles(card);
        QCOMPARE(list.size(), 4);
        QN_REACHABLE(list.at(0)->taskScopeLabel());
        QCOMPARE(list.at(0)->taskScopeLabel()->text(), QString("指定客户"));
        QVERIFY(list.at(1)->taskScopeLabel()->isVisible());
        QCOMPARE(list.at(1)->taskScopeLabel()->text(), QString("全部客户"));
        QVERIFY(!list.at(2)->taskScopeLabel()->isVisible()); // customer type 0
        QVERIFY(!list.at(2)->taskScopeIcon()->isVisible());
    }

    void newListReplacesTheTiles()
    {
        GCMainMineTaskView *card = showTasksCard();
        QVERIFY(card);
        QCOMPARE(tiles(card).size(), 4);
        // Handed to the card directly, without a request, to check that setCyclicQuestList()
        // rebuilds the strip and does not add to it.
        GCMainMineTaskCyclicQuestInfoModel task;
        task.cyclicQuestId = 5;
        task.title = "唯一任务";
        task.endTime = kCardsNow + 60'000;
        card->setCyclicQuestList({task});
        // processEvents() alone may leave deferred deletes pending, and a tile removed with
        // deleteLater() would then still be found by findChildren(). Sending them explicitly makes
        // the count below exact.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const QList<GCMainMineTaskItem *> now = tiles(card);
        QCOMPARE(now.size(), 1);
        QCOMPARE(now.first()->taskTitle()->text(), QString("唯一任务"));
        // The deadline is 60,000 ms after the fixed instant, hence one minute.
        QCOMPARE(now.first()->taskCountdownBtn()->text(), QString("00:01:00 去完成"));
        // The "更多" tile follows the last task.
        QCOMPARE(card->mineTaskView()->moreDataView()->geometry(), QRect(235, 0, 45, 110));
    }

    void emptyListShowsTheEmptyLine()
    {
        // Set before the card is asked for, because the card fetches its list while it is being
        // built.
        gateway()->setFixture("OSGuide.task.getWorkbenchCyclicQuestList", cardsTasksAnswer({}));
        GCMainMineTaskView *card = showTasksCard();
        QVERIFY(card);
        QN_REACHABLE(card->taskFreeView()->contentLabel());
        QCOMPARE(card->taskFreeView()->contentLabel()->text(), QString(" 暂无待办任务 "));
        QVERIFY(!card->mineTaskView()->isVisible());
        // 10 in from the left, as wide as the screen less 20, its bottom 15 above the card's.
        const QRect free = card->taskFreeView()->geometry();
        QCOMPARE(free.x(), 10);
        // QRect::bottom() is top + height - 1, so 1 is added to get the real lower edge. A title
        // at y 10 and 20 high has bottom() 29, ends at 30, and puts the empty line at 45.
        QCOMPARE(free.y(), card->titleLabel()->geometry().bottom() + 1 + 15);
        QCOMPARE(card->height() - (free.bottom() + 1), 15);
    }

    void tapReportsAndOpensTheTasksPage_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("page");
        // An invalid QVariant means the parameter must be absent from the opened page; QVariant(0)
        // is valid and means it must be there with the value 0.
        QTest::addColumn<QVariant>("customerDataRange");
        QTest::newRow("revisit") << 0 << "guidetask/reVisit" << QVariant();
        QTest::newRow("goods") << 1 << "guidegoods" << QVariant(1);
        QTest::newRow("material") << 2 << "guidetask/material" << QVariant(0);
    }

    // One tap has to give exactly one report and one opened page, both about the task of the tile
    // tapped. The page depends on the kind of task, while the other parameters are shared by all
    // rows.
    void tapReportsAndOpensTheTasksPage()
    {
        QFETCH(int, tile);
        QFETCH(QString, page);
        QFETCH(QVariant, customerDataRange);
        // The braces stay as they are: the table is keyed by the address with its placeholders,
        // and the opened item is compared with that same text.
        const QString address = "page://{bosId}/{key}/Orvandel/opportunities/" + page;
        addPageRoute(address, "tavelo://GuideTaskPages/" + page);
        // Set after init() has reset the shared variables; it comes back below as the productId of
        // the opened page.
        Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().productId = "20017";
        GCMainMineTaskView *card = showTasksCard();
        QVERIFY(card);
        const QList<GCMainMineTaskItem *> list = tiles(card);
        QCOMPARE(list.size(), 4);
        // The third tile lies beyond the first page of the strip, so it is wheeled into view
        // before the tap.
        if (tile == 2)
            QVERIFY(scrollStrip(card, 1));
        QN_TAP(list.at(tile)->taskCountdownBtn());

        QCOMPARE(m_events.size(), 1);
        QCOMPARE(m_events.first().value("elementid").toString(), QString("tasks"));
        QCOMPARE(m_events.first().value("pagename").toString(), QString("workbench"));
        QCOMPARE(m_events.first().value("eventtype").toString(), QString("tap"));
        QCOMPARE(m_events.first().value("cyclic_quest_id").toLongLong(), list.at(tile)->infoModel().cyclicQuestId);

        // Checked without waiting: for these kinds of task the page is opened by the tap itself,
        // unlike the coupon task, which has to ask the gateway first.
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, address);
        const QVariantMap params = m_opened.first()->useParams;
        QCOMPARE(params.value("cyclicQuestId").toString(), QString::number(list.at(tile)->infoModel().cyclicQuestId));
        QCOMPARE(params.value("title").toString(), list.at(tile)->infoModel().title);
        QCOMPARE(params.value("routeKey").toString(), QString("1"));
        QCOMPARE(params.value("comeFromType").toString(), QString("guideCustomer"));
        QCOMPARE(params.value("hashApp").toBool(), true);
        QCOMPARE(params.value("bosId").toString(), QString("100200"));
        QCOMPARE(params.value("productId").toString(), QString("20017"));
        // True for the first task alone, the one whose badge names chosen customers.
        QCOMPARE(params.value("isAppointCustomer").toBool(), tile == 0);
        // Presence is checked apart from the value, because toInt() on a missing key also gives 0
        // and would pass for the "material" row.
        QCOMPARE(params.contains("customerDataRange"), customerDataRange.isValid());
        if (customerDataRange.isValid())
            QCOMPARE(params.value("customerDataRange").toInt(), customerDataRange.toInt());
    }

    // The tile after the last task stands for no task: report and page both carry id 0, type and
    // customer type are 0 too, and no title is passed.
    void moreTileOpensTheTaskList()
    {
        const QString address = "page://{bosId}/{key}/Orvandel/opportunities/guidetask/tasklist";
        addPageRoute(address, "tavelo://GuideTaskPages/tasklist");
        GCMainMineTaskView *card = showTasksCard();
        QVERIFY(card);
        QWidget *more = card->mineTaskView()->moreDataView();
        QVERIFY(scrollStrip(card, 2));
        QN_TAP(more);
        QCOMPARE(m_events.size(), 1);
        QCOMPARE(m_events.first().value("cyclic_quest_id").toLongLong(), 0);
        QCOMPARE(m_opened.size(), 1);
        const QVariantMap params = m_opened.first()->useParams;
        QCOMPARE(params.value("isConvertKey").toBool(), true);
        QCOMPARE(params.value("cyclicQuestId").toString(), QString("0"));
        QCOMPARE(params.value("questType").toString(), QString("0"));
        QCOMPARE(params.value("customerType").toString(), QString("0"));
        QCOMPARE(params.value("isAppointCustomer").toBool(), false);
        QVERIFY(!params.contains("title"));
    }

    // The page of a coupon task is not known to the card; the gateway is asked for its address,
    // which is then looked up in the route table like any other.
    void couponTaskOpensTheAddressOfTheGateway()
    {
        addPageRoute("page://{bosId}/{key}/Orvandel/opportunities/coupon/send", "tavelo://GuideTaskPages/coupon");
        GCMainMineTaskView *card = showTasksCard();
        QVERIFY(card);
        const QList<GCMainMineTaskItem *> list = tiles(card);
        QVERIFY(scrollStrip(card, 2));
        QN_TAP(list.at(3)->taskCountdownBtn());
        // Waits, since the page opens only after the gateway has answered.
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, QString("page://{bosId}/{key}/Orvandel/opportunities/coupon/send"));
        QCOMPARE(m_events.size(), 1);
        QCOMPARE(m_events.first().value("cyclic_quest_id").toLongLong(), 9004);
        // Shows that the address came by way of the request, not only that the right page was
        // opened.
        bool asked = false;
        for (const SandboxGateway::Received &r : gateway()->received())
            asked = asked || r.routeKey == "OSGuide.customer.getSendCouponPageUrl";
        QVERIFY(asked);
    }

    void unknownTaskTypeOnlyReports()
    {
        // The quest type is one the card has no page for; the deadline an hour ahead keeps the
        // task running, so its end plays no part in the outcome.
        QJsonArray tasks{QJsonObject{{"cyclicQuestId", 77}, {"title", "新类型"}, {"endTime", kCardsNow + 3600000},
                                     {"questType", 5}}};
        gateway()->setFixture("OSGuide.task.getWorkbenchCyclicQuestList", cardsTasksAnswer(tasks));
        GCMainMineTaskView *card = showTasksCard();
        QVERIFY(card);
        QN_TAP(tiles(card).first()->taskCountdownBtn());
        QCOMPARE(m_events.size(), 1);
        // Gives a page opened late by a queued call the chance to show up before the list is
        // checked for being empty.
        QCoreApplication::processEvents();
        QVERIFY(m_opened.isEmpty());
    }

    void missingRouteTellsTheUser()
    {
        // The whole list of messages is compared below, so toasts of earlier tests must be gone
        // first.
        PZToastPresenter::clearRecentMessages();
        GCMainMineTaskView *card = showTasksCard();
        QVERIFY(card);
        auto &map = PZAppConfigRouter::sharedInstance().routerModel().routerMap;
        // The table belongs to the shared router and the "revisit" row enters this very address,
        // so it is taken out explicitly; the test then holds in any order of running.
        map.remove("page://{bosId}/{key}/Orvandel/opportunities/guidetask/reVisit");
        QN_TAP(tiles(card).first()->taskCountdownBtn());
        QVERIFY(m_opened.isEmpty());
        // The router's own report of the miss (its table holds no list here).
        QCOMPARE(PZToastPresenter::recentMessages(),
                 QStringList{"getSdkRoutingListByBosId接口list返回为空，请抓包后联系app相关人员排查"});
    }
};

QN_TEST_MAIN(tst_GCMainCards)
#include "tst_GCMainCards.moc"
