// The device facts mini programs read: the model name of the machine identifier, the
// Bluetooth, Wi-Fi and notification flags from their sources, and the safe area's shape.

#include "QNTestMain.h"
#include "BluetoothCentral.h"
#include "DeviceInfo.h"
#include "PZNetworkReachabilityManager.h"
#include "PZPDeviceInfoManager.h"
#include "Reachability.h"
#include "SystemPermissions.h"

#include <QTest>
#include <QWidget>

// A platform whose notification probe has not ended: answers wait for the test.
class PZPDeviceProbePermissions : public platform::MemorySystemPermissions
{
public:
    // Callbacks in the order in which they were asked for, one for each statusWhenKnown() call. A
    // test takes them out and calls them itself, and so decides when and in which order the probes
    // end.
    QList<std::function<void(int)>> waiting;
    // Only stores the callback, whatever kind is asked about. status() is not overridden and keeps
    // the base class's behaviour.
    void statusWhenKnown(Kind, std::function<void(int)> answer) override { waiting.append(std::move(answer)); }
};

// Sets one platform source at a time, has PZPDeviceInfoManager read it, and compares the flags or
// texts it then reports. The manager is a shared singleton whose flags outlive a test, so several
// tests first bring it to another state to prove that the new value really arrived. init()
// installs a fake Bluetooth central and cleanup() takes the overrides back.
class tst_PZPDeviceInfoManager : public QObject
{
    Q_OBJECT

    platform::MemoryBluetoothCentral *m_central = nullptr;
    // Read by the factory at the moment it builds a central, so a test sets it before the manager
    // fetches. init() does not reset it, and a value stays until the next test changes it.
    int m_centralState = platform::BluetoothCentral::Unknown;

private Q_SLOTS:
    void init()
    {
        // The lambda captures this and is therefore removed again in cleanup(). It copies the
        // state in before handing the central over, so the manager finds that state from the
        // start.
        platform::BluetoothCentrals::setFactory([this] {
            auto central = std::make_unique<platform::MemoryBluetoothCentral>();
            central->currentState = m_centralState;
            m_central = central.get();
            return std::unique_ptr<platform::BluetoothCentral>(std::move(central));
        });
    }
    // Overrides live in process-wide objects and would reach into later tests. The permissions are
    // not restored here; the two tests with a waiting probe put them back themselves.
    void cleanup()
    {
        platform::DeviceInfo::resetFacts();
        platform::BluetoothCentrals::setFactory({});
        platform::Reachability::instance().clearOverride();
    }

