// The mini programs' Bluetooth central on the memory central: the device records made from
// what a peripheral advertised, two devices offering the same service kept apart, and what a
// close of the adapter keeps and what it forgets.

#include "QNTestMain.h"
#include "BluetoothCentral.h"
#include "PZPBluetoothManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

const QString kScale = QStringLiteral("5A4E0002-0000-4000-8000-00000000C0DE");
const QString kLock = QStringLiteral("5A4E0003-0000-4000-8000-00000000F00D");
const QString kShared = QStringLiteral("0000FFE0-0000-1000-8000-00805F9B34FB");

// Going through QJsonObject makes the comparison with a parsed expected record independent of the
// order of the keys. A value that holds no map turns into an empty object.
QJsonObject managerJson(const QVariant &value) { return QJsonObject::fromVariantMap(value.toMap()); }

} // namespace

// The manager is one shared object, so what a test sets on it would still be there in the next.
// Each test therefore gets a fresh central through the factory, and cleanup undoes by hand what a
// close of the adapter leaves in place.
class tst_PZPBluetoothManager : public QObject
{
    Q_OBJECT

    platform::MemoryBluetoothCentral *m_central = nullptr;

    PZPBluetoothManager &manager() { return PZPBluetoothManager::shareManager(); }

    void openPowered()
    {
        // Opening the adapter is what makes the manager ask the factory for a central, so
        // m_central can be checked and driven from here on. The manager counts as available once
        // that central has reported that it is powered on.
        manager().openBluetoothAdapterWithState({});
        QVERIFY(m_central);
        m_central->report(platform::BluetoothCentral::PoweredOn);
        QVERIFY(manager().isAvailable());
    }

private Q_SLOTS:
    void init()
    {
        platform::BluetoothCentrals::setFactory([this] {
            auto central = std::make_unique<platform::MemoryBluetoothCentral>();
            // The raw pointer is taken before ownership leaves with the return value. The test
            // drives the central through it but must not delete it.
            m_central = central.get();
            return central;
        });
    }

    void cleanup()
    {
        // The adapter closes first. The listeners and the scan settings outlive a close, so they
        // are cleared one by one; the listeners hold references to locals of the finished test.
        manager().closeBluetoothAdapter();
        manager().onBluetoothDeviceFound = {};
        manager().onBLEConnectionStateChange = {};
        manager().onBluetoothAdapterState = {};
        manager().services.reset();
        manager().allowDuplicatesKey.reset();
        m_central = nullptr;
        // The factory's lambda captures this object, so it is taken out again after the test.
        platform::BluetoothCentrals::setFactory({});
    }

    // A record holds only what was advertised; the service list is there even when empty.
    void deviceRecords_data()
    {
        QTest::addColumn<bool>("localName");
        QTest::addColumn<bool>("serviceData");
        QTest::addColumn<bool>("manufacturerData");
        QTest::addColumn<QString>("record");
        // The device id is filled in here. The rows then pass this text and the service to one arg
        // call, which replaces %1 and %2 in a single pass.
        const QString base = QStringLiteral(R"("name":"QN-Scale","deviceId":"%1","RSSI":-61)").arg(kScale);
        QTest::newRow("nothing advertised") << false << false << false
                                            << QStringLiteral(R"({%1,"advertisServiceUUIDs":[]})").arg(base);
        QTest::newRow("local name") << true << false << false
                                    << QStringLiteral(R"({%1,"localName":"Scale-1","advertisServiceUUIDs":["%2"]})").arg(base, kShared);
        // Bytes are expected as unsigned numbers: 00 11 ff becomes [0,17,255], so the last one is
        // 255 and not -1.
        QTest::newRow("service data") << false << true << false
                                      << QStringLiteral(R"({%1,"advertisServiceUUIDs":["%2"],"serviceData":{"%2":[0,17,255]}})").arg(base, kShared);
        QTest::newRow("manufacturer data") << false << false << true
                                           << QStringLiteral(R"({%1,"advertisServiceUUIDs":["%2"],"advertisData":[76,0]})").arg(base, kShared);
    }
    void deviceRecords()
    {
        QFETCH(bool, localName);
        QFETCH(bool, serviceData);
        QFETCH(bool, manufacturerData);
        QFETCH(QString, record);
        openPowered();
        QVariantList reported;
        manager().onBluetoothDeviceFound = [&reported](const QVariantList &devices) { reported += devices; };
        platform::BluetoothPeripheral scale{kScale, QStringLiteral("QN-Scale")};
        // The first row skips this, so its record must still carry an empty advertisServiceUUIDs
        // array. The local name row advertises the service too and therefore lists it.
        if (localName || serviceData || manufacturerData)
            scale.advertisement.serviceUuids = {kShared};
        if (localName)
            scale.advertisement.localName = QStringLiteral("Scale-1");
        // The length is given because the first byte is zero; without it the array would end
        // before that byte and be empty.
        if (serviceData)
            scale.advertisement.serviceData = QMap<QString, QByteArray>{{kShared, QByteArray("\x00\x11\xff", 3)}};
        if (manufacturerData)
            scale.advertisement.manufacturerData = QByteArray("\x4c\x00", 2);
        m_central->sight(scale, -61);
        const QJsonObject expected = QJsonDocument::fromJson(record.toUtf8()).object();
        // Nothing is waited for: the sighting has to reach the listener before sight returns, and
        // as one record.
        QCOMPARE(reported.size(), 1);
        QCOMPARE(managerJson(reported.first()), expected);
        // The manager's own list must hold the same record as the one reported to the listener.
        QCOMPARE(manager().devices().size(), 1);
        QCOMPARE(managerJson(manager().devices().first()), expected);
    }

