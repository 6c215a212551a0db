// The activity detail page against the sandbox, opened by class name as the activity cards
// open it: the rank rows and own line of the first ranking, the ranking switch and the period
// bar reloading them, the signed-in guide's row marked, the answer of an earlier ranking
// dropped once another was chosen, and a preheat activity showing its countdown and rules.

#include "QNTestMain.h"
#include "AMUserInfoModel.h"
#include "ECActivityCalendarCell.h"
#include "ECActivityCalendarView.h"
#include "ECActivityChangeTypeView.h"
#include "ECActivityDetailViewController.h"
#include "ECActivityHeaderView.h"
#include "ECActivityPreheatingView.h"
#include "ECActivityRankListFooterView.h"
#include "ECActivityRuleViewController.h"
#include "ECGuiderRankCell.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNClock.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNWidgetLookCheck.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRankingActivities.h"
#include "VAVIrezorir_MarketModule.h"
#include "ECActivityCalendarController.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kAdRanks = QStringLiteral("VAVIrezorir.guide.queryActivityRankList");
const QString kAdConfig = QStringLiteral("VAVIrezorir.guide.getActivityConfigInfo");

// 2026-01-02 12:00 in UTC+8: the day of the card-opening ranking whose periods are times.
qint64 adNow()
{
    return QDateTime(QDate(2026, 1, 2), QTime(12, 0), Qt::OffsetFromUTC, 8 * 3600).toMSecsSinceEpoch();
}
} // namespace

