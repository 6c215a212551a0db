#pragma once
// The Bluetooth service on QtBluetooth: a Low Energy central per request, scanning with the
// device discovery agent, connecting through a controller per peripheral, writing with response.

#include "BluetoothService.h"

#include <QObject>

class QNBluetoothPlugin : public QObject, public platform::BluetoothService
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QN_BLUETOOTH_SERVICE_IID)
    Q_INTERFACES(platform::BluetoothService)
public:
    std::unique_ptr<platform::BluetoothCentral> createCentral() override;
};
