// The guide's task statistics against the sandbox gateway, as the guide task page opens it:
// yesterday's ended tasks first, the status switch, the day from the date wheel (confirmed or
// cancelled), the rows and their grid of figures, and the explanation button.

#include "QNTestMain.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECSelectTimerView.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECTaskStatisticalViewController.h"
#include "ECTaskStatisticalViews.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "QNBarButtonItem.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
// The gateway's name for the statistics request. loaded() counts calls under it and lastParam()
// reads their parameters, so both depend on the page asking under exactly this name.
const QString kTspApi = QStringLiteral("ZODud.guideTaskStatistical.queryAppTaskAnalyzeList");
// 2026-12-20 10:00 in UTC+8.
constexpr qint64 kTspNow = 1797696000000 + 10 * 3600000;
} // namespace

// Each case runs on one shared stage: init() resets it, prepares the sandbox gateway for a guide
// and fixes the clock, then open() pushes the page and loaded() waits for its list to settle.
// Checks on requests or rows belong after loaded(), since an answer arrives later than the tap
// that asked for it.
class tst_ECTaskStatisticalPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Dereferences the stage's pointer, so it needs the stage that initTestCase() has started.
    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Parameters of the latest statistics request. With none sent it gives an empty object,
    // because QList::last() must not be called on an empty list; the comparisons then fail on
    // missing values.
    QJsonObject lastParam()
    {
        const QList<QJsonObject> all = QNTestRequests::params(gateway(), kTspApi);
        return all.isEmpty() ? QJsonObject() : all.last();
    }

    // As the guide task page's data button opens it.
    ECTaskStatisticalViewController *open()
    {
        // Taken before the push, because the wait below tells the new page from this one by
        // comparing pointers.
        QWidget *root = nav()->topViewController();
        QVariantMap parameters;
        CTMediator_VAVIrezorir_Customer::goToECTaskStatistical(root, &parameters);
        // A new page on top is not enough: the navigation has to be at rest too, so that the next
        // tap does not meet a moving page. Past the patience limit the result is null, which the
        // cases check.
        if (!QTest::qWaitFor([&] { return nav()->topViewController() != root && QNTestNavigation::atRest(*nav()); },
                             ECTestData::kPatienceMs))
            return nullptr;
        return qobject_cast<ECTaskStatisticalViewController *>(nav()->topViewController());
    }

    // Waits for the state one step should lead to: the exact number of requests in this case, no
    // transfer running, the refresh header at rest and the expected rows in section 0. The count
    // is compared for equality, so one request too many fails just as a missing one does.
    static bool loaded(ECTaskStatisticalViewController *page, int requests, SandboxGateway &gateway, int rows)
    {
        return QTest::qWaitFor(
            [&] {
                return gateway.count(kTspApi) == requests && QNTestTransfers::running() == 0
                       && !page->tableView()->refreshHeader()->isRefreshing()
                       && page->tableView()->numberOfRowsInSection(0) == rows;
            },
            ECTestData::kPatienceMs);
    }

