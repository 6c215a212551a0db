// The range calendar: its 24 months and their grids, how taps choose a start and an end (swap,
// one-day range, a new range after a complete one), how a given range is marked again, and the
// panel itself driven by taps on its days, its back control and a swipe.

#include "QNTestMain.h"
#include "QNCalendarCell.h"
#include "QNCalendarController.h"
#include "QNCalendarControllerCell.h"
#include "QNCalendarControllerHeaderView.h"
#include "QNCalendarView.h"
#include "QNCalendarViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNIndexPath.h"
#include "QNTableView.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
// 15 March 2026, noon local time: the current month is March.
qint64 calendarNow()
{
    // In milliseconds, unlike the model's stamps, which are in seconds. Noon local time keeps the
    // date at the 15th in whatever zone the test runs.
    return QDateTime(QDate(2026, 3, 15), QTime(12, 0)).toMSecsSinceEpoch();
}

// Seconds at which the day begins in local time. startOfDay() also copes with zones where a clock
// change skips midnight itself.
qint64 calendarMidnight(int y, int m, int d)
{
    return QDate(y, m, d).startOfDay().toSecsSinceEpoch();
}

// Month index in the 24-month list built in March 2026.
int calendarSection(int y, int m)
{
    // March 2025 is 0, March 2026 is 12 + 3 − 3 = 12 and February 2027 is 24 + 2 − 3 = 23. The
    // result is not checked against the list's bounds.
    return (y - 2025) * 12 + m - 3;
}

// Weeks start on Sunday. Qt numbers Monday 1 to Sunday 7, and the remainder by 7 turns Sunday into
// 0, which gives the number of empty cells before the 1st. 1 August 2026 is a Saturday, so it
// lands in cell 6; 15 March 2026 follows a month that starts on a Sunday and lands in cell 14.
int calendarItem(int y, int m, int d)
{
    return d - 1 + QDate(y, m, 1).dayOfWeek() % 7;
}

struct CalendarTap
{
    int y, m, d;
};
} // namespace


// Tests the calendar on two levels. Most tests drive a view model directly through tap() and read
// the result with markedDays(); the last group puts the real panel on the stage's window and taps
// its cells. Everything depends on the clock being fixed in March 2026 first, since the month list
// and "today" come from it and calendarSection() assumes that same list.
class tst_QNCalendar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the temporary directory it was started with
    // is removed.
    QNPageHarness m_stage;

    // The months exist only after prepareData(), so tests that choose days start from here. Each
    // call gives a separate model with nothing chosen.
    static std::unique_ptr<QNCalendarViewModel> preparedModel()
    {
        auto model = std::make_unique<QNCalendarViewModel>();
        model->prepareData();
        return model;
    }

    // Chooses a day in the model alone, without any widget. The date must lie within the 24
    // months, or the tap names no cell and is ignored.
    static void tap(QNCalendarViewModel *model, int y, int m, int d)
    {
        model->dataHandleWithSection(calendarSection(y, m), calendarItem(y, m, d));
    }

    static qint64 typeOf(QNCalendarViewModel *model, int y, int m, int d)
    {
        return model->dayAt(calendarSection(y, m), calendarItem(y, m, d))->selectedType();
    }

    // Every day of the list with its type, as "yyyy-MM-dd:type" for days not of type 0.
    static QStringList markedDays(QNCalendarViewModel *model)
    {
        // Type 1 is an end of the range and 2 a day between. Months and days are walked in order,
        // so the list is chronological and can be compared as it is. Filler cells keep type 0 and
        // never appear.
        QStringList marked;
        for (int s = 0; s < model->monthCount(); ++s) {
            const QNCalendarModelPtr month = model->monthAt(s);
            for (const QNCalendarDayModelPtr &day : month->dayList) {
                if (day->selectedType() != 0)
                    marked << QStringLiteral("%1-%2-%3:%4")
                                  .arg(month->year())
                                  .arg(month->month(), 2, 10, QLatin1Char('0'))
                                  .arg(day->day, 2, 10, QLatin1Char('0'))
                                  .arg(day->selectedType());
            }
        }
        return marked;
    }

