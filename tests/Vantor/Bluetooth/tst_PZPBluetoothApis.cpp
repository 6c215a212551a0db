// A mini program's page using Bluetooth through the dispatch, against a scripted peripheral on
// the memory central: the adapter opened as the radio reports, a device found, connected,
// its services and characteristics listed and a value written; the answer codes of every
// refusal; the property masks that let a notification, read or write through; time limits,
// listeners and their flags, signal strength and reads.

#include "QNTestMain.h"
#include "BluetoothCentral.h"
#include "PZPApiHandlers.h"
#include "PZPBluetoothManager.h"
#include "PZPTestApiStage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// The ids are written in upper case and are matched case-sensitively: the "unknown service" and
// "unknown characteristic" rows pass the same UUIDs in lower case and expect them not to be found.
const QString kDevice = QStringLiteral("5A4E0002-0000-4000-8000-00000000C0DE");
const QString kOtherDevice = QStringLiteral("5A4E0003-0000-4000-8000-00000000F00D");
const QString kService = QStringLiteral("0000FFE0-0000-1000-8000-00805F9B34FB");
const QString kSecondary = QStringLiteral("0000FFF0-0000-1000-8000-00805F9B34FB");
// This UUID appears under both services in init(), with a different write property in each, so a
// characteristic is identified by service and UUID together.
const QString kWritable = QStringLiteral("0000FFE1-0000-1000-8000-00805F9B34FB");
const QString kNotifying = QStringLiteral("0000FFE2-0000-1000-8000-00805F9B34FB");
const QString kReadable = QStringLiteral("0000FFE3-0000-1000-8000-00805F9B34FB");

// What a page receives for one call: answers {"tag","body"} and listener events alike.
using BleAnswers = PZPTestApiStage::CallAnswers;

} // namespace

