#pragma once
// A Bluetooth Low Energy central as the printer link sees it: the radio's state, a scan for
// every peripheral in range, connections, discovery of services and characteristics, and
// writes. QtBluetooth lives in a plugin (qn_bluetooth_plugin) that HeavyModules loads when a
// central is first made; nothing else in the app links it. The state values are the ones the
// link reports to its pages (0 unknown, 1 resetting, 2 unsupported, 3 unauthorised, 4 off,
// 5 on). GUI thread; every delegate call arrives on the GUI thread, never inside the call that
// caused it for the desktop central.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>
#include <memory>

namespace platform {

// A peripheral as the central reports it: its identifier (stable across scans and restarts)
// and its advertised name. A default-made peripheral is "none".
struct BluetoothPeripheral
{
    QString identifier;
    QString name;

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
    static constexpr int kPropertyWriteWithoutResponse = 0x04;
    static constexpr int kPropertyWrite = 0x08;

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

protected:
    Delegate m_delegate;
};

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
