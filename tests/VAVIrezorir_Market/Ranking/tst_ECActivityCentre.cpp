// The activity centre as the router opens it, against the sandbox gateway acting as store 7001:
// its title and four tabs, each tab's status sent and its cards listed (the tab of all
// activities paging on), the cards' ranking badges, states, rewards and times, a card's
// countdown ticking on the app's clock and ending (a running activity then ended in the list's
// record), a card's tap opening the detail page or the toast for a ranking the app cannot show,
// and the group leaderboard banner: shown only on the tab of all activities while the event has
// one, asked for again on every return to that tab, opening the event page with the enciphered
// guide id, and opening nothing without an address.

#include "QNTestMain.h"
#include "ECActivityDetailViewController.h"
#include "ECGroupActivityDetailWebController.h"
#include "HeavyModules.h"
#include "CTMediator.h"
#include "ECActivityCell.h"
#include "ECActivityCenterController.h"
#include "ECActivityListViewController.h"
#include "ECGroupActivityListHeaderView.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "PZImageView.h"
#include "QNBuildSettings.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNTimeCountDown.h"
#include "SandboxGateway.h"
#include "SandboxRankingActivities.h"
#include "VAVIrezorir_MarketModule.h"
#include "WBAESUtil.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QTest>

#include <ctime>

namespace {
// The gateway's method names. The cases use them as keys to count requests, read the last
// parameters sent and replace an answer.
const QString kAcList = QStringLiteral("VAVIrezorir.guide.getActivityList");
const QString kAcGroup = QStringLiteral("VAVIrezorir.activity.getOrderRank");
// 2026-12-20 10:00:00 in a UTC+8 device zone.
constexpr qint64 kAcNow = 1797732000000;

// The address a web page shows: its own with "APP=true" in the query.
QString acWithAppFlag(const QString &address)
{
    // An address that already has a query gets "&APP=true", one without gets "?APP=true". The
    // event page's address holds a "?", so the banner case expects the first form.
    return address + (address.contains(u'?') ? QStringLiteral("&APP=true") : QStringLiteral("?APP=true"));
}

// One list answer with a single activity of these rankings, status and dates (seconds).
QJsonObject acOneActivity(const QList<int> &rankTypes, int status, qint64 startSecs, qint64 endSecs)
{
    // One entry for each given type, named after its number, so type 1 reads "榜1". An empty list
    // gives an activity without rankings.
    QJsonArray ranks;
    for (int type : rankTypes)
        ranks.append(QJsonObject{{"rankType", type}, {"rankTypeDesc", QStringLiteral("榜%1").arg(type)}});
    // The id 98100 is what the tap case expects on the detail page, and "状态" is the state text the
    // countdown case looks for on the card.
    const QJsonObject activity{{"activityId", 98100}, {"title", "测试活动"}, {"status", status},
                               {"statusDesc", "状态"}, {"startDate", startSecs}, {"endDate", endSecs},
                               {"rankTypeList", ranks}, {"maxRewardAmount", "12.50"}};
    // The total equals the number of entries, so this answer is the whole list.
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                       {"data", QJsonObject{{"totalCount", 1}, {"pageList", QJsonArray{activity}}}}};
}
} // namespace

class tst_ECActivityCentre : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from the stage once it has started and not deleted here.
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Waits up to the runner's patience for a page of this class to be on top and settled. Callers
    // check the result for null before using it.
    template<class Page>
    Page *topOf()
    {
        return QNTestNavigation::settledTop<Page>(*nav(), QNTestRunner::kPatienceMs);
    }

    // The list counts as loaded when it is visible, its header has stopped refreshing, no transfer
    // is running, the row count is exact and the first card exists. With 0 rows there is no card
    // to wait for. A null list gives false.
    static bool listLoaded(ECActivityListViewController *list, int rows)
    {
        return list && QNTestRunner::waitFor([list, rows] {
            return list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
                && QNTestTransfers::running() == 0 && list->viewModel()->dataList().size() == rows
                && (rows == 0 || list->cellAt(0));
        });
    }

    // Opens the centre by target and action name through the mediator, with the current top page
    // as the one to open from, then waits for the first tab's list. `rows` is what the first
    // request brings, 10 by default. The result is null if the page or its rows do not come, so
    // each case checks it first.
    ECActivityCenterController *openCentre(int rows = 10)
    {
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Market"), QStringLiteral("ActivityCenter"),
            {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}, false);
        auto *centre = topOf<ECActivityCenterController>();
        return centre && listLoaded(centre->listAt(0), rows) ? centre : nullptr;
    }

    // Taps the middle of the tab's item in the menu, as a user would, so the menu's own handling
    // of taps takes part.
    bool tapTab(ECActivityCenterController *centre, int index)
    {
        QNPageMenuView *menu = centre->menuView();
        return QNTestInput::tap(menu, menu->itemRect(index).center().toPoint());
    }

    static QString emptyText(ECActivityListViewController *list) { return QNTestTable::emptyText(list->tableView()); }

    // The cast gives null both for no header and for a header of another class, so either counts
    // as no banner.
    static bool bannerShown(ECActivityListViewController *list)
    {
        auto *banner = qobject_cast<ECGroupActivityListHeaderView *>(list->tableView()->tableHeaderView());
        return banner && banner->isVisible();
    }

