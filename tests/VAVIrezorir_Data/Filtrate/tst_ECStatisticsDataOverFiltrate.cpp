// The date-range filter against the sandbox gateway: the period list with its presets and the
// period in force, a refused or malformed answer that leaves the list unloaded, an overtaken
// answer dropped; then the sheet as a user meets it: the presets four to a row with today
// marked, the marked preset tapped again, another preset chosen, custom ranges picked in the
// calendar (at most 31 days either way, one day that is today or yesterday), and a preset after
// a custom range that clears it.

#include "QNTestMain.h"
#include "ECStatisticsDataOverCalendarController.h"
#include "ECStatisticsDataOverFiltrateTypeController.h"
#include "ECStatisticsDataOverFiltrateViewModel.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNCalendarCell.h"
#include "QNCalendarControllerCell.h"
#include "QNCalendarView.h"
#include "QNClock.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNUserInput.h"
#include "SandboxDateIntervals.h"
#include "SandboxGateway.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Route key of the period list; the cases use it to replace, hold, release and count the answers.
const QString kDofApi = QStringLiteral("VAVIrezorir.data.queryDateIntervalList");

// Milliseconds since the epoch for a local time, midnight unless a time is given. The last moment
// of a day is written 23, 59, 59, which means the whole second with no milliseconds added.
qint64 dofLocalMs(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s)).toMSecsSinceEpoch();
}

QStringList dofNames(const QList<ECStatisticsDataOverFiltrateModelPtr> &list)
{
    QStringList names;
    for (const auto &p : list)
        names << p->name;
    return names;
}
} // namespace

