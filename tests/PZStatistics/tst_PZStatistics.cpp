// The statistics core: completing event records, the hand-over gate, the history reload and
// the app's foreground changes. Uploads go to the sandbox gateway on 127.0.0.1.

#include "QNTestMain.h"
#include "PZStatistics.h"
#include "QNClock.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "StatisticsTestCapture.h"
#include "StatisticsAppLifecycle.h"
#include "StatisticsDAO.h"
#include "StatisticsRequestSerializer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QTest>

namespace {
using StatisticsTest::kUploadRoute;

using StatisticsTest::Capture;
} // namespace

// Exercises the core from adding an event to its upload. An event is completed with common and
// preset parameters, shown to the capture, kept in the store, handed to the upload session if the
// network allows it, and deleted once uploaded. Each test gets its own folder, configuration and
// capture, registered with the one shared manager, which is reset before and after. The capture
// shows what was recorded, the store what is still owed, and the gateway what really arrived, so
// tests compare the three to find lost or doubled events.
class tst_PZStatistics : public QObject
{
    Q_OBJECT
    SandboxGateway m_gateway;
    // A pointer, so that each test can have a new folder and cleanup can choose the moment it is
    // removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The same object the core uses, not a copy: tests change settings on it after registration
    // and reach the store through its cache().
    std::shared_ptr<StatisticsConfiguration> m_configuration;
    std::shared_ptr<Capture> m_capture;

    PZStatistics *core() { return PZStatistics::sharedManager(); }

    // How often each event (by its "i") reached the gateway.
    QMap<int, int> uploadedCounts()
    {
        // An event without "i" is counted under 0, because toInt() gives 0 for a missing value;
        // completesTheRecord relies on that. A count of 2 for a numbered event would mean it was
        // uploaded twice.
        QMap<int, int> counts;
        const auto received = m_gateway.received();
        for (const auto &request : received) {
            // The gateway's HTTP library inflates "Content-Encoding: gzip" bodies itself.
            const QByteArray plain = StatisticsRequestSerializer::gunzip(request.body).value_or(request.body);
            // A body that is not a JSON array yields an empty array and adds nothing to the
            // counts.
            const QJsonArray batch = QJsonDocument::fromJson(plain).array();
            for (const auto &record : batch)
                counts[record.toObject().value("i").toInt()] += 1;
        }
        return counts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        // Shortened for the tests. The history delay of 20 ms is tied to
        // activationReloadsAndResignCancels, whose 150 ms wait has to stay clearly longer.
        StatisticsTask::setRetryIntervalMsForTesting(30);
        PZStatistics::setHistoryDelayMsForTesting(20);
    }

    void init()
    {
        // The gateway runs for the whole class, so behaviours and received requests from the test
        // before would otherwise spill into this one and falsify the counts.
        m_gateway.clearBehaviours();
        m_gateway.clearReceived();
        m_dir = std::make_unique<QTemporaryDir>();
        QNUserDefaults::setStandardPathForTesting(m_dir->filePath("defaults.ini"));
        m_configuration = std::make_shared<StatisticsConfiguration>();
        m_configuration->cacheFolder = m_dir->path();
        m_configuration->url = m_gateway.baseUrl() + kUploadRoute;
        m_configuration->requestBodyGZiped = true;
        m_capture = std::make_shared<Capture>();
        m_configuration->setLifeCycleWatcher(m_capture);
        // The reset goes first; run after the registration, it would act on the configuration this
        // test has just installed.
        core()->resetForTesting();
        core()->registerConfiguration(m_configuration);
        core()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
    }

    void cleanup()
    {
        // Let queued recordings and uploads finish before the store goes away.
        QTRY_VERIFY(core()->session()->taskArray().isEmpty());
        // From here the order matters: the core lets go first, then the configuration, and the
        // folder with the store and settings files is removed last.
        core()->resetForTesting();
        m_configuration.reset();
        QNClock::reset();
        m_dir.reset();
    }

