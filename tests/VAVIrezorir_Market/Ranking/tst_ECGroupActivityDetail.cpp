// The group leaderboard page against the sandbox gateway, acting as the guide 10006 of store
// 7002: it loads the banner, the board tree and the default board's ranks with the own bar;
// a switch of kind, day or type reloads the ranks and the bar; only the latest board's answer
// is shown (a held answer released late is dropped); the preheat event shows the preheat view
// and hides the switches; a pull to refresh starts over from the default board and ends on
// failure too, also on an answer whose data is no object (a toast, nothing lost); the view model's records before any answer, and a non-guide's empty "guideId".

#include "QNTestMain.h"
#include "QNJumpVCViewModel.h"
#include "ECActivityPreheatCountdownView.h"
#include "ECGlobalVariable.h"
#include "ECGroupActicityTableTitleView.h"
#include "ECGroupActicityTypeSwitchView.h"
#include "ECGroupActivityDateSwitchView.h"
#include "ECGroupActivityDetailController.h"
#include "ECGroupActivityDetailHeaderView.h"
#include "ECGroupActivityEveryDayCell.h"
#include "ECGroupActivityEveryDaySwitchView.h"
#include "ECGroupActivityFootView.h"
#include "ECGroupActivityPreView.h"
#include "ECGroupActivityRuleViewController.h"
#include "ECGroupActivitySprintSwitchView.h"
#include "ECGroupActivityTableViewFootView.h"
#include "ECGroupActivityTimeView.h"
#include "ECGroupRankCell.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "PZImageView.h"
#include "PZIphoneAdaptation.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNWidgetLookCheck.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxLeaderBoards.h"
#include "VAVIrezorir_MarketModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGadRanks = QStringLiteral("VAVIrezorir.activity.getLeaderBoardListRanks");
const QString kGadPage = QStringLiteral("VAVIrezorir.activity.getLeaderBoardPage");
const QString kGadList = QStringLiteral("VAVIrezorir.activity.getLeaderBoardList");
constexpr qint64 kGadNow = 1797732000000;

enum class GadTap { Kind, Day, Window, Type };
} // namespace
Q_DECLARE_METATYPE(GadTap)

