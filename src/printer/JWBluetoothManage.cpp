#include "JWBluetoothManage.h"

#include "BluetoothCentral.h"

namespace {
std::unique_ptr<JWBluetoothManage> &sharedSlot()
{
    static std::unique_ptr<JWBluetoothManage> instance;
    return instance;
}
} // namespace

JWBluetoothManage *JWBluetoothManage::sharedInstance()
{
    if (!sharedSlot())
        sharedSlot() = std::make_unique<JWBluetoothManage>();
    return sharedSlot().get();
}
void JWBluetoothManage::resetSharedInstance() { sharedSlot().reset(); }
JWBluetoothManage::JWBluetoothManage() = default;
JWBluetoothManage::~JWBluetoothManage() = default;
void JWBluetoothManage::beginScanPerpheralSuccess(ScanSuccess, ScanFailure) {}
void JWBluetoothManage::stopScanPeripheral() {}
void JWBluetoothManage::connectPeripheral(const Peripheral &, ConnectCompletion) {}
void JWBluetoothManage::connectPeripheral(const Peripheral &) {}
void JWBluetoothManage::autoConnectLastPeripheralCompletion(ConnectCompletion) {}
void JWBluetoothManage::cancelPeripheralConnection(const Peripheral &) {}
void JWBluetoothManage::sendPrintData(const QByteArray &, PrintResult) {}
int JWBluetoothManage::centralState() { return 0; }
int JWBluetoothManage::pendingJobCount() const { return 0; }
