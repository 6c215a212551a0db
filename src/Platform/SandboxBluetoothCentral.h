#pragma once
// The sandbox's receipt printer: a Bluetooth central whose radio is on and whose only
// peripheral in range is one printer that accepts every connection and acknowledges every
// slice written to it, appending what it receives to a file (the "paper"). It stands in where
// the machine has no Bluetooth adapter and the app runs against the sandbox gateway:
// BluetoothCentrals::create() makes it only when QN_SANDBOX_PRINTER names that file
// (scripts/run.sh sets it); otherwise the app uses the real radio. A write the file refuses is
// acknowledged with an error, as a printer that lost paper would be.
//
// Every delegate call arrives later on the event loop, never inside the call that caused it, as
// a real central's do. GUI thread; each central is independent (the app makes several).

#include "HeavyModules/BluetoothService.h"

#include <QString>

#include <memory>

class QObject;

namespace platform {

class SandboxBluetoothCentral : public BluetoothCentral
{
public:
    static constexpr const char *kEnvironmentVariable = "QN_SANDBOX_PRINTER";
    static constexpr const char *kPrinterIdentifier = "5A4E0001-0000-4000-8000-00000000BEEF";
    static constexpr const char *kPrinterName = "QN-Sandbox-Printer";
    static constexpr const char *kServiceId = "49535343-FE7D-4AE5-8FA9-9FAFD205E455";
    static constexpr const char *kCharacteristicId = "49535343-8841-43F4-A8D4-ECBE34729BB3";
    static constexpr int kSignalStrength = -48;

    // The paper file QN_SANDBOX_PRINTER names; empty when it is unset.
    static QString paperFromEnvironment();
    // A central for the paper file QN_SANDBOX_PRINTER names, or null when it is unset.
    static std::unique_ptr<BluetoothCentral> fromEnvironment();

    explicit SandboxBluetoothCentral(QString paperFile);
    ~SandboxBluetoothCentral() override;

    static BluetoothPeripheral printer();

    int state() const override { return PoweredOn; }
    bool isScanning() const override { return m_scanning; }
    void scanForPeripherals() override;
    void stopScan() override;
    void connectPeripheral(const BluetoothPeripheral &peripheral) override;
    void cancelPeripheralConnection(const BluetoothPeripheral &peripheral) override;
    void discoverServices(const BluetoothPeripheral &peripheral) override;
    void discoverCharacteristics(const BluetoothPeripheral &peripheral, const QString &service) override;
    void writeValue(const BluetoothPeripheral &peripheral, const QByteArray &data,
                    const BluetoothCharacteristic &characteristic, int writeType) override;
    void readRSSI(const BluetoothPeripheral &peripheral) override;

private:
    // Runs `report` on the event loop unless the central is gone by then.
    void later(std::function<void()> report);

    QString m_paperFile;
    bool m_scanning = false;
    bool m_connected = false;
    QObject *m_context; // queued reports die with the central
};

} // namespace platform
