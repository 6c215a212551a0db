#include "QNDeviceManagerViewModel.h"

#include "BluetoothCentral.h"
#include "JWBluetoothManage.h"

QNDeviceManagerViewModel::QNDeviceManagerViewModel() = default;

QNDeviceManagerViewModel::~QNDeviceManagerViewModel()
{
    if (m_bluetoothManager)
        m_bluetoothManager->setDelegate({});
    JWBluetoothManage::sharedInstance()->stopScanPeripheral();
}

QNDeviceManagerViewModel::DeviceList &QNDeviceManagerViewModel::deviceList()
{
    if (!m_deviceList) {
        m_deviceList = std::make_unique<DeviceList>(DeviceList{{}, {}});
        const Peripheral connected = JWBluetoothManage::sharedInstance()->connectedPerpheral();
        if (!connected.isNull())
            (*m_deviceList)[0].append(connected);
    }
    return *m_deviceList;
}

platform::BluetoothCentral *QNDeviceManagerViewModel::bluetoothManager()
{
    if (!m_bluetoothManager) {
        m_bluetoothManager = platform::BluetoothCentrals::create();
        platform::BluetoothCentral::Delegate delegate;
        delegate.didUpdateState = [this](int state) {
            if (m_bluetoothStateBlock)
                m_bluetoothStateBlock(state);
        };
        m_bluetoothManager->setDelegate(std::move(delegate));
    }
    return m_bluetoothManager.get();
}

void QNDeviceManagerViewModel::requestAuthorizationForBluetooth(StateBlock stateBlock)
{
    m_bluetoothStateBlock = std::move(stateBlock);
    // Making the central is what asks for permission; what it finds is not used.
    bluetoothManager()->scanForPeripherals();
}

void QNDeviceManagerViewModel::beginScanPerpheralSuccess(ListBlock success, StateBlock failure)
{
    const std::weak_ptr<int> alive = m_alive;
    JWBluetoothManage::sharedInstance()->beginScanPerpheralSuccess(
        [this, alive, success](const QList<Peripheral> &peripherals, const QList<int> &) {
            if (alive.expired())
                return;
            const Peripheral connected = JWBluetoothManage::sharedInstance()->connectedPerpheral();
            DeviceList &lists = deviceList();
            if (connected.isNull())
                lists[0].clear();
            else if (!lists[0].contains(connected))
                lists[0].append(connected);
            QList<Peripheral> available = peripherals;
            available.removeAll(connected);
            lists[1] = available;
            if (success)
                success(lists);
        },
        [alive, failure](int state) {
            if (!alive.expired() && failure)
                failure(state);
        });
}

void QNDeviceManagerViewModel::takeConnected(const Peripheral &peripheral)
{
    DeviceList &lists = deviceList();
    if (lists[0].size() == 1)
        lists[0][0] = peripheral;
    else
        lists[0].append(peripheral);
    lists[1].removeAll(peripheral);
}

void QNDeviceManagerViewModel::connectPeripheral(const Peripheral &peripheral, ListErrorBlock completion)
{
    JWBluetoothManage *link = JWBluetoothManage::sharedInstance();
    if (peripheral == link->connectedPerpheral())
        return;
    const std::weak_ptr<int> alive = m_alive;
    link->connectPeripheral(peripheral, [this, alive, completion](const Peripheral &connected, const QString &error) {
        if (alive.expired())
            return;
        if (error.isEmpty())
            takeConnected(connected);
        if (completion)
            completion(deviceList(), error);
    });
}

void QNDeviceManagerViewModel::autoConnectLastPeripheralCompletion(ListErrorBlock completion)
{
    JWBluetoothManage *link = JWBluetoothManage::sharedInstance();
    const Peripheral connected = link->connectedPerpheral();
    if (!connected.isNull() && !deviceList()[0].isEmpty() && deviceList()[0].first() == connected)
        return;
    const std::weak_ptr<int> alive = m_alive;
    link->autoConnectLastPeripheralCompletion(
        [this, alive, completion](const Peripheral &peripheral, const QString &error) {
            if (alive.expired())
                return;
            if (!peripheral.isNull() && error.isEmpty())
                takeConnected(peripheral);
            if (completion)
                completion(deviceList(), error);
        });
}
