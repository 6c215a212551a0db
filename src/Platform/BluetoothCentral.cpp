#include "BluetoothCentral.h"

#include "HeavyModules/HeavyModules.h"
#include "SandboxBluetoothCentral.h"

#include <QObject>
#include <QPointer>

namespace platform {
namespace {

BluetoothCentrals::Factory &centralFactory()
{
    // Built on the first call and returned by reference, so setFactory replaces it in place and
    // create sees the change. Until then it is an empty function, which tests as false.
    static BluetoothCentrals::Factory factory;
    return factory;
}

// Stands in when the plugin cannot be loaded: the radio is "unsupported", reported once on the
// event loop like a real central's first report; every request is a no-op.
class UnsupportedBluetoothCentral : public BluetoothCentral
{
public:
    UnsupportedBluetoothCentral() : m_context(new QObject)
    {
        // Queued because the owner can set its delegate only after the constructor has returned; a
        // direct call would find no callback. The report needs a running event loop in the thread
        // that created the central.
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                if (m_delegate.didUpdateState)
                    m_delegate.didUpdateState(Unsupported);
            },
            Qt::QueuedConnection);
    }
    // Deleting the receiver discards a report still in the queue. The lambda captures this, so it
    // must not run after the central is gone.
    ~UnsupportedBluetoothCentral() override { delete m_context; }

    int state() const override { return Unsupported; }
    bool isScanning() const override { return false; }
    void scanForPeripherals() override {}
    void stopScan() override {}
    void connectPeripheral(const BluetoothPeripheral &) override {}
    void cancelPeripheralConnection(const BluetoothPeripheral &) override {}
    void discoverServices(const BluetoothPeripheral &) override {}
    void discoverCharacteristics(const BluetoothPeripheral &, const QString &) override {}
    void writeValue(const BluetoothPeripheral &, const QByteArray &, const BluetoothCharacteristic &, int) override {}

private:
    QObject *m_context; // the queued report dies with the central
};

} // namespace

std::unique_ptr<BluetoothCentral> BluetoothCentrals::create()
{
    // The factory runs anew for each central and its result is handed on as it is, without trying
    // the sandbox or the desktop central after it.
    if (centralFactory())
        return centralFactory()();
    // The sandbox run (scripts/run.sh) names a paper file for its printer; the app as shipped
    // never does and talks to the radio.
    if (auto sandbox = SandboxBluetoothCentral::fromEnvironment())
        return sandbox;
    return makeDesktopBluetoothCentral();
}

// Affects later create calls only; centrals already handed out stay as they are.
void BluetoothCentrals::setFactory(Factory factory) { centralFactory() = std::move(factory); }

std::unique_ptr<BluetoothCentral> makeDesktopBluetoothCentral()
{
    if (BluetoothService *service = HeavyModules::bluetooth()) {
        if (auto central = service->createCentral())
            return central;
    }
    return std::make_unique<UnsupportedBluetoothCentral>();
}

void MemoryBluetoothCentral::scanForPeripherals()
{
    // Counts repeated requests too, while the scanning state is a plain flag: two scans followed
    // by one stop leave it false.
    ++scanRequests;
    scanning = true;
}

void MemoryBluetoothCentral::stopScan()
{
    ++stopScanRequests;
    scanning = false;
}

void MemoryBluetoothCentral::connectPeripheral(const BluetoothPeripheral &peripheral)
{
    // Recorded before the answer, so a callback that runs within this call already finds the
    // request in the list.
    connectRequests.append(peripheral);
    if (connectAtOnce)
        acceptConnection(peripheral);
}

void MemoryBluetoothCentral::cancelPeripheralConnection(const BluetoothPeripheral &peripheral)
{
    // Only records the request. No disconnection is reported until the test calls disconnect().
    cancelRequests.append(peripheral);
}

void MemoryBluetoothCentral::discoverServices(const BluetoothPeripheral &peripheral)
{
    // Each service is listed once, in order of first appearance: characteristics under A, B, A
    // give A, B. The same answer goes to whichever peripheral is asked about.
    QStringList services;
    for (const BluetoothCharacteristic &c : std::as_const(characteristics)) {
        if (!services.contains(c.serviceId))
            services.append(c.serviceId);
    }
    if (m_delegate.didDiscoverServices)
        m_delegate.didDiscoverServices(peripheral, services, QString());
}

void MemoryBluetoothCentral::discoverCharacteristics(const BluetoothPeripheral &peripheral, const QString &service)
{
    // An unknown service is answered too, with an empty list and no error.
    QList<BluetoothCharacteristic> found;
    for (const BluetoothCharacteristic &c : std::as_const(characteristics)) {
        if (c.serviceId == service)
            found.append(c);
    }
    if (m_delegate.didDiscoverCharacteristics)
        m_delegate.didDiscoverCharacteristics(peripheral, service, found, QString());
}

void MemoryBluetoothCentral::writeValue(const BluetoothPeripheral &peripheral, const QByteArray &data,
                                        const BluetoothCharacteristic &characteristic, int writeType)
{
    // The slice goes into two lists: writes keeps it for writtenData, unacknowledged holds it
    // until it is answered. The write type is stored but does not change this.
    const Write write{peripheral, characteristic, data, writeType};
    writes.append(write);
    unacknowledged.append(write);
    // Answers the oldest waiting slice, not necessarily this one. If two were waiting when the
    // flag was switched on, a third write acknowledges the first and leaves two.
    if (acknowledgeAtOnce)
        acknowledge();
}