    void completesTheRecord()
    {
        // "wid" and "platform" are chosen to collide: "wid" is also given by the caller and
        // "platform" by the presets, so the record shows who wins. The order from weakest to
        // strongest is common, caller, preset.
        core()->updateCommonParams({{"StatType", "saasapp"}, {"wid", "7"}, {"platform", "ios"}, {"model", "x"}});
        QNClock::setFixed(1700000000123);
        core()->addStatistic(StatisticsObject::makeObjectWithParams(
            {{"button_name", "保存"}, {"timestamp", "1"}, {"et", "autotrack"}, {"en", "sdk_pv"}, {"wid", "8"}}));
        QTRY_COMPARE(m_capture->records.size(), 1);
        const QVariantMap record = m_capture->records.first();
        QCOMPARE(record.value("StatType").toString(), QStringLiteral("saasapp"));
        QCOMPARE(record.value("wid").toString(), QStringLiteral("8")); // the caller's over the common
        QCOMPARE(record.value("platform").toString(), QStringLiteral("iOS")); // the preset's over both
        // The type is checked as well as the value: the caller's text "1" is replaced by the
        // clock's time as a number.
        QCOMPARE(record.value("timestamp").metaType().id(), QMetaType::LongLong);
        QCOMPARE(record.value("timestamp").toLongLong(), 1700000000123);
        QCOMPARE(record.value("v").toString(), QStringLiteral("0.8.28"));
        QCOMPARE(record.value("et").toString(), QStringLiteral("autotrack")); // kept: no et given
        QCOMPARE(record.value("en").toString(), QStringLiteral("sdk_pv"));
        QCOMPARE(record.value("networkType").toString(), QStringLiteral("Wifi"));
        // Upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12; a lower-case or braced
        // UUID would not match.
        const QRegularExpression uuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
        QVERIFY(uuid.match(record.value("udid").toString()).hasMatch());
        QVERIFY(uuid.match(record.value("session_id").toString()).hasMatch());
        // 1 for the first record on fresh storage; the second record below must carry 0.
        QCOMPARE(record.value("is_newly_open").toInt(), 1);

        // This time "et" and "en" come as arguments, whereas the first event brought its own
        // inside the parameters.
        core()->addStatistic(StatisticsObject::makeObjectWithParams({{"k", 1}}), "custom", "sdk_tap");
        QTRY_COMPARE(m_capture->records.size(), 2);
        const QVariantMap second = m_capture->records.at(1);
        QCOMPARE(second.value("et").toString(), QStringLiteral("custom"));
        QCOMPARE(second.value("is_newly_open").toInt(), 0);
        // "cuid", its time and the session id stay the same from one record to the next, while
        // "udid" is new for each record.
        QCOMPARE(second.value("cuid"), record.value("cuid"));
        QCOMPARE(second.value("cuid_time"), record.value("cuid_time"));
        QVERIFY(second.value("udid") != record.value("udid"));
        QCOMPARE(second.value("session_id"), record.value("session_id"));
        // Stored under the app's key with the storage's own field name.
        QCOMPARE(core()->getCuidObject().value("cuidtime").toLongLong(), 1700000000123);
        // Both were uploaded and deleted.
        QTRY_COMPARE(uploadedCounts().value(0), 2); // neither carries an "i"
        QTRY_VERIFY(m_configuration->cache()->queryAllStatistics().isEmpty());
    }

