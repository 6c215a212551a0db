// The device-location wrapper over the platform's location service: the permission request on
// first use, one result from the first non-zero coordinate, the settings alert when location
// is refused, other errors, a wrapper that is dropped, and the desktop service itself (loaded on
// the first start; a machine without a position source takes the failure path).

#include "QNTestMain.h"
#include "HeavyModules.h"
#include "LocationManager.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNConfig.h"
#include "QNLog.h"
#include "QNPageHarness.h"
#include "QNTencentLBSManage.h"
#include "QNTestInput.h"
#include "SystemPermissions.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Collects from both callbacks of the wrapper. infos and locations are filled together and share
// their index; texts comes from the other callback and is counted apart.
struct LocationResults
{
    QList<QPair<QString, QString>> texts;
    QList<bool> infos;
    QList<std::optional<platform::GeoLocation>> locations;
};

// A double that says when its wrapper let it go.
class LocationTrackedManager : public platform::MemoryLocationManager
{
public:
    // Writes through the pointer when made and when destroyed, so the flag must outlive the
    // manager. The test points it at a member of the test class.
    explicit LocationTrackedManager(bool *alive) : m_alive(alive) { *m_alive = true; }
    ~LocationTrackedManager() override { *m_alive = false; }

private:
    bool *m_alive;
};

// The platform alert on screen, if any.
QNAlertController *shownAlert()
{
    // allWidgets() also lists hidden widgets, so an alert that is closed but not yet deleted has
    // to be passed over by its visibility.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *alert = qobject_cast<QNAlertController *>(widget); alert && alert->isVisible())
            return alert;
    return nullptr;
}
} // namespace

