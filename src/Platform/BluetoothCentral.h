#pragma once
// Where the app gets its Bluetooth centrals. The desktop central asks QtBluetooth through the
// Bluetooth plugin (loaded on the first central, never at launch); a machine without the
// plugin or without an adapter gets a central that reports "unsupported" at once. The sandbox
// run (QN_SANDBOX_PRINTER set) gets SandboxBluetoothCentral, its radio on and one printer in range.
// MemoryBluetoothCentral is the double tests install through setFactory(): it records every
// scan, connection and written slice, and lets the test acknowledge, fail a write or drop the
// connection at any point. It also plays a scripted peripheral: the values its reads answer,
// its signal strength, notifications it sends, secondary services and the peripherals the system
// holds connected. GUI thread.

#include "HeavyModules/BluetoothService.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>

namespace platform {

class BluetoothCentrals
{
public:
    using Factory = std::function<std::unique_ptr<BluetoothCentral>()>;
    // A new central: the installed factory's, else the sandbox's when QN_SANDBOX_PRINTER names
    // its paper, else the desktop one.
    static std::unique_ptr<BluetoothCentral> create();
    // An empty factory restores the desktop central.
    static void setFactory(Factory factory);
};

std::unique_ptr<BluetoothCentral> makeDesktopBluetoothCentral();

// Test double. Delegate calls happen inside the test's own calls (report(), sight(), ack(), …),
// so a test sees their effects on the next line.
class MemoryBluetoothCentral : public BluetoothCentral
{
public:
    struct Write
    {
        BluetoothPeripheral peripheral;
        BluetoothCharacteristic characteristic;
        QByteArray data;
        int writeType = 0;
    };

    // What the test set up.
    int currentState = Unknown;
    // Characteristics a connected peripheral offers, by service, in discovery order.
    QList<BluetoothCharacteristic> characteristics;
    // When set, a connection request succeeds at once. Discovery always answers at once.
    bool connectAtOnce = false;
    // When set, each write is acknowledged (without error) at once.
    bool acknowledgeAtOnce = false;

    // The scripted peripheral. Reads answer at once with the value held under the
    // characteristic's uuid (no entry: no value); a write with an acknowledgement stores its data.
    QHash<QString, QByteArray> values;
    QStringList secondaryServices;
    int signalStrength = -60;
    QString rssiError;          // when set, signal-strength reads fail with it
    QString notifyError;        // when set, notification switches fail with it
    QMap<QString, QStringList> systemConnected; // peripheral identifier -> its services
    QHash<QString, QString> systemConnectedNames; // absent: the system gives no name

    // What the owner asked.
    QStringList scanServices;
    std::optional<bool> scanAllowDuplicates;
    int rssiRequests = 0;
    struct NotifyRequest
    {
        BluetoothCharacteristic characteristic;
        bool enabled = false;
    };
    QList<NotifyRequest> notifyRequests;
    QList<BluetoothCharacteristic> readRequests;
    int scanRequests = 0;
    int stopScanRequests = 0;
    bool scanning = false;
    QList<BluetoothPeripheral> connectRequests;
    QList<BluetoothPeripheral> cancelRequests;
    QList<Write> writes;            // every slice, in order
    QList<Write> unacknowledged;    // slices waiting for an acknowledgement

    int state() const override { return currentState; }
    bool isScanning() const override { return scanning; }
    void scanForPeripherals() override;
    void stopScan() override;
    void connectPeripheral(const BluetoothPeripheral &peripheral) override;
    void cancelPeripheralConnection(const BluetoothPeripheral &peripheral) override;
    void discoverServices(const BluetoothPeripheral &peripheral) override;
    void discoverCharacteristics(const BluetoothPeripheral &peripheral, const QString &service) override;
    void writeValue(const BluetoothPeripheral &peripheral, const QByteArray &data,
                    const BluetoothCharacteristic &characteristic, int writeType) override;
    void scanForPeripheralsWithServices(const QStringList &services, std::optional<bool> allowDuplicates) override;
    bool isPrimaryService(const BluetoothPeripheral &peripheral, const QString &service) const override;
    void readRSSI(const BluetoothPeripheral &peripheral) override;
    void setNotifyValue(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic,
                        bool enabled) override;
    void readValue(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic) override;
    QList<BluetoothPeripheral> retrieveConnectedPeripherals(const QStringList &services) override;

    // As the radio reports.
    void report(int state);
    void sight(const BluetoothPeripheral &peripheral, int rssi);
    void acceptConnection(const BluetoothPeripheral &peripheral);
    void failConnection(const BluetoothPeripheral &peripheral, const QString &error);
    void disconnect(const BluetoothPeripheral &peripheral, const QString &error = QString());
    // Acknowledges the oldest waiting slice, with an error when one is given; false when none waits.
    bool acknowledge(const QString &error = QString());
    // Acknowledges slices (without error) until none waits, also those written meanwhile;
    // returns how many.
    int acknowledgeAll();
    // The peripheral sends a new value of the characteristic (a notification or indication).
    void changeValue(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic,
                     const std::optional<QByteArray> &value);
    // The data of every slice written so far, joined.
    QByteArray writtenData() const;
};

} // namespace platform