class tst_ECActivityDetailPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }

    static QNTableView *table(ECActivityDetailViewController *page) { return page->tableView(); }
    static ECGuiderRankCell *rowCell(ECActivityDetailViewController *page, int row)
    {
        return qobject_cast<ECGuiderRankCell *>(table(page)->cellForRowAtIndexPath({0, row}));
    }
    // The rows on screen, by place.
    static int ownRowOnScreen(ECActivityDetailViewController *page)
    {
        for (int row = 0; row < table(page)->numberOfRowsInSection(0); ++row) {
            ECGuiderRankCell *cell = rowCell(page, row);
            if (cell && cell->isOwnRow())
                return int(cell->cellModel().rankNum);
        }
        return -1;
    }

    ECActivityDetailViewController *open(qint64 activityId)
    {
        QWidget *made = QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECActivityDetailViewController"), true,
                                                          {{"activityId", activityId}});
        auto *page = qobject_cast<ECActivityDetailViewController *>(made);
        if (!page || !QNTestNavigation::reachedTop(*nav(), page, 10000))
            return nullptr;
        if (!QTest::qWaitFor([&] { return !page->windowTitle().isEmpty() && QNTestTransfers::running() == 0; }, 10000))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_MarketModule::registerModule();
    }
    void cleanupTestCase()
    {
        QNClock::reset();
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNClock::setFixed(adNow());
        QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
        // Signed in as of that day, as the e-commerce account.
        QNTestSession::signInAs(gateway(), QString::fromLatin1(ECTestStore::kWid));
        ECTestStore::actAsStoreOf(QStringLiteral("7001"));
        auto &ranking = gateway().service<SandboxRankingActivities>();
        ranking.reset();
        ranking.setNow(adNow());
        // The signed-in user's record, whose "wid" marks the own row.
        AMUserInfoModel::saveUserInfoObject(QString::fromLatin1(ECTestStore::kWid), QStringLiteral("wid"));
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QNClock::reset();
        QVERIFY(m_stage.reset());
    }

    void rankingAndPeriodSwitchReloadRowsAndOwnLine()
    {
        ECActivityDetailViewController *page = open(98001);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("双旦业绩冲刺赛"));
        ECActivityHeaderView *header = page->headerView();
        // The amount ranking first: awarded once for its own cycle, no period bar.
        QTRY_COMPARE(table(page)->numberOfRowsInSection(0), 10);
        QVERIFY(header->typesView()->isVisible());
        QVERIFY(!header->calendarView()->isVisible());
        QCOMPARE(header->typesView()->typeBtnArr().size(), 2);
        QCOMPARE(header->typesView()->typeBtnArr().at(0)->text(), QStringLiteral("业绩榜"));
        QCOMPARE(header->typesView()->typeBtnArr().at(1)->text(), QStringLiteral("开卡榜"));
        QJsonObject query = QNTestRequests::params(gateway(), kAdRanks).last().value("queryParameter").toObject();
        QCOMPARE(query.value("cycleActivityId").toInteger(), 98101);
        QCOMPARE(query.value("rankType").toInteger(), 1);
        QCOMPARE(rowCell(page, 0)->cellModel().rankNum, 1);
        QCOMPARE(rowCell(page, 0)->totalLabel()->text(), QStringLiteral("19827.50"));
        QCOMPARE(ownRowOnScreen(page), 4);
        QTRY_VERIFY(page->listFooterView()->isVisible());
        QCOMPARE(page->detailViewModel()->personalModel()->rankNum, 4);
        QVERIFY(!page->warningLable()->isVisible());

        // The card-opening ranking: its periods are the times of today, the running one first.
        QCOMPARE(page->findChildren<QNTableView *>().size(), 1);
        // Banner (375 × 3 / 5) and switch.
        QCOMPARE(table(page)->tableHeaderViewHeight(), 225.0 + 45);
        QN_TAP(header->typesView()->typeBtnArr().at(1));
        QTRY_VERIFY(header->calendarView()->isVisible());
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        ECActivityCalendarView *bar = header->calendarView();
        QCOMPARE(bar->showPickBtn()->text(), QStringLiteral("1月2日"));
        QCOMPARE(table(page)->tableHeaderViewHeight(), 225.0 + 45 + 40);
        QCOMPARE(bar->collectionViewNumberOfItemsInSection(), 3);
        QVERIFY(bar->cellAt(1)->infoModel().isSelected);
        query = QNTestRequests::params(gateway(), kAdRanks).last().value("queryParameter").toObject();
        QCOMPARE(query.value("cycleActivityId").toInteger(), 98117);
        QCOMPARE(query.value("rankType").toInteger(), 2);
        QTRY_COMPARE(ownRowOnScreen(page), 2);
        QCOMPARE(rowCell(page, 0)->totalLabel()->text(), QStringLiteral("30"));
        QCOMPARE(page->detailViewModel()->personalModel()->rankNum, 2);
        QCOMPARE(page->detailViewModel()->personalModel()->rankType, 2);
        QVERIFY(page->listFooterView()->isVisible());

        // An ended period of the same day.
        QN_TAP(bar->cellAt(0));
        QTRY_COMPARE(ownRowOnScreen(page), 1);
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QCOMPARE(page->status(), 3);
        QCOMPARE(page->detailViewModel()->personalModel()->rankNum, 1);

        // A period not started yet: its notice, no own line, no rows.
        QN_TAP(bar->cellAt(2));
        QTRY_COMPARE(page->warningLable()->text(), QStringLiteral("该时段的排名尚未开始"));
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QVERIFY(page->warningLable()->isVisible());
        QVERIFY(!page->listFooterView()->isVisible());
        QCOMPARE(table(page)->numberOfRowsInSection(0), 0);

        // Back to the amount ranking: the bar goes, its rows come back.
        QN_TAP(header->typesView()->typeBtnArr().at(0));
        QTRY_COMPARE(ownRowOnScreen(page), 4);
        QVERIFY(!header->calendarView()->isVisible());
        QVERIFY(!page->warningLable()->isVisible());
        QCOMPARE(table(page)->tableHeaderViewHeight(), 225.0 + 45);
        // The chosen tab tapped again asks for its list again, from page 1.
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        const qsizetype asked = QNTestRequests::params(gateway(), kAdRanks).size();
        QN_TAP(header->typesView()->typeBtnArr().at(0));
        QTRY_COMPARE(QNTestRequests::params(gateway(), kAdRanks).size(), asked + 1);
        QCOMPARE(QNTestRequests::params(gateway(), kAdRanks).last().value("pageIndex").toInteger(), 1);
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QVERIFY(!QNTestToast::shown());
    }

    void onlyTheLatestRankingsAnswerIsShown()
    {
        ECActivityDetailViewController *page = open(98001);
        QVERIFY(page);
        QTRY_COMPARE(ownRowOnScreen(page), 4);
        ECActivityHeaderView *header = page->headerView();
        // The card-opening ranking's list is held; meanwhile the amount ranking is chosen again.
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        gateway().setBehaviour(kAdRanks, hold);
        QN_TAP(header->typesView()->typeBtnArr().at(1));
        QTRY_COMPARE(gateway().heldCount(kAdRanks), 1);
        QN_TAP(header->typesView()->typeBtnArr().at(0));
        QTRY_VERIFY(QNTestTransfers::running() == 1);
        gateway().release(kAdRanks);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The released card-opening answer came last and changed nothing.
        QCOMPARE(ownRowOnScreen(page), 4);
        QCOMPARE(page->detailViewModel()->personalModel()->rankNum, 4);
        for (int row = 0; row < table(page)->numberOfRowsInSection(0); ++row) {
            if (ECGuiderRankCell *cell = rowCell(page, row))
                QCOMPARE(cell->cellModel().cycleActivityId, 98101);
        }
    }

    void preheatShowsCountdownAndRulesInsteadOfRanks()
    {
        ECActivityDetailViewController *page = open(98002);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("新春开卡预热赛"));
        ECActivityPreheatingView *preheat = page->conTentView();
        QTRY_VERIFY(preheat->isVisible());
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        QN_REACHABLE(preheat);
        ECActivityHeaderView *header = page->headerView();
        QVERIFY(!header->activityRuleBtn()->isVisible());
        QVERIFY(!header->calendarView()->isVisible());
        QVERIFY(!header->typesView()->isVisible());
        // The preheat area starts under the banner and covers the own line and the notice.
        QCOMPARE(preheat->geometry().top(), int(header->headerHeight()));
        QVERIFY(preheat->geometry().bottom() >= page->height() - 1);
        QVERIFY(!QNTestToast::shown());
    }

    void rulesTabShowsTheRules()
    {
        ECActivityDetailViewController *page = open(98001);
        QVERIFY(page);
        QPushButton *rules = page->headerView()->activityRuleBtn();
        QTRY_VERIFY(rules->isVisible());
        // The vertical tab's four characters fit it: none is cut at its top or bottom.
        const QStringList faults = QNWidgetLookCheck::textAndCoverFaults(rules);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QN_TAP(rules);
        QTRY_VERIFY(page->headerView()->activityRuleVC()->isPresented());
    }
};

QN_TEST_MAIN(tst_ECActivityDetailPage)
#include "tst_ECActivityDetailPage.moc"