void MemoryBluetoothCentral::report(int newState)
{
    // Set before the callback, so a delegate that asks state() sees the new value. Leaving
    // PoweredOn ends the scan without counting a stop request, and coming back does not resume it.
    currentState = newState;
    if (newState != PoweredOn)
        scanning = false;
    if (m_delegate.didUpdateState)
        m_delegate.didUpdateState(newState);
}

void MemoryBluetoothCentral::sight(const BluetoothPeripheral &peripheral, int rssi)
{
    if (m_delegate.didDiscoverPeripheral)
        m_delegate.didDiscoverPeripheral(peripheral, rssi);
}

void MemoryBluetoothCentral::acceptConnection(const BluetoothPeripheral &peripheral)
{
    if (m_delegate.didConnectPeripheral)
        m_delegate.didConnectPeripheral(peripheral);
}

void MemoryBluetoothCentral::failConnection(const BluetoothPeripheral &peripheral, const QString &error)
{
    if (m_delegate.didFailToConnectPeripheral)
        m_delegate.didFailToConnectPeripheral(peripheral, error);
}

void MemoryBluetoothCentral::disconnect(const BluetoothPeripheral &peripheral, const QString &error)
{
    // Writes still in flight die with the connection.
    unacknowledged.clear();
    // The queue is already empty here, so an acknowledge() from this callback returns false. The
    // dropped slices remain in writes.
    if (m_delegate.didDisconnectPeripheral)
        m_delegate.didDisconnectPeripheral(peripheral, error);
}

void MemoryBluetoothCentral::scanForPeripheralsWithServices(const QStringList &services,
                                                            std::optional<bool> allowDuplicates)
{
    scanServices = services;
    scanAllowDuplicates = allowDuplicates;
    // Shares the plain scan's counter and flag. A plain scan does not reset the two fields above,
    // which then still show the last filtered request.
    scanForPeripherals();
}

bool MemoryBluetoothCentral::isPrimaryService(const BluetoothPeripheral &, const QString &service) const
{
    return !secondaryServices.contains(service);
}

void MemoryBluetoothCentral::readRSSI(const BluetoothPeripheral &peripheral)
{
    ++rssiRequests;
    if (m_delegate.didReadRSSI)
        m_delegate.didReadRSSI(peripheral, signalStrength, rssiError);
}

void MemoryBluetoothCentral::setNotifyValue(const BluetoothPeripheral &peripheral,
                                            const BluetoothCharacteristic &characteristic, bool enabled)
{
    notifyRequests.append({characteristic, enabled});
    if (m_delegate.didUpdateNotificationState)
        m_delegate.didUpdateNotificationState(peripheral, characteristic, notifyError);
}

void MemoryBluetoothCentral::readValue(const BluetoothPeripheral &peripheral,
                                       const BluetoothCharacteristic &characteristic)
{
    readRequests.append(characteristic);
    // A missing entry is passed on as no value, which differs from a stored empty array. The held
    // data is copied before the callback runs, so the callback may change values.
    const auto held = values.constFind(characteristic.uuid);
    changeValue(peripheral, characteristic,
                held == values.cend() ? std::nullopt : std::optional<QByteArray>(*held));
}

QList<BluetoothPeripheral> MemoryBluetoothCentral::retrieveConnectedPeripherals(const QStringList &services)
{
    QList<BluetoothPeripheral> found;
    // The map is walked in order of identifier. The break adds a peripheral once even if it offers
    // several of the wanted services; an empty service list finds none.
    for (auto it = systemConnected.cbegin(); it != systemConnected.cend(); ++it) {
        for (const QString &service : services) {
            if (it.value().contains(service)) {
                found.append({it.key(), systemConnectedNames.value(it.key())});
                break;
            }
        }
    }
    return found;
}

void MemoryBluetoothCentral::changeValue(const BluetoothPeripheral &peripheral,
                                         const BluetoothCharacteristic &characteristic,
                                         const std::optional<QByteArray> &value)
{
    // Leaves values untouched, so a later read still answers with the value held there.
    if (m_delegate.didUpdateValue)
        m_delegate.didUpdateValue(peripheral, characteristic, value, QString());
}

bool MemoryBluetoothCentral::acknowledge(const QString &error)
{
    if (unacknowledged.isEmpty())
        return false;
    // Removed before the callback, which may therefore write the next slice or acknowledge again
    // without meeting this one twice. The data is stored first as well, so a read from the
    // callback sees it; with an error nothing is stored.
    const Write write = unacknowledged.takeFirst();
    if (error.isEmpty())
        values.insert(write.characteristic.uuid, write.data);
    if (m_delegate.didWriteValue)
        m_delegate.didWriteValue(write.peripheral, write.characteristic, error);
    return true;
}

int MemoryBluetoothCentral::acknowledgeAll()
{
    int count = 0;
    // The queue is looked at again after each callback. A sender that writes its next slice on
    // each acknowledgement gets three slices through in one call, and the result is 3.
    while (acknowledge())
        ++count;
    return count;
}

QByteArray MemoryBluetoothCentral::writtenData() const
{
    // Includes slices that failed or were dropped by a disconnection, in the order they were
    // written: "ab" then "cd" gives "abcd".
    QByteArray all;
    for (const Write &write : writes)
        all += write.data;
    return all;
}

} // namespace platform
