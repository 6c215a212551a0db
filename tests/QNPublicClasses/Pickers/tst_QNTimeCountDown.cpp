// The countdown behind the task tiles: what it reports first, how it follows the app's clock,
// and that it stops for good once the time is up.

#include "QNTestMain.h"
#include "QNClock.h"
#include "QNTimeCountDown.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

namespace {
// One callback's five values kept together, so a test can compare whole sequences of reports
// instead of separate numbers.
struct TimeCountDownReport
{
    qint64 day = 0, hour = 0, minute = 0, second = 0;
    bool over = false;
    // Compares all five fields, so a report of zero time left with over unset does not pass for
    // the final one.
    bool operator==(const TimeCountDownReport &) const = default;
};
} // namespace

// Lets the struct be a test data column that QFETCH can read. The macro has to stand at global
// scope, which is why the namespace above is closed first.
Q_DECLARE_METATYPE(TimeCountDownReport)

namespace QTest {
// QCOMPARE picks up this specialisation to print both sides of a failed comparison. It has to be
// declared before the first comparison that uses the type.
template<>
inline char *toString(const TimeCountDownReport &r)
{
    // QTest frees the returned text with delete[], so it must be a heap copy from qstrdup and not
    // a pointer into the temporary QString. Numbers are not padded: {1, 1, 1, 0, false} prints as
    // "1d 1:1:0".
    return qstrdup(QString("%1d %2:%3:%4%5").arg(r.day).arg(r.hour).arg(r.minute).arg(r.second)
                       .arg(r.over ? " over" : "").toUtf8().constData());
}
} // namespace QTest

// Each countdown here is a local object whose callback appends to m_reports. A test moves it on in
// two ways: processEvents delivers what startTime or activityOver has queued, and a clock advance
// followed by tickAllForTesting stands in for a second passing. Neither half of that pair is
// enough alone, since the tick reads the clock and the clock does not tick by itself.
class tst_QNTimeCountDown : public QObject
{
    Q_OBJECT

    QList<TimeCountDownReport> m_reports;

    // The returned callback holds a bare pointer to the fixture. That holds up because the
    // countdowns are locals of the test functions and are gone before the fixture is.
    QNTimeCountDown::CountDownBlock recorder()
    {
        return [this](qint64 d, qint64 h, qint64 m, qint64 s, bool over) { m_reports.append({d, h, m, s, over}); };
    }

private slots:
    void init()
    {
        m_reports.clear();
        // Freezes the app's clock, so time passes only where a test calls advance. The start texts
        // need not match this instant: tests with 2024 and 2026 dates both run on it, and the
        // first report comes from the difference between the two texts.
        QNClock::setFixed(1798000000000);
    }
    // The fixed time belongs to the clock and not to this fixture, so it is undone once the last
    // test has run.
    void cleanupTestCase() { QNClock::reset(); }