private slots:
    void initTestCase()
    {
        // The clock is fixed before the stage starts and before any model is built, so nothing
        // picks up the real date.
        QNClock::setFixed(calendarNow());
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    // One test drives animations by hand. Switching back here covers the case where a failed check
    // ends it early, which would leave later panels standing still.
    void cleanup() { PZAnimationClock::setManual(false); }

    void cleanupTestCase()
    {
        m_stage.finish();
        QNClock::reset();
    }

    // Each test and data row starts from a freshly reset stage; if the reset fails, the test
    // itself is skipped.
    void init() { QVERIFY(m_stage.reset()); }

    // ---- the months

    void monthListRunsFromAYearAgo()
    {
        auto model = preparedModel();
        QCOMPARE(model->monthCount(), 24);
        QCOMPARE(model->monthAt(0)->year(), 2025);
        QCOMPARE(model->monthAt(0)->month(), 3);
        QCOMPARE(model->monthAt(12)->year(), 2026);
        QCOMPARE(model->monthAt(12)->month(), 3);
        QCOMPARE(model->monthAt(23)->year(), 2027);
        QCOMPARE(model->monthAt(23)->month(), 2);
        // With nothing chosen, the list scrolls to the current month.
        QCOMPARE(model->getScrollToRowNum(), 12);
        // Today is marked in the current month only.
        QVERIFY(model->dayAt(12, calendarItem(2026, 3, 15))->isToday);
        QVERIFY(!model->dayAt(0, calendarItem(2025, 3, 15))->isToday);
    }

    // Cells are the fillers plus the days of the month, and lines are the cells divided by 7,
    // rounded up: 6 + 31 = 37 cells need 6 lines, 3 + 31 = 34 need 5. February 2026 fills exactly
    // 4.
    void monthGrid_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("fillers");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("lines");
        QTest::newRow("first day a Sunday") << 2026 << 2 << 0 << 28 << 4;       // 1 Feb 2026 is a Sunday
        QTest::newRow("31 days from a Saturday") << 2026 << 8 << 6 << 37 << 6; // 1 Aug 2026 is a Saturday
        QTest::newRow("31 days from a Wednesday") << 2025 << 10 << 3 << 34 << 5;
    }

    void monthGrid()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, fillers);
        QFETCH(int, cells);
        QFETCH(int, lines);
        // The month model works without the view model: its grid is complete once the year and the
        // month are set.
        QNCalendarModel model;
        model.setYear(year);
        model.setMonth(month);
        QCOMPARE(model.firstDayInMonth, fillers);
        QCOMPARE(model.dayList.size(), cells);
        QCOMPARE(model.calendarLineNum(), double(lines));
        for (int i = 0; i < fillers; ++i) {
            QCOMPARE(model.dayList.at(i)->day, 0);
            // A zero stamp sets fillers apart from real days, which carry their local midnight.
            QCOMPARE(model.dayList.at(i)->timeStamp, 0.0);
            model.dayList.at(i)->setSelectedType(1); // a filler keeps 0
            QCOMPARE(model.dayList.at(i)->selectedType(), 0);
        }
        QCOMPARE(model.dayList.at(fillers)->day, 1);
        QCOMPARE(qint64(model.dayList.at(fillers)->timeStamp), calendarMidnight(year, month, 1));
        // Cells less fillers gives the number of the last day, here 37 − 6 = 31 for August. The
        // grid ends with that day; no fillers follow it.
        QCOMPARE(qint64(model.dayList.last()->timeStamp), calendarMidnight(year, month, cells - fillers));
    }

    // Across a change of the clocks each day still starts at its own local midnight: a day
    // is 23 or 25 hours long there, so counting 86400 seconds from the 1st drifts by an hour.
    void dayStampsAcrossAClockChange_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("clocks forward") << QByteArray("Europe/Berlin") << 2026 << 3;
        QTest::newRow("clocks back") << QByteArray("Europe/Berlin") << 2026 << 10;
        QTest::newRow("southern spring") << QByteArray("Australia/Sydney") << 2026 << 10;
    }
    // Berlin's clocks go forward on 29 March 2026, so a fixed 86400 seconds per day would put the
    // 30th at 01:00. In autumn the error runs the other way, to 23:00 of the day before, which is
    // why the date is compared as well as the time.
    void dayStampsAcrossAClockChange()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, year);
        QFETCH(int, month);
        const QByteArray saved = qgetenv("TZ");
        // qgetenv() returns an empty array both for an unset variable and for an empty one, so
        // whether it was set is remembered separately and restored faithfully.
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", zone);
        // The C library reads TZ again only when told to, so a call has to follow each change of
        // the variable.
        tzset();
        // Failures are collected and not checked on the spot: a failing QVERIFY returns from the
        // function at once and would leave the foreign zone in force for the tests that follow.
        QStringList wrong;
        {
            QNCalendarModel model;
            model.setYear(year);
            model.setMonth(month);
            for (const QNCalendarDayModelPtr &day : model.dayList) {
                if (day->day == 0)
                    continue;
                const QDateTime start = QDateTime::fromSecsSinceEpoch(qint64(day->timeStamp));
                if (start.date() != QDate(year, month, int(day->day)) || start.time() != QTime(0, 0))
                    wrong << start.toString(Qt::ISODate);
            }
        }
        if (hadZone)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
    }

    // ---- taps

    void tapsChooseARange_data()
    {
        // Each expected end is the last second of its day, midnight plus 86399, and −1 stands for
        // no end yet. An empty dateStr means that the text is not compared.
        QTest::addColumn<QList<int>>("taps"); // y, m, d triples
        QTest::addColumn<QString>("dateStr");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("end before start swaps")
            << QList<int>{2026, 5, 10, 2026, 5, 3} << "2026/05/03-2026/05/10" << calendarMidnight(2026, 5, 3)
            << calendarMidnight(2026, 5, 10) + 86399
            << QStringList{"2026-05-03:1", "2026-05-04:2", "2026-05-05:2", "2026-05-06:2", "2026-05-07:2",
                           "2026-05-08:2", "2026-05-09:2", "2026-05-10:1"};
        QTest::newRow("one day") << QList<int>{2026, 4, 7, 2026, 4, 7} << "2026/04/07" << calendarMidnight(2026, 4, 7)
                                 << calendarMidnight(2026, 4, 7) + 86399 << QStringList{"2026-04-07:1"};
        QTest::newRow("across the year")
            << QList<int>{2025, 12, 30, 2026, 1, 2} << "2025/12/30-2026/01/02" << calendarMidnight(2025, 12, 30)
            << calendarMidnight(2026, 1, 2) + 86399
            << QStringList{"2025-12-30:1", "2025-12-31:2", "2026-01-01:2", "2026-01-02:1"};
        QTest::newRow("a third tap starts again")
            << QList<int>{2026, 1, 20, 2026, 2, 10, 2026, 6, 1} << "" << calendarMidnight(2026, 6, 1) << qint64(-1)
            << QStringList{"2026-06-01:1"};
    }

    void tapsChooseARange()
    {
        QFETCH(QList<int>, taps);
        QFETCH(QString, dateStr);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(QStringList, marked);
        auto model = preparedModel();
        // Steps through the triples; the i + 2 bound keeps an incomplete triple at the end from
        // being read.
        for (int i = 0; i + 2 < taps.size(); i += 3)
            tap(model.get(), taps[i], taps[i + 1], taps[i + 2]);
        QCOMPARE(model->startTimeStamp(), start);
        QCOMPARE(model->endTimeStamp(), end);
        QCOMPARE(markedDays(model.get()), marked);
        if (!dateStr.isEmpty())
            QCOMPARE(model->getDateStr(), dateStr);
    }

    // The first range is tapped with its later day first, so the marks have to change places along
    // with the stamps. Once a range exists, the row to scroll to is its month, May 2026 at 14, and
    // no longer the current one at 12.
    void startAndEndMarks()
    {
        auto model = preparedModel();
        tap(model.get(), 2026, 5, 10);
        tap(model.get(), 2026, 5, 3);
        const auto start = model->dayAt(calendarSection(2026, 5), calendarItem(2026, 5, 3));
        const auto end = model->dayAt(calendarSection(2026, 5), calendarItem(2026, 5, 10));
        QVERIFY(start->isStart && !start->isEnd);
        QVERIFY(end->isEnd && !end->isStart);
        QCOMPARE(model->getScrollToRowNum(), calendarSection(2026, 5));

        auto single = preparedModel();
        tap(single.get(), 2026, 4, 7);
        tap(single.get(), 2026, 4, 7);
        const auto day = single->dayAt(calendarSection(2026, 4), calendarItem(2026, 4, 7));
        QVERIFY(day->isEnd);
        QVERIFY(!day->isStart); // a one-day range shows only the end mark
    }

    // A filler belongs to no day, so tapping it returns an empty text and does not open a range.
    void fillerTapChangesNothing()
    {
        auto model = preparedModel();
        // August 2026 starts on a Saturday: cells 0 to 5 are fillers.
        QVERIFY(model->dataHandleWithSection(calendarSection(2026, 8), 2).isEmpty());
        QVERIFY(!model->hasStart());
    }

    // ---- range length checks

    // Indexes that name no cell (before or after the months, before or after a month's cells)
    // are taps on nothing: the checks and a tap read no cell and change nothing.
    void indexesOutsideTheMonths_data()
    {
        // The months run from 0 to 23, so 24 is the first index past them. April 2026 has 3
        // fillers and 30 days, which makes 32 its last cell.
        QTest::addColumn<qint64>("section");
        QTest::addColumn<qint64>("item");
        QTest::newRow("month before the list") << qint64(-1) << qint64(10);
        QTest::newRow("month after the list") << qint64(24) << qint64(10);
        QTest::newRow("cell before the month") << qint64(calendarSection(2026, 4)) << qint64(-1);
        QTest::newRow("cell after the month") << qint64(calendarSection(2026, 4)) << qint64(42);
    }
    void indexesOutsideTheMonths()
    {
        QFETCH(qint64, section);
        QFETCH(qint64, item);
        auto model = preparedModel();
        // Tried twice: first with nothing chosen, then again below with a start waiting for its
        // end, when the length checks have a day to measure from.
        QVERIFY(model->dataHandleWithSection(section, item).isEmpty());
        QVERIFY(!model->hasStart());
        tap(model.get(), 2026, 4, 7);
        // Both limits are set so that neither check is switched off by its −1.
        model->maxDays = 1;
        model->minDays = 1;
        model->beyondMaxDays(section, item);
        model->checkSelectionDay(section, item, [](qint64) {});
        QVERIFY(model->dataHandleWithSection(section, item).isEmpty());
        QVERIFY(model->hasStart());
        // The start is still open: a tap on nothing neither completes the range nor drops it.
        QVERIFY(!model->hasEnd());
        QCOMPARE(markedDays(model.get()), QStringList{"2026-04-07:1"});
    }

    // The maximum counts both ends: 1 to 31 January is 31 days, and 2 December back to 1 January
    // is also 31. The minimum counts the gap instead: with 3, the 3rd is 2 days away and too
    // short, while the 4th is enough. A limit of −1 is off. The check reports 0 for a range that
    // fits, 1 for too short and 2 for too long.
    void longestRange_data()
    {
        QTest::addColumn<qint64>("maxDays");
        QTest::addColumn<qint64>("minDays");
        QTest::addColumn<QList<int>>("tapped"); // y, m, d
        QTest::addColumn<bool>("beyond");
        QTest::addColumn<qint64>("check");
        // Start on 1 January 2026 in every row.
        QTest::newRow("31 January fits 31 days") << qint64(31) << qint64(-1) << QList<int>{2026, 1, 31} << false << qint64(0);
        QTest::newRow("1 February is one too many") << qint64(31) << qint64(-1) << QList<int>{2026, 2, 1} << true << qint64(2);
        QTest::newRow("backwards 2 December fits") << qint64(31) << qint64(-1) << QList<int>{2025, 12, 2} << false << qint64(0);
        QTest::newRow("backwards 1 December is too far") << qint64(31) << qint64(-1) << QList<int>{2025, 12, 1} << true << qint64(2);
        QTest::newRow("no limit") << qint64(-1) << qint64(5) << QList<int>{2027, 2, 28} << false << qint64(0);
        QTest::newRow("shorter than the least gap") << qint64(31) << qint64(3) << QList<int>{2026, 1, 3} << false << qint64(1);
        QTest::newRow("at the least gap") << qint64(31) << qint64(3) << QList<int>{2026, 1, 4} << false << qint64(0);
    }

    void longestRange()
    {
        QFETCH(qint64, maxDays);
        QFETCH(qint64, minDays);
        QFETCH(QList<int>, tapped);
        QFETCH(bool, beyond);
        QFETCH(qint64, check);
        auto model = preparedModel();
        model->maxDays = maxDays;
        model->minDays = minDays;
        tap(model.get(), 2026, 1, 1);
        const qint64 section = calendarSection(tapped[0], tapped[1]);
        const qint64 item = calendarItem(tapped[0], tapped[1], tapped[2]);
        QCOMPARE(model->beyondMaxDays(section, item), beyond);
        QList<qint64> reported;
        model->checkSelectionDay(section, item, [&reported](qint64 result) { reported << result; });
        // Comparing with a list of one also proves that the callback ran exactly once, and before
        // checkSelectionDay() returned.
        QCOMPARE(reported, QList<qint64>{check});
        // Asking changes nothing.
        QCOMPARE(markedDays(model.get()), QStringList{"2026-01-01:1"});
    }

    void checksNeedAnOpenStart()
    {
        auto model = preparedModel();
        // A limit this small would reject 30 June if the distance were measured from 1 June, so a
        // result of "not beyond" shows that it was not measured.
        model->maxDays = 2;
        const qint64 section = calendarSection(2026, 6);
        const qint64 far = calendarItem(2026, 6, 30);
        // No start yet.
        QVERIFY(!model->beyondMaxDays(section, far));
        QList<qint64> reported;
        model->checkSelectionDay(section, far, [&reported](qint64 result) { reported << result; });
        // A complete range: the next tap starts again, so nothing is too long.
        tap(model.get(), 2026, 6, 1);
        tap(model.get(), 2026, 6, 2);
        QVERIFY(!model->beyondMaxDays(section, far));
        model->checkSelectionDay(section, far, [&reported](qint64 result) { reported << result; });
        // Even without an open start the callback is answered with 0 each time, so a caller can
        // rely on hearing back.
        QCOMPARE(reported, (QList<qint64>{0, 0}));
        // No callback is fine.
        model->checkSelectionDay(section, far, {});
    }

    // The result is signed, second date less first. 28 February to 1 March 2024 is 2 because the
    // 29th lies between.
    void compareDate_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<qint64>("days");
        QTest::newRow("forwards") << "2024/03/05" << "2024/03/20" << qint64(15);
        QTest::newRow("backwards") << "2024/03/05" << "2024/02/28" << qint64(-6);
        QTest::newRow("leap day counted") << "2024/02/28" << "2024/03/01" << qint64(2);
        QTest::newRow("same day") << "2024/03/05" << "2024/03/05" << qint64(0);
    }

    void compareDate()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(qint64, days);
        QCOMPARE(QNCalendarViewModel::compareDate(from, to), days);
    }

    // ---- restoring a range

    void restoringARange()
    {
        // A model that was never prepared has no months to mark, and the call answers false.
        auto empty = std::make_unique<QNCalendarViewModel>();
        QVERIFY(!empty->isResetDataListWithStartTimeStamp(calendarMidnight(2026, 3, 1), calendarMidnight(2026, 3, 5)));

        auto model = preparedModel();
        // End given as its day's midnight, as the panel hands it on.
        QVERIFY(model->isResetDataListWithStartTimeStamp(calendarMidnight(2026, 3, 1), calendarMidnight(2026, 3, 3)));
        QCOMPARE(markedDays(model.get()), (QStringList{"2026-03-01:1", "2026-03-02:2", "2026-03-03:1"}));
        // An end given as midnight is stored as the last second of that day, the same form that
        // taps produce.
        QCOMPARE(model->endTimeStamp(), calendarMidnight(2026, 3, 3) + 86399);
        // The same range again is already shown.
        QVERIFY(!model->isResetDataListWithStartTimeStamp(calendarMidnight(2026, 3, 1), calendarMidnight(2026, 3, 3)));
        // Swapped bounds are put in order.
        QVERIFY(model->isResetDataListWithStartTimeStamp(calendarMidnight(2026, 2, 2), calendarMidnight(2026, 1, 31)));
        QCOMPARE(markedDays(model.get()), (QStringList{"2026-01-31:1", "2026-02-01:2", "2026-02-02:1"}));
        // No bounds: the selection is cleared.
        QVERIFY(model->isResetDataListWithStartTimeStamp(0, 0));
        QVERIFY(markedDays(model.get()).isEmpty());
        QVERIFY(!model->hasStart());
        // −1 stands for no start, although the call was given 0 for it.
        QCOMPARE(model->startTimeStamp(), -1);
    }

    void restoringOutsideTheMonthsMarksNothing()
    {
        // The call still answers true although no day ends up marked, so true does not promise a
        // selection; hasStart() tells that.
        auto model = preparedModel();
        // March 2024 is not among the months: placed by its month alone it would mark March 2025.
        QVERIFY(model->isResetDataListWithStartTimeStamp(calendarMidnight(2024, 3, 4), calendarMidnight(2024, 3, 6)));
        QVERIFY(markedDays(model.get()).isEmpty());
        QVERIFY(!model->hasStart());
    }

    // ---- the panel

    void panelChoosesARangeByTaps()
    {
        auto *panel = new QNCalendarController(m_stage.window());
        // Placed just past the window's right edge and 45 points narrower than the window, so
        // sliding in to x = 45 leaves its right side flush with the window's.
        panel->setGeometry(m_stage.window()->width(), 0, m_stage.window()->width() - 45, m_stage.window()->height());
        panel->setIsDirectBack(true);
        QStringList received;
        // The callback holds a reference to a local list, so the panel is deleted before the test
        // returns.
        panel->setSelectedCalendarItemBlock(
            [&received](const QString &text, qint64 start, qint64 end, qint64 section, qint64 index) {
                received << QStringLiteral("%1|%2|%3|%4|%5").arg(text).arg(start).arg(end).arg(section).arg(index);
            });
        // The first two numbers are handed back unchanged as the last two values of the answer,
        // which lets the caller tell which entry asked. The zeros mean there is no earlier range
        // to show.
        panel->showWithPrevSection(4, 9, 0, 0);
        QTRY_COMPARE(panel->x(), 45);
        // The current month is at the top.
        auto dayCell = [panel](int y, int m, int d) -> QNCalendarCell * {
            // Searches only the rows on screen and gives null when the month is not among them.
            // Cells are looked up again for every use and not kept, because the table may reuse a
            // row for another month.
            for (QNTableViewCell *cell : panel->tableView()->visibleCells()) {
                auto *row = qobject_cast<QNCalendarControllerCell *>(cell);
                if (row && row->section == calendarSection(y, m))
                    return row->calendarView()->cellAt(calendarItem(y, m, d));
            }
            return nullptr;
        };
        // Checked before the cell is used, since the following lines dereference the result. It
        // also shows that March is on screen.
        QVERIFY(dayCell(2026, 3, 20));
        QCOMPARE(dayCell(2026, 3, 15)->titleLabel()->text(), QStringLiteral("今天"));
        QN_TAP(dayCell(2026, 3, 20));
        QCOMPARE(dayCell(2026, 3, 20)->titleLabel()->text(), QStringLiteral("起始"));
        QVERIFY(received.isEmpty());
        // An earlier day as the second tap: the panel has to swap the ends, so the 20th changes
        // from start to end below.
        QN_TAP(dayCell(2026, 3, 17));
        QCOMPARE(received,
                 QStringList{QStringLiteral("2026/03/17-2026/03/20|%1|%2|4|9")
                                 .arg(calendarMidnight(2026, 3, 17))
                                 .arg(calendarMidnight(2026, 3, 20) + 86399)});
        QCOMPARE(dayCell(2026, 3, 20)->titleLabel()->text(), QStringLiteral("结束"));
        // Ends in the brand colour with white text, the days between in its light tint.
        const QColor brand = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        QCOMPARE(dayCell(2026, 3, 17)->backgroundColor(), brand);
        QCOMPARE(dayCell(2026, 3, 17)->textColor(), QColor(Qt::white));
        // rgb() leaves out the alpha, so this compares the hue only; the tint's opacity is checked
        // on its own, rounded to tenths because colour channels are stored with limited precision.
        QCOMPARE(dayCell(2026, 3, 18)->backgroundColor().rgb(), brand.rgb());
        QCOMPARE(qRound(dayCell(2026, 3, 18)->backgroundColor().alphaF() * 10), 1);
        QCOMPARE(dayCell(2026, 3, 21)->backgroundColor(), QColor(Qt::white));
        // isDirectBack: the panel slides back out.
        QTRY_COMPARE(panel->x(), m_stage.window()->width());
        delete panel;
    }

    // The panel slides in to x = 45 over 0.5 s, easing in and out, while the list scrolls,
    // animated, to put the current month at the top; it slides back the same way.
    void panelSlidesAndScrollsAnimated()
    {
        const int width = m_stage.window()->width();
        auto *panel = new QNCalendarController(m_stage.window());
        panel->setGeometry(width, 0, width - 45, m_stage.window()->height());
        // Switched on before the panel is shown, so that its animations move only by the amounts
        // given to advance() and the positions between can be checked exactly.
        PZAnimationClock::setManual(true);
        panel->showWithPrevSection(0, 0, 0, 0);
        QNTableView *table = panel->tableView();
        // The top of the current month's row is the offset at which the list has to come to rest.
        const int top = int(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(12, 0)).top());
        QVERIFY(top > 0);
        PZAnimationClock::advance(0.125);
        // A quarter of the way in time, easing in has covered about 13 % of the way (linear: 25 %).
        const double covered = double(width - panel->x()) / (width - 45);
        QVERIFY2(covered > 0.03 && covered < 0.2, qPrintable(QString::number(covered)));
        PZAnimationClock::advance(0.025);
        // Now 0.15 s in: an offset strictly between the two ends shows that the list is scrolling
        // and did not jump.
        QVERIFY2(table->contentOffsetY() > 0 && table->contentOffsetY() < top,
                 qPrintable(QString::number(table->contentOffsetY())));
        // Brings the total to 0.55 s, just past the 0.5 s the slide takes, so the end position is
        // exact.
        PZAnimationClock::advance(0.4);
        QCOMPARE(panel->x(), 45);
        QCOMPARE(panel->width(), width - 45);
        QCOMPARE(table->contentOffsetY(), top);
        panel->subDismiss();
        PZAnimationClock::advance(0.25);
        QVERIFY2(panel->x() > 45 && panel->x() < width, qPrintable(QString::number(panel->x())));
        PZAnimationClock::advance(0.3);
        QCOMPARE(panel->x(), width);
        PZAnimationClock::setManual(false);
        delete panel;
    }

    // The default without setIsDirectBack(true): a complete range is reported and the panel stays
    // where it is, ready for the next one.
    void withoutDirectBackThePanelStaysOpen()
    {
        auto *panel = new QNCalendarController(m_stage.window());
        panel->setGeometry(m_stage.window()->width(), 0, m_stage.window()->width() - 45, m_stage.window()->height());
        QStringList received;
        panel->setSelectedCalendarItemBlock([&received](const QString &text, qint64, qint64, qint64, qint64) {
            received << text;
        });
        panel->showWithPrevSection(0, 0, 0, 0);
        QTRY_COMPARE(panel->x(), 45);
        auto dayCell = [panel](int d) -> QNCalendarCell * {
            for (QNTableViewCell *cell : panel->tableView()->visibleCells()) {
                auto *row = qobject_cast<QNCalendarControllerCell *>(cell);
                if (row && row->section == calendarSection(2026, 3))
                    return row->calendarView()->cellAt(calendarItem(2026, 3, d));
            }
            return nullptr;
        };
        QVERIFY(dayCell(20));
        QN_TAP(dayCell(20));
        QN_TAP(dayCell(22));
        QCOMPARE(received, QStringList{"2026/03/20-2026/03/22"});
        QCOMPARE(panel->x(), 45); // still open
        // The next tap starts a new range and calls nobody.
        QN_TAP(dayCell(25));
        QCOMPARE(received.size(), 1);
        QCOMPARE(dayCell(25)->titleLabel()->text(), QStringLiteral("起始"));
        QVERIFY(dayCell(21)->titleLabel()->text().isEmpty());
        QN_TAP(dayCell(26));
        // The second complete range is reported as well; the callback is not used up by the first.
        QCOMPARE(received.size(), 2);
        // Shown again with the range it shows: nothing to mark again.
        QVERIFY(!panel->viewModel()->isResetDataListWithStartTimeStamp(calendarMidnight(2026, 3, 25),
                                                                       calendarMidnight(2026, 3, 26)));
        // Shown again while still open, with the end in the form the callback delivers, the last
        // second of the day. The marks and the scroll position have to survive that.
        panel->showWithPrevSection(1, 2, calendarMidnight(2026, 3, 25), calendarMidnight(2026, 3, 26) + 86399);
        QCOMPARE(panel->viewModel()->getScrollToRowNum(), calendarSection(2026, 3));
        QCOMPARE(dayCell(26)->titleLabel()->text(), QStringLiteral("结束"));
        delete panel;
    }

    void backAndSwipeCloseWithoutAnswer_data()
    {
        QTest::addColumn<bool>("swipe");
        QTest::newRow("back control") << false;
        QTest::newRow("swipe right") << true;
    }

    // Closing without choosing must not reach the callback, whichever way it is done. The swipe
    // starts on the list itself, over the days, so it also must not count as a tap on one.
    void backAndSwipeCloseWithoutAnswer()
    {
        QFETCH(bool, swipe);
        auto *panel = new QNCalendarController(m_stage.window());
        panel->setGeometry(m_stage.window()->width(), 0, m_stage.window()->width() - 45, m_stage.window()->height());
        int answers = 0;
        panel->setSelectedCalendarItemBlock([&answers](const QString &, qint64, qint64, qint64, qint64) { ++answers; });
        panel->showWithPrevSection(0, 0, 0, 0);
        QTRY_COMPARE(panel->x(), 45);
        if (swipe)
            QN_SWIPE(panel->tableView()->viewport(), QPoint(120, 0));
        else
            QN_TAP(panel->headerView()->backButton());
        // The answers are counted only after the panel has left the window, so one sent at any
        // time during the slide would be noticed.
        QTRY_COMPARE(panel->x(), m_stage.window()->width());
        QCOMPARE(answers, 0);
        delete panel;
    }
};

QN_TEST_MAIN(tst_QNCalendar)
#include "tst_QNCalendar.moc"