private slots:
    void initTestCase()
    {
        // The zone comes before the page is made, since the fixed instant must fall on 20
        // December: 02:00 UTC is 10:00 here, but still 19 December in a zone eight hours behind
        // UTC, which would shift yesterday too.
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void cleanupTestCase()
    {
        QNClock::reset();
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        // Yesterday is counted from this instant, hence 2026-12-19 in the rows of theDaysRequest.
        QNClock::setFixed(kTspNow);
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    // The day and status each request covers, after what the user did.
    void theDaysRequest_data()
    {
        // act lists steps separated by spaces: ongoing and ended tap a status, date opens the
        // wheel, confirm and cancel close it. requests is the total for the case, including the
        // one sent on opening.
        QTest::addColumn<QString>("act");
        QTest::addColumn<int>("requests");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("dateTitle");
        QTest::addColumn<int>("rows");
        QTest::newRow("opened") << "" << 1 << qint64(1) << "2026-12-19" << "12月19日" << 2;
        QTest::newRow("in progress") << "ongoing" << 2 << qint64(2) << "2026-12-19" << "12月19日" << 1;
        // The second tap meets the status already chosen and sends nothing: one request on opening
        // plus one for the first tap makes 2.
        QTest::newRow("in progress tapped twice") << "ongoing ongoing" << 2 << qint64(2) << "2026-12-19" << "12月19日" << 1;
        QTest::newRow("back to ended") << "ongoing ended" << 3 << qint64(1) << "2026-12-19" << "12月19日" << 2;
        // The wheel opens on the day the button shows: confirming at once keeps that day.
        QTest::newRow("day confirmed at once") << "date confirm" << 2 << qint64(1) << "2026-12-19" << "12月19日" << 2;
        QTest::newRow("wheel cancelled") << "date cancel" << 1 << qint64(1) << "2026-12-19" << "12月19日" << 2;
        QTest::newRow("in progress on the chosen day") << "date confirm ongoing" << 3 << qint64(2) << "2026-12-19"
                                                       << "12月19日" << 1;
        // Confirming asks again even when the day has not changed: 1 on opening, then 1 for each
        // confirm, makes 3.
        QTest::newRow("the wheel again") << "date confirm date confirm" << 3 << qint64(1) << "2026-12-19" << "12月19日" << 2;
    }
    void theDaysRequest()
    {
        QFETCH(QString, act);
        QFETCH(int, requests);
        QFETCH(qint64, status);
        QFETCH(QString, day);
        QFETCH(QString, dateTitle);
        QFETCH(int, rows);
        ECTaskStatisticalViewController *page = open();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("任务统计"));
        QVERIFY(loaded(page, 1, gateway(), 2));
        ECTaskStatisticalHeaderView *header = page->headerView();
        // The wheel is made with the page, before any tap, on the day shown.
        QVERIFY(page->datePickView());
        QCOMPARE(page->datePickView()->type(), 2u);
        QCOMPARE(page->datePickView()->selectedTime, QStringLiteral("2026年12月19日"));
        // The running total the steps should lead to. Each step waits for it, so a wrong request
        // shows at the step that caused it and not just in the final count.
        int expected = 1;
        // The empty act of the first row must give no step at all; an empty step would fall into
        // the last branch and look for the wheel's buttons.
        for (const QString &step : act.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("ongoing") || step == QLatin1String("ended")) {
                QPushButton *button = step == QLatin1String("ongoing") ? header->ongoingButton() : header->endedButton();
                // Read before the tap, which may change the selected status. Ended is 1 and in
                // progress 2, the same numbers the request carries.
                const bool changes = header->selectedStatus() != (step == QLatin1String("ongoing") ? 2u : 1u);
                QN_TAP(button);
                if (changes)
                    ++expected;
                QVERIFY(loaded(page, expected, gateway(), step == QLatin1String("ongoing") ? 1 : 2));
            } else if (step == QLatin1String("date")) {
                QN_TAP(header->dataButton());
                QTRY_VERIFY(page->datePickView() && page->datePickView()->isVisible());
                QVERIFY(header->isDateSelected());
            } else {
                // Any other word closes the wheel, so a date step must have opened it before.
                ECSelectTimerView *wheel = page->datePickView();
                QN_SETTLE(wheel->confirmButton());
                QN_TAP(step == QLatin1String("confirm") ? wheel->confirmButton() : wheel->cancelButton());
                QTRY_VERIFY(!wheel->isVisible());
                QTRY_VERIFY(!header->isDateSelected());
                if (step == QLatin1String("confirm"))
                    ++expected;
                // Closing the wheel leaves the status alone, so the rows still follow it: 1 in
                // progress, 2 ended. After a cancel the expected count is the old one.
                QVERIFY(loaded(page, expected, gateway(), header->selectedStatus() == 2 ? 1 : 2));
            }
        }
        QCOMPARE(gateway().count(kTspApi), requests);
        QCOMPARE(header->dataButton()->text(), dateTitle);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), rows);
        const QJsonObject param = lastParam();
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        QCOMPARE(param.value("pageSize").toInteger(), 10);
        QCOMPARE(param.value("storeId").toString(), QStringLiteral("7021"));
        const QJsonObject query = param.value("queryParameter").toObject();
        QCOMPARE(query.value("status").toInteger(), status);
        QCOMPARE(query.value("startTime").toString(), day + QStringLiteral(" 00:00:00"));
        QCOMPARE(query.value("endTime").toString(), day + QStringLiteral(" 23:59:59"));
        QCOMPARE(query.value("guideId").toInteger(), 10006);
        QCOMPARE(query.value("isNew").toInteger(), 1);
    }

    // A task's row: its texts and five figures in two columns over three lines, 195 high; the
    // tip button explains the figures.
    void rowsAndExplanation()
    {
        ECTaskStatisticalViewController *page = open();
        QVERIFY(page);
        QVERIFY(loaded(page, 1, gateway(), 2));
        QNTableView *table = page->tableView();
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height(), 195.0);
        auto *cell = qobject_cast<ECTaskStatisticalCell *>(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(cell);
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("老客回访"));
        QCOMPARE(cell->dateLabel()->text(), QStringLiteral("任务时间:2026-12-19 09:00-21:00"));
        QCOMPARE(cell->progressLabel()->text(), QStringLiteral("已完成16/20"));
        const QList<ECTaskStatisticalCellSubView *> figures = cell->figures();
        QCOMPARE(figures.size(), 5);
        QCOMPARE(figures.at(4)->titleLabel()->text(), QStringLiteral("成交金额"));
        QCOMPARE(figures.at(4)->contentLabel()->text(), QStringLiteral("1,280.00"));
        // Even indexes stand in the left column, odd ones to the right of it. The lines are 35
        // apart, so the fifth figure starts 70 below the first.
        QCOMPARE(figures.at(0)->x(), figures.at(2)->x());
        QCOMPARE(figures.at(2)->x(), figures.at(4)->x());
        QVERIFY(figures.at(1)->x() > figures.at(0)->x());
        QCOMPARE(figures.at(2)->y() - figures.at(0)->y(), 35);
        QCOMPARE(figures.at(4)->y() - figures.at(2)->y(), 35);

        QN_TAP(page->tipItem()->customView());
        ECStatisticsDesMonostratumController *tip = page->desMonostratumController();
        QTRY_VERIFY(tip->isShown());
        // Anything between angle brackets is removed, so the comparison rests on the words and not
        // on their markup.
        QStringList lines = tip->dataArray();
        for (QString &line : lines)
            line.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        QCOMPARE(lines, (QStringList{QStringLiteral("任务统计：所选日期内任务的完成情况"), QStringLiteral("数据每日更新")}));
    }
};

QN_TEST_MAIN(tst_ECTaskStatisticalPage)
#include "tst_ECTaskStatisticalPage.moc"
