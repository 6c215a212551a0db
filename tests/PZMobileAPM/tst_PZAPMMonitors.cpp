// The launch, period, stall and CPU monitors: records as the store keeps them, the launch
// measured from the process's start (a double of the kernel's readings) to the first pass
// after a window shows, real stalls of the GUI thread, and CPU ticks.

#include "QNTestMain.h"
#include "PZAPMTestStage.h"
#include "ProcessStats.h"
#include "ThreadBacktrace.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <unistd.h>

using namespace PZAPMTestStage;

namespace {
// Keeps the calling thread busy without returning to its event loop, which is what a stall looks
// like from outside. Sleeping would block the loop too, but would use no CPU.
void monitorsBusy(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Volatile, so the compiler must carry out each addition.
    volatile quint64 spin = 0;
    while (timer.elapsed() < ms)
        spin = spin + 1;
}

// Reads the whole store at each call, so it can be polled with QTRY_COMPARE until a record has
// been written.
QList<QJsonObject> monitorsRecordsNamed(const QString &name)
{
    QList<QJsonObject> found;
    for (const QJsonObject &item : storedItems()) {
        if (item.value("name").toString() == name)
            found << item;
    }
    return found;
}

// A double for the kernel's files. The map is captured by value and so outlives the caller's
// temporary. A path that is not in it gives nullopt, meaning unreadable, which is not the same as
// an empty file.
platform::ProcessStats::Reader monitorsProc(const QMap<QString, QByteArray> &files)
{
    return [files](const QString &path) -> std::optional<QByteArray> {
        if (!files.contains(path))
            return std::nullopt;
        return files.value(path);
    };
}
} // namespace