    // Recording held at launch resumes once the first scene is shown: the held events are
    // recorded on a later turn, in the order they came, and an event already queued when the hold
    // ended is recorded after them, not before them.
    void resumedRecordingKeepsTheOrder()
    {
        core()->holdRecording();
        core()->addStatistic(StatisticsObject::makeObjectWithParams({{"n", 1}}), "custom", "launch");
        // Adding only queues the event. Running the loop once brings event 1 as far as the hold,
        // where it is kept; event 2 below is added without a turn of the loop and so is still in
        // the queue.
        QCoreApplication::processEvents();
        QCOMPARE(m_capture->records.size(), 0);
        // Queued, and still on its way when the hold ends.
        core()->addStatistic(StatisticsObject::makeObjectWithParams({{"n", 2}}), "custom", "launch");
        core()->resumeRecording();
        QVERIFY(!core()->isRecordingHeld());
        // Still 0 directly after the hold ends: resuming only schedules the held events and does
        // not record them inside the call.
        QCOMPARE(m_capture->records.size(), 0);
        QTRY_COMPARE(m_capture->records.size(), 2);
        QCOMPARE(m_capture->records.at(0).value("n").toInt(), 1);
        QCOMPARE(m_capture->records.at(1).value("n").toInt(), 2);
        // Afterwards events are recorded as they come.
        core()->addStatistic(StatisticsObject::makeObjectWithParams({{"n", 3}}), "custom", "launch");
        QTRY_COMPARE(m_capture->records.size(), 3);
        QCOMPARE(m_capture->records.at(2).value("n").toInt(), 3);
    }

    // A hold that starts again before the held events were recorded keeps them until it ends.
    void recordingHeldAgainKeepsWaiting()
    {
        core()->holdRecording();
        core()->addStatistic(StatisticsObject::makeObjectWithParams({{"n", 1}}), "custom", "launch");
        QCoreApplication::processEvents();
        core()->resumeRecording();
        // No turn of the loop lies between the resume and this hold, so the recording scheduled by
        // the resume has not run yet and must find the hold in force again.
        core()->holdRecording();
        // Two turns give the scheduled recording, and anything it might post in turn, the chance
        // to run wrongly before the check.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(m_capture->records.size(), 0);
        core()->resumeRecording();
        QTRY_COMPARE(m_capture->records.size(), 1);
        QCOMPARE(m_capture->records.at(0).value("n").toInt(), 1);
    }

    void sessionIdLastsSixHundredSeconds_data()
    {
        QTest::addColumn<qint64>("laterMs");
        QTest::addColumn<bool>("same");
        // With the start stored as 1000 s, 1600.0 s is exactly 600 later and still the same
        // session; 1600.1 s is past it and gets a new id. Counted from the untruncated 1000.9 s
        // the ages would be 599.1 and 599.2, and both rows would keep the session.
        QTest::newRow("exactly 600 after the truncated start") << qint64(1600000) << true;
        QTest::newRow("just past") << qint64(1600100) << false;
    }
    void sessionIdLastsSixHundredSeconds()
    {
        QFETCH(qint64, laterMs);
        QFETCH(bool, same);
        QNClock::setFixed(1000900); // 1000.9 s: stored as 1000
        StatisticsObject first = StatisticsObject::makeObjectWithParams({});
        // Completes the object in place, without the queue, the store or an upload, so the clock
        // can be moved between two calls and the result read at once.
        core()->rebaseStatistic(first, {}, {});
        // Kept in seconds, unlike the clock, which is set in milliseconds.
        QCOMPARE(core()->sessionIdCreateTime(), qint64(1000));
        QNClock::setFixed(laterMs);
        StatisticsObject later = StatisticsObject::makeObjectWithParams({});
        core()->rebaseStatistic(later, {}, {});
        QCOMPARE(later.requestParams().value("session_id") == first.requestParams().value("session_id"), same);
    }

    void storedCuidWithoutValueDropsTheKey()
    {
        // A stored object that has a time but no "cuid". It still counts as existing, so no new
        // one is made and "is_newly_open" is 0; the caller's "cuid" is removed instead of standing
        // in for the missing value.
        core()->saveCuidObject({{"cuidtime", 5}});
        StatisticsObject object = StatisticsObject::makeObjectWithParams({{"cuid", "caller"}});
        core()->rebaseStatistic(object, {}, {});
        QVERIFY(!object.requestParams().contains("cuid"));
        QCOMPARE(object.requestParams().value("cuid_time").toInt(), 5);
        QCOMPARE(object.requestParams().value("is_newly_open").toInt(), 0);
    }