// A case first gets a page and a view model, from loadPeriods or by hand, and then shows the sheet
// with presentSheet. The sheet works on the view model through a plain pointer, and this decides
// the order of the steps in cleanup.
class tst_ECStatisticsDataOverFiltrate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QNBaseViewController> m_hub;
    // Owned here; the sheet gets the bare pointer from get(), so this must outlive the sheet.
    std::unique_ptr<ECStatisticsDataOverFiltrateViewModel> m_viewModel;
    // Made by the first presentSheet of a case and kept for later ones, so a second presentation
    // shows what the sheet remembers.
    QPointer<ECStatisticsDataOverFiltrateTypeController> m_sheet;
    // What the sheet handed over, as it was at that moment.
    QList<ECStatisticsDataOverFiltrateModel> m_received;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // A page standing in for the hub: it owns the view model, loaded from the gateway.
    bool loadPeriods()
    {
        // Each load pushes a new page, and the view model is made for that page.
        m_hub = m_stage.push(new QNBaseViewController);
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsDataOverFiltrateViewModel>(m_hub.data());
        bool loaded = false;
        m_viewModel->queryFilltersSuccessBlock([&loaded] { loaded = true; }, nullptr);
        // No failure block is passed, so a refused answer shows up as the wait running out, and
        // the result is false.
        return QTest::qWaitFor([&loaded] { return loaded; }, QNTestRunner::kPatienceMs);
    }

    // Needs m_hub and m_viewModel to be set. The sheet is built once in a case and only presented
    // again after that.
    ECStatisticsDataOverFiltrateTypeController *presentSheet()
    {
        if (!m_sheet) {
            m_sheet = new ECStatisticsDataOverFiltrateTypeController(m_hub);
            m_sheet->setViewModel(m_viewModel.get());
            // The model is copied on arrival, so later changes to the shared object do not alter
            // what was recorded.
            m_sheet->typeBlock = [this](const ECStatisticsDataOverFiltrateModelPtr &model) {
                m_received.append(*model);
            };
        }
        m_sheet->present();
        return m_sheet;
    }

    // Finds the button by its exact caption; null when no preset has that name. The custom row is
    // not among these buttons.
    QPushButton *preset(const QString &name) const
    {
        for (QPushButton *button : m_sheet->filterButtons()) {
            if (button->text() == name)
                return button;
        }
        return nullptr;
    }

    // The day's cell in the open calendar, scrolled into reach by wheel turns.
    QNCalendarCell *reachDay(const QDate &day) const
    {
        ECStatisticsDataOverCalendarController *calendar = m_sheet->calendarController();
        // The limit ends the search for a day that never comes into reach; the result is then
        // null.
        for (int turn = 0; turn < 60; ++turn) {
            // Starts above the section numbers expected here, so the first usable row replaces it.
            // If no row is usable it stays at 1000, and the turn below goes towards earlier
            // months.
            int firstShown = 1000;
            for (QNTableViewCell *cell : calendar->tableView()->visibleCells()) {
                auto *row = qobject_cast<QNCalendarControllerCell *>(cell);
                // A row that has no month yet cannot be compared, so it is passed over.
                if (!row || !row->calendarView()->calendarModel())
                    continue;
                // The smallest section among the visible rows is the month nearest the top; it
                // decides which way to scroll.
                firstShown = qMin<int>(firstShown, int(row->section));
                const QNCalendarModelPtr month = row->calendarView()->calendarModel();
                if (month->year() != day.year() || month->month() != day.month())
                    continue;
                // The grid starts with firstDayInMonth cells before day 1, and days count from 1.
                // With 3 such cells, the 10th is at index 10 - 1 + 3 = 12.
                QNCalendarCell *dayCell = row->calendarView()->cellAt(day.day() - 1 + month->firstDayInMonth);
                // A cell may exist and still be out of the pointer's reach. An empty reason means
                // that it can be tapped; otherwise the search scrolls on.
                if (dayCell && QNUserInput::whyUnreachable(dayCell).isEmpty())
                    return dayCell;
            }
            // The section is looked up by a time in seconds, not in the milliseconds that the
            // periods use.
            const int wanted = int(calendar->viewModel()->getSectionWithTimeStamp(double(day.startOfDay().toSecsSinceEpoch())));
            // A negative turn moves to later months, a positive one to earlier months. The
            // positive turn is also taken when the wanted month is already the topmost one.
            if (!QNTestInput::scroll(calendar->tableView()->viewport(), QPoint(0, wanted > firstShown ? -360 : 360)))
                return nullptr;
        }
        return nullptr;
    }

    // One tap on the day. The start and the end of a range are two calls, and a range of a single
    // day is the same call twice.
    bool tapDay(const QDate &day) const
    {
        QNCalendarCell *cell = reachDay(day);
        if (!cell) {
            // QVERIFY in the caller prints just the expression, so the date is logged here.
            qWarning("no cell for %s", qPrintable(day.toString(Qt::ISODate)));
            return false;
        }
        return QNTestInput::tap(cell);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestData::start(m_stage, m_dir));
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase()
    {
        QNClock::reset();
        m_stage.finish();
    }
    void init()
    {
        ECTestData::beginCase(gateway(), ECTestData::User::DateRangeManager);
        // Sunday 15 March 2026 in the app and in the gateway.
        QNClock::setFixed(dofLocalMs(2026, 3, 15, 10, 30));
        // The app and the gateway's date service keep separate clocks. Both must stand at the same
        // moment, or the periods in the answer would not fit the dates the cases expect.
        gateway().service<SandboxDateIntervals>().clock().setNow(dofLocalMs(2026, 3, 15, 10, 30));
        m_received.clear();
    }
    void cleanup()
    {
        gateway().service<SandboxDateIntervals>().reset();
        QVERIFY(m_stage.reset());
        // The sheet was created with the page as its parent. If it went with the page, the
        // QPointer is null and the delete does nothing; otherwise it is removed here, before the
        // view model it points to.
        delete m_sheet;
        m_viewModel.reset();
        QNClock::reset();
    }

    void periodList()
    {
        QVERIFY(loadPeriods());
        QCOMPARE(dofNames(*m_viewModel->fillters()), (QStringList{"今日", "昨日", "近7天", "近30天", "本月", "自定义"}));
        // The list for the buttons is the full list without the custom entry, five of six.
        QCOMPARE(dofNames(m_viewModel->disFillter()), (QStringList{"今日", "昨日", "近7天", "近30天", "本月"}));
        const auto inForce = m_viewModel->selectFillterModel();
        QVERIFY(inForce);
        QCOMPARE(inForce->dateType, 0);
        QCOMPARE(inForce->disDateStr, QStringLiteral("今日"));
        QCOMPARE(inForce->beginDate, dofLocalMs(2026, 3, 15));
        // A period runs from the first to the last second of its days, so today alone already
        // spans from 00:00:00 to 23:59:59.
        QCOMPARE(inForce->endDate, dofLocalMs(2026, 3, 15, 23, 59, 59));
        // The period in force is an object of its own, not the list's first entry, so changing it
        // leaves the list untouched.
        QVERIFY(inForce.get() != m_viewModel->fillters()->first().get());
        const auto week = m_viewModel->disFillter().at(2);
        // Seven days counting today: the 9th to the 15th.
        QCOMPARE(week->disDateStr, QStringLiteral("2026.03.09 - 2026.03.15"));
        const QList<SandboxGateway::Received> sent = gateway().received();
        QVERIFY(std::any_of(sent.begin(), sent.end(), [](const SandboxGateway::Received &r) { return r.routeKey == kDofApi; }));
    }

    void listFailures_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<bool>("malformed"); // a period object where the list belongs
        QTest::addColumn<QString>("message");
        QTest::newRow("no statistics right") << int(ECTestData::User::NoStatistics) << false
                                             << "您没有查看门店数据的权限，请联系管理员";
        QTest::newRow("data of the wrong kind") << int(ECTestData::User::DateRangeManager) << true
                                                << "时间筛选数据有误，请稍后重试";
    }
    void listFailures()
    {
        QFETCH(int, user);
        QFETCH(bool, malformed);
        QFETCH(QString, message);
        // Replaces the user that init set up, before the request is sent.
        ECTestData::actAs(ECTestData::User(user));
        if (malformed)
            gateway().setFixture(kDofApi, SandboxJsonText::success(QJsonObject{{"name", "今日"}, {"dateType", 0}}));
        // loadPeriods is not used here because it passes no failure block, and the message is what
        // this case checks.
        m_hub = m_stage.push(new QNBaseViewController);
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsDataOverFiltrateViewModel>(m_hub.data());
        QString error;
        bool succeeded = false;
        m_viewModel->queryFilltersSuccessBlock([&succeeded] { succeeded = true; },
                                               [&error](const QString &text) { error = text; });
        QTRY_COMPARE_WITH_TIMEOUT(error, message, QNTestRunner::kPatienceMs);
        QVERIFY(!succeeded);
        // No value at all, which differs from a list that was loaded and is empty.
        QVERIFY(!m_viewModel->fillters().has_value());
        QVERIFY(!m_viewModel->selectFillterModel());
    }

    void overtakenAnswerIsDropped()
    {
        m_hub = m_stage.push(new QNBaseViewController);
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsDataOverFiltrateViewModel>(m_hub.data());
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Just one answer is held back: the first request waits at the gateway while the second
        // one goes through.
        held.times = 1;
        gateway().setBehaviour(kDofApi, held);
        // Counters instead of flags, so that an answer delivered twice would be noticed too.
        int first = 0;
        int second = 0;
        m_viewModel->queryFilltersSuccessBlock([&first] { ++first; }, nullptr);
        // The second request may go out only when the first is known to be held; otherwise the
        // second could be the one that is caught.
        QTRY_COMPARE_WITH_TIMEOUT(gateway().heldCount(kDofApi), 1, QNTestRunner::kPatienceMs);
        m_viewModel->queryFilltersSuccessBlock([&second] { ++second; }, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(second, 1, QNTestRunner::kPatienceMs);
        // The older answer arrives now, after the newer one has filled the list.
        gateway().release(kDofApi);
        // Both waits come before the check on first. Checked too early, it would be 0 simply
        // because the late answer had not left the gateway.
        QTRY_COMPARE_WITH_TIMEOUT(gateway().heldCount(kDofApi), 0, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(gateway().count(kDofApi) >= 2, QNTestRunner::kPatienceMs);
        QCOMPARE(first, 0);
        // The six periods of the second answer are still in place.
        QCOMPARE(m_viewModel->fillters()->size(), 6);
    }

    void presetsAndChoosingOne()
    {
        QVERIFY(loadPeriods());
        presentSheet();
        QVERIFY(preset(QStringLiteral("本月")));
        QN_SETTLE(preset(QStringLiteral("本月")));
        QStringList texts;
        for (QPushButton *button : m_sheet->filterButtons())
            texts << button->text();
        QCOMPARE(texts, (QStringList{"今日", "昨日", "近7天", "近30天", "本月"}));
        // Four a row: the fifth starts the second row; the area holds two rows.
        QCOMPARE(m_sheet->filtersBgViewHeightCon(), 80.0);
        QCOMPARE(m_sheet->filtersBgView()->height(), 80);
        // The fifth button has index 4, so it is in column 4 % 4 = 0 of row 4 / 4 = 1.
        QCOMPARE(preset(QStringLiteral("本月"))->y(), 50);
        QCOMPARE(preset(QStringLiteral("本月"))->x(), 0);
        // Whole-number division: 321 / 4 gives a width of 80.
        QCOMPARE(preset(QStringLiteral("近30天"))->width(), (375 - 24 - 30) / 4);
        QCOMPARE(ECStatisticsDataOverFiltrateTypeController::tagOf(preset(QStringLiteral("近7天"))), 12);
        QCOMPARE(m_sheet->curBtn(), preset(QStringLiteral("今日")));
        QCOMPARE(m_sheet->customLabel()->text(), QStringLiteral("自定义"));

        // The marked preset again: the sheet stays, nothing is reported.
        QN_TAP(preset(QStringLiteral("今日")));
        QVERIFY(m_sheet->isVisible());
        QVERIFY(m_received.isEmpty());

        QN_TAP(preset(QStringLiteral("近7天")));
        // Checked without waiting: the choice is reported during the tap, while the sheet may
        // still be closing.
        QCOMPARE(m_received.size(), 1);
        QCOMPARE(m_received.at(0).dateType, 2);
        QCOMPARE(m_received.at(0).disDateStr, QStringLiteral("2026.03.09 - 2026.03.15"));
        QTRY_VERIFY(!m_sheet->isVisible());
        QCOMPARE(m_viewModel->selectFillterModel()->name, QStringLiteral("近7天"));
        // Choosing a preset also puts a separate object in force, not the entry of the button
        // list.
        QVERIFY(m_viewModel->selectFillterModel().get() != m_viewModel->disFillter().at(2).get());

        // Presented again: the same buttons, the choice still marked.
        presentSheet();
        QN_SETTLE(preset(QStringLiteral("近7天")));
        // Five and not ten: presenting again must not add the buttons a second time.
        QCOMPARE(m_sheet->filterButtons().size(), 5);
        QCOMPARE(m_sheet->curBtn(), preset(QStringLiteral("近7天")));
    }

    // The height is 40 for each row that is started, with four presets to a row: 4 presets need
    // one row, 9 need three, and none need no height.
    void presetRows_data()
    {
        QTest::addColumn<int>("presets");
        QTest::addColumn<int>("customs");
        QTest::addColumn<int>("height");
        QTest::newRow("four: one row") << 4 << 1 << 40;
        QTest::newRow("nine: three rows") << 9 << 0 << 120;
        QTest::newRow("only custom periods: no presets") << 0 << 2 << 0;
    }
    void presetRows()
    {
        QFETCH(int, presets);
        QFETCH(int, customs);
        QFETCH(int, height);
        m_hub = m_stage.push(new QNBaseViewController);
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECStatisticsDataOverFiltrateViewModel>(m_hub.data());
        QList<ECStatisticsDataOverFiltrateModelPtr> list;
        // The custom entries come first, then the presets. With 4 presets and 1 custom entry,
        // index 0 is custom and indexes 1 to 4 become 周期1 to 周期4 with date types 11 to 14.
        for (int i = 0; i < presets + customs; ++i) {
            auto period = std::make_shared<ECStatisticsDataOverFiltrateModel>();
            period->name = i < customs ? QStringLiteral("自定义") : QStringLiteral("周期%1").arg(i);
            // Type 5 is the custom kind. Presets start at 10, so none of them collides with it.
            period->dateType = i < customs ? 5 : 10 + i;
            list << period;
        }
        // The list is set directly without asking the gateway, so no period is in force and no
        // button is marked below.
        m_viewModel->setFillters(list);
        presentSheet();
        // Settles on the custom button, since one of the rows has no presets to wait for.
        QN_SETTLE(m_sheet->customBtn());
        QCOMPARE(m_sheet->filterButtons().size(), presets);
        QCOMPARE(m_sheet->filtersBgView()->height(), height);
        QVERIFY(!m_sheet->curBtn());
        // The custom row sits under the presets and still opens the calendar.
        QVERIFY(m_sheet->customView()->y() >= m_sheet->filtersBgView()->geometry().bottom());
        QN_TAP(m_sheet->customBtn());
        QTRY_COMPARE(m_sheet->calendarController()->panelLeft(), 45.0);
        // A tap beside the panel closes the calendar alone; the sheet below stays and is closed by
        // its own button.
        QN_TAP(m_sheet->calendarController()->spaceButton(), QPoint(20, 400));
        QTRY_VERIFY(!m_sheet->calendarController()->isVisible());
        // Closed without a choice: nothing reported.
        QN_TAP(m_sheet->closeButton());
        QTRY_VERIFY(!m_sheet->isVisible());
        QVERIFY(m_received.isEmpty());
    }

    // Both ends count towards the limit of 31 days. In the refused rows, -1 and the empty text are
    // fillers, because customRange returns before it reads them.
    void customRange_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("second");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<qint64>("dateType");
        QTest::addColumn<QString>("display");
        QTest::newRow("1 to 31 March, 31 days") << QDate(2026, 3, 1) << QDate(2026, 3, 31) << true << qint64(5)
                                                << "2026.03.01 - 2026.03.31";
        QTest::newRow("1 March to 1 April, 32 days") << QDate(2026, 3, 1) << QDate(2026, 4, 1) << false << qint64(-1)
                                                     << "";
        QTest::newRow("31 March back to 1 March") << QDate(2026, 3, 31) << QDate(2026, 3, 1) << true << qint64(5)
                                                  << "2026.03.01 - 2026.03.31";
        QTest::newRow("1 April back to 1 March") << QDate(2026, 4, 1) << QDate(2026, 3, 1) << false << qint64(-1)
                                                 << "";
        // 22 days from 10 to 31 March and 9 in April make exactly 31, so a range across two months
        // that ends after today is accepted.
        QTest::newRow("into the days after today") << QDate(2026, 3, 10) << QDate(2026, 4, 9) << true << qint64(5)
                                                   << "2026.03.10 - 2026.04.09";
        // A single day that is today or yesterday is reported with the type and name of that
        // preset; another single day stays custom and shows one date.
        QTest::newRow("today alone") << QDate(2026, 3, 15) << QDate(2026, 3, 15) << true << qint64(0) << "今日";
        QTest::newRow("yesterday alone") << QDate(2026, 3, 14) << QDate(2026, 3, 14) << true << qint64(1) << "昨日";
        QTest::newRow("another day alone") << QDate(2026, 3, 10) << QDate(2026, 3, 10) << true << qint64(5)
                                           << "2026.03.10";
    }
    void customRange()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, second);
        QFETCH(bool, accepted);
        QFETCH(qint64, dateType);
        QFETCH(QString, display);
        QVERIFY(loadPeriods());
        presentSheet();
        QN_TAP(m_sheet->customBtn());
        ECStatisticsDataOverCalendarController *calendar = m_sheet->calendarController();
        // The calendar's panel must have arrived at its final place before days are looked up and
        // tapped.
        QTRY_COMPARE(calendar->panelLeft(), 45.0);
        QVERIFY(tapDay(first));
        QVERIFY(tapDay(second));
        if (!accepted) {
            QVERIFY(QNTestToast::appears(QStringLiteral("最多选择31天")));
            QVERIFY(m_received.isEmpty());
            QVERIFY(calendar->isVisible());
            // After a refusal the first day stays as the start and just the end is missing, so the
            // user can pick another second day.
            QVERIFY(calendar->viewModel()->hasStart());
            QVERIFY(!calendar->viewModel()->hasEnd());
            // The calendar counts in seconds, unlike the millisecond dates of the reported
            // periods.
            QCOMPARE(QDateTime::fromSecsSinceEpoch(calendar->viewModel()->startTimeStamp()).date(), first);
            QVERIFY(m_sheet->isVisible());
            return;
        }
        QCOMPARE(m_received.size(), 1);
        // The days may be tapped in either order; the reported range always begins with the
        // earlier one.
        const QDate from = qMin(first, second);
        const QDate to = qMax(first, second);
        QCOMPARE(m_received.at(0).dateType, dateType);
        QCOMPARE(m_received.at(0).disDateStr, display);
        QCOMPARE(m_received.at(0).beginDate, dofLocalMs(from.year(), from.month(), from.day()));
        QCOMPARE(m_received.at(0).endDate, dofLocalMs(to.year(), to.month(), to.day(), 23, 59, 59));
        QTRY_VERIFY(!m_sheet->isVisible());
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(m_sheet->customLabel()->text(), display);
        // The custom row is marked even when the day was today or yesterday and was reported as
        // that preset: the mark follows where the choice was made.
        QCOMPARE(m_sheet->curBtn(), m_sheet->customBtn());
        QCOMPARE(m_sheet->customImage()->property("pictureName").toString(), QStringLiteral("EC_StatisticsData_right_blue"));
        // The server's list is as it came.
        QCOMPARE(m_viewModel->fillters()->first()->disDateStr, QStringLiteral("今日"));
        QCOMPARE(m_viewModel->fillters()->last()->name, QStringLiteral("自定义"));
        // The custom entry of the list still has no dates of its own; the chosen range went into
        // another object.
        QCOMPARE(m_viewModel->fillters()->last()->beginDate, 0);
        QCOMPARE(m_viewModel->disFillter().first()->beginDate, dofLocalMs(2026, 3, 15));
    }

    void presetAfterCustomRangeClearsIt()
    {
        QVERIFY(loadPeriods());
        presentSheet();
        QN_TAP(m_sheet->customBtn());
        QTRY_COMPARE(m_sheet->calendarController()->panelLeft(), 45.0);
        QVERIFY(tapDay(QDate(2026, 3, 2)));
        QVERIFY(tapDay(QDate(2026, 3, 5)));
        QCOMPARE(m_received.size(), 1);
        QTRY_VERIFY(!m_sheet->isVisible());

        // The next calendar shows the range again.
        presentSheet();
        QN_SETTLE(m_sheet->customBtn());
        // The label still shows the range although the sheet was closed in between.
        QCOMPARE(m_sheet->customLabel()->text(), QStringLiteral("2026.03.02 - 2026.03.05"));
        QN_TAP(m_sheet->customBtn());
        QTRY_COMPARE(m_sheet->calendarController()->panelLeft(), 45.0);
        // The end is there as well as the start: the calendar was filled from the period in force.
        QVERIFY(m_sheet->calendarController()->viewModel()->hasEnd());
        // Leaving the calendar without tapping a day reports nothing; the count of 2 below comes
        // from the preset alone.
        QN_TAP(m_sheet->calendarController()->spaceButton(), QPoint(20, 400));
        QTRY_VERIFY(!m_sheet->calendarController()->isVisible());

        QN_TAP(preset(QStringLiteral("昨日")));
        QCOMPARE(m_received.size(), 2);
        QCOMPARE(m_received.at(1).dateType, 1);
        QCOMPARE(m_received.at(1).disDateStr, QStringLiteral("昨日"));
        QTRY_VERIFY(!m_sheet->isVisible());
        presentSheet();
        QN_SETTLE(m_sheet->customBtn());
        QCOMPARE(m_sheet->customLabel()->text(), QStringLiteral("自定义"));
        // The plain arrow is back in place of the blue one that marks a chosen custom range.
        QCOMPARE(m_sheet->customImage()->property("pictureName").toString(), QStringLiteral("EC_StatisticsData_right"));
        QN_TAP(m_sheet->customBtn());
        QTRY_COMPARE(m_sheet->calendarController()->panelLeft(), 45.0);
        // The calendar opens empty: yesterday, now in force as a preset, is not carried into it as
        // a range.
        QVERIFY(!m_sheet->calendarController()->viewModel()->hasStart());
    }
};

QN_TEST_MAIN(tst_ECStatisticsDataOverFiltrate)
#include "tst_ECStatisticsDataOverFiltrate.moc"