class tst_QNDeviceLocation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Not owned. The factory sets it when a wrapper creates its manager, and it dangles once that
    // wrapper is gone, so use it only while the wrapper lives.
    platform::MemoryLocationManager *m_manager = nullptr;
    // Not owned either: init() hands the object over to SystemPermissions and keeps this pointer
    // to read its counters.
    platform::MemorySystemPermissions *m_permissions = nullptr;
    // Copied into a manager when it is created. A test that needs another status must set this
    // before it calls startWrapper().
    platform::LocationAuthorization m_nextStatus = platform::LocationAuthorization::NotDetermined;
    bool m_alive = false;
    QStringList m_log;

    // Starts the wrapper twice, once for each kind of callback, so a single report fills all three
    // lists. The callbacks keep a reference to results, which must outlive the wrapper; the tests
    // declare it first, so it is destroyed last.
    std::unique_ptr<QNTencentLBSManage> startWrapper(LocationResults &results)
    {
        auto wrapper = QNTencentLBSManage::manage();
        // Set before the first start, so the level is in place when the updates begin.
        wrapper->setRequestLevel(3);
        wrapper->startLoaction([&results](const QString &latitude, const QString &longitude) {
            results.texts << qMakePair(latitude, longitude);
        });
        wrapper->startLoactionInfo([&results](bool success, const std::optional<platform::GeoLocation> &location) {
            results.infos << success;
            results.locations << location;
        });
        return wrapper;
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QNLogging::setSink([this](const QString &line) { m_log << line; });
    }

    void cleanupTestCase()
    {
        // The sink and the factory both capture this object and are held process-wide, so they are
        // taken out before it is destroyed.
        QNLogging::setSink({});
        platform::LocationManager::setFactory({});
        platform::SystemPermissions::setInstance(nullptr);
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_log.clear();
        m_nextStatus = platform::LocationAuthorization::NotDetermined;
        // Runs when a wrapper asks for its manager, not here, so m_manager still holds the
        // previous test's pointer until then.
        platform::LocationManager::setFactory([this]() -> std::unique_ptr<platform::LocationManager> {
            auto manager = std::make_unique<LocationTrackedManager>(&m_alive);
            manager->status = m_nextStatus;
            m_manager = manager.get();
            return manager;
        });
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        // The raw pointer has to be taken before the move below empties the unique_ptr.
        m_permissions = permissions.get();
        platform::SystemPermissions::setInstance(std::move(permissions));
    }

    void cleanup()
    {
        // Each pass closes one visible alert and looks again; a closed alert is hidden and no
        // longer found, which ends the loop.
        while (QNAlertController *alert = shownAlert())
            alert->close();
        QTRY_VERIFY(!shownAlert());
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    void firstUseAsksThenGivesOneResult()
    {
        LocationResults results;
        auto wrapper = startWrapper(results);
        // Shows that the wrapper runs on the manager from the factory, so the counters below
        // describe its calls.
        QCOMPARE(wrapper->locationManager(), m_manager);
        QCOMPARE(m_manager->authorizationRequests, 1); // asked once: the second start found it decided
        // Both starts reach the manager, though the permission was asked for once.
        QCOMPARE(m_manager->starts, 2);
        QVERIFY(m_manager->updating);
        QCOMPARE(m_manager->requestLevel, qint64(3));
        QVERIFY(!m_manager->pausesLocationUpdatesAutomatically);
        QCOMPARE(m_manager->apiKey, QNConfig::sharedQNConfig().locationKey());

        m_manager->report(0, 120.1);     // a zero latitude is no result
        m_manager->report(30.27, 0);     // nor a zero longitude
        QVERIFY(results.texts.isEmpty());
        QVERIFY(m_manager->updating);

        // One report serves both callbacks and then stops the updates with a single stop, although
        // there were two starts.
        m_manager->report(30.276970, 120.119140);
        QCOMPARE(results.texts, (QList<QPair<QString, QString>>{{"30.276970", "120.119140"}}));
        QCOMPARE(results.infos, QList<bool>{true});
        QCOMPARE(results.locations.first()->latitude, 30.27697);
        QVERIFY(!m_manager->updating);
        QCOMPARE(m_manager->stops, 1);
        m_manager->report(31, 121); // stopped: nothing more
        QCOMPARE(results.texts.size(), 1);
    }

    // The text has six decimals, rounded or padded: 22.5405031 becomes "22.540503" and 113.9
    // becomes "113.900000". The trailing zeros are part of the result.
    void coordinateText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("six places") << 22.5405031 << "22.540503";
        QTest::newRow("padded") << 113.9 << "113.900000";
        QTest::newRow("negative") << -33.8688 << "-33.868800";
    }

    void coordinateText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QNTencentLBSManage::coordinateText(value), text);
    }

    // Refused or restricted: the alert, up at once (no delay), with its two plain actions
    // "立即开启" then "取消" left to right, and a failure result with no texts and no location.
    // "立即开启" opens the app's settings page where the system can; "取消" (and Escape) only
    // closes the alert.
    void refusedLocationOffersTheSettings_data()
    {
        // The status travels as an int and is cast back to the enum in the test.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("settingsAvailable");
        QTest::addColumn<int>("settingsOpened");
        const int denied = int(platform::LocationAuthorization::Denied);
        QTest::newRow("denied, open") << denied << "立即开启" << true << 1;
        QTest::newRow("restricted, open") << int(platform::LocationAuthorization::Restricted) << "立即开启" << true << 1;
        QTest::newRow("open without a settings page") << denied << "立即开启" << false << 0;
        QTest::newRow("cancel") << denied << "取消" << true << 0;
        // An empty choice means the Escape key, which has to act like the cancel button and open
        // no settings.
        QTest::newRow("escape") << denied << "" << true << 0;
    }

    void refusedLocationOffersTheSettings()
    {
        QFETCH(int, status);
        QFETCH(QString, choice);
        QFETCH(bool, settingsAvailable);
        QFETCH(int, settingsOpened);
        // Must come before startWrapper(), where the factory copies it into the new manager.
        m_nextStatus = platform::LocationAuthorization(status);
        m_permissions->settingsAvailable = settingsAvailable;
        LocationResults results;
        auto wrapper = startWrapper(results);
        // The status is already decided, so the wrapper must not ask for permission again.
        QCOMPARE(m_manager->authorizationRequests, 0);
        m_manager->fail(platform::LocationManager::Error::Denied);
        // A failure reaches both callbacks: false without a location in one, and two null strings
        // in the other.
        QCOMPARE(results.infos, QList<bool>{false});
        QVERIFY(!results.locations.first());
        QCOMPARE(results.texts, (QList<QPair<QString, QString>>{{QString(), QString()}}));
        QVERIFY(m_manager->updating); // a failure leaves the updates running
        // The alert may be deleted once it is closed. A QPointer turns null then, and the wait
        // further down accepts a gone alert as well as a hidden one.
        QPointer<QNAlertController> alert = shownAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("温馨提示"));
        QCOMPARE(alert->message(), QStringLiteral("请您设置允许APP使用定位服务\n设置>隐私>位置"));
        const QList<QPushButton *> buttons = alert->buttons();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0)->text(), QStringLiteral("立即开启"));
        QCOMPARE(buttons.at(1)->text(), QStringLiteral("取消"));
        QN_SETTLE(buttons.at(1));
        // The positions are mapped to the alert, so the comparison holds even if the buttons sit
        // in different containers.
        QVERIFY(buttons.at(0)->mapTo(alert, QPoint(0, 0)).x() < buttons.at(1)->mapTo(alert, QPoint(0, 0)).x());
        QCOMPARE(buttons.at(0)->y(), buttons.at(1)->y());
        QCOMPARE(buttons.at(0)->font().bold(), buttons.at(1)->font().bold());
        QCOMPARE(buttons.at(1)->property("actionStyle").toInt(), int(QNAlertController::ActionStyleDefault));
        if (choice.isEmpty())
            QN_KEY(alert, Qt::Key_Escape);
        else
            QN_TAP(choice == buttons.at(0)->text() ? buttons.at(0) : buttons.at(1));
        QTRY_VERIFY(!alert || !alert->isVisible());
        // Counts openings of the settings page: 1 after the open button where the page is
        // available, otherwise 0.
        QTRY_COMPARE(m_permissions->settingsOpened, settingsOpened);
        QVERIFY(PZAlertController::presentedSheets().isEmpty());

        // A later success can still follow the failure.
        m_manager->report(39.9042, 116.4074);
        // The callbacks stay registered after a failure, so the later report adds a true behind
        // the false.
        QCOMPARE(results.infos, (QList<bool>{false, true}));
    }

    void otherErrorsShowNothing()
    {
        m_nextStatus = platform::LocationAuthorization::WhenInUse;
        LocationResults results;
        auto wrapper = startWrapper(results);
        QCOMPARE(m_manager->authorizationRequests, 0);
        // An error other than a refusal still gives a failure to both callbacks, but it leaves a
        // log line in place of the alert.
        m_manager->fail(platform::LocationManager::Error::TimedOut);
        QCOMPARE(results.infos, QList<bool>{false});
        QCOMPARE(results.texts.size(), 1);
        QVERIFY(!m_log.filter(QStringLiteral(" 其他权限错误 定位失败")).isEmpty());
        // Lets queued events run, so an alert that was posted for later would be on screen when
        // the next line looks.
        QTest::qWait(0);
        QVERIFY(!shownAlert());
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    void aDroppedWrapperStopsAndReportsNothing()
    {
        LocationResults results;
        // The wrapper is destroyed as soon as it has started and takes its manager with it, which
        // the flag shows. m_manager dangles from here on and is not used again in this test.
        startWrapper(results).reset();
        QVERIFY(!m_alive);
        QVERIFY(results.texts.isEmpty());
        QVERIFY(results.infos.isEmpty());
    }

    void desktopServiceLoadsOnFirstStart()
    {
        // Takes the test's factory out, so nothing in this test can be served by the memory
        // double.
        platform::LocationManager::setFactory({});
        std::unique_ptr<platform::LocationManager> manager = platform::makeDesktopLocationManager();
        // The status before the request may be either value, depending on the machine; after the
        // request it has to be WhenInUse.
        QCOMPARE(manager->authorizationStatus() == platform::LocationAuthorization::NotDetermined ||
                     manager->authorizationStatus() == platform::LocationAuthorization::WhenInUse,
                 true);
        manager->requestWhenInUseAuthorization();
        QCOMPARE(manager->authorizationStatus(), platform::LocationAuthorization::WhenInUse);
        // Bounds the wait: with no position source answering, a failure is reported after 1.5
        // seconds, well inside the patience of the check below.
        manager->timeoutMs = 1500;
        int failures = 0;
        int locations = 0;
        manager->setDelegate({[&](const platform::GeoLocation &) { ++locations; },
                              [&](platform::LocationManager::Error) { ++failures; }});
        manager->startUpdatingLocation();
        QCOMPARE(failures + locations, 0); // reports are queued, never inside the start
        // Either the positioning module is loaded after the start or it cannot be had on this
        // machine; both let the test go on to the failure path.
        QVERIFY(platform::HeavyModules::isLoaded(platform::HeavyModules::Family::Positioning) ||
                !platform::HeavyModules::positioning());
        // This machine has no position fix to give: the failure path, by time-out at the latest.
        QTRY_VERIFY_WITH_TIMEOUT(failures + locations > 0, QNTestRunner::kPatienceMs);
        manager.reset(); // stops; a queued report must not reach a gone manager
        QTest::qWait(0);
    }
};

QN_TEST_MAIN(tst_QNDeviceLocation)
#include "tst_QNDeviceLocation.moc"