    void networkNames_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("technology");
        QTest::addColumn<QString>("name");
        // The column holds plain int, so the enum values are converted here and turned back in the
        // test.
        const int wwan = int(PZStatistics::ReachabilityStatus::ViaWWAN);
        QTest::newRow("wifi") << int(PZStatistics::ReachabilityStatus::ViaWiFi) << "" << "Wifi";
        QTest::newRow("unreachable") << int(PZStatistics::ReachabilityStatus::NotReachable) << "" << "None";
        QTest::newRow("unknown") << int(PZStatistics::ReachabilityStatus::Unknown) << "" << "None";
        QTest::newRow("lte") << wwan << "CTRadioAccessTechnologyLTE" << "4G";
        QTest::newRow("edge") << wwan << "CTRadioAccessTechnologyEdge" << "2.75G EDGE";
        QTest::newRow("evdo b") << wwan << "CTRadioAccessTechnologyCDMAEVDORevB" << "3G";
        QTest::newRow("ehrpd") << wwan << "CTRadioAccessTechnologyeHRPD" << "HRPD";
        // The cellular fallback: a technology name that is not in the table, and an empty one in
        // the next row, both read as "5G".
        QTest::newRow("5g / unlisted") << wwan << "CTRadioAccessTechnologyNR" << "5G";
        QTest::newRow("no technology") << wwan << "" << "5G";
    }
    void networkNames()
    {
        QFETCH(int, status);
        QFETCH(QString, technology);
        QFETCH(QString, name);
        core()->setReachabilityStatus(PZStatistics::ReachabilityStatus(status));
        // Set in each row, because the core is told status and technology separately; the
        // technology decides the name only in the cellular rows.
        core()->setRadioAccessTechnology(technology);
        QCOMPARE(core()->networkType(), name);
    }

    void cellularGateHoldsEventsUntilWifi()
    {
        // Takes effect although the configuration is already registered, as the core works with
        // this same object.
        m_configuration->supportGPRS = false;
        core()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWWAN);
        for (int i = 1; i <= 3; ++i)
            core()->addStatistic(StatisticsObject::makeObjectWithParams({{"i", i}}));
        QTRY_COMPARE(m_capture->records.size(), 3);
        // The gate stops the hand-over only: all three events are completed, waiting in memory and
        // in the store, and the gateway has seen nothing.
        QCOMPARE(core()->waitingTaskDataArray().size(), 3);
        QCOMPARE(m_configuration->cache()->queryAllStatistics().size(), 3); // safe in the store meanwhile
        QCOMPARE(m_gateway.count(kUploadRoute), 0);
        core()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
        // The fourth event is what sets the waiting ones moving in this test; all four then arrive
        // in a single request.
        core()->addStatistic(StatisticsObject::makeObjectWithParams({{"i", 4}}));
        // An empty task list alone would also be true before the upload begins, so the request
        // count is part of the condition.
        QTRY_VERIFY(core()->session()->taskArray().isEmpty() && m_gateway.count(kUploadRoute) == 1);
        QCOMPARE(uploadedCounts(), (QMap<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
        QTRY_VERIFY(m_configuration->cache()->queryAllStatistics().isEmpty());
    }

    void historyReloadSkipsWhatIsWaitingOrInFlight()
    {
        // Two rows left over from an earlier run.
        auto *store = m_configuration->cache();
        // Written straight to the store with their own ids and one failure, without passing
        // through the core, so it does not know them as waiting or in flight.
        for (int i : {101, 102}) {
            StatisticsObject old = StatisticsObject::makeObjectWithParams({{"i", i}});
            old.setIdentityID(QStringLiteral("OLD-%1").arg(i));
            old.setFailCount(1);
            store->insertOneStatistics(old);
        }
        // Two fresh events are in flight on a slow server when the reload reads the store.
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Limited to the two fresh uploads; the upload of the old rows started by the reload must
        // not be held.
        held.times = 2;
        m_gateway.setBehaviour(kUploadRoute, held);
        core()->addStatistic(StatisticsObject::makeObjectWithParams({{"i", 1}}));
        core()->addStatistic(StatisticsObject::makeObjectWithParams({{"i", 2}}));
        QTRY_COMPARE(core()->session()->taskArray().size(), 2);
        QCOMPARE(core()->session()->sendingCount(), qint64(2));
        // Two old rows and two fresh ones. The fresh ones must be in the store before the reload
        // starts, otherwise the test would not show that they are skipped.
        QTRY_COMPARE(m_configuration->cache()->queryAllStatistics().size(), 4);

        // Created before the reload starts, since a spy only counts signals sent after it was
        // connected.
        QSignalSpy loaded(core(), &PZStatistics::historyLoaded);
        core()->startHistoryTask();
        QTRY_COMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().first().toInt(), 2); // only the two old rows
        // Both uploads parked at the server: a release before one arrives would leave it there.
        QTRY_COMPARE(m_gateway.heldCount(kUploadRoute), 2);
        m_gateway.release(kUploadRoute);
        QTRY_VERIFY(core()->session()->taskArray().isEmpty());
        QTRY_VERIFY(m_configuration->cache()->queryAllStatistics().isEmpty());

        // A reload with nothing left sends nothing more.
        core()->startHistoryTask();
        QTRY_COMPARE(loaded.size(), 2);
        QCOMPARE(loaded.last().first().toInt(), 0);
        // Each of the four events arrived exactly once, over both reloads.
        QCOMPARE(uploadedCounts(), (QMap<int, int>{{1, 1}, {2, 1}, {101, 1}, {102, 1}}));
    }

    void activationReloadsAndResignCancels()
    {
        StatisticsObject old = StatisticsObject::makeObjectWithParams({{"i", 7}});
        old.setIdentityID(QStringLiteral("OLD-7"));
        m_configuration->cache()->insertOneStatistics(old);
        QSignalSpy loaded(core(), &PZStatistics::historyLoaded);
        core()->appDidBecomeActive();
        core()->appWillResignActive(); // before the delay ran out: no reload
        // Far beyond the 20 ms set in initTestCase, so a reload that was not cancelled would have
        // shown up by now.
        QTest::qWait(150);
        QCOMPARE(loaded.size(), 0);
        // A later activation starts the delay afresh; the earlier cancelling does not block it.
        core()->appDidBecomeActive();
        QTRY_COMPARE(loaded.size(), 1);
        QTRY_VERIFY(m_configuration->cache()->queryAllStatistics().isEmpty());
        QCOMPARE(uploadedCounts(), (QMap<int, int>{{7, 1}}));
    }

    void foregroundMeansShownNotFocused()
    {
        StatisticsAppLifecycle *lifecycle = StatisticsAppLifecycle::instance();
        // Both spies exist before the first window is shown, so that the first activation is
        // counted.
        QSignalSpy active(lifecycle, &StatisticsAppLifecycle::becameActive);
        QSignalSpy resigned(lifecycle, &StatisticsAppLifecycle::resignedActive);
        QWindow main;
        main.resize(100, 100);
        main.show();
        QTRY_COMPARE(active.size(), 1);
        QWindow other;
        other.resize(50, 50);
        other.show();
        other.requestActivate(); // a focus change between windows is not an activation
        main.requestActivate();
        QCoreApplication::processEvents();
        // One window is still showing, so hiding this one does not send the app to the background.
        other.hide();
        QCoreApplication::processEvents();
        QCOMPARE(active.size(), 1);
        QCOMPARE(resigned.size(), 0);
        // The last shown window is minimized, which counts as no longer shown; showing it again is
        // a second activation, and hiding it a second resignation.
        main.showMinimized();
        QTRY_COMPARE(resigned.size(), 1);
        main.showNormal();
        QTRY_COMPARE(active.size(), 2);
        main.hide();
        QTRY_COMPARE(resigned.size(), 2);
    }
};

QN_TEST_MAIN(tst_PZStatistics)
#include "tst_PZStatistics.moc"