private slots:
    void initTestCase()
    {
        // Ended cards show their dates in the device's zone.
        qputenv("TZ", "Asia/Shanghai");
        // Makes the C library read the changed TZ. Without it, dates could still be worked out in
        // the zone the process started with.
        tzset();
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        // Has to come before the first `openCentre`, which reaches the module through the mediator
        // by name.
        VAVIrezorir_MarketModule::registerModule();
        // The real pages a tap pushes by class name; the web page shows without the engine.
        auto &registry = QNClassRegistry::instance();
        registry.registerClass<ECActivityDetailViewController>();
        registry.registerClass<ECGroupActivityDetailWebController>();
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::WebEngine, true);
    }

    void cleanupTestCase()
    {
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::WebEngine, false);
        m_stage.finish();
        QNClock::reset();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStoreOf(QStringLiteral("7001"));
        // The session is a copy. The changed user id takes effect through `setSession`, and the
        // other fields go back as they were.
        SandboxGateway::Session session = m_gateway->session();
        session.wid = QString::fromLatin1(ECTestStore::kWid);
        m_gateway->setSession(session);
        // The app's clock and the sandbox's ranking service get the same moment, so the states the
        // service answers with agree with the times the cards count down to.
        QNClock::setFixed(kAcNow);
        // Eight hours, the same zone as the TZ set in `initTestCase`, so the app's clock and the
        // system's date functions agree.
        QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
        auto &ranking = m_gateway->service<SandboxRankingActivities>();
        ranking.reset();
        ranking.setNow(kAcNow);
        QNTestToast::clearAll();
        // The cases wait for zero running transfers and count requests, so one left from the case
        // before would upset both.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // ---- the page and its tabs

    void opensOnTheTabOfAllActivities()
    {
        ECActivityCenterController *centre = openCentre();
        QVERIFY(centre);
        QCOMPARE(centre->windowTitle(), QStringLiteral("排行有礼"));
        QCOMPARE(centre->titles(), (QStringList{"全部", "预热中", "进行中", "已结束"}));
        QCOMPARE(centre->selectedIndex(), 0);
        // The tab of all activities sends no status at all. The other tabs add one to the same
        // object.
        QCOMPARE(m_gateway->lastParam(kAcList).value("queryParameter").toObject(), (QJsonObject{{"activityType", 1}}));
        QCOMPARE(m_gateway->lastParam(kAcList).value("pageIndex").toInteger(), 1);
        QCOMPARE(m_gateway->lastParam(kAcList).value("pageSize").toInteger(), 10);
        // The banner heads the list with the event's picture.
        QTRY_VERIFY(bannerShown(centre->listAt(0)));
        auto *banner = centre->listAt(0)->headerView();
        QCOMPARE(banner->activityImageUrl(), m_gateway->baseUrl() + QStringLiteral("/download/rank_group_entry.png"));
        // The picture's part is 335 * 15 / 16 = 314.06, and with the 70 points around it that
        // makes 384 after the cut to a whole number.
        QCOMPARE(banner->height(), int(70 + (375 - 40) * 15.0 / 16));
        // A white card of the screen's width less 20, centred, ending 10 above the bottom; the
        // picture of the screen's width less 40, centred, 10 inside the card's top and bottom.
        const int bannerHeight = banner->height();
        // The left edge that centres the 355-point card. On a banner 375 wide it is 10.
        const int card = (banner->width() - (375 - 20)) / 2;
        QCOMPARE(banner->backgroundView()->geometry(), QRect(card, 0, 375 - 20, bannerHeight - 10));
        // The picture's position is mapped to the banner, because its own geometry is relative to
        // its parent. With a height of 384 the card is 374 high and the picture 354.
        QCOMPARE(QRect(banner->contentImageView()->mapTo(banner, QPoint(0, 0)), banner->contentImageView()->size()),
                 QRect(card + 10, 10, 375 - 40, bannerHeight - 10 - 20));
        const QImage drawn = banner->grab().toImage();
        // A grab on a dense screen has more pixels than points, so the sample point is scaled.
        const double scale = double(drawn.width()) / banner->width();
        // 2 points in from the card's left edge and 4 down lies in the 10-point margin beside the
        // picture, so the colour is the card's and not the picture's.
        QCOMPARE(drawn.pixelColor(int((card + 2) * scale), int(4 * scale)), QColor(Qt::white));
        // A pull up brings the other two.
        QNTableView *table = centre->listAt(0)->tableView();
        // Scrolls until the second request has been sent or the footer is loading, with at most 40
        // tries so that a list that does not page on cannot hang the case. Events are processed
        // between the scrolls to let the table react.
        for (int i = 0; i < 40 && m_gateway->count(kAcList) < 2 && !table->refreshFooter()->isRefreshing(); ++i) {
            QN_SCROLL(table, QPoint(0, -2400));
            QCoreApplication::processEvents();
        }
        // The first page's 10 rows and the remaining 2 make 12.
        QVERIFY(QNTestRunner::waitFor([&] {
            return table->numberOfRowsInSection(0) == 12 && QNTestTransfers::running() == 0;
        }));
        QCOMPARE(m_gateway->lastParam(kAcList).value("pageIndex").toInteger(), 2);
        // With the 12th row the list is complete, and the footer has to say so instead of offering
        // another page.
        QTRY_COMPARE(table->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData);
    }

    void tabsListTheirStatus_data()
    {
        // Tab position and status are different numbers: the second tab sends 2, the third sends 1
        // and the fourth sends 3.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("rows");
        QTest::newRow("预热中") << 1 << 2 << 1;
        // The ten running activities fill one page. With one in preheat and one ended they make up
        // the 12 of the first tab.
        QTest::newRow("进行中") << 2 << 1 << 10;
        QTest::newRow("已结束") << 3 << 3 << 1;
    }
    void tabsListTheirStatus()
    {
        QFETCH(int, tab);
        QFETCH(int, status);
        QFETCH(int, rows);
        ECActivityCenterController *centre = openCentre();
        QVERIFY(centre);
        // The first tab's own request for the event is waited for, so that a count still at 1
        // further down proves the other tab did not send one.
        QTRY_COMPARE(m_gateway->count(kAcGroup), 1);
        QVERIFY(tapTab(centre, tab));
        ECActivityListViewController *list = centre->listAt(tab);
        QVERIFY(listLoaded(list, rows));
        QCOMPARE(m_gateway->lastParam(kAcList).value("queryParameter").toObject(),
                 (QJsonObject{{"activityType", 1}, {"status", status}}));
        // The status is checked in the records too, since a correct request alone does not show
        // that the right list arrived.
        for (int row = 0; row < rows; ++row)
            QCOMPARE(list->viewModel()->activityAt(row)->status, status);
        // The banner belongs to the first tab: the others have no header at all and cause no
        // request for the event.
        QVERIFY(!list->tableView()->tableHeaderView());
        QCOMPARE(m_gateway->count(kAcGroup), 1);
        // Back on the tab of all activities the event is asked for again.
        QVERIFY(tapTab(centre, 0));
        QTRY_COMPARE(m_gateway->count(kAcGroup), 2);
        // The banner has to be back once the answer is in, not just asked for.
        QVERIFY(QNTestRunner::waitFor([&] { return QNTestTransfers::running() == 0 && bannerShown(centre->listAt(0)); }));
    }

    void aTabWithoutActivitiesIsEmpty()
    {
        // The answer is replaced before the centre opens, because opening already loads the first
        // tab.
        m_gateway->setFixture(kAcList, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"totalCount", 0}, {"pageList", QJsonArray{}}}}});
        ECActivityCenterController *centre = openCentre(0);
        QVERIFY(centre);
        QTRY_COMPARE(emptyText(centre->listAt(0)), QStringLiteral("暂无数据"));
    }

    // ---- the cards

    void cardsShowTheirActivities()
    {
        // Without the banner the first three cards are on screen.
        m_gateway->service<SandboxRankingActivities>().setGroupEntry(QStringLiteral("7001"), QJsonObject{{"isShowActivityEnterImg", 0}});
        ECActivityCenterController *centre = openCentre();
        QVERIFY(centre);
        ECActivityListViewController *list = centre->listAt(0);
        // A row is 196 + 92 = 288 points high.
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({0, 0}).height(), 196.0 + 92);
        ECActivityCell *running = list->cellAt(0);
        QVERIFY(running && list->cellAt(1) && list->cellAt(2));
        QCOMPARE(running->titleLabel()->text(), QStringLiteral("双旦业绩冲刺赛"));
        QCOMPARE(running->stateLabel()->text(), QStringLiteral("进行中"));
        // The names of two rankings are joined with "/" and stand on the second badge background.
        // A single name, as on the next card, uses the first.
        QCOMPARE(running->activityType()->text(), QStringLiteral("业绩榜/开卡榜"));
        QCOMPARE(running->activityTypeBgName(), QStringLiteral("ECActivity_Status_BGIcon2"));
        // The amounts read 8888.88, 1200 and 500.5 on the three cards: decimals appear just as far
        // as the amount has them.
        QCOMPARE(running->contentLabel()->shownText(), QStringLiteral("最高可获8888.88元"));
        // The prefix tells what is counted: a running card counts to its end, a preheat card to
        // its start. Days stand in front when there are some, as in the 30 here, and are left out
        // for the two hours below.
        QTRY_COMPARE(running->timeLabel()->text(), QStringLiteral("距结束 30天00:00:00"));
        ECActivityCell *preheat = list->cellAt(1);
        QCOMPARE(preheat->activityType()->text(), QStringLiteral("开卡榜"));
        QCOMPARE(preheat->activityTypeBgName(), QStringLiteral("ECActivity_Status_BGIcon1"));
        QCOMPARE(preheat->contentLabel()->shownText(), QStringLiteral("最高可获1200元"));
        QTRY_COMPARE(preheat->timeLabel()->text(), QStringLiteral("距开始 02:00:00"));
        ECActivityCell *ended = list->cellAt(2);
        QCOMPARE(ended->contentLabel()->shownText(), QStringLiteral("最高可获500.5元"));
        // Ended 60 days after a start 60 days before the end: dates, no countdown.
        QCOMPARE(ended->timeLabel()->text(), QStringLiteral("10.21 10:00 ~ 12.19 10:00"));
        QVERIFY(!ended->timeCountDown()->isRunning());
        // A second later both countdowns have moved on.
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        QTRY_COMPARE(preheat->timeLabel()->text(), QStringLiteral("距开始 01:59:59"));
        QTRY_COMPARE(running->timeLabel()->text(), QStringLiteral("距结束 29天23:59:59"));
    }

    // A card's countdown ending: the time reads the prefix and 00:00:00; a running activity is
    // ended in the list's record from then on, a preheat one stays in preheat.
    void cardCountdownEnds_data()
    {
        // An empty `before` marks the row whose deadline has passed when the card appears, so
        // there is no running countdown to see first.
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("advanceMs");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("statusAfter");
        QTest::newRow("preheat reaching its start") << 2 << qint64(2000) << "距开始 00:00:02" << "距开始 00:00:00" << 2;
        QTest::newRow("running reaching its end") << 1 << qint64(2000) << "距结束 00:00:02" << "距结束 00:00:00" << 3;
        QTest::newRow("running already past its end") << 1 << qint64(0) << "" << "距结束 00:00:00" << 3;
    }
    void cardCountdownEnds()
    {
        QFETCH(int, status);
        QFETCH(qint64, advanceMs);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, statusAfter);
        // The activity's dates are in seconds and the clock is in milliseconds.
        const qint64 now = kAcNow / 1000;
        // Two seconds ahead for the rows that advance the clock, a minute back for the one that
        // does not.
        const qint64 deadline = advanceMs > 0 ? now + 2 : now - 60;
        // The deadline is the start for a preheat activity, which then ends an hour later, and the
        // end for a running one, which began an hour before.
        m_gateway->setFixture(kAcList, status == 2 ? acOneActivity({1}, 2, deadline, deadline + 3600)
                                                   : acOneActivity({1}, 1, now - 3600, deadline));
        ECActivityCenterController *centre = openCentre(1);
        QVERIFY(centre);
        ECActivityListViewController *list = centre->listAt(0);
        ECActivityCell *card = list->cellAt(0);
        if (!before.isEmpty()) {
            // The running countdown is waited for before the clock moves, so that the case sees it
            // reach zero and not a card filled after the deadline.
            QTRY_COMPARE(card->timeLabel()->text(), before);
            QNClock::advance(advanceMs);
            QNTimeCountDown::tickAllForTesting();
        }
        QTRY_COMPARE(card->timeLabel()->text(), after);
        QVERIFY(!card->timeCountDown()->isRunning());
        // The record is what differs: running turns from 1 to 3, preheat stays at 2 although its
        // time reads zero as well.
        QCOMPARE(list->viewModel()->activityAt(0)->status, statusAfter);
        // The card keeps its look until it is filled again.
        QCOMPARE(card->stateLabel()->text(), QStringLiteral("状态"));
    }

    void cardTap_data()
    {
        // Types 1 and 2 are rankings the app can show and 3 is not. A mixed activity opens its
        // page and shows the toast too, and one without rankings does neither.
        QTest::addColumn<QList<int>>("rankTypes");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("toast");
        QTest::newRow("amount and cards") << QList<int>{1, 2} << true << false;
        QTest::newRow("amount and an unknown kind") << QList<int>{1, 3} << true << true;
        QTest::newRow("only an unknown kind") << QList<int>{3} << false << true;
        QTest::newRow("no rankings") << QList<int>{} << false << false;
    }
    void cardTap()
    {
        QFETCH(QList<int>, rankTypes);
        QFETCH(bool, opens);
        QFETCH(bool, toast);
        const qint64 now = kAcNow / 1000;
        m_gateway->setFixture(kAcList, acOneActivity(rankTypes, 1, now - 3600, now + 3600));
        ECActivityCenterController *centre = openCentre(1);
        QVERIFY(centre);
        ECActivityCell *card = centre->listAt(0)->cellAt(0);
        // Without rankings the badge has no text and uses the first background, 20 points wide.
        if (rankTypes.isEmpty()) {
            QCOMPARE(card->activityType()->text(), QString());
            QCOMPARE(card->activityTypeBgName(), QStringLiteral("ECActivity_Status_BGIcon1"));
            QCOMPARE(card->activityTypeBg()->width(), 20);
        }
        QN_TAP(card);
        if (opens) {
            auto *detail = topOf<ECActivityDetailViewController>();
            QVERIFY(detail);
            QCOMPARE(detail->activityId, 98100);
            // The page the stage starts with, the centre and the detail page: the detail has been
            // pushed on top and has replaced nothing.
            QCOMPARE(nav()->viewControllers().size(), 3);
        }
        if (toast)
            QVERIFY(QNTestToast::appears(QStringLiteral("暂不支持该活动，请升级最新版本")));
        // The checks that nothing opened and no toast came are made after the transfers have
        // ended, so that a late reaction is not missed.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        if (!opens)
            QCOMPARE(nav()->topViewController(), centre);
        if (!toast)
            QVERIFY(!QNTestToast::shown(QStringLiteral("暂不支持该活动，请升级最新版本")));
    }

    // ---- the group leaderboard banner

    void bannerOpensTheEventPage()
    {
        ECActivityCenterController *centre = openCentre();
        QVERIFY(centre);
        ECActivityListViewController *list = centre->listAt(0);
        QTRY_VERIFY(bannerShown(list));
        QN_TAP(list->headerView());
        auto *web = topOf<ECGroupActivityDetailWebController>();
        QVERIFY(web);
        // The engine is withheld in `initTestCase`, so there is no web view, but the page still
        // has its address to check.
        QVERIFY(!web->hasWebView());
        const QString wid = QNNetworkGlobal::sharedInstance().wid();
        // An empty user id would make the comparison below meaningless, so it is ruled out first.
        QVERIFY(!wid.isEmpty());
        // The expected id is enciphered here with the key the page uses. The comparison relies on
        // the cipher giving the same text for the same input.
        const QString guiderId = WBAESUtil::encrypt(wid,
                                                    QString::fromLatin1(QNBuildSettings::QNGroupActivityGuiderKey));
        QVERIFY(!guiderId.isEmpty());
        // The address already has a query, so the flag comes last, after the channel, as
        // "&APP=true".
        QCOMPARE(web->webPath(),
                 acWithAppFlag(m_gateway->baseUrl() + QStringLiteral("/web/leaderboard?activityId=99001&guiderId=")
                               + guiderId + QStringLiteral("&channel=ios")));
    }

    // The event page's address is the event's own text, then "&guiderId=" with the user id
    // enciphered under the build's event key, then "&channel=ios", whatever the text holds.
    void eventPageAddress_data()
    {
        QTest::addColumn<QString>("h5Url");
        QTest::addColumn<QString>("before"); // the text before the id; empty: no address at all
        QTest::newRow("with a query") << "https://h5.example.com/board?activityId=99001"
                                      << "https://h5.example.com/board?activityId=99001&guiderId=";
        QTest::newRow("without a query") << "https://h5.example.com/board" << "https://h5.example.com/board&guiderId=";
        QTest::newRow("with a fragment") << "https://h5.example.com/board?a=1#/rank"
                                         << "https://h5.example.com/board?a=1#/rank&guiderId=";
        QTest::newRow("empty") << "" << "";
    }
    void eventPageAddress()
    {
        QFETCH(QString, h5Url);
        QFETCH(QString, before);
        const QString wid = QStringLiteral("10006");
        const QString address = ECActivityListViewController::groupActivityAddress(h5Url, wid);
        // An empty event address gives an empty result, and neither the id nor the channel is
        // added to nothing.
        if (before.isEmpty()) {
            QCOMPARE(address, QString());
            return;
        }
        QVERIFY2(address.startsWith(before), qPrintable(address));
        QVERIFY2(address.endsWith(QStringLiteral("&channel=ios")), qPrintable(address));
        // Cuts the id out from between the known start and the end. 12 is the length of
        // "&channel=ios".
        const QString guiderId = address.mid(before.size(), address.size() - before.size() - 12);
        // The id stands in the address as it is: no percent escapes and no "=" padding.
        QVERIFY(!guiderId.contains(u'%') && !guiderId.contains(u'=') && !guiderId.isEmpty());
        // Deciphering gives an optional. A failure becomes an empty string, which cannot equal
        // "10006", so it fails the comparison below.
        const std::optional<QString> guide =
            WBAESUtil::decrypt(guiderId, QString::fromLatin1(QNBuildSettings::QNGroupActivityGuiderKey));
        QCOMPARE(guide.value_or(QString()), wid);
    }

    void bannerWithoutAnAddressOpensNothing()
    {
        // The address alone is blanked. The banner still shows, so what is tested is the tap and
        // not a missing banner.
        m_gateway->service<SandboxRankingActivities>().setGroupEntry(QStringLiteral("7001"), QJsonObject{{"activityH5Url", ""}});
        ECActivityCenterController *centre = openCentre();
        QVERIFY(centre);
        ECActivityListViewController *list = centre->listAt(0);
        QTRY_VERIFY(bannerShown(list));
        QN_TAP(list->headerView());
        QCOMPARE(nav()->topViewController(), centre);
        // The page on top may still be the centre while a push is under way, so running
        // transitions are ruled out as well.
        QVERIFY(!nav()->viewTransitionInProgress() && !nav()->isTransitionRunning());
    }

    void bannerOnlyWhenTheEventHasOne_data()
    {
        // The entry is used when the request succeeds. The failing row leaves it empty and has the
        // gateway refuse instead.
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<bool>("fails");
        QTest::newRow("switched off") << QJsonObject{{"isShowActivityEnterImg", 0}} << false;
        QTest::newRow("no picture") << QJsonObject{{"activityEnterImgUrl", ""}} << false;
        QTest::newRow("the request fails") << QJsonObject() << true;
    }
    void bannerOnlyWhenTheEventHasOne()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(bool, fails);
        if (fails) {
            // The refusal's message is the text the toast has to show.
            SandboxGateway::Behaviour refuse;
            refuse.errcode = QStringLiteral("50001");
            refuse.errmsg = QStringLiteral("活动配置暂不可用");
            m_gateway->setBehaviour(kAcGroup, refuse);
        } else {
            m_gateway->service<SandboxRankingActivities>().setGroupEntry(QStringLiteral("7001"), entry);
        }
        ECActivityCenterController *centre = openCentre();
        QVERIFY(centre);
        // The request must have been sent and answered before the header is checked. Otherwise a
        // banner that had not arrived yet would pass for one held back.
        QTRY_COMPARE(m_gateway->count(kAcGroup), 1);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        if (fails)
            QVERIFY(QNTestToast::appears(QStringLiteral("活动配置暂不可用")));
        // The table has no header at all, not a hidden one, so no empty room stays above the
        // cards.
        QVERIFY(!centre->listAt(0)->tableView()->tableHeaderView());
    }
};

// The include below holds the meta-object code for the class above, which is declared in this
// source file.
QN_TEST_MAIN(tst_ECActivityCentre)
#include "tst_ECActivityCentre.moc"
