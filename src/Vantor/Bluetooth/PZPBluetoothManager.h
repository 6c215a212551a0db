#pragma once
// The process's one Bluetooth Low Energy central for mini programs. It opens and closes the
// adapter, scans, keeps the devices found since the last close, connects and disconnects them,
// lists their services and characteristics, reads the signal strength, switches notifications,
// reads and writes values, and turns the platform's reports into the plain records the API
// handlers answer with (maps with the keys the pages know). Requests wait in completion maps, one
// completion per key (a later request replaces the earlier one, which is dropped unanswered);
// unsolicited events go to one listener block per kind. Completions and listeners own whatever
// they capture, so a handler lives as long as its entry is held here.
//
// Ids are matched exactly as the platform reported them (no case folding). The manager holds no
// page: its state is shared by every page and lasts until the adapter is closed. Main thread.

#include "HeavyModules/BluetoothService.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

class PZPBluetoothManager : public QObject
{
    Q_OBJECT
public:
    using DeviceFoundBlock = std::function<void(const QVariantList &devices)>;
    using AdapterStateBlock = std::function<void(int state, bool available, bool discovering)>;
    using EventBlock = std::function<void(const QVariantMap &event)>;
    using ConnectCompletion = std::function<void(bool connected)>;
    // No list when the service is not known.
    using CharacteristicsCompletion = std::function<void(const std::optional<QVariantList> &characteristics)>;
    // No number when the platform gave none.
    using RSSICompletion = std::function<void(std::optional<int> rssi)>;
    // 1 done, 0 not done.
    using ResultCompletion = std::function<void(int result)>;

    static PZPBluetoothManager &shareManager();

    // Set by the handlers for the next scan; absent: no filter, option left out.
    std::optional<QStringList> services;
    std::optional<bool> allowDuplicatesKey;
    // Listener blocks, one per kind, replaced by each registration, kept by close.
    DeviceFoundBlock onBluetoothDeviceFound;
    AdapterStateBlock onBluetoothAdapterState;
    EventBlock onBLECharacteristicValueChange;
    EventBlock onBLEConnectionStateChange;

    bool isAvailable() const { return m_available; }
    bool adapterHasInit() const { return m_adapterHasInit; }
    bool isDiscovering() const;
    // Device records in order of first discovery, each with its latest sighting.
    QVariantList devices() const { return m_devices; }

    void openBluetoothAdapterWithState(AdapterStateBlock state);
    void closeBluetoothAdapter();
    void startBluetoothDevicesDiscovery();
    void stopBluetoothDevicesDiscovery();
    QVariantList getConnectedBluetoothDevicesWithServices(const QStringList &serviceIds);
    // `timeout` in seconds; 0 or less waits for the platform.
    void createBLEConnectionWithDeviceId(const QString &deviceId, double timeout, ConnectCompletion completion);
    void closeBLEConnectionWithDeviceId(const QString &deviceId);
    QVariantList getBLEDeviceServicesWithDeviceId(const QString &deviceId) const;
    void getBLEDeviceRSSIWithDeviceId(const QString &deviceId, RSSICompletion completion);
    void getBLEDeviceCharacteristicsWithDeviceId(const QString &deviceId, const QString &serviceId,
                                                 CharacteristicsCompletion completion);
    void notifyBLECharacteristicValueChangeWithDeviceId(const QString &deviceId, const QString &serviceId,
                                                        const QString &characteristicId, bool state,
                                                        ResultCompletion completion);
    void readBLECharacteristicValueWithDeviceId(const QString &deviceId, const QString &serviceId,
                                                const QString &characteristicId, ResultCompletion completion);
    void writeBLECharacteristicValueWithDeviceId(const QString &deviceId, const QString &serviceId,
                                                 const QString &characteristicId, const QByteArray &value,
                                                 ResultCompletion completion);

    bool deviceIsConnectedWithDeviceId(const QString &deviceId) const;
    bool serviceIsExistWithDeviceId(const QString &deviceId, const QString &serviceId) const;
    // Any properties.
    bool characteristicIsExistWithDeviceId(const QString &deviceId, const QString &serviceId,
                                           const QString &characteristicId) const;

    // Property masks of the operations.
    static constexpr int readProperties() { return 0x02; }
    static constexpr int writeProperties() { return 0x04 | 0x08 | 0x40; }
    static constexpr int notifyProperties() { return 0x10 | 0x100; }
    static constexpr int indicateProperties() { return 0x20 | 0x200; }

private:
    PZPBluetoothManager() = default;
    ~PZPBluetoothManager() override;

    using Peripheral = platform::BluetoothPeripheral;
    using Characteristic = platform::BluetoothCharacteristic;

    std::optional<Peripheral> connetedPeripheralWithDeviceId(const QString &deviceId) const;
    // The service's UUID text when the peripheral knows it.
    std::optional<QString> serviceWithConnetedPeripheral(const Peripheral &peripheral, const QString &serviceId) const;
    // Mask 0: any properties; else at least one bit in common.
    std::optional<Characteristic> characteristicsWithConnetedService(const Peripheral &peripheral,
                                                                     const QString &serviceId,
                                                                     const QString &characteristicId,
                                                                     int properties) const;
    std::optional<Characteristic> findCharacteristic(const QString &deviceId, const QString &serviceId,
                                                     const QString &characteristicId, int properties) const;
    void removeDisconnectedPeripheral(const Peripheral &peripheral);
    void cancelConnect(const Peripheral &peripheral);
    void stopConnectTimer(const QString &deviceId);
    void forgetDiscoveries(const QString &deviceId);

    // The central's reports; those of a central already replaced are ignored.
    void didUpdateState(int state);
    void didDiscoverPeripheral(const Peripheral &peripheral, int rssi);
    void didConnectPeripheral(const Peripheral &peripheral);
    void didDisconnectPeripheral(const Peripheral &peripheral);
    void didDiscoverServices(const Peripheral &peripheral, const QStringList &serviceIds);
    void didDiscoverCharacteristics(const Peripheral &peripheral, const QString &serviceId,
                                    const QList<Characteristic> &found);
    void didReadRSSI(const Peripheral &peripheral, int rssi, const QString &error);
    void didUpdateNotificationState(const Peripheral &peripheral, const QString &error);
    void didUpdateValue(const Peripheral &peripheral, const Characteristic &characteristic,
                        const std::optional<QByteArray> &value);
    void didWriteValue(const Peripheral &peripheral, const QString &error);

    void releaseCentral();

    bool m_available = false;
    bool m_adapterHasInit = false;
    QVariantList m_devices;
    std::unique_ptr<platform::BluetoothCentral> m_centralMgr;
    QList<Peripheral> m_peripherals;          // parallel to m_devices
    QList<Peripheral> m_connectedPeripherals;
    // Per connected device: the services the platform discovered, and per service the
    // characteristics a characteristics request discovered.
    QHash<QString, QStringList> m_knownServices;
    QHash<QString, QList<Characteristic>> m_knownCharacteristics; // key: device id + service id

    QHash<QString, ConnectCompletion> m_onDeviceHasConnectedDic;
    QHash<QString, CharacteristicsCompletion> m_onGetCharacteristicsDic; // key: device id + service id
    QHash<QString, RSSICompletion> m_readRSSICompletionDic;
    QHash<QString, ResultCompletion> m_notifyCompletionDic;
    QHash<QString, ResultCompletion> m_writeCompletionDic;
    QHash<QString, QTimer *> m_connectTimers;
};