// A case plays both ends: m_stage.call() makes the page's call, and m_central plays the radio and
// the peripheral. call() hands back a live list, so a case keeps it, makes the central report
// something, and then looks at what has arrived since. One outcome is two entries, the first
// tagged "success" or "fail", while a listener event is a single entry. The helpers below build on
// one another: open(), then connectDevice(), then discoverCharacteristics().
class tst_PZPBluetoothApis : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;
    // Not owned: the factory set in init() gives the central away and keeps only this pointer. It
    // is null until something asks for a central, so a case that never opens the adapter has to
    // test it first.
    platform::MemoryBluetoothCentral *m_central = nullptr;

    // The name and the advertised local name differ on purpose, so a record that mixed up the two
    // fields would not match.
    static platform::BluetoothPeripheral device(const QString &id = kDevice, const QString &name = QStringLiteral("QN-Scale"))
    {
        platform::BluetoothPeripheral peripheral{id, name};
        peripheral.advertisement.localName = QStringLiteral("Scale-1");
        peripheral.advertisement.serviceUuids = {kService};
        // The length is given explicitly. The bytes 01 FF reach the page as [1,255], so 0xFF has
        // to come out unsigned and not as -1.
        peripheral.advertisement.manufacturerData = QByteArray("\x01\xff", 2);
        return peripheral;
    }

    // Open and powered on.
    void open()
    {
        // The open call is not answered by itself. It makes the factory run, which sets m_central,
        // and the answer comes only with the state reported below, so the answer is compared last.
        const BleAnswers opened = m_stage.call(QStringLiteral("openBluetoothAdapter"));
        QVERIFY(m_central);
        m_central->report(platform::BluetoothCentral::PoweredOn);
        QCOMPARE(*opened, PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"openBluetoothAdapter:ok"})"));
    }

    // Found by a scan and connected.
    void connectDevice()
    {
        // The sighting has to come before the connect call, because an id that was never sighted
        // is refused with 10002.
        open();
        m_central->sight(device(), -50);
        // With this set the central confirms a connection within the call itself, so the answer
        // can be compared on the next line. Cases that test the waiting leave it unset and call
        // acceptConnection() themselves.
        m_central->connectAtOnce = true;
        const BleAnswers connected = m_stage.call(QStringLiteral("createBLEConnection"), QStringLiteral(R"({"deviceId":"%1"})").arg(kDevice));
        QCOMPARE(*connected, PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"createBLEConnection:ok","errCode":0})"));
    }

    // Connected, and the characteristics of its main service discovered.
    void discoverCharacteristics()
    {
        // Reading, writing and notifying find a characteristic only after this query has been
        // made. Without it they answer 10005, even for one the peripheral has.
        connectDevice();
        const BleAnswers found = m_stage.call(QStringLiteral("getBLEDeviceCharacteristics"),
                                      QStringLiteral(R"({"deviceId":"%1","serviceId":"%2"})").arg(kDevice, kService));
        // The size is checked before first() is used, since first() on an empty list is not
        // allowed.
        QCOMPARE(found->size(), 2);
        QCOMPARE(found->first().value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
    }

    // The levels are cumulative, as each helper runs the one before it: level 3 opens, connects
    // and then discovers. Level 0 matches no branch and leaves the adapter closed.
    void setLevel(int level)
    {
        if (level == 1)
            open();
        else if (level == 2)
            connectDevice();
        else if (level == 3)
            discoverCharacteristics();
    }

private Q_SLOTS:
    // Runs once, before the first case, because the stage reaches the handlers by API name.
    void initTestCase() { PZPApiHandlers::registerClasses(); }

    // Runs before every case and before every row of a data-driven case, so each starts with its
    // own factory and a newly shown page.
    void init()
    {
        // The factory has to be in place before the page opens the adapter. It captures this in
        // order to fill m_central, and cleanup() removes it again.
        platform::BluetoothCentrals::setFactory([this] {
            auto central = std::make_unique<platform::MemoryBluetoothCentral>();
            // Each characteristic of the main service carries exactly one property, so a refusal
            // in the tables can be put down to that one missing bit. The order matters too: the
            // page's list is expected in the same order.
            central->characteristics = {
                {kService, kWritable, platform::BluetoothCharacteristic::kPropertyWrite},
                {kService, kNotifying, platform::BluetoothCharacteristic::kPropertyNotify},
                {kService, kReadable, platform::BluetoothCharacteristic::kPropertyRead},
                {kSecondary, kWritable, platform::BluetoothCharacteristic::kPropertyWriteWithoutResponse},
            };
            // Being listed here is what makes the second service come back with "isPrimary" false.
            central->secondaryServices = {kSecondary};
            // The raw pointer is taken before the return, since returning hands the ownership to
            // the caller.
            m_central = central.get();
            return central;
        });
        QVERIFY(m_stage.showPage());
    }

    // The manager is one object shared by all cases, so listeners, flags or an open adapter left
    // behind would carry over into the next one. Qt Test also runs this after a failed case. The
    // API calls come before closePage(), as they are made through the page.
    void cleanup()
    {
        m_stage.call(QStringLiteral("closeBluetoothAdapter"));
        m_stage.call(QStringLiteral("offBluetoothAdapterStateChange"));
        m_stage.call(QStringLiteral("offBluetoothDeviceFound"));
        m_stage.call(QStringLiteral("offBLEConnectionStateChange"));
        m_stage.call(QStringLiteral("offBLECharacteristicValueChange"));
        PZPBluetoothManager &manager = PZPBluetoothManager::shareManager();
        // Besides the "off" calls, the four slots are emptied directly, so the shared manager
        // keeps no callback belonging to the page about to close.
        manager.onBluetoothAdapterState = {};
        manager.onBluetoothDeviceFound = {};
        manager.onBLEConnectionStateChange = {};
        manager.onBLECharacteristicValueChange = {};
        m_stage.closePage();
        // Reset so that a level 0 row of refusals() sees no central, rather than the pointer of
        // the case before it.
        m_central = nullptr;
        platform::BluetoothCentrals::setFactory({});
    }

    // The whole road: the adapter opened, a device found and listed, connected (the answer and
    // the connection event wait for the radio), its services and characteristics, and a value
    // written that is answered only once the peripheral acknowledged it.
    void fakeDeviceConnectedAndWritten()
    {
        // connectAtOnce and acknowledgeAtOnce stay unset here, so each radio step has to be played
        // by hand, and the moments between call and answer can be checked.
        open();
        const BleAnswers found = m_stage.call(QStringLiteral("onBluetoothDeviceFound"));
        const BleAnswers connection = m_stage.call(QStringLiteral("onBLEConnectionStateChange"));
        QCOMPARE(*m_stage.call(QStringLiteral("startBluetoothDevicesDiscovery")),
                 PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"startBluetoothDevicesDiscovery:ok","errCode":0,"isDiscovering":true})"));
        m_central->sight(device(), -50);
        m_central->sight({kOtherDevice, QString()}, -70); // no name: not a device of the page's
        // The same record is expected in the found event and in the device list, so it is built
        // once. It holds both the name and the local name, and the manufacturer bytes as plain
        // numbers.
        const QString record = QStringLiteral(R"({"name":"QN-Scale","deviceId":"%1","RSSI":-50,"localName":"Scale-1",)"
                                              R"("advertisServiceUUIDs":["%2"],"advertisData":[1,255]})")
                                   .arg(kDevice, kService);
        // The whole list is compared, so this also proves that the nameless sighting raised no
        // event. The list call below shows that it was not recorded either.
        QCOMPARE(*found, QList<QJsonObject>{PZPTestApiStage::json(QStringLiteral(R"({"devices":[%1]})").arg(record))});
        QCOMPARE(*m_stage.call(QStringLiteral("getBluetoothDevices")),
                 PZPTestApiStage::answered(QStringLiteral("success"), QStringLiteral(R"({"errMsg":"getBluetoothDevices:ok","devices":[%1]})").arg(record)));

        const BleAnswers connected = m_stage.call(QStringLiteral("createBLEConnection"), QStringLiteral(R"({"deviceId":"%1"})").arg(kDevice));
        QVERIFY(connected->isEmpty());
        QCOMPARE(m_central->connectRequests.size(), 1);
        // The peripheral passed back is the one the central was asked to connect, which ties this
        // confirmation to the waiting call.
        m_central->acceptConnection(m_central->connectRequests.first());
        QCOMPARE(*connected, PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"createBLEConnection:ok","errCode":0})"));
        QCOMPARE(*connection, QList<QJsonObject>{PZPTestApiStage::json(QStringLiteral(R"({"deviceId":"%1","connected":true})").arg(kDevice))});
        QVERIFY2(!m_central->scanning, "a connection ends the scan");

        // The services are expected in the order primary, then secondary, each with its flag.
        QCOMPARE(*m_stage.call(QStringLiteral("getBLEDeviceServices"), QStringLiteral(R"({"deviceId":"%1"})").arg(kDevice)),
                 PZPTestApiStage::answered(QStringLiteral("success"),
                          QStringLiteral(R"({"errMsg":"getBLEDeviceServices:ok","errCode":0,"services":[)"
                                         R"({"uuid":"%1","isPrimary":true},{"uuid":"%2","isPrimary":false}]})")
                              .arg(kService, kSecondary)));
        // A template for one properties object. It is filled in completely before it goes into the
        // outer text; "indicate" is fixed, as no characteristic of the default set has that bit.
        const QString props = QStringLiteral(R"({"read":%1,"write":%2,"notify":%3,"indicate":false})");
        QCOMPARE(*m_stage.call(QStringLiteral("getBLEDeviceCharacteristics"),
                       QStringLiteral(R"({"deviceId":"%1","serviceId":"%2"})").arg(kDevice, kService)),
                 PZPTestApiStage::answered(QStringLiteral("success"),
                          QStringLiteral(R"({"errMsg":"getBLEDeviceCharacteristics:ok","errCode":0,"deviceId":"%1","serviceId":"%2",)"
                                         R"("characteristics":[{"uuid":"%3","properties":%4},{"uuid":"%5","properties":%6},)"
                                         R"({"uuid":"%7","properties":%8}]})")
                              .arg(kDevice, kService, kWritable, props.arg("false", "true", "false"), kNotifying,
                                   props.arg("false", "false", "true"), kReadable, props.arg("true", "false", "false"))));

        // Each number is cut to its low eight bits: 256 becomes 00, -1 becomes FF and 65 becomes
        // 41, which gives the three bytes compared below. Numbers out of the byte range are
        // neither refused nor clamped.
        const QString writeParams = QStringLiteral(R"({"deviceId":"%1","serviceId":"%2","characteristicId":"%3","value":[256,-1,65]})")
                                        .arg(kDevice, kService, kWritable);
        const BleAnswers written = m_stage.call(QStringLiteral("writeBLECharacteristicValue"), writeParams);
        QVERIFY2(written->isEmpty(), "the answer waits for the peripheral");
        QCOMPARE(m_central->writes.size(), 1);
        // The length has to be given because the first byte is zero; without it the literal would
        // end there and the expected array would be empty.
        QCOMPARE(m_central->writes.first().data, QByteArray("\x00\xff\x41", 3));
        // The write type follows from the characteristic, which has the write property, as the
        // page's parameters do not name one.
        QCOMPARE(m_central->writes.first().writeType, int(platform::BluetoothCentral::WithResponse));
        QCOMPARE(m_central->writes.first().characteristic.uuid, kWritable);
        QVERIFY(m_central->acknowledge());
        QCOMPARE(*written, PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"writeBLECharacteristicValue:ok"})"));

        // The same write again, this time acknowledged with an error. The central's own text does
        // not reach the page, which gets the fixed failure text and 10007.
        const BleAnswers refused = m_stage.call(QStringLiteral("writeBLECharacteristicValue"), writeParams);
        QVERIFY(m_central->acknowledge(QStringLiteral("write failed")));
        QCOMPARE(*refused, PZPTestApiStage::answered(QStringLiteral("fail"),
                                    R"({"errMsg":"writeBLECharacteristicValue:fail writeValueToCharacteristics","errCode":10007})"));
    }

    // Every refusal answers its text and code; the checks run in their fixed order.
    void refusals_data()
    {
        QTest::addColumn<int>("level"); // 0 closed, 1 open, 2 connected, 3 characteristics discovered
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("body");
        // Members without the surrounding braces, so that a row can put together an object with
        // just the parameters it needs.
        const QString dev = QStringLiteral(R"("deviceId":"%1")").arg(kDevice);
        const QString svc = QStringLiteral(R"("serviceId":"%1")").arg(kService);
        // The object is left open on purpose: each row adds "}" itself, or further members such as
        // state or value and then the brace.
        auto ids = [&](const QString &characteristic) {
            return QStringLiteral(R"({%1,%2,"characteristicId":"%3")").arg(dev, svc, characteristic);
        };
        // The bodies are compared whole, wording included, so a changed text in a handler needs
        // the same change in its row. Calls made before the adapter is open share 10000, but their
        // texts differ from one API to another.
        QTest::newRow("state before open") << 0 << "getBluetoothAdapterState" << "{}"
                                           << R"({"errMsg":"getBluetoothAdapterState:fail ble adapter need open first","errCode":10000})";
        // A refused scan still reports "isDiscovering", here as false, next to the code.
        QTest::newRow("scan before open") << 0 << "startBluetoothDevicesDiscovery" << "{}"
                                          << R"({"errMsg":"startBluetoothDevicesDiscovery:fail ble adapter need open first","errCode":10000,"isDiscovering":false})";
        QTest::newRow("stop before open") << 0 << "stopBluetoothDevicesDiscovery" << "{}"
                                          << "{\"errMsg\":\"stopBluetoothDevicesDiscovery:fail ble adapter has't been opened or ble is unavailable\",\"errCode\":10000}";
        QTest::newRow("devices before open") << 0 << "getBluetoothDevices" << "{}"
                                             << "{\"errMsg\":\"getBluetoothDevices:fail ble adapter has't been opened or ble is unavailable\",\"errCode\":10000}";
        QTest::newRow("system devices before open")
            << 0 << "getConnectedBluetoothDevices" << "{}"
            << "{\"errMsg\":\"getConnectedBluetoothDevices:fail ble adapter has't been opened or ble is unavailable\",\"errCode\":10000}";
        // No parameter is given, yet the answer is 10000 and not a parameter error, so the adapter
        // is checked before the parameters.
        QTest::newRow("adapter before parameters") << 0 << "writeBLECharacteristicValue" << "{}"
                                                   << R"({"errMsg":"writeBLECharacteristicValue:fail writeBLECharacteristicValue","errCode":10000})";
        QTest::newRow("connect before open") << 0 << "createBLEConnection" << "{}"
                                             << R"({"errMsg":"createBLEConnection:fail createBLEConnection","errCode":10000})";
        // With the adapter open the missing parameter comes to light. Parameter errors carry only
        // a text and no errCode.
        QTest::newRow("no device id") << 1 << "createBLEConnection" << "{}"
                                      << R"({"errMsg":"createBLEConnection:fail ble parameter error: parameter.deviceId should be String instead of Undefined;"})";
        // A JSON null counts as absent and is reported as Undefined too.
        QTest::newRow("null device id") << 1 << "getBLEDeviceRSSI" << R"({"deviceId":null})"
                                        << R"({"errMsg":"getBLEDeviceRSSI:fail ble parameter error: parameter.deviceId should be String instead of Undefined;"})";
        // An empty string has the right type and passes the type check, then fails a check of its
        // own with another text, again without a code.
        QTest::newRow("empty device id") << 1 << "createBLEConnection" << R"({"deviceId":""})"
                                         << R"({"errMsg":"createBLEConnection:fail uuid is nil"})";
        // From here on the parameters are well formed and the device's state decides. 10002 is the
        // answer both for a device never sighted and, in the next two rows, for closing or listing
        // services without a connection.
        QTest::newRow("device never found") << 1 << "createBLEConnection" << QStringLiteral("{%1}").arg(dev)
                                            << R"({"errMsg":"createBLEConnection:fail createBLEConnection","errCode":10002})";
        QTest::newRow("close unconnected") << 1 << "closeBLEConnection" << QStringLiteral("{%1}").arg(dev)
                                           << R"({"errMsg":"closeBLEConnection:fail closeBLEConnection","errCode":10002})";
        QTest::newRow("services unconnected") << 1 << "getBLEDeviceServices" << QStringLiteral("{%1}").arg(dev)
                                              << R"({"errMsg":"getBLEDeviceServices:fail getBLEDeviceServices","errCode":10002})";
        // The device is not connected either, but the missing parameter is what gets reported, so
        // parameters are checked before the connection. The next row shows the same for an empty
        // service id.
        QTest::newRow("no service id") << 1 << "getBLEDeviceCharacteristics" << QStringLiteral("{%1}").arg(dev)
                                       << R"({"errMsg":"getBLEDeviceCharacteristics:fail ble parameter error: parameter.serviceId should be String instead of Undefined;"})";
        QTest::newRow("empty service id") << 1 << "getBLEDeviceCharacteristics" << QStringLiteral(R"({%1,"serviceId":""})").arg(dev)
                                          << R"({"errMsg":"getBLEDeviceCharacteristics:fail serviceId is nil"})";
        // The same unconnected device gives 10006 here, as it does for signal strength and
        // notifications, where closing and listing services give 10002. The code depends on the
        // API and not only on the state.
        QTest::newRow("characteristics unconnected") << 1 << "getBLEDeviceCharacteristics" << QStringLiteral("{%1,%2}").arg(dev, svc)
                                                     << R"({"errMsg":"getBLEDeviceCharacteristics:fail getBLEDeviceCharacteristics","errCode":10006})";
        QTest::newRow("signal unconnected") << 1 << "getBLEDeviceRSSI" << QStringLiteral("{%1}").arg(dev)
                                            << R"({"errMsg":"getBLEDeviceRSSI:fail getBLEDeviceRSSI","errCode":10006})";
        QTest::newRow("notify unconnected") << 1 << "notifyBLECharacteristicValueChange" << ids(kNotifying) + R"(,"state":true})"
                                            << R"({"errMsg":"notifyBLECharacteristicValueChange:fail notifyBLECharacteristicValueChange","errCode":10006})";
        QTest::newRow("no characteristic id") << 2 << "readBLECharacteristicValue" << QStringLiteral("{%1,%2}").arg(dev, svc)
                                              << R"({"errMsg":"readBLECharacteristicValue:fail ble parameter error: parameter.characteristicId should be String instead of Undefined;"})";
        // A null QString is inserted as nothing, which makes this an empty characteristic id
        // rather than a missing one.
        QTest::newRow("empty characteristic id") << 2 << "readBLECharacteristicValue" << ids(QString()) + "}"
                                                 << R"({"errMsg":"readBLECharacteristicValue:fail characteristicId is nil"})";
        // Only the letter case differs from the real service, so 10004 shows that the lookup
        // compares ids exactly.
        QTest::newRow("unknown service") << 2 << "getBLEDeviceCharacteristics" << QStringLiteral(R"({%1,"serviceId":"%2"})").arg(dev, kService.toLower())
                                         << R"({"errMsg":"getBLEDeviceCharacteristics:fail getBLEDeviceCharacteristics","errCode":10004})";
        // Two things are wrong here: the service is unknown, and no characteristics have been
        // asked for, which alone would give 10005. The answer is 10004, so the service is looked
        // up first.
        QTest::newRow("read unknown service") << 2 << "readBLECharacteristicValue"
                                              << QStringLiteral(R"({%1,"serviceId":"FFFF","characteristicId":"%2"})").arg(dev, kReadable)
                                              << R"({"errMsg":"readBLECharacteristicValue:fail readBLECharacteristicValue","errCode":10004})";
        // The peripheral does have this characteristic, but the page has not listed the
        // characteristics yet, so it counts as unknown.
        QTest::newRow("characteristics never asked") << 2 << "readBLECharacteristicValue" << ids(kReadable) + "}"
                                                     << R"({"errMsg":"readBLECharacteristicValue:fail readBLECharacteristicValue","errCode":10005})";
        // A missing state has its own text instead of the typed parameter message, and no code;
        // null is treated the same way in the next row.
        QTest::newRow("no state") << 3 << "notifyBLECharacteristicValueChange" << ids(kNotifying) + "}"
                                  << R"({"errMsg":"notifyBLECharacteristicValueChange:fail state is nil"})";
        QTest::newRow("null state") << 3 << "notifyBLECharacteristicValueChange" << ids(kNotifying) + R"(,"state":null})"
                                    << R"({"errMsg":"notifyBLECharacteristicValueChange:fail state is nil"})";
        // The value's type is named ArrayBuffer in the text, although the stage passes the bytes
        // as a JSON array.
        QTest::newRow("no value") << 3 << "writeBLECharacteristicValue" << ids(kWritable) + "}"
                                  << R"({"errMsg":"writeBLECharacteristicValue:fail ble parameter error: parameter.value should be ArrayBuffer instead of Undefined;"})";
        QTest::newRow("unknown characteristic") << 3 << "writeBLECharacteristicValue" << ids(kWritable.toLower()) + R"(,"value":[1]})"
                                                << R"({"errMsg":"writeBLECharacteristicValue:fail writeBLECharacteristicValue","errCode":10005})";
        // Level 3 is needed to get this far: the characteristic must be found before its
        // properties are looked at. A missing property gives 10007.
        QTest::newRow("notify a write-only one") << 3 << "notifyBLECharacteristicValueChange" << ids(kWritable) + R"(,"state":true})"
                                                 << R"({"errMsg":"notifyBLECharacteristicValueChange:fail notifyBLECharacteristicValueChange","errCode":10007})";
        QTest::newRow("read a write-only one") << 3 << "readBLECharacteristicValue" << ids(kWritable) + "}"
                                               << R"({"errMsg":"readBLECharacteristicValue:fail readBLECharacteristicValue","errCode":10007})";
        // A refused write uses the text writeValueToCharacteristics, the same as a write that the
        // peripheral rejects, and not the API's name.
        QTest::newRow("write a notify-only one") << 3 << "writeBLECharacteristicValue" << ids(kNotifying) + R"(,"value":[1]})"
                                                 << R"({"errMsg":"writeBLECharacteristicValue:fail writeValueToCharacteristics","errCode":10007})";
        // A string in place of the byte array is not converted; it is reported in the same words
        // as an absent value. The next row shows the same for an array given as device id.
        QTest::newRow("value of another type") << 3 << "writeBLECharacteristicValue" << ids(kWritable) + R"(,"value":"AQI="})"
                                               << R"({"errMsg":"writeBLECharacteristicValue:fail ble parameter error: parameter.value should be ArrayBuffer instead of Undefined;"})";
        QTest::newRow("device id of another type") << 2 << "getBLEDeviceRSSI" << R"({"deviceId":[1]})"
                                                   << R"({"errMsg":"getBLEDeviceRSSI:fail ble parameter error: parameter.deviceId should be String instead of Undefined;"})";
    }
    void refusals()
    {
        QFETCH(int, level);
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QString, body);
        setLevel(level);
        // A failed check inside a helper returns from that helper only. Without this test the row
        // would go on from a state it never reached and report a misleading second failure.
        if (QTest::currentTestFailed())
            return;
        // At level 0 there may be no central yet, and the count then starts at zero. The check
        // after the call uses it to show that a refused call sent no write to the peripheral.
        const int written = m_central ? int(m_central->writes.size()) : 0;
        QCOMPARE(*m_stage.call(api, params), PZPTestApiStage::answered(QStringLiteral("fail"), body));
        if (m_central)
            QCOMPARE(m_central->writes.size(), written);
    }

    // The property bits each operation needs, and how they show in a characteristic's record.
    void masks_data()
    {
        // One row is one property mask. The flags column is what the page is shown and the three
        // booleans are what it may do; the two do not always agree, so they are listed separately.
        QTest::addColumn<int>("properties");
        QTest::addColumn<QString>("flags"); // read, write, notify, indicate
        QTest::addColumn<bool>("notifies");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<bool>("writes");
        QTest::newRow("broadcast only") << 0x01 << "----" << false << false << false;
        QTest::newRow("read") << 0x02 << "r---" << false << true << false;
        // Any one of the three write bits 0x04, 0x08 and 0x40 is enough, both for the "write" flag
        // and for the write to go through.
        QTest::newRow("write without response") << 0x04 << "-w--" << false << false << true;
        QTest::newRow("write") << 0x08 << "-w--" << false << false << true;
        QTest::newRow("notify") << 0x10 << "--n-" << true << false << false;
        // Indicate alone lets the notify call through although the "notify" flag is shown as
        // false: the call accepts either bit.
        QTest::newRow("indicate") << 0x20 << "---i" << true << false << false;
        QTest::newRow("signed write") << 0x40 << "-w--" << false << false << true;
        QTest::newRow("extended properties") << 0x80 << "----" << false << false << false;
        // The two bits that require encryption are shown and treated like their plain counterparts
        // 0x10 and 0x20.
        QTest::newRow("notify, encryption required") << 0x100 << "--n-" << true << false << false;
        QTest::newRow("indicate, encryption required") << 0x200 << "---i" << true << false << false;
        // 0x0a is 0x02 and 0x08 together, so the flags read "rw--", reading and writing pass, and
        // notifying is refused.
        QTest::newRow("read and write") << 0x0a << "rw--" << false << true << true;
    }
    void masks()
    {
        QFETCH(int, properties);
        QFETCH(QString, flags);
        QFETCH(bool, notifies);
        QFETCH(bool, reads);
        QFETCH(bool, writes);
        connectDevice();
        const QString probe = QStringLiteral("0000AAAA-0000-1000-8000-00805F9B34FB");
        // Replaced after connecting but before the page asks for characteristics, so the query
        // below finds only the probe. Set any later, it would not be in the page's list.
        m_central->characteristics = {{kService, probe, properties}};
        // Otherwise a permitted write would still be waiting when its tag is read, and the tag
        // would come out empty.
        m_central->acknowledgeAtOnce = true;
        const BleAnswers found = m_stage.call(QStringLiteral("getBLEDeviceCharacteristics"),
                                      QStringLiteral(R"({"deviceId":"%1","serviceId":"%2"})").arg(kDevice, kService));
        QCOMPARE(found->size(), 2);
        const QJsonObject record = found->first().value(QStringLiteral("body")).toObject().value(QStringLiteral("characteristics")).toArray().first().toObject();
        QCOMPARE(record.value(QStringLiteral("uuid")).toString(), probe);
        const QJsonObject shown = record.value(QStringLiteral("properties")).toObject();
        // Folds the four booleans into one word in the order of the flags column, so a mismatch
        // shows all of them at once.
        const QString seen = QString(shown.value(QStringLiteral("read")).toBool() ? QLatin1Char('r') : QLatin1Char('-'))
                             + (shown.value(QStringLiteral("write")).toBool() ? QLatin1Char('w') : QLatin1Char('-'))
                             + (shown.value(QStringLiteral("notify")).toBool() ? QLatin1Char('n') : QLatin1Char('-'))
                             + (shown.value(QStringLiteral("indicate")).toBool() ? QLatin1Char('i') : QLatin1Char('-'));
        QCOMPARE(seen, flags);

        const QString ids = QStringLiteral(R"("deviceId":"%1","serviceId":"%2","characteristicId":"%3")").arg(kDevice, kService, probe);
        // No answer yields an empty string, which equals neither "success" nor "fail", so a call
        // left waiting fails the comparison instead of passing unnoticed.
        auto tagOf = [](const BleAnswers &answers) {
            return answers->isEmpty() ? QString() : answers->first().value(QStringLiteral("tag")).toString();
        };
        QCOMPARE(tagOf(m_stage.call(QStringLiteral("notifyBLECharacteristicValueChange"), QStringLiteral("{%1,\"state\":true}").arg(ids))),
                 notifies ? QStringLiteral("success") : QStringLiteral("fail"));
        // The tag alone is not enough: a permitted call must have reached the central exactly
        // once, and a refused one not at all. The same holds for the reads and writes below.
        QCOMPARE(m_central->notifyRequests.size(), notifies ? 1 : 0);
        QCOMPARE(tagOf(m_stage.call(QStringLiteral("readBLECharacteristicValue"), QStringLiteral("{%1}").arg(ids))),
                 reads ? QStringLiteral("success") : QStringLiteral("fail"));
        QCOMPARE(m_central->readRequests.size(), reads ? 1 : 0);
        QCOMPARE(tagOf(m_stage.call(QStringLiteral("writeBLECharacteristicValue"), QStringLiteral("{%1,\"value\":[7]}").arg(ids))),
                 writes ? QStringLiteral("success") : QStringLiteral("fail"));
        QCOMPARE(m_central->writes.size(), writes ? 1 : 0);
    }

    // The open call follows the radio: refused with the reported state while it is not on,
    // answered again with success when it comes on, and every check fails meanwhile.
    void adapterStates_data()
    {
        // Plain numbers, because the number reported by the central is expected back unchanged in
        // the answer's "state".
        QTest::addColumn<int>("state");
        QTest::newRow("unknown") << 0;
        QTest::newRow("resetting") << 1;
        QTest::newRow("unsupported") << 2;
        QTest::newRow("unauthorised") << 3;
        QTest::newRow("powered off") << 4;
    }
    void adapterStates()
    {
        QFETCH(int, state);
        const BleAnswers opened = m_stage.call(QStringLiteral("openBluetoothAdapter"));
        // Nothing is answered until the radio reports, whatever the state turns out to be.
        QVERIFY(opened->isEmpty());
        m_central->report(state);
        QCOMPARE(*opened, PZPTestApiStage::answered(QStringLiteral("fail"), QStringLiteral(R"({"errMsg":"openBluetoothAdapter:fail open fail","state":%1,"errCode":10001})").arg(state)));
        // The open call was made but failed, and the checks treat that like an adapter never
        // opened: 10000, not 10001.
        QCOMPARE(*m_stage.call(QStringLiteral("getBluetoothAdapterState")),
                 PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"getBluetoothAdapterState:fail ble adapter need open first","errCode":10000})"));
        // The one open call goes on filling this list, so it is cleared to leave only what the
        // next report brings.
        opened->clear();
        m_central->report(platform::BluetoothCentral::PoweredOn);
        QCOMPARE(*opened, PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"openBluetoothAdapter:ok"})"));
        QCOMPARE(*m_stage.call(QStringLiteral("getBluetoothAdapterState")),
                 PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"getBluetoothAdapterState:ok","discovering":false,"available":true})"));
        opened->clear();
        // The same call is answered a third time, now with a failure again, as the radio goes back
        // from on to the row's state.
        m_central->report(state);
        QCOMPARE(opened->size(), 2);
        QCOMPARE(opened->first().value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));

        // Closed: every check fails again, and the devices are forgotten.
        QCOMPARE(*m_stage.call(QStringLiteral("closeBluetoothAdapter")), PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"closeBluetoothAdapter:ok"})"));
        QCOMPARE(m_stage.call(QStringLiteral("getBluetoothDevices"))->first().value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));
    }

    // The adapter-state slot is shared: a later open takes it from the page's listener; the
    // listener's flag gates its events.
    void adapterStateListener()
    {
        open();
        // Registering takes the slot from the open call made in open(), and brings no answer of
        // its own; the first entry comes with the next report.
        const BleAnswers listener = m_stage.call(QStringLiteral("onBluetoothAdapterStateChange"));
        QVERIFY(listener->isEmpty());
        m_central->report(platform::BluetoothCentral::PoweredOff);
        QCOMPARE(*listener, QList<QJsonObject>{PZPTestApiStage::json(R"({"errMsg":"onBluetoothAdapterStateChange:ok","discovering":false,"available":false})")});
        QVERIFY(m_stage.call(QStringLiteral("offBluetoothAdapterStateChange"))->isEmpty());
        // This report comes while the flag is off, so the listener's count stays at one.
        m_central->report(platform::BluetoothCentral::PoweredOn);
        QCOMPARE(listener->size(), 1);
        // Three registrations follow one another on the one slot: listener, open, listener. Only
        // the last hears the report, so the open call between them is never answered.
        m_stage.call(QStringLiteral("onBluetoothAdapterStateChange"));
        const BleAnswers reopened = m_stage.call(QStringLiteral("openBluetoothAdapter"));
        const BleAnswers relistened = m_stage.call(QStringLiteral("onBluetoothAdapterStateChange"));
        // The radio was already on, and the listener still gets an event: every report is passed
        // on, not just a change of state.
        m_central->report(platform::BluetoothCentral::PoweredOn);
        QCOMPARE(reopened->size(), 0);
        QCOMPARE(relistened->size(), 1);
        // The other direction: this open call takes the slot back, so the report answers it and
        // the listener stays at one event.
        const BleAnswers last = m_stage.call(QStringLiteral("openBluetoothAdapter"));
        m_central->report(platform::BluetoothCentral::PoweredOn);
        QCOMPARE(relistened->size(), 1);
        QCOMPARE(*last, PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"openBluetoothAdapter:ok"})"));
    }

    // A device-found event for every sighting, one entry per device in the list; only the latest
    // registration hears, and only while its flag is set.
    void deviceFound()
    {
        open();
        const BleAnswers first = m_stage.call(QStringLiteral("onBluetoothDeviceFound"));
        m_stage.call(QStringLiteral("startBluetoothDevicesDiscovery"), QStringLiteral(R"({"allowDuplicatesKey":true})"));
        m_central->sight(device(), -50);
        m_central->sight(device(), -44);
        QCOMPARE(first->size(), 2);
        QCOMPARE(first->last().value(QStringLiteral("devices")).toArray().first().toObject().value(QStringLiteral("RSSI")).toInt(), -44);
        // The second sighting updated the existing entry: two events, but a single device, whose
        // strength is now -44 instead of -50.
        const QJsonArray listed = m_stage.call(QStringLiteral("getBluetoothDevices"))->first().value(QStringLiteral("body")).toObject().value(QStringLiteral("devices")).toArray();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().toObject().value(QStringLiteral("RSSI")).toInt(), -44);

        m_stage.call(QStringLiteral("offBluetoothDeviceFound"));
        // Sighted while the flag is off, so no event is raised, and none is made up for later: the
        // second listener below counts only the sighting after it.
        m_central->sight(device(kOtherDevice, QStringLiteral("QN-Lock")), -60);
        QCOMPARE(first->size(), 2);
        const BleAnswers second = m_stage.call(QStringLiteral("onBluetoothDeviceFound"));
        m_central->sight(device(kOtherDevice, QStringLiteral("QN-Lock")), -61);
        // The flag is on again, but it is the second registration that hears; the first one has
        // been replaced and stays at two.
        QCOMPARE(first->size(), 2);
        QCOMPARE(second->size(), 1);
        // Two devices after four sightings, two of each.
        QCOMPARE(m_stage.call(QStringLiteral("getBluetoothDevices"))->first().value(QStringLiteral("body")).toObject().value(QStringLiteral("devices")).toArray().size(), 2);
    }

    // The scan's filter and option are the latest call's: an absent one clears the earlier.
    void scanOptions()
    {
        open();
        m_stage.call(QStringLiteral("startBluetoothDevicesDiscovery"), QStringLiteral(R"({"services":["%1"],"allowDuplicatesKey":true})").arg(kService));
        QCOMPARE(m_central->scanServices, QStringList{kService});
        // The option is optional on the central's side, so "not given" stays distinct from an
        // explicit false. The second scan below has to arrive as std::nullopt.
        QCOMPARE(m_central->scanAllowDuplicates, std::optional<bool>(true));
        // Started again without a stop in between; the new call replaces the running scan's filter
        // and option.
        m_stage.call(QStringLiteral("startBluetoothDevicesDiscovery"));
        QCOMPARE(m_central->scanServices, QStringList());
        QCOMPARE(m_central->scanAllowDuplicates, std::nullopt);
        QCOMPARE(*m_stage.call(QStringLiteral("stopBluetoothDevicesDiscovery")),
                 PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"stopBluetoothDevicesDiscovery:ok","errCode":0})"));
        QVERIFY(!m_central->scanning);
    }

    // Devices the system holds connected: only for named services, "未知设备" for no name, and a
    // device known only this way cannot be connected.
    void systemConnectedDevices()
    {
        open();
        m_central->systemConnected.insert(kOtherDevice, {kService});
        // Without services the call succeeds with an empty list, although the system does hold a
        // device connected.
        QCOMPARE(*m_stage.call(QStringLiteral("getConnectedBluetoothDevices")),
                 PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"getConnectedBluetoothDevices:ok","devices":[]})"));
        QCOMPARE(*m_stage.call(QStringLiteral("getConnectedBluetoothDevices"), QStringLiteral(R"({"services":["%1"]})").arg(kService)),
                 PZPTestApiStage::answered(QStringLiteral("success"),
                          QStringLiteral(R"({"errMsg":"getConnectedBluetoothDevices:ok","devices":[{"name":"未知设备","deviceId":"%1"}]})").arg(kOtherDevice)));
        // The listing above did not add the device to those the page has found, so connecting
        // gives the same 10002 as for an id never sighted.
        QCOMPARE(*m_stage.call(QStringLiteral("createBLEConnection"), QStringLiteral(R"({"deviceId":"%1"})").arg(kOtherDevice)),
                 PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"createBLEConnection:fail createBLEConnection","errCode":10002})"));
    }

    // A connection the radio never confirms fails once its time limit passes, and is cancelled;
    // one without a limit (or with none that counts) keeps waiting for the radio.
    void connectionTimeLimit()
    {
        open();
        m_central->sight(device(), -50);
        m_central->sight(device(kOtherDevice, QStringLiteral("QN-Lock")), -60);
        // A negative limit counts as none. This call is made before the limited one, so when that
        // one has failed, this one has waited at least as long and must still be unanswered.
        const BleAnswers waiting = m_stage.call(QStringLiteral("createBLEConnection"), QStringLiteral(R"({"deviceId":"%1","timeout":-5})").arg(kOtherDevice));
        const BleAnswers connected = m_stage.call(QStringLiteral("createBLEConnection"), QStringLiteral(R"({"deviceId":"%1","timeout":30})").arg(kDevice));
        QVERIFY(connected->isEmpty());
        // QTRY_COMPARE runs the event loop while it waits, which the time limit needs; a plain
        // comparison would look too early. It gives up after five seconds by default, so the limit
        // of 30 has to pass well within that and cannot mean seconds.
        QTRY_COMPARE(*connected, PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"createBLEConnection:fail createBLEConnection","errCode":10002})"));
        // Exactly one cancellation, for the device whose limit ran out; the other connection
        // attempt is left alone.
        QCOMPARE(m_central->cancelRequests.size(), 1);
        QCOMPARE(m_central->cancelRequests.first().identifier, kDevice);
        QVERIFY(waiting->isEmpty());
        // This peripheral carries the default name and not the "QN-Lock" it was sighted with, and
        // the waiting call is still answered: the identifier is what matches.
        m_central->acceptConnection(device(kOtherDevice));
        QCOMPARE(*waiting, PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"createBLEConnection:ok","errCode":0})"));
    }

    // Closing answers at once; the radio's report then reaches the listener as "connected" false,
    // and the device is no longer connected.
    void closeConnection()
    {
        connectDevice();
        // Registered after the connection is made, so the list starts empty and the comparison
        // below sees only the disconnection.
        const BleAnswers connection = m_stage.call(QStringLiteral("onBLEConnectionStateChange"));
        QCOMPARE(*m_stage.call(QStringLiteral("closeBLEConnection"), QStringLiteral(R"({"deviceId":"%1"})").arg(kDevice)),
                 PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"closeBLEConnection:ok","errCode":0})"));
        QCOMPARE(m_central->cancelRequests.size(), 1);
        // The success above means only that the cancellation was asked for. The event waits until
        // the central reports the disconnection.
        QVERIFY(connection->isEmpty());
        m_central->disconnect(m_central->cancelRequests.first());
        QCOMPARE(*connection, QList<QJsonObject>{PZPTestApiStage::json(QStringLiteral(R"({"deviceId":"%1","connected":false})").arg(kDevice))});
        QCOMPARE(m_stage.call(QStringLiteral("getBLEDeviceServices"), QStringLiteral(R"({"deviceId":"%1"})").arg(kDevice))->first(),
                 PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"getBLEDeviceServices:fail getBLEDeviceServices","errCode":10002})").first());
    }

    // A dropped connection answers the connect call again with its failure.
    void droppedConnection()
    {
        open();
        m_central->sight(device(), -50);
        m_central->connectAtOnce = true;
        const BleAnswers connected = m_stage.call(QStringLiteral("createBLEConnection"), QStringLiteral(R"({"deviceId":"%1"})").arg(kDevice));
        // The success has already taken up two entries; mid(2) below skips them, so only the
        // second outcome of the same call is compared.
        QCOMPARE(connected->size(), 2);
        m_central->disconnect(device());
        QCOMPARE(connected->mid(2), PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"createBLEConnection:fail createBLEConnection","errCode":10002})"));
    }

    // Reads answer before the value exists; the value reaches the page only through the value
    // listener while its flag is set. Notifications switch as asked.
    void readsAndNotifications()
    {
        discoverCharacteristics();
        // The central hands out this value when the characteristic is read. The first read has no
        // listener yet, so it shows that the answer itself carries no value.
        m_central->values.insert(kReadable, QByteArray("\x10\x80", 2));
        const QString readParams = QStringLiteral(R"({"deviceId":"%1","serviceId":"%2","characteristicId":"%3"})").arg(kDevice, kService, kReadable);
        QCOMPARE(*m_stage.call(QStringLiteral("readBLECharacteristicValue"), readParams),
                 PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"readBLECharacteristicValue:ok"})"));

        const BleAnswers values = m_stage.call(QStringLiteral("onBLECharacteristicValueChange"));
        m_stage.call(QStringLiteral("readBLECharacteristicValue"), readParams);
        // One event only: the value of the first read was not kept for a listener that came later.
        // The bytes 10 80 arrive as the unsigned numbers 16 and 128.
        QCOMPARE(*values, QList<QJsonObject>{PZPTestApiStage::json(QStringLiteral(R"({"deviceId":"%1","serviceId":"%2","characteristicId":"%3","value":[16,128]})")
                                                          .arg(kDevice, kService, kReadable))});
        const QString notifyParams = QStringLiteral(R"({"deviceId":"%1","serviceId":"%2","characteristicId":"%3","state":true})").arg(kDevice, kService, kNotifying);
        QCOMPARE(*m_stage.call(QStringLiteral("notifyBLECharacteristicValueChange"), notifyParams),
                 PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"notifyBLECharacteristicValueChange:ok"})"));
        QCOMPARE(m_central->notifyRequests.size(), 1);
        QVERIFY(m_central->notifyRequests.first().enabled);
        // A change reported without a value still raises an event, but its "value" key is left out
        // instead of holding an empty array.
        m_central->changeValue(device(), {kService, kNotifying, 0x10}, std::nullopt);
        QCOMPARE(values->size(), 2);
        QVERIFY2(!values->last().contains(QStringLiteral("value")), "no value reported: none sent");

        m_stage.call(QStringLiteral("offBLECharacteristicValueChange"));
        // This time there is a value, so the unchanged count is due to the flag that was just
        // cleared.
        m_central->changeValue(device(), {kService, kNotifying, 0x10}, QByteArray("\x01", 1));
        QCOMPARE(values->size(), 2);

        // The characteristic has the notify property, but the central refuses the switch. The page
        // gets 10007, the same code as for a missing property.
        m_central->notifyError = QStringLiteral("refused");
        QCOMPARE(*m_stage.call(QStringLiteral("notifyBLECharacteristicValueChange"), notifyParams),
                 PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"notifyBLECharacteristicValueChange:fail notifyBLECharacteristicValueChange","errCode":10007})"));
    }

    // A successful reading passes the central's number on unchanged. A failed one on a connected
    // device gives 10002, while the refusal table expects 10006 for a device that is not
    // connected.
    void signalStrength()
    {
        connectDevice();
        m_central->signalStrength = -42;
        const QString params = QStringLiteral(R"({"deviceId":"%1"})").arg(kDevice);
        QCOMPARE(*m_stage.call(QStringLiteral("getBLEDeviceRSSI"), params),
                 PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"getBLEDeviceRSSI:ok","RSSI":-42,"errCode":0})"));
        m_central->rssiError = QStringLiteral("link lost");
        QCOMPARE(*m_stage.call(QStringLiteral("getBLEDeviceRSSI"), params),
                 PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"getBLEDeviceRSSI:fail getBLEDeviceRSSI","errCode":10002})"));
    }

    // Closing the adapter drops what waits: a write in flight is never answered, and nothing is
    // left connected.
    void closeDropsPending()
    {
        discoverCharacteristics();
        // acknowledgeAtOnce is not set, so the write is still waiting when the adapter is closed.
        const BleAnswers written = m_stage.call(QStringLiteral("writeBLECharacteristicValue"),
                                        QStringLiteral(R"({"deviceId":"%1","serviceId":"%2","characteristicId":"%3","value":[1]})")
                                            .arg(kDevice, kService, kWritable));
        // Kept apart from m_central, which the factory overwrites whenever it makes a new central;
        // the acknowledgement below has to go to the one that took the write.
        platform::MemoryBluetoothCentral *old = m_central;
        m_stage.call(QStringLiteral("closeBluetoothAdapter"));
        // It has to return true, which shows that there was still a write to acknowledge. The
        // empty answer list then means that the result was dropped, not that nothing was sent.
        QVERIFY(old->acknowledge());
        QVERIFY(written->isEmpty());
        // Opened again so that the next calls get past the adapter check: 10002 then speaks for
        // the lost connection and not for a closed adapter, and the device list can succeed while
        // being empty.
        open();
        QCOMPARE(m_stage.call(QStringLiteral("getBLEDeviceServices"), QStringLiteral(R"({"deviceId":"%1"})").arg(kDevice))->first().value(QStringLiteral("body")).toObject().value(QStringLiteral("errCode")).toInt(),
                 10002);
        QCOMPARE(m_stage.call(QStringLiteral("getBluetoothDevices"))->first().value(QStringLiteral("body")).toObject().value(QStringLiteral("devices")).toArray().size(), 0);
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
QN_TEST_MAIN(tst_PZPBluetoothApis)
#include "tst_PZPBluetoothApis.moc"
