#include "QNBluetoothPlugin.h"

std::unique_ptr<platform::BluetoothCentral> QNBluetoothPlugin::createCentral() { return nullptr; }