    void firstReport_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("bench");
        QTest::addColumn<TimeCountDownReport>("report");
        QTest::addColumn<bool>("running");
        // From 10:00 on the 1st to 12:00 on the 3rd is 50 hours, which splits into 2 days and 2
        // hours.
        QTest::newRow("days left") << "2026.12.01 10:00:00" << "2026.12.03 12:00:00" << TimeCountDownReport{2, 2, 0, 0, false} << true;
        QTest::newRow("hours left") << "2026.12.01 10:00:00" << "2026.12.01 13:05:09" << TimeCountDownReport{0, 3, 5, 9, false} << true;
        // 86399 seconds is the largest remainder that still leaves the day count at 0; one more
        // second would carry into it.
        QTest::newRow("a second short of a day") << "2026.12.01 00:00:00" << "2026.12.01 23:59:59"
                                                 << TimeCountDownReport{0, 23, 59, 59, false} << true;
        // An hour past the deadline is reported as zeros with over set, not as negative parts, and
        // the countdown does not keep running.
        QTest::newRow("deadline passed") << "2026.12.01 10:00:00" << "2026.12.01 09:00:00" << TimeCountDownReport{0, 0, 0, 0, true} << false;
    }

    void firstReport()
    {
        QFETCH(QString, start);
        QFETCH(QString, bench);
        QFETCH(TimeCountDownReport, report);
        QFETCH(bool, running);
        QNTimeCountDown countDown;
        countDown.startTime(start, bench, recorder());
        // Callers can rely on startTime returning before the callback runs, so the first report
        // must still be waiting in the event loop here.
        QVERIFY(m_reports.isEmpty()); // never inside the call
        QCoreApplication::processEvents();
        // Comparing the whole list also proves that exactly one report came, not just that the
        // right one is among them.
        QCOMPARE(m_reports, QList<TimeCountDownReport>{report});
        QCOMPARE(countDown.isRunning(), running);
    }

    // The boundary case: with zero seconds left the countdown is already over, so there is no
    // report of 0:0:0 that is still running.
    void deadlineAtNowIsOverAtOnce()
    {
        QNTimeCountDown countDown;
        countDown.startTime("2026.12.01 10:00:00", "2026.12.01 10:00:00", recorder());
        QCoreApplication::processEvents();
        QCOMPARE(m_reports, (QList<TimeCountDownReport>{{0, 0, 0, 0, true}}));
        QVERIFY(!countDown.isRunning());
    }

    void unreadableTextsStartNothing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("bench");
        QTest::newRow("now") << "not a date" << "2026.12.01 10:00:00";
        // The dashes make this text unreadable, because the countdown takes dates written with
        // dots. One bad text is enough to stop the start, even if the other one is good.
        QTest::newRow("deadline") << "2026.12.01 10:00:00" << "2026-12-01 10:00:00";
        QTest::newRow("both") << "" << "";
    }

    void unreadableTextsStartNothing()
    {
        QFETCH(QString, start);
        QFETCH(QString, bench);
        QNTimeCountDown countDown;
        countDown.startTime(start, bench, recorder());
        QCoreApplication::processEvents();
        // Running the event loop covers a queued first report; this advance and tick also cover a
        // countdown that started silently and would report a second later.
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        QVERIFY(!countDown.isRunning());
        QVERIFY(m_reports.isEmpty());
    }

    // The result is the deadline minus now in seconds, with its sign kept.
    void dateDifference_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("deadline");
        QTest::addColumn<qint64>("seconds");
        // 86400 for the day, 3600 for the hour, 60 for the minute and 1 for the second make 90061.
        QTest::newRow("a day and a bit") << "2024.03.05 14:30:00" << "2024.03.06 15:31:01" << qint64(90061);
        // Unlike the reports, which stop at zero, the plain difference goes negative for a past
        // deadline.
        QTest::newRow("past") << "2024.03.05 14:30:00" << "2024.03.05 14:29:00" << qint64(-60);
        // Both texts fall back to the same instant, so the difference is 0 and not an error value.
        QTest::newRow("unreadable both") << "x" << "y" << qint64(0);
        // An unreadable now counts as second 0 of the epoch, which leaves the deadline's own epoch
        // seconds. They depend on the machine's time zone, so the expected value is computed here
        // and not written as a number.
        QTest::newRow("unreadable now counts from 1970")
            << "x" << "2024.03.05 14:30:00" << QDateTime(QDate(2024, 3, 5), QTime(14, 30)).toSecsSinceEpoch();
    }

    void dateDifference()
    {
        QFETCH(QString, now);
        QFETCH(QString, deadline);
        QFETCH(qint64, seconds);
        QCOMPARE(QNTimeCountDown::getDateDifferenceWithNowDateStr(now, deadline), seconds);
    }

    void firstTwoReportsOfADayAndABit()
    {
        QNTimeCountDown countDown;
        countDown.startTime("2024.03.05 14:30:00", "2024.03.06 15:31:01", recorder());
        QCoreApplication::processEvents();
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        // 90061 seconds splits into one of each unit, and a tick one second later leaves 90060,
        // which changes only the seconds.
        QCOMPARE(m_reports, (QList<TimeCountDownReport>{{1, 1, 1, 1, false}, {1, 1, 1, 0, false}}));
    }

    void stopEndsWithoutAReport()
    {
        QNTimeCountDown countDown;
        countDown.startTime("2026.12.01 10:00:00", "2026.12.01 10:00:05", recorder());
        QCoreApplication::processEvents();
        countDown.stop();
        QVERIFY(!countDown.isRunning());
        // Goes 10 seconds on, well past the 5-second deadline, so a countdown that was still alive
        // would have to report its end here.
        QNClock::advance(10000);
        QNTimeCountDown::tickAllForTesting();
        QCoreApplication::processEvents();
        QCOMPARE(m_reports, (QList<TimeCountDownReport>{{0, 0, 0, 5, false}}));
        // Stopped, it counts towards another deadline.
        countDown.startTime("2026.12.01 10:00:00", "2026.12.01 10:01:00", recorder());
        QCoreApplication::processEvents();
        // The same object takes a new deadline after stop; 60 seconds are reported as 1 minute and
        // 0 seconds.
        QCOMPARE(m_reports.last(), (TimeCountDownReport{0, 0, 1, 0, false}));
        countDown.stop();
        countDown.stop(); // twice is harmless
    }

    // Ending early goes through two stages: isRunning turns false inside the call, while the over
    // report waits for the event loop, as the first report does.
    void activityOverStopsAndReportsOver()
    {
        QNTimeCountDown countDown;
        countDown.startTime("2026.12.01 10:00:00", "2026.12.02 10:00:00", recorder());
        QCoreApplication::processEvents();
        countDown.activityOver(false);
        QVERIFY(!countDown.isRunning());
        QCOMPARE(m_reports.size(), 1); // the end comes from the event loop
        QCoreApplication::processEvents();
        QCOMPARE(m_reports.last(), (TimeCountDownReport{0, 0, 0, 0, true}));
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        // A later tick adds nothing, so the list stays at the first report and the single over
        // report.
        QCOMPARE(m_reports.size(), 2);
    }

    void followsTheClockAndStopsOnce()
    {
        QNTimeCountDown countDown;
        countDown.startTime("2026.12.01 10:00:00", "2026.12.01 10:00:02", recorder());
        QCoreApplication::processEvents();
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        // The third second lies past the 2-second deadline. It is there to show that the over
        // report from the second tick is not repeated.
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        QCOMPARE(m_reports, (QList<TimeCountDownReport>{{0, 0, 0, 2, false}, {0, 0, 0, 1, false}, {0, 0, 0, 0, true}}));
        QVERIFY(!countDown.isRunning());
    }

    // Both calls are made before the event loop runs. The report shows 30 seconds and not an hour,
    // so the second call did not replace the first deadline; to change it, stop has to come first.
    void secondStartWhileRunningKeepsTheRunningOne()
    {
        QNTimeCountDown countDown;
        countDown.startTime("2026.12.01 10:00:00", "2026.12.01 10:00:30", recorder());
        countDown.startTime("2026.12.01 10:00:00", "2026.12.01 11:00:00", recorder());
        QCoreApplication::processEvents();
        QCOMPARE(m_reports.last(), (TimeCountDownReport{0, 0, 0, 30, false}));
    }
};

QN_TEST_GUILESS_MAIN(tst_QNTimeCountDown)
#include "tst_QNTimeCountDown.moc"