// The monitors, the clock and the process reader are shared by the whole process. What a test sets
// there is undone by init and cleanup and not by the test itself.
class tst_PZAPMMonitors : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    QTemporaryDir m_folder;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_gateway.start(0)); }
    void init()
    {
        freshFramework(m_gateway, m_folder);
        // CPU use is the difference from the previous reading, so a reading left by another test
        // would spoil the first result.
        PZCPUMonitor::resetForTesting();
        // Large batches: the records stay in the table for the checks.
        allow(1000);
    }
    // Qt Test runs this after a failed check too, so a fixed clock, a replaced reader or a running
    // stall monitor does not reach the next test.
    void cleanup()
    {
        platform::ProcessStats::setReaderForTesting({});
        PZBlockMonitor::sharedMonitor().endMonitor();
        QNClock::reset();
    }

    void launchAndPeriodRecords_data()
    {
        QTest::addColumn<QString>("steps"); // L<ms>: launch; A: active; B: background; +<ms>: clock moves
        QTest::addColumn<int>("records");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QJsonObject>("performance"); // "start" -1: the moment of the first step
        // Fractions of a millisecond are cut off, not rounded: 1234.6 is recorded as 1234.
        QTest::newRow("launch") << "L1234.6" << 1 << qint64(1234) << QJsonObject{{"total", 1234}};
        // A foreground period is written when it ends. It begins at the activation, the clock
        // moves 10500 ms, and going to the background writes that length together with the
        // beginning.
        QTest::newRow("foreground") << "A +10500 B" << 1 << qint64(10500)
                                    << QJsonObject{{"foregroundTime", 10500}, {"start", -1}};
        QTest::newRow("background") << "B +3000 A" << 1 << qint64(3000) << QJsonObject{{"backgroundTime", 3000}, {"start", -1}};
        // The first activation ends no background period, so there is nothing to write.
        QTest::newRow("first activation") << "A" << 0 << qint64(0) << QJsonObject();
        // The activation was missed: a foreground period without a beginning writes nothing.
        QTest::newRow("background without activation") << "B" << 0 << qint64(0) << QJsonObject();
        // A launch time of zero still gives a record, but one without a duration; -1 in this
        // column asks for that check.
        QTest::newRow("no launch time") << "L0" << 1 << qint64(-1) << QJsonObject();
    }
    void launchAndPeriodRecords()
    {
        QFETCH(QString, steps);
        QFETCH(int, records);
        QFETCH(qint64, duration);
        QFETCH(QJsonObject, performance);
        const qint64 first = 1767000000000;
        // The clock stands still except at "+" steps, so the lengths and the start moment can be
        // compared exactly.
        QNClock::setFixed(first);
        PZAPMManager::registerUserData(QVariantMap{{"wid", 10001}});
        for (const QString &step : steps.split(' ')) {
            if (step.startsWith('L'))
                PZAppLaunchMonitor::reportWithStartTime(step.mid(1).toDouble(), -1, -1);
            else if (step == "A")
                PZAppLaunchMonitor::becomeActive();
            else if (step == "B")
                PZAppLaunchMonitor::didEnterBackground();
            else
                QNClock::advance(step.mid(1).toLongLong());
        }
        const QList<QJsonObject> found = monitorsRecordsNamed("app.launch");
        QCOMPARE(found.size(), records);
        if (!records)
            return;
        const QJsonObject record = found.first();
        QCOMPARE(record.value("resource").toString(), QStringLiteral("app.launch"));
        QCOMPARE(record.value("type").toString(), QStringLiteral("page"));
        QCOMPARE(record.value("error").toInt(), 0);
        QCOMPARE(record.value("meta").toObject().value("http").toObject().value("user").toObject().value("wid").toInt(), 10001);
        // The type column of the row is 0 for these records and 1 for stalls.
        QCOMPARE(PZAPMDBManager::rowsForTesting().first().value("type").toInt(), 0);
        if (duration < 0) {
            QVERIFY(!record.contains("duration"));
            return;
        }
        QCOMPARE(record.value("duration").toInteger(), duration);
        // The start moment is filled in here, where `first` is known. The launch row has no
        // "start", which reads as 0, and is left as it is.
        if (performance.value("start").toInteger() == -1)
            performance.insert("start", first);
        QCOMPARE(record.value("performance").toObject(), QJsonObject({{"duration", performance}}));
    }

    void launchRunsFromTheProcessStartToTheFirstPassAfterAWindowShows()
    {
        const qint64 ticks = sysconf(_SC_CLK_TCK);
        // The start time is field 22 of the stat line, in clock ticks since boot. Two seconds of
        // ticks on top of the boot time give 1767000002000 ms. The process name holds spaces and
        // brackets, so counting fields is right only from the last closing bracket on.
        platform::ProcessStats::setReaderForTesting(monitorsProc(
            {{"/proc/stat", "cpu  1 2 3 4\nbtime 1767000000\n"},
             {"/proc/self/stat", QByteArray("4242 (QN Merchant (x)) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 ")
                                     + QByteArray::number(ticks * 2) + " 19 20"}}));
        QCOMPARE(PZAppLaunchMonitor::processStartTime(), 1767000002000.0);
        // The clock stands 1234 ms after the process start; that is the launch time expected
        // below.
        QNClock::setFixed(1767000003234);
        PZAppLaunchMonitor::stampLaunch();
        PZAppLaunchMonitor::launchTime();
        // One pass of the loop without a window must not end the measuring, or the launch would
        // come out too short.
        QCoreApplication::processEvents();
        QVERIFY(!PZAppLaunchMonitor::stampedLaunchMs().has_value()); // no window yet
        QWidget window;
        window.resize(200, 300);
        window.show();
        QTRY_VERIFY(PZAppLaunchMonitor::stampedLaunchMs().has_value());
        QCOMPARE(*PZAppLaunchMonitor::stampedLaunchMs(), 1234.0);
        QTRY_COMPARE(monitorsRecordsNamed("app.launch").size(), 1);
        QCOMPARE(monitorsRecordsNamed("app.launch").first().value("performance").toObject(),
                 QJsonObject({{"duration", QJsonObject{{"total", 1234}}}}));
        // Measured once per process.
        PZAppLaunchMonitor::launchTime();
        QCOMPARE(monitorsRecordsNamed("app.launch").size(), 1);
    }

    // With no file readable the start time is 0 and not an error; the row "no launch time" shows
    // how a zero launch is recorded.
    void anUnreadableProcessRecordCountsFromZero()
    {
        platform::ProcessStats::setReaderForTesting(monitorsProc({}));
        QCOMPARE(PZAppLaunchMonitor::processStartTime(), 0.0);
    }

    void limits_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("keptLimit");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("keptCount");
        // Values under the floors are raised and not refused: a limit of 10 becomes 20, and a
        // count of 0 becomes 1.
        QTest::newRow("below the floors") << 10 << 20 << 0 << 1;
        QTest::newRow("at the floors") << 20 << 20 << 1 << 1;
        QTest::newRow("the manager's") << 50 << 50 << 5 << 5;
    }
    void limits()
    {
        QFETCH(int, limit);
        QFETCH(int, keptLimit);
        QFETCH(int, count);
        QFETCH(int, keptCount);
        PZBlockMonitor &monitor = PZBlockMonitor::sharedMonitor();
        monitor.setLimitMillisecond(limit);
        monitor.setStandstillCount(count);
        QCOMPARE(monitor.limitMillisecond(), keptLimit);
        QCOMPARE(monitor.standstillCount(), keptCount);
    }

    void stallsOfTheGuiThread_data()
    {
        QTest::addColumn<int>("busyMs");
        QTest::addColumn<int>("records");
        // One stall is five standstills of 50 ms, that is 250 ms. A busy time of 300 ms holds one,
        // and 600 ms holds two, as a third would need 750 ms.
        QTest::newRow("300 ms") << 300 << 1;
        QTest::newRow("600 ms") << 600 << 2;
    }
    void stallsOfTheGuiThread()
    {
        QFETCH(int, busyMs);
        QFETCH(int, records);
        PZBlockMonitor &monitor = PZBlockMonitor::sharedMonitor();
        monitor.setLimitMillisecond(50);
        monitor.setStandstillCount(5);
        int standstills = 0;
        monitor.setCallbackWhenStandStill([&standstills] { ++standstills; });
        monitor.startMonitor();
        // Work posted to the loop runs after the dispatcher woke: one busy stretch.
        QMetaObject::invokeMethod(this, [busyMs] { monitorsBusy(busyMs); }, Qt::QueuedConnection);
        // Waiting here runs the event loop, which starts the posted work; the stall happens inside
        // this line.
        QTRY_COMPARE(monitorsRecordsNamed("app.anr").size(), records);
        // The monitor is stopped before counting again, so the second count shows the final number
        // and a surplus record would be noticed.
        monitor.endMonitor();
        QCOMPARE(monitorsRecordsNamed("app.anr").size(), records);
        // The callback runs once for each record, not once for each 50 ms standstill.
        QCOMPARE(standstills, records);
        const QJsonObject record = monitorsRecordsNamed("app.anr").first();
        QCOMPARE(record.value("type").toString(), QStringLiteral("anr"));
        QCOMPARE(record.value("resource").toString(), QStringLiteral("app.anr"));
        QCOMPARE(record.value("error").toInt(), 1);
        // The duration is limit times count, 50 x 5 = 250, and not the measured length of the
        // stall; both rows therefore expect the same value.
        QCOMPARE(record.value("duration").toInt(), 250);
        const QJsonObject error = record.value("meta").toObject().value("error").toObject();
        QCOMPARE(error.value("msg").toString(), QStringLiteral("anr error"));
        QCOMPARE(error.value("type").toString(), QStringLiteral("anr"));
        // The GUI thread's own stack, taken while it was busy.
        QVERIFY2(error.value("stack").toString().contains(QStringLiteral("tst_PZAPMMonitors")) ||
                     error.value("stack").toString().contains(QStringLiteral("PZMobileAPM_tests")),
                 qPrintable(error.value("stack").toString()));
        QCOMPARE(PZAPMDBManager::rowsForTesting().first().value("type").toInt(), 1);
    }

    void theWatchdogTellsAHangOnce()
    {
        // Atomic, because the callback may run on the watchdog's thread while this one reads the
        // count.
        std::atomic<int> caught{0};
        {
            // The threshold is in seconds: 0.5 s against a hang of 1500 ms. A watchdog that
            // reported each threshold would count three, but one hang is to be told once.
            PZMainThreadMonitor watchdog(0.5, [&caught] { ++caught; });
            // A hang of three thresholds in one handler.
            QMetaObject::invokeMethod(this, [] { monitorsBusy(1500); }, Qt::QueuedConnection);
            QTRY_COMPARE(caught.load(), 1);
        }
        // Checked again after the watchdog has been destroyed, so a late second report would still
        // be seen.
        QCOMPARE(caught.load(), 1);
    }

    void cpuTicks_data()
    {
        QTest::addColumn<QByteArray>("before"); // thread ticks, machine ticks
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<double>("expected");
        // The machine's total grows by 100 ticks over two cores and the thread's by 25, so the use
        // is 25 / 100 x 2 = 0.5 cores. In the next row 50 ticks give 1.0.
        QTest::newRow("half a core of two") << QByteArray("100 1000") << QByteArray("125 1100") << 0.5;
        QTest::newRow("one core of two") << QByteArray("100 1000") << QByteArray("150 1100") << 1.0;
        // No ticks have passed, so the division would be by zero; the result has to be 0.
        QTest::newRow("unchanged totals") << QByteArray("100 1000") << QByteArray("100 1000") << 0.0;
    }
    void cpuTicks()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(double, expected);
        // Builds the three files a reading needs: the machine's total with one line for each core,
        // the list of threads, and the thread's own stat line. The thread's ticks stand in field
        // 14, its user time, and the system time after it is 0.
        const auto files = [](const QByteArray &reading) {
            const QList<QByteArray> parts = reading.split(' ');
            const QByteArray threadTicks = parts.at(0);
            const QByteArray total = parts.at(1);
            return monitorsProc({{"/proc/stat", "cpu  " + total + " 0 0 0\ncpu0 1 0 0 0\ncpu1 1 0 0 0\nbtime 1\n"},
                                 {"/proc/self/task", "7\n"},
                                 {"/proc/self/task/7/stat", "7 (t) S 1 2 3 4 5 6 7 8 9 10 " + threadTicks + " 0 13"}});
        };
        platform::ProcessStats::setReaderForTesting(files(before));
        QCOMPARE(PZCPUMonitor::cpuUsedByAllThreads(), 0.0); // nothing to compare with yet
        // The new reader plays the later moment; the monitor still keeps the reading made by the
        // call before.
        platform::ProcessStats::setReaderForTesting(files(after));
        QCOMPARE(PZCPUMonitor::cpuUsedByAllThreads(), expected);
    }
};

QN_TEST_MAIN(tst_PZAPMMonitors)
#include "tst_PZAPMMonitors.moc"