class tst_ECGroupActivityDetail : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    SandboxLeaderBoards &boards() const { return m_gateway->service<SandboxLeaderBoards>(); }

    void actAsGuide(bool guide = true)
    {
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10006"));
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), guide ? QStringLiteral("zoDud#work.guider#all") : QString());
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(guide ? 2 : 1);
        QVERIFY(QNUserDefaults::setDict({{QStringLiteral("wid"), QStringLiteral("10006")}},
                                        QString::fromLatin1(AMUserInfoModelKey)));
    }

    // The page of `activityId` opened as the router opens pages, by class name.
    ECGroupActivityDetailController *open(qint64 activityId)
    {
        QObject *made = QNClassRegistry::instance().create(QStringLiteral("ECGroupActivityDetailController"));
        auto *page = qobject_cast<ECGroupActivityDetailController *>(made);
        if (!page)
            return nullptr;
        QNJumpVCViewModel::applyParameters(page, {{QStringLiteral("activityId"), activityId}});
        m_stage.push(page);
        return page;
    }

    // The ranks of `board` on screen: its request answered, the rows in, nothing in flight.
    static bool showsBoard(ECGroupActivityDetailController *page, qint64 board, int rows)
    {
        return QNTestRunner::waitFor([=] {
            return QNTestTransfers::running() == 0 && page->selectedItem() && page->selectedItem()->itemId == board
                && page->viewModel()->dataList().size() == rows
                && page->tableView()->totalRows() == rows && (rows == 0 || page->tableView()->cellForRowAtIndexPath({0, 0}));
        });
    }

    static ECGroupRankCell *cell(ECGroupActivityDetailController *page, int row)
    {
        return qobject_cast<ECGroupRankCell *>(page->tableView()->cellForRowAtIndexPath({0, row}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        VAVIrezorir_MarketModule::registerModule();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        actAsGuide();
        boards().reset();
        boards().setNow(kGadNow);
        QNClock::setFixed(kGadNow);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void recordsBeforeAnyAnswer()
    {
        ECGroupActivityViewModel vm;
        QVERIFY(vm.leaderBoardModel());
        QCOMPARE(vm.leaderBoardModel()->subList.size(), 0);
        QCOMPARE(vm.pageModel().activityStatus, 0);
        QVERIFY(vm.rankModel().data.isEmpty());
        QVERIFY(vm.dataList().isEmpty());
    }

    void loadsBannerBoardsAndRanks()
    {
        ECGroupActivityDetailController *page = open(99001);
        QVERIFY(page);
        QVERIFY(showsBoard(page, 99118, 4));
        // The rank section ends on the shared spacer: 15 high in F7F7FA.
        QWidget *footer = page->tableView()->footerViewForSection(0);
        QVERIFY(footer);
        QCOMPARE(footer->height(), 15);
        QVERIFY(footer->autoFillBackground());
        QCOMPARE(footer->palette().color(QPalette::Window), QColor(0xF7, 0xF7, 0xFA));
        QTRY_COMPARE(page->windowTitle(), QStringLiteral("导购冲榜赛"));
        QCOMPARE(m_gateway->lastParam(kGadPage).value("activityId").toInteger(), 99001);
        QCOMPARE(m_gateway->lastParam(kGadList).value("activityId").toInteger(), 99001);
        const QJsonObject ranks = m_gateway->lastParam(kGadRanks);
        QCOMPARE(ranks.value("leaderboardId").toInteger(), 99118);
        QCOMPARE(ranks.value("guideId").toString(), QStringLiteral("10006"));

        ECGroupActivityDetailHeaderView *header = page->headerView();
        QTRY_COMPARE(page->tableView()->tableHeaderView(), header);
        QCOMPARE(header->height(), 220 + 227);
        QVERIFY(header->dateSwitchView()->isVisible() && header->typeSwitchView()->isVisible());
        QVERIFY(header->activityRuleBtn()->isVisible());
        // At the right edge, 22 wide and at least 60 high (as tall as its four stacked
        // characters need), centred on the 375 × 225 head image.
        QCOMPARE(header->width(), 375);
        const QRect rule = header->activityRuleBtn()->geometry();
        QCOMPARE(rule.x(), 375 - 22);
        QCOMPARE(rule.width(), 22);
        QVERIFY(rule.height() >= 60);
        QVERIFY2(qAbs(rule.y() + rule.height() / 2.0 - 225 / 2.0) <= 1, qPrintable(QString::number(rule.y())));
        // The vertical tab's four characters fit it: none is cut at its top or bottom.
        const QStringList ruleFaults = QNWidgetLookCheck::textAndCoverFaults(header->activityRuleBtn());
        QVERIFY2(ruleFaults.isEmpty(), qPrintable(ruleFaults.join(QLatin1Char('\n'))));
        ECGroupActivityDateSwitchView *dates = header->dateSwitchView();
        QCOMPARE(dates->activityBtnArr().size(), 3);
        QVERIFY(dates->activityBtnArr().first()->property("selected").toBool());
        QCOMPARE(page->selectedActivityType(), 1);
        QVERIFY(dates->everyDaySwitchView()->isVisible());
        QVERIFY(dates->everyDaySwitchView()->dataSource().at(2)->isSelected); // the last running day
        QCOMPARE(header->typeSwitchView()->titleView()->totalLabel()->text(), QStringLiteral("实收金额"));
        QCOMPARE(page->tableViewFootView()->contentLabel()->text(), QStringLiteral("活动最终解释权归商家所有"));

        ECGroupRankCell *first = cell(page, 0);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->height(), 63);
        QCOMPARE(first->medalPicture(), QStringLiteral("ECActivity_GoldMedal"));
        QCOMPARE(first->nameLabel()->text(), QStringLiteral("导购小周"));
        QCOMPARE(first->cardPicture(), QStringLiteral("ec_groupActivityRank_Mine_Bg"));
        // The signed-in guide's row in its own blue; the others on the plain card.
        QCOMPARE(first->nameLabel()->palette().color(QPalette::WindowText), QColor(QStringLiteral("#2929C2")));
        QCOMPARE(cell(page, 1)->cardPicture(), QStringLiteral("ec_groupActivityRank_Bg"));
        QVERIFY(cell(page, 1)->nameLabel()->palette().color(QPalette::WindowText) != QColor(QStringLiteral("#2929C2")));
        QCOMPARE(cell(page, 3)->sortLabel()->text(), QStringLiteral("04"));
        // Every text reads on what is drawn beneath it: the rows on their cards, not on the
        // table's navy; and the day row is clear over the date switch's "#282685".
        const QStringList look = QNWidgetLookCheck::fitAndDrawingFaults(page);
        QVERIFY2(look.isEmpty(), qPrintable(look.join(QLatin1Char('\n'))));
        auto *dayScroll = dates->everyDaySwitchView()->findChild<QScrollArea *>();
        QVERIFY(dayScroll && dayScroll->widget());
        QWidget *days = dayScroll->widget();
        // The days start at the row's left edge: day i at i × (65 + 10).
        for (int at = 0; at < 3; ++at)
            QCOMPARE(dates->everyDaySwitchView()->cellAt(at)->geometry(), QRect(at * 75, dates->everyDaySwitchView()->cellAt(at)->y(), 65, 40));
        const int dayCount = int(dates->everyDaySwitchView()->dataSource().size());
        QCOMPARE(days->width(), dayCount * 65 + (dayCount - 1) * 10);
        const QImage shot = page->grab().toImage();
        // Between the first two days (65 wide, 10 apart), at the row's top.
        const QPoint dayGround = days->mapTo(page, QPoint(65 + 5, 2));
        QCOMPARE(shot.pixelColor(dayGround * shot.devicePixelRatio()).name(), QStringLiteral("#282685"));
        ECGroupActivityFootView *foot = page->listFooterView();
        QVERIFY(foot->isVisible());
        QCOMPARE(foot->geometry().bottom() + 1, page->height() + 5);
        QCOMPARE(foot->rankLabel()->text(), QStringLiteral("1"));
        QCOMPARE(foot->leftLabel()->text(), QStringLiteral("实收金额 ¥17500.00"));
        QCOMPARE(foot->rightLabel()->text(), QStringLiteral("预计奖励 ¥500.00"));
        QVERIFY(!page->warningLable()->isVisible());
        QVERIFY(!QNTestToast::shown());

        // The rules button raises the rules sheet; its close button takes it away.
        QN_TAP(header->activityRuleBtn());
        ECGroupActivityRuleViewController *rules = header->activityRuleVC();
        QTRY_VERIFY(rules->isPresented());
        // The event's rules picture (6 × 3) at the sheet's width less 20, scrolled in a content
        // 70 higher (and 34 more above a home indicator); the sheet 0.7 of the page high.
        const int notch = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
        QTRY_COMPARE(rules->contentImageView()->size(), QSize(355, int(355.0 / 6 * 3)));
        QCOMPARE(rules->contentScrollView()->widget()->height(), int(70 + 355.0 / 6 * 3) + notch);
        QCOMPARE(rules->bgView()->height(), int(rules->height() * 0.7) + notch);
        QCOMPARE(rules->bgView()->geometry().bottom() + 1, rules->height());
        QCOMPARE(rules->titleLabel()->text(), QStringLiteral("活动规则"));
        QN_TAP(rules->closeButton());
        QTRY_VERIFY(!rules->isVisible() && !rules->isPresented() && !rules->isClosing());
        // The kept sheet comes again; a tap on the dimmed strip above it closes it too.
        QN_TAP(header->activityRuleBtn());
        QTRY_VERIFY(rules->isPresented() && rules->isVisible());
        QN_SETTLE(rules->blankAreaButton(), QPoint(20, 20));
        QN_TAP(rules->blankAreaButton(), QPoint(20, 20));
        QTRY_VERIFY(!rules->isVisible() && !rules->isPresented() && !rules->isClosing());
    }

    void boardSwitch_data()
    {
        QTest::addColumn<QList<GadTap>>("taps");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<qint64>("board");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("warning");
        QTest::newRow("order board of the day") << QList<GadTap>{GadTap::Type} << QList<int>{1} << qint64(99119) << 3 << 1
                                                << true << "未上榜" << "距获奖还差8单" << "";
        QTest::newRow("an ended day") << QList<GadTap>{GadTap::Day} << QList<int>{0} << qint64(99112) << 3 << 1 << true
                                      << "3" << "奖励金 ¥200.00" << "";
        QTest::newRow("a day without guides") << QList<GadTap>{GadTap::Day, GadTap::Type} << QList<int>{1, 1}
                                              << qint64(99116) << 0 << 1 << true << "未上榜" << "距获奖还差2单"
                                              << "暂无导购上榜";
        QTest::newRow("a day not begun") << QList<GadTap>{GadTap::Day} << QList<int>{3} << qint64(99121) << 0 << 1
                                         << false << "未上榜" << "距获奖还差 " << "该时段活动暂未开始，敬请期待";
        QTest::newRow("top five") << QList<GadTap>{GadTap::Kind} << QList<int>{1} << qint64(99132) << 5 << 2 << true
                                  << "5" << "预计奖励 ¥50.00" << "";
        QTest::newRow("sprint not begun") << QList<GadTap>{GadTap::Kind} << QList<int>{2} << qint64(99142) << 0 << 3
                                          << false << "未上榜" << "距获奖还差 " << "该时段活动暂未开始，敬请期待";
        QTest::newRow("sprint's second window") << QList<GadTap>{GadTap::Kind, GadTap::Window} << QList<int>{2, 1}
                                                << qint64(99145) << 0 << 3 << false << "未上榜" << "距获奖还差 "
                                                << "该时段活动暂未开始，敬请期待";
    }
    void boardSwitch()
    {
        QFETCH(QList<GadTap>, taps);
        QFETCH(QList<int>, positions);
        QFETCH(qint64, board);
        QFETCH(int, rows);
        QFETCH(int, style);
        QFETCH(bool, barShown);
        QFETCH(QString, rank);
        QFETCH(QString, right);
        QFETCH(QString, warning);
        ECGroupActivityDetailController *page = open(99001);
        QVERIFY(page);
        QVERIFY(showsBoard(page, 99118, 4));
        ECGroupActivityDetailHeaderView *header = page->headerView();
        for (int i = 0; i < taps.size(); ++i) {
            const int at = positions.at(i);
            const int before = m_gateway->count(kGadRanks);
            switch (taps.at(i)) {
            case GadTap::Kind:
                QN_TAP(header->dateSwitchView()->activityBtnArr().at(at));
                break;
            case GadTap::Day:
                QN_TAP(header->dateSwitchView()->everyDaySwitchView()->cellAt(at));
                break;
            case GadTap::Window:
                QN_TAP(header->dateSwitchView()->sprintSwitchView()->activityTimeArr().at(at));
                break;
            case GadTap::Type:
                QN_TAP(header->typeSwitchView()->activityTypeBtnArr().at(at));
                break;
            }
            QTRY_VERIFY(m_gateway->count(kGadRanks) > before);
        }
        QVERIFY(showsBoard(page, board, rows));
        QCOMPARE(m_gateway->lastParam(kGadRanks).value("leaderboardId").toInteger(), board);
        QCOMPARE(page->selectedActivityType(), style);
        ECGroupActivityFootView *foot = page->listFooterView();
        QCOMPARE(foot->isVisible(), barShown);
        QCOMPARE(foot->rankLabel()->text(), rank);
        QVERIFY2(foot->rightLabel()->text().startsWith(right), qPrintable(foot->rightLabel()->text()));
        QCOMPARE(page->warningLable()->isVisible(), !warning.isEmpty());
        QCOMPARE(page->warningLable()->text(), warning);
        if (rows > 0)
            QVERIFY(cell(page, 0)->isVisible());
        QVERIFY(!QNTestToast::shown());
    }

    // The user switches boards while the earlier board's answer is still on its way: that
    // answer, arriving last, is not shown.
    void staleRanksAnswerIsDropped()
    {
        ECGroupActivityDetailController *page = open(99001);
        QVERIFY(page);
        QVERIFY(showsBoard(page, 99118, 4));
        ECGroupActicityTypeSwitchView *types = page->headerView()->typeSwitchView();
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        m_gateway->setBehaviour(kGadRanks, hold);
        const int before = m_gateway->count(kGadRanks);
        QN_TAP(types->activityTypeBtnArr().at(1)); // 99119, held
        QTRY_COMPARE(m_gateway->count(kGadRanks), before + 1);
        QN_TAP(types->activityTypeBtnArr().at(0)); // 99118, answered
        QTRY_COMPARE(m_gateway->count(kGadRanks), before + 2);
        QTRY_COMPARE(QNTestTransfers::running(), 1);
        m_gateway->release(kGadRanks);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(showsBoard(page, 99118, 4));
        QCOMPARE(page->viewModel()->rankModel().header.value(3), QStringLiteral("实收金额"));
        QCOMPARE(cell(page, 0)->nameLabel()->text(), QStringLiteral("导购小周"));
        QCOMPARE(page->listFooterView()->rankLabel()->text(), QStringLiteral("1"));
    }

    void preheatEvent()
    {
        ECGroupActivityDetailController *page = open(99002);
        QVERIFY(page);
        QVERIFY(showsBoard(page, 99212, 0));
        ECGroupActivityDetailHeaderView *header = page->headerView();
        QTRY_COMPARE(page->tableView()->tableHeaderView(), header);
        QCOMPARE(page->windowTitle(), QStringLiteral("新春冲榜赛"));
        QCOMPARE(header->height(), 220);
        QVERIFY(!header->dateSwitchView()->isVisible());
        QVERIFY(!header->typeSwitchView()->isVisible());
        QVERIFY(!header->activityRuleBtn()->isVisible());
        ECGroupActivityPreView *pre = page->conTentView();
        QVERIFY(pre->isVisible());
        QCOMPARE(pre->mapTo(page->tableView()->viewport(), QPoint(0, 0)).y(), 220);
        QCOMPARE(pre->timeBgView()->activityStartTime(), boards().startTime(99002));
        QCOMPARE(boards().startTime(99002), (kGadNow + 2 * 86400000) / 1000);
        // Two days to go on the app's clock, counted by the embedded countdown.
        QTRY_COMPARE(pre->timeBgView()->dayLabel()->text(), QStringLiteral("02天"));
        QCOMPARE(pre->timeBgView()->hLabel()->text(), QStringLiteral("00"));
        QVERIFY(pre->timeBgView()->isVisible());
        QVERIFY(!page->listFooterView()->isVisible());
        QCOMPARE(page->warningLable()->text(), QStringLiteral("该时段活动暂未开始，敬请期待"));
        // Once the rules picture has had its time, the table scrolls over its whole height.
        const double content = 220 + 1520.0 * 355 / 355 + 120;
        QTRY_COMPARE(page->tableView()->contentHeight(), content);
        QVERIFY(!QNTestToast::shown());
    }

    // A refresh whose page, board tree or ranks answer cannot be read: told, and the page keeps
    // its title, board and rows; nothing of the answer is shown.
    void unreadableRefreshIsTold_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QString broken = QStringLiteral("排行榜数据格式错误，请稍后重试");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (const QString &route : {kGadPage, kGadList, kGadRanks}) {
            for (int k = 0; k < kinds.size(); ++k) {
                // The page holds no list, so made huge it is the page as it is.
                QNTestBadAnswers::Telling telling;
                if (route == kGadPage)
                    telling.huge.clear();
                // An answer without "data", or whose records keep only their first key, is one
                // the records read with their defaults (an empty title, no children, no rows):
                // shown as such, nothing told.
                const SandboxGateway::DataFault fault = kinds.at(k).fault;
                const bool readAsSparse =
                    fault == SandboxGateway::DataFault::NoData || fault == SandboxGateway::DataFault::FirstKeyOnly;
                QTest::addRow("%s %s", qPrintable(route.section(u'.', -1)), kinds.at(k).name)
                    << route << k << (readAsSparse ? QString() : QNTestBadAnswers::toldFor(fault, broken, telling));
            }
        }
    }
    void unreadableRefreshIsTold()
    {
        QFETCH(QString, route);
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECGroupActivityDetailController *page = open(99001);
        QVERIFY(page);
        QVERIFY(showsBoard(page, 99118, 4));
        QTRY_COMPARE(page->windowTitle(), QStringLiteral("导购冲榜赛"));
        const QString firstName = cell(page, 0)->nameLabel()->text();
        m_gateway->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const int pages = m_gateway->count(kGadPage);
        QN_SWIPE(cell(page, 0), QPoint(0, 300));
        QTRY_COMPARE(m_gateway->count(kGadPage), pages + 1);
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown());
        } else {
            QVERIFY(QNTestToast::appears(message));
            QCOMPARE(page->windowTitle(), QStringLiteral("导购冲榜赛"));
            QVERIFY(showsBoard(page, 99118, 4));
            QCOMPARE(cell(page, 0)->nameLabel()->text(), firstName);
            QCOMPARE(page->headerView()->dateSwitchView()->activityBtnArr().size(), 3);
        }
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // Answers the records read with their defaults show what they hold: a page without a title
    // or without data has an empty title and its boards; a board without rows has nobody on it
    // yet; a row without its place shows 00.
    void sparseAnswersShowWhatTheyHold_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("place");
        const QJsonObject ok{{"errcode", "0"}, {"errmsg", "success"}};
        QJsonObject untitled = ok;
        untitled.insert("data", QJsonObject{{"activityStatus", 2}, {"ruleContent", "按实收金额排名"}});
        QJsonObject unplaced = ok;
        unplaced.insert("data", QJsonObject{{"data", QJsonArray{QJsonObject{{"guideName", "导购小王"}}}}});
        QTest::newRow("page without a title") << kGadPage << untitled << "" << 4 << "" << "";
        QTest::newRow("page without data") << kGadPage << ok << "" << 4 << "" << "";
        QTest::newRow("ranks without data") << kGadRanks << ok << "导购冲榜赛" << 0 << "暂无导购上榜" << "";
        QTest::newRow("a row without its place") << kGadRanks << unplaced << "导购冲榜赛" << 1 << "" << "00";
    }
    void sparseAnswersShowWhatTheyHold()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, title);
        QFETCH(int, rows);
        QFETCH(QString, warning);
        QFETCH(QString, place);
        m_gateway->setFixture(route, answer);
        ECGroupActivityDetailController *page = open(99001);
        QVERIFY(page);
        QVERIFY(showsBoard(page, 99118, rows));
        QTRY_COMPARE(page->windowTitle(), title);
        QCOMPARE(page->warningLable()->isVisible(), !warning.isEmpty());
        QCOMPARE(page->warningLable()->text(), warning);
        if (!place.isEmpty()) {
            QVERIFY(cell(page, 0));
            QCOMPARE(cell(page, 0)->sortLabel()->text(), place);
            QCOMPARE(cell(page, 0)->nameLabel()->text(), QStringLiteral("导购小王"));
        }
        QVERIFY(!QNTestToast::shown());
        m_gateway->clearFixtures();
    }

    void pullToRefresh_data()
    {
        QTest::addColumn<QString>("failing"); // the route that fails, or none
        QTest::addColumn<QByteArray>("answer"); // its answer; empty: a refusal "排行榜服务繁忙"
        QTest::addColumn<QString>("toast");
        const QString busy = QStringLiteral("排行榜服务繁忙");
        const QString broken = QStringLiteral("排行榜数据格式错误，请稍后重试");
        const QByteArray textData = R"({"errcode": 0, "errmsg": "", "data": "维护中"})";
        const QByteArray listData = R"({"errcode": 0, "errmsg": "", "data": [{"id": 1}]})";
        QTest::newRow("both answer") << QString() << QByteArray() << QString();
        QTest::newRow("page fails") << kGadPage << QByteArray() << busy;
        QTest::newRow("board list fails") << kGadList << QByteArray() << busy;
        QTest::newRow("ranks fail") << kGadRanks << QByteArray() << busy;
        QTest::newRow("page data is a text") << kGadPage << textData << broken;
        QTest::newRow("board tree is a list") << kGadList << listData << broken;
        QTest::newRow("ranks data is a text") << kGadRanks << textData << broken;
    }
    void pullToRefresh()
    {
        QFETCH(QString, failing);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        ECGroupActivityDetailController *page = open(99001);
        QVERIFY(page);
        QVERIFY(showsBoard(page, 99118, 4));
        QN_TAP(page->headerView()->typeSwitchView()->activityTypeBtnArr().at(1));
        QVERIFY(showsBoard(page, 99119, 3));
        if (!failing.isEmpty()) {
            SandboxGateway::Behaviour fail;
            if (answer.isEmpty()) {
                fail.errcode = QStringLiteral("50001");
                fail.errmsg = QStringLiteral("排行榜服务繁忙");
            } else {
                fail.rawBody = answer;
            }
            m_gateway->setBehaviour(failing, fail);
        }
        const int pages = m_gateway->count(kGadPage);
        QNTableView *table = page->tableView();
        QN_SWIPE(cell(page, 0), QPoint(0, 300)); // a row: the switches above take their own presses
        QTRY_COMPARE(m_gateway->count(kGadPage), pages + 1);
        QTRY_VERIFY(!table->refreshHeader()->isRefreshing());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        if (failing.isEmpty() || failing == kGadPage) {
            // A new tree starts over from the default board.
            QVERIFY(showsBoard(page, 99118, 4));
        } else {
            // A failed list keeps the chosen board; failed ranks keep the rows shown.
            QVERIFY(showsBoard(page, failing == kGadList ? 99119 : 99118, 3));
        }
        if (failing.isEmpty())
            QVERIFY(!QNTestToast::shown()); // every answer is in
        else
            QVERIFY(QNTestToast::appears(toast));
        QCOMPARE(page->windowTitle(), QStringLiteral("导购冲榜赛"));
        QCOMPARE(page->headerView()->dateSwitchView()->activityBtnArr().size(), 3);
        QCOMPARE(cell(page, 0)->nameLabel()->text(), failing == kGadList || failing == kGadRanks
                                                         ? QStringLiteral("导购小李")
                                                         : QStringLiteral("导购小周"));
    }

    void notAGuideSendsAnEmptyGuide()
    {
        actAsGuide(false);
        ECGroupActivityDetailController *page = open(99001);
        QVERIFY(page);
        QVERIFY(showsBoard(page, 99118, 4));
        QCOMPARE(m_gateway->lastParam(kGadRanks).value("guideId").toString(), QString());
        QVERIFY(m_gateway->lastParam(kGadRanks).contains(QStringLiteral("guideId")));
    }
};

QN_TEST_MAIN(tst_ECGroupActivityDetail)
#include "tst_ECGroupActivityDetail.moc"
