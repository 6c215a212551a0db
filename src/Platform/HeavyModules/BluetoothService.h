#pragma once
// A Bluetooth Low Energy central as the printer link and the mini programs see it: the radio's
// state, scans (all peripherals, or those advertising given services), connections, discovery
// of services and characteristics, writes, reads, notifications, the signal strength and the
// peripherals the system already holds connected. QtBluetooth lives in a plugin (qn_bluetooth_plugin) that HeavyModules loads when a
// central is first made; nothing else in the app links it. The state values are the ones the
// link reports to its pages (0 unknown, 1 resetting, 2 unsupported, 3 unauthorised, 4 off,
// 5 on). GUI thread; every delegate call arrives on the GUI thread, never inside the call that
// caused it for the desktop central.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <QMap>

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// What a peripheral advertised with its latest sighting; a missing entry is "not advertised".
struct BluetoothAdvertisement
{
    std::optional<QString> localName;
    QStringList serviceUuids;
    std::optional<QMap<QString, QByteArray>> serviceData; // service UUID text -> data
    std::optional<QByteArray> manufacturerData;
};

// A peripheral as the central reports it: its identifier (stable across scans and restarts)
// and its advertised name. A default-made peripheral is "none".
struct BluetoothPeripheral
{
    QString identifier;
    QString name;
    // Filled for a sighting; empty when the peripheral is handed back in a request.
    BluetoothAdvertisement advertisement{};

    bool isNull() const { return identifier.isEmpty(); }
    // Two sightings are the same device when their identifiers are.
    friend bool operator==(const BluetoothPeripheral &a, const BluetoothPeripheral &b)
    {
        return a.identifier == b.identifier;
    }
    friend bool operator!=(const BluetoothPeripheral &a, const BluetoothPeripheral &b) { return !(a == b); }
};

struct BluetoothCharacteristic
{
    // Property bits, as the radio standard numbers them.
    static constexpr int kPropertyRead = 0x02;
    static constexpr int kPropertyWriteWithoutResponse = 0x04;
    static constexpr int kPropertyWrite = 0x08;
    static constexpr int kPropertyNotify = 0x10;
    static constexpr int kPropertyIndicate = 0x20;
    static constexpr int kPropertySignedWrite = 0x40;
    static constexpr int kPropertyNotifyEncryptionRequired = 0x100;
    static constexpr int kPropertyIndicateEncryptionRequired = 0x200;

    QString serviceId;
    QString uuid;
    int properties = 0;

    friend bool operator==(const BluetoothCharacteristic &a, const BluetoothCharacteristic &b)
    {
        return a.serviceId == b.serviceId && a.uuid == b.uuid;
    }
};

class BluetoothCentral
{
public:
    enum State : int { Unknown = 0, Resetting = 1, Unsupported = 2, Unauthorized = 3, PoweredOff = 4, PoweredOn = 5 };
    // Write types: 0 waits for the peripheral's acknowledgement.
    enum WriteType : int { WithResponse = 0, WithoutResponse = 1 };

    // An empty error text means success.
    struct Delegate
    {
        std::function<void(int state)> didUpdateState;
        std::function<void(const BluetoothPeripheral &peripheral, int rssi)> didDiscoverPeripheral;
        std::function<void(const BluetoothPeripheral &peripheral)> didConnectPeripheral;
        std::function<void(const BluetoothPeripheral &peripheral, const QString &error)> didFailToConnectPeripheral;
        std::function<void(const BluetoothPeripheral &peripheral, const QString &error)> didDisconnectPeripheral;
        std::function<void(const BluetoothPeripheral &peripheral, const QStringList &services, const QString &error)>
            didDiscoverServices;
        std::function<void(const BluetoothPeripheral &peripheral, const QString &service,
                           const QList<BluetoothCharacteristic> &characteristics, const QString &error)>
            didDiscoverCharacteristics;
        std::function<void(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic,
                           const QString &error)>
            didWriteValue;
        // The characteristic's value as read or notified; no value when the peripheral sent none.
        std::function<void(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic,
                           const std::optional<QByteArray> &value, const QString &error)>
            didUpdateValue;
        std::function<void(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic,
                           const QString &error)>
            didUpdateNotificationState;
        std::function<void(const BluetoothPeripheral &peripheral, int rssi, const QString &error)> didReadRSSI;
    };

    virtual ~BluetoothCentral() = default;

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }

    virtual int state() const = 0;
    virtual bool isScanning() const = 0;
    // Every peripheral in range, no service filter.
    virtual void scanForPeripherals() = 0;
    virtual void stopScan() = 0;
    virtual void connectPeripheral(const BluetoothPeripheral &peripheral) = 0;
    virtual void cancelPeripheralConnection(const BluetoothPeripheral &peripheral) = 0;
    virtual void discoverServices(const BluetoothPeripheral &peripheral) = 0;
    virtual void discoverCharacteristics(const BluetoothPeripheral &peripheral, const QString &service) = 0;
    virtual void writeValue(const BluetoothPeripheral &peripheral, const QByteArray &data,
                            const BluetoothCharacteristic &characteristic, int writeType) = 0;

    // Centrals that cannot do the following report a failure (or nothing found), never silence.
    // A scan for peripherals advertising any of `services` (none: every peripheral); with
    // `allowDuplicates` absent each peripheral is reported once per scan.
    virtual void scanForPeripheralsWithServices(const QStringList &services, std::optional<bool> allowDuplicates);
    // Whether the discovered service is a primary one.
    virtual bool isPrimaryService(const BluetoothPeripheral &peripheral, const QString &service) const;
    virtual void readRSSI(const BluetoothPeripheral &peripheral);
    virtual void setNotifyValue(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic,
                                bool enabled);
    virtual void readValue(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic);
    // Peripherals the system holds connected that offer any of `services`.
    virtual QList<BluetoothPeripheral> retrieveConnectedPeripherals(const QStringList &services);

protected:
    Delegate m_delegate;
};

inline void BluetoothCentral::scanForPeripheralsWithServices(const QStringList &, std::optional<bool>)
{
    scanForPeripherals();
}

inline bool BluetoothCentral::isPrimaryService(const BluetoothPeripheral &, const QString &) const { return true; }

inline void BluetoothCentral::readRSSI(const BluetoothPeripheral &peripheral)
{
    if (m_delegate.didReadRSSI)
        m_delegate.didReadRSSI(peripheral, 0, QStringLiteral("unsupported"));
}

inline void BluetoothCentral::setNotifyValue(const BluetoothPeripheral &peripheral,
                                             const BluetoothCharacteristic &characteristic, bool)
{
    if (m_delegate.didUpdateNotificationState)
        m_delegate.didUpdateNotificationState(peripheral, characteristic, QStringLiteral("unsupported"));
}

inline void BluetoothCentral::readValue(const BluetoothPeripheral &peripheral,
                                        const BluetoothCharacteristic &characteristic)
{
    if (m_delegate.didUpdateValue)
        m_delegate.didUpdateValue(peripheral, characteristic, std::nullopt, QStringLiteral("unsupported"));
}

inline QList<BluetoothPeripheral> BluetoothCentral::retrieveConnectedPeripherals(const QStringList &) { return {}; }

class BluetoothService
{
public:
    virtual ~BluetoothService() = default;
    // A new central; its first state report follows on the event loop.
    virtual std::unique_ptr<BluetoothCentral> createCentral() = 0;
};

} // namespace platform

#define QN_BLUETOOTH_SERVICE_IID "qn.platform.BluetoothService/1.0"
Q_DECLARE_INTERFACE(platform::BluetoothService, QN_BLUETOOTH_SERVICE_IID)