    // Two connected devices offering the same service: a later report of one device's
    // characteristics answers that device's request, never the other's.
    void sameServiceOnTwoDevices()
    {
        openPowered();
        // The loop below reads connected straight after the call, so the answer has to come before
        // createBLEConnectionWithDeviceId returns.
        m_central->connectAtOnce = true;
        m_central->characteristics = {{kShared, QStringLiteral("0000FFE1-0000-1000-8000-00805F9B34FB"), 0x08}};
        for (const QString &id : {kScale, kLock}) {
            // The last four characters of the id serve as the name, which gives C0DE and F00D.
            m_central->sight({id, id.right(4)}, -50);
            bool connected = false;
            manager().createBLEConnectionWithDeviceId(id, 0, [&connected](bool ok) { connected = ok; });
            QVERIFY(connected);
        }
        int scaleAnswers = 0;
        int lockAnswers = 0;
        manager().getBLEDeviceCharacteristicsWithDeviceId(kScale, kShared, [&scaleAnswers](const std::optional<QVariantList> &found) {
            // A failed check leaves the lambda before the increment, so a wrong answer also shows
            // up as a missing count.
            QVERIFY(found && found->size() == 1);
            ++scaleAnswers;
        });
        manager().getBLEDeviceCharacteristicsWithDeviceId(kLock, kShared, [&lockAnswers](const std::optional<QVariantList> &found) {
            QVERIFY(found && found->size() == 1);
            ++lockAnswers;
        });
        QCOMPARE(scaleAnswers, 1);
        QCOMPARE(lockAnswers, 1);
        // The radio reports the scale's characteristics again.
        m_central->discoverCharacteristics({kScale, QString()}, kShared);
        // The scale's callback is still in place after its first answer and goes from 1 to 2. The
        // lock stays at 1 although its service and characteristic have the same UUIDs, so a report
        // has to be matched by device as well.
        QCOMPARE(scaleAnswers, 2);
        QCOMPARE(lockAnswers, 1);
        QVERIFY(manager().characteristicIsExistWithDeviceId(kLock, kShared, QStringLiteral("0000FFE1-0000-1000-8000-00805F9B34FB")));

        // Closing one device's connection leaves the other's characteristics reachable.
        manager().closeBLEConnectionWithDeviceId(kScale);
        QVERIFY(!manager().deviceIsConnectedWithDeviceId(kScale));
        QVERIFY(manager().characteristicIsExistWithDeviceId(kLock, kShared, QStringLiteral("0000FFE1-0000-1000-8000-00805F9B34FB")));
    }

    // A close forgets devices, connections and pending requests, and keeps the listeners and
    // the scan settings; a confirmed connection reported twice is one connection.
    void closeKeepsListeners()
    {
        openPowered();
        QVariantList events;
        manager().onBLEConnectionStateChange = [&events](const QVariantMap &event) { events.append(event); };
        manager().services = QStringList{kShared};
        manager().allowDuplicatesKey = true;
        m_central->sight({kScale, QStringLiteral("QN-Scale")}, -50);
        int answers = 0;
        manager().createBLEConnectionWithDeviceId(kScale, 0, [&answers](bool) { ++answers; });
        // The connection is confirmed by hand, twice. Both confirmations reach the callback, which
        // takes answers from 0 to 2, yet the single close below must be enough to end the
        // connection.
        m_central->acceptConnection({kScale, QString()});
        m_central->acceptConnection({kScale, QString()});
        QCOMPARE(answers, 2);
        manager().closeBLEConnectionWithDeviceId(kScale);
        QVERIFY2(!manager().deviceIsConnectedWithDeviceId(kScale), "one close ends the connection confirmed twice");

        // This request is left unconfirmed, so it is still pending when the adapter closes.
        manager().createBLEConnectionWithDeviceId(kScale, 0, [&answers](bool) { ++answers; });
        manager().closeBluetoothAdapter();
        QVERIFY(!manager().adapterHasInit());
        QVERIFY(!manager().isAvailable());
        QVERIFY(!manager().isDiscovering());
        QVERIFY(manager().devices().isEmpty());
        // The expected value is wrapped in an optional because QCOMPARE needs both sides to have
        // the same type.
        QCOMPARE(manager().services, std::optional<QStringList>(QStringList{kShared}));
        QCOMPARE(manager().allowDuplicatesKey, std::optional<bool>(true));
        QVERIFY(manager().onBLEConnectionStateChange);

        // The device is gone with the close: a connection to it fails at once.
        openPowered();
        bool refused = false;
        // refused turns true when the callback runs with false, and it must do so before this call
        // returns.
        manager().createBLEConnectionWithDeviceId(kScale, 0, [&refused](bool ok) { refused = !ok; });
        QVERIFY(refused);
        // Still 2: the request pending at the close was dropped without an answer, and opening the
        // adapter again did not bring it back.
        QCOMPARE(answers, 2);
    }
};

QN_TEST_MAIN(tst_PZPBluetoothManager)
#include "tst_PZPBluetoothManager.moc"