    void modelNames_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("model");
        QTest::newRow("first iPhone") << "iPhone1,1" << "iPhone 2G";
        QTest::newRow("one of three") << "iPhone3,3" << "iPhone 4";
        // The expected texts are the manager's own words and are compared exactly: iPhone11,2
        // gives "iPhone 8 XS", while iPhone11,4 gives "iPhone XS MAX".
        QTest::newRow("XS as named") << "iPhone11,2" << "iPhone 8 XS";
        QTest::newRow("XS Max") << "iPhone11,4" << "iPhone XS MAX";
        QTest::newRow("11") << "iPhone12,1" << "iPhone 11";
        QTest::newRow("last iPhone") << "iPhone13,4" << "iPhone 12 Pro Max";
        QTest::newRow("iPod") << "iPod5,1" << "iPod Touch 5G";
        QTest::newRow("iPad of four") << "iPad8,4" << "iPad Pro 11-inch";
        QTest::newRow("iPad two-digit") << "iPad6,12" << "iPad 5";
        QTest::newRow("last iPad") << "iPad13,2" << "iPad Air 4";
        QTest::newRow("simulator 64") << "x86_64" << "iPhone Simulator";
        QTest::newRow("simulator 32") << "i386" << "iPhone Simulator";
        // Identifiers without an entry of their own get one fallback text. Nothing is guessed from
        // the prefix: iPhone14,2 is unknown although iPhone13,4 is known, and a different letter
        // case is no match either.
        QTest::newRow("newer device") << "iPhone14,2" << "unknown iOS Device";
        QTest::newRow("other machine") << "arm64" << "unknown iOS Device";
        QTest::newRow("case matters") << "iphone12,1" << "unknown iOS Device";
    }
    void modelNames()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, model);
        // The identifier is the second of the three facts. The manager is the same object for each
        // row, so the matching results also show that it follows the current facts and keeps no
        // earlier model name.
        platform::DeviceInfo::overrideFacts({QString(), identifier, QString()});
        QCOMPARE(PZPDeviceInfoManager::sharedManager().iphoneType(), model);
    }

    void bluetoothFlag_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("enabled");
        // The flag means "not known to be off": of these six states only PoweredOff clears it. An
        // unknown, unsupported or unauthorised radio still counts as enabled.
        QTest::newRow("not yet known") << int(platform::BluetoothCentral::Unknown) << true;
        QTest::newRow("resetting") << int(platform::BluetoothCentral::Resetting) << true;
        QTest::newRow("unsupported") << int(platform::BluetoothCentral::Unsupported) << true;
        QTest::newRow("unauthorised") << int(platform::BluetoothCentral::Unauthorized) << true;
        QTest::newRow("powered off") << int(platform::BluetoothCentral::PoweredOff) << false;
        QTest::newRow("powered on") << int(platform::BluetoothCentral::PoweredOn) << true;
    }
    void bluetoothFlag()
    {
        QFETCH(int, state);
        QFETCH(bool, enabled);
        PZPDeviceInfoManager &manager = PZPDeviceInfoManager::sharedManager();
        // Must come before the fetch, because the factory uses the value when it creates the
        // central.
        m_centralState = state;
        manager.fetchSomeAsynDeviceInfo();
        QCOMPARE(manager.bluetoothEnabled(), enabled);
        // A later report of the radio switched off is followed.
        manager.centralManagerDidUpdateState(platform::BluetoothCentral::PoweredOff);
        // In the powered-off row the flag is already false, so there the second report must leave
        // it as it is; in the other rows it has to change from true.
        QVERIFY(!manager.bluetoothEnabled());
    }

    void networkFlags_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("wifi");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("hasBars");
        // An unknown status counts as connected but not as Wi-Fi, and its type word is spelled
        // "unknow". The comparison is exact, so the spelling is part of what is tested.
        QTest::newRow("not yet known") << -1 << false << true << "unknow" << false;
        QTest::newRow("not reachable") << 0 << false << false << "none" << false;
        QTest::newRow("mobile data") << 1 << false << true << "" << false;
        // The one row with a signal strength; for the other statuses the value must be absent, not
        // zero.
        QTest::newRow("wifi") << 2 << true << true << "wifi" << true;
    }
    void networkFlags()
    {
        QFETCH(int, status);
        QFETCH(bool, wifi);
        QFETCH(bool, connected);
        QFETCH(QString, type);
        QFETCH(bool, hasBars);
        PZNetworkReachabilityManager &network = PZNetworkReachabilityManager::sharedManager();
        QList<QPair<bool, QString>> reports;
        // Set before monitoring starts, so that the changes made below are recorded. The callback
        // refers to the local list and is taken off again at the end of the test.
        network.setOnNetworkTypeChange([&](bool isConnected, const QString &word) { reports.append({isConnected, word}); });
        network.monitorNetworkType();
        PZPDeviceInfoManager::sharedManager().fetchSomeAsynDeviceInfo();
        // From Wi-Fi first, so a change is reported and the bars are cleared on leaving it.
        platform::Reachability::instance().setOverride(status == 2 ? 0 : 2);
        // The steps are 0 then 2 for the Wi-Fi row, and 2 then the row's own status for the
        // others, for example 2 then 1 for mobile data. The second step is thus a real change in
        // each row.
        platform::Reachability::instance().setOverride(status);
        QCOMPARE(PZPDeviceInfoManager::sharedManager().WiFiEnabled(), wifi);
        QCOMPARE(network.isConnected(), connected);
        // No row expects "missing", so a type that is absent altogether fails the comparison.
        QCOMPARE(network.networkType().value_or(QStringLiteral("missing")), type);
        QCOMPARE(network.signalStrength().has_value(), hasBars);
        QVERIFY(!reports.isEmpty());
        // Only the last report counts, since the step to the opposite state may have been reported
        // as well.
        QCOMPARE(reports.last(), qMakePair(connected, type));
        network.setOnNetworkTypeChange({});
    }

    void notificationFlags_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("authorized");
        QTest::newRow("authorised") << int(platform::SystemPermissions::NotificationAuthorized) << true;
        // Provisional permission does not count as authorised; of these four statuses only the
        // full one sets the flags.
        QTest::newRow("provisional") << int(platform::SystemPermissions::NotificationProvisional) << false;
        QTest::newRow("not determined") << int(platform::SystemPermissions::NotificationNotDetermined) << false;
        QTest::newRow("denied") << int(platform::SystemPermissions::NotificationDenied) << false;
    }
    void notificationFlags()
    {
        QFETCH(int, status);
        QFETCH(bool, authorized);
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        permissions->statuses.insert(int(platform::SystemPermissions::Kind::Notification), status);
        PZPDeviceInfoManager &manager = PZPDeviceInfoManager::sharedManager();
        // From the opposite state, so the answer's arrival is what the test sees.
        auto opposite = std::make_unique<platform::MemorySystemPermissions>();
        // The authorised row starts from denied, the other rows from authorised. The denied row
        // thus waits for true and then for false, and cannot pass on a false left by an earlier
        // test.
        opposite->statuses.insert(int(platform::SystemPermissions::Kind::Notification),
                                  authorized ? int(platform::SystemPermissions::NotificationDenied)
                                             : int(platform::SystemPermissions::NotificationAuthorized));
        platform::SystemPermissions::setInstance(std::move(opposite));
        manager.checkNotificationAllowAuthorized();
        QTRY_COMPARE(manager.notificationAuthorized(), !authorized);
        platform::SystemPermissions::setInstance(std::move(permissions));
        manager.checkNotificationAllowAuthorized();
        QTRY_COMPARE(manager.notificationAuthorized(), authorized);
        // The alert, badge and sound flags follow the same answer, so they are compared with the
        // same value once the main flag has arrived.
        QCOMPARE(manager.notificationAlertAuthorized(), authorized);
        QCOMPARE(manager.notificationBadgeAuthorized(), authorized);
        QCOMPARE(manager.notificationSoundAuthorized(), authorized);
    }

    // The platform still probing: status() reads not determined, the answer comes later; the
    // flags take the later answer.
    void notificationFlagsWaitForTheProbe()
    {
        auto permissions = std::make_unique<PZPDeviceProbePermissions>();
        PZPDeviceProbePermissions *probe = permissions.get();
        platform::SystemPermissions::setInstance(std::move(permissions));
        PZPDeviceInfoManager &manager = PZPDeviceInfoManager::sharedManager();
        manager.checkNotificationAllowAuthorized();
        // The check has asked exactly once and is still open, since the fake has not called back.
        QCOMPARE(probe->waiting.size(), 1);
        // Ends the probe by calling the stored callback. The flags are set inside that call, so
        // they can be checked at once without waiting.
        probe->waiting.takeFirst()(int(platform::SystemPermissions::NotificationAuthorized));
        QVERIFY(manager.notificationAuthorized());
        QVERIFY(manager.notificationSoundAuthorized());
        // Takes the probe out again, so later tests do not get a permissions object that holds its
        // answers back.
        platform::SystemPermissions::setInstance(nullptr);
    }

    // Two checks under way (the registration's and a later one): the earlier probe answering
    // last does not overwrite what the later one found.
    void notificationFlagsTakeTheNewestCheck()
    {
        auto permissions = std::make_unique<PZPDeviceProbePermissions>();
        PZPDeviceProbePermissions *probe = permissions.get();
        platform::SystemPermissions::setInstance(std::move(permissions));
        PZPDeviceInfoManager &manager = PZPDeviceInfoManager::sharedManager();
        manager.checkNotificationAllowAuthorized();
        manager.checkNotificationAllowAuthorized();
        QCOMPARE(probe->waiting.size(), 2);
        // takeLast() is the second check and answers first with authorised; takeFirst() is the
        // older one and answers afterwards with denied. If the manager simply took the latest
        // arrival, the flags would end up false.
        probe->waiting.takeLast()(int(platform::SystemPermissions::NotificationAuthorized));
        probe->waiting.takeFirst()(int(platform::SystemPermissions::NotificationDenied));
        QVERIFY(manager.notificationAuthorized());
        QVERIFY(manager.notificationAlertAuthorized());
        platform::SystemPermissions::setInstance(nullptr);
    }

    // "right" and "bottom" are the whole screen; "width" and "height" what the insets leave.
    void safeAreaOfThePhoneWindow()
    {
        // getSafeArea() takes no argument and finds the window itself, so one of known size has to
        // be on screen before the call.
        QWidget window;
        window.resize(375, 812);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QVariantMap area = PZPDeviceInfoManager::sharedManager().getSafeArea();
        QCOMPARE(area.value(QStringLiteral("right")).toDouble(), 375.0);
        QCOMPARE(area.value(QStringLiteral("bottom")).toDouble(), 812.0);
        // Only the left and top insets are taken off: with a top of 44 the height would be 812 -
        // 44 = 768, while "bottom" stays 812.
        QCOMPARE(area.value(QStringLiteral("width")).toDouble(), 375.0 - area.value(QStringLiteral("left")).toDouble());
        QCOMPARE(area.value(QStringLiteral("height")).toDouble(), 812.0 - area.value(QStringLiteral("top")).toDouble());
        // The six keys are left, top, right, bottom, width and height. The count matters because
        // value() gives 0 for a missing key, so a lost "left" would otherwise pass for an inset of
        // zero.
        QCOMPARE(area.size(), 6);
    }
};

QN_TEST_MAIN(tst_PZPDeviceInfoManager)
#include "tst_PZPDeviceInfoManager.moc"
