#pragma once
// The device lists of the account centre's Bluetooth page: index 0 the connected printer,
// index 1 the printers in range, kept in step with the printer link's scan, connections and
// reconnection. Owns a second central whose only job is the permission prompt and the radio's
// state reports. Lives as long as its page; stops the link's scan when it goes. GUI thread.

#include "HeavyModules/BluetoothService.h"

#include <QList>

#include <functional>
#include <memory>

class QNDeviceManagerViewModel
{
public:
    using Peripheral = platform::BluetoothPeripheral;
    // Exactly two lists: connected, available.
    using DeviceList = QList<QList<Peripheral>>;
    using StateBlock = std::function<void(int state)>;
    using ListBlock = std::function<void(const DeviceList &deviceList)>;
    using ListErrorBlock = std::function<void(const DeviceList &deviceList, const QString &error)>;

    QNDeviceManagerViewModel();
    ~QNDeviceManagerViewModel();

    // Made on first use, the link's connected printer in the connected list.
    DeviceList &deviceList();
    platform::BluetoothCentral *bluetoothManager();

    void requestAuthorizationForBluetooth(StateBlock stateBlock);
    void beginScanPerpheralSuccess(ListBlock success, StateBlock failure);
    // Nothing (no completion) for the printer already connected.
    void connectPeripheral(const Peripheral &peripheral, ListErrorBlock completion);
    void autoConnectLastPeripheralCompletion(ListErrorBlock completion);

private:
    void takeConnected(const Peripheral &peripheral);

    std::unique_ptr<DeviceList> m_deviceList;
    std::unique_ptr<platform::BluetoothCentral> m_bluetoothManager;
    StateBlock m_bluetoothStateBlock;
    // The link outlives the view model: its stored callbacks check this first.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
