/*
 * Drives one Bluetooth central and turns its reports into answers for callers. A request looks up
 * the connected device, stores its completion in a table keyed by device (or by device and
 * service), then asks the central; the matching report finds the completion by the same key.
 * Lookups work on what earlier steps have cached, so the order is open, discover, connect, wait
 * for services, discover characteristics, then read, write or notify. Closing the adapter or a
 * connection drops stored completions without calling them.
 */
#include "PZPBluetoothManager.h"

#include "BluetoothCentral.h"
#include "PZPAdd.h"

#include <QTimer>

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Characteristic discoveries and what they found are kept per device and service: two devices
// offering the same service must not answer each other's requests.
QString discoveryKey(const QString &deviceId, const QString &serviceId)
{
    // The separator keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would
    // give the same key.
    return deviceId + QLatin1Char('\n') + serviceId;
}

QVariantMap characteristicRecord(const platform::BluetoothCharacteristic &characteristic)
{
    // A flag is true as soon as one bit of its mask is set, so the record tells whether an
    // operation is offered, not which variant of it.
    const int bits = characteristic.properties;
    const QVariantMap properties{
        {QStringLiteral("read"), (bits & PZPBluetoothManager::readProperties()) != 0},
        {QStringLiteral("write"), (bits & PZPBluetoothManager::writeProperties()) != 0},
        {QStringLiteral("notify"), (bits & PZPBluetoothManager::notifyProperties()) != 0},
        {QStringLiteral("indicate"), (bits & PZPBluetoothManager::indicateProperties()) != 0},
    };
    return {{QStringLiteral("uuid"), characteristic.uuid}, {QStringLiteral("properties"), properties}};
}

QVariantMap deviceRecord(const platform::BluetoothPeripheral &peripheral, int rssi)
{
    const platform::BluetoothAdvertisement &ad = peripheral.advertisement;
    QVariantMap record{{QStringLiteral("name"), peripheral.name},
                       {QStringLiteral("deviceId"), peripheral.identifier},
                       {QStringLiteral("RSSI"), rssi},
                       {QStringLiteral("advertisServiceUUIDs"), ad.serviceUuids}};
    // The three optional advertisement fields get a key only when they were sent, so a script can
    // tell a missing field from an empty one. Raw bytes go through toArrayBuffer, as value events
    // do.
    if (ad.localName)
        record.insert(QStringLiteral("localName"), *ad.localName);
    if (ad.serviceData) {
        QVariantMap data;
        for (auto it = ad.serviceData->cbegin(); it != ad.serviceData->cend(); ++it)
            data.insert(it.key(), PZPAdd::toArrayBuffer(it.value()));
        record.insert(QStringLiteral("serviceData"), data);
    }
    if (ad.manufacturerData)
        record.insert(QStringLiteral("advertisData"), PZPAdd::toArrayBuffer(*ad.manufacturerData));
    return record;
}

} // namespace

PZPBluetoothManager &PZPBluetoothManager::shareManager()
{
    static PZPBluetoothManager *manager = new PZPBluetoothManager; // lives as long as the process
    return *manager;
}

PZPBluetoothManager::~PZPBluetoothManager() = default;

// False without a central, so callers that test this first may use the central without a null
// check of their own.
bool PZPBluetoothManager::isDiscovering() const { return m_centralMgr && m_centralMgr->isScanning(); }

void PZPBluetoothManager::releaseCentral()
{
    if (!m_centralMgr)
        return;
    // The central may be the one whose report is running: it goes on a later turn, and its
    // reports are ignored from now on (they check the current central).
    platform::BluetoothCentral *old = m_centralMgr.release();
    QMetaObject::invokeMethod(this, [old] { delete old; }, Qt::QueuedConnection);
}

void PZPBluetoothManager::openBluetoothAdapterWithState(AdapterStateBlock state)
{
    releaseCentral();
    m_centralMgr = platform::BluetoothCentrals::create();
    // This pointer is compared and not followed inside the reports. Because releaseCentral defers
    // the deletion, a new central cannot get the address of an old one that may still be
    // reporting, so the comparison is reliable.
    platform::BluetoothCentral *central = m_centralMgr.get();
    // Each report first checks that it comes from the current central.
    auto current = [this, central] { return m_centralMgr.get() == central; };
    platform::BluetoothCentral::Delegate delegate;
    delegate.didUpdateState = [this, current](int s) {
        if (current())
            didUpdateState(s);
    };
    delegate.didDiscoverPeripheral = [this, current](const Peripheral &p, int rssi) {
        if (current())
            didDiscoverPeripheral(p, rssi);
    };
    delegate.didConnectPeripheral = [this, current](const Peripheral &p) {
        if (current())
            didConnectPeripheral(p);
    };
    // A failed attempt and a lost connection end in the same handler: both leave the device
    // unconnected and answer false. The error text is not passed on.
    delegate.didFailToConnectPeripheral = [this, current](const Peripheral &p, const QString &) {
        if (current())
            didDisconnectPeripheral(p);
    };
    delegate.didDisconnectPeripheral = [this, current](const Peripheral &p, const QString &) {
        if (current())
            didDisconnectPeripheral(p);
    };
    delegate.didDiscoverServices = [this, current](const Peripheral &p, const QStringList &ids, const QString &) {
        if (current())
            didDiscoverServices(p, ids);
    };
    delegate.didDiscoverCharacteristics = [this, current](const Peripheral &p, const QString &service,
                                                          const QList<Characteristic> &found, const QString &) {
        if (current())
            didDiscoverCharacteristics(p, service, found);
    };
    delegate.didReadRSSI = [this, current](const Peripheral &p, int rssi, const QString &error) {
        if (current())
            didReadRSSI(p, rssi, error);
    };
    delegate.didUpdateNotificationState = [this, current](const Peripheral &p, const Characteristic &,
                                                          const QString &error) {
        if (current())
            didUpdateNotificationState(p, error);
    };
    delegate.didUpdateValue = [this, current](const Peripheral &p, const Characteristic &c,
                                              const std::optional<QByteArray> &value, const QString &) {
        if (current())
            didUpdateValue(p, c, value);
    };
    delegate.didWriteValue = [this, current](const Peripheral &p, const Characteristic &, const QString &error) {
        if (current())
            didWriteValue(p, error);
    };
    central->setDelegate(std::move(delegate));
    onBluetoothAdapterState = std::move(state);
    m_adapterHasInit = true;
}

void PZPBluetoothManager::closeBluetoothAdapter()
{
    // Must come before the release, as the scan can no longer be reached once the central is let
    // go.
    if (isDiscovering())
        m_centralMgr->stopScan();
    releaseCentral();
    // Moved out first: dropping a completion may release a handler that calls back in.
    const auto dropped = std::make_tuple(std::exchange(m_onDeviceHasConnectedDic, {}),
                                         std::exchange(m_onGetCharacteristicsDic, {}),
                                         std::exchange(m_readRSSICompletionDic, {}),
                                         std::exchange(m_notifyCompletionDic, {}),
                                         std::exchange(m_writeCompletionDic, {}));
    // From here the tables are emptied while `dropped` still holds the completions. They are
    // destroyed when the function returns, so a handler that calls back in meets the closed state
    // and not a half-cleared one. The event blocks set by the owner are left in place.
    m_devices.clear();
    m_peripherals.clear();
    m_connectedPeripherals.clear();
    m_knownServices.clear();
    m_knownCharacteristics.clear();
    for (QTimer *timer : std::exchange(m_connectTimers, {}))
        timer->deleteLater();
    m_available = false;
    m_adapterHasInit = false;
}

void PZPBluetoothManager::startBluetoothDevicesDiscovery()
{
    // An unset service filter is handed over as an empty list. Without an open adapter the call
    // does nothing.
    if (m_centralMgr)
        m_centralMgr->scanForPeripheralsWithServices(services.value_or(QStringList()), allowDuplicatesKey);
}

void PZPBluetoothManager::stopBluetoothDevicesDiscovery()
{
    if (isDiscovering())
        m_centralMgr->stopScan();
}

QVariantList PZPBluetoothManager::getConnectedBluetoothDevicesWithServices(const QStringList &serviceIds)
{
    QVariantList records;
    // An empty list of services gives an empty answer without asking the central.
    if (serviceIds.isEmpty() || !m_centralMgr)
        return records;
    for (const Peripheral &peripheral : m_centralMgr->retrieveConnectedPeripherals(serviceIds)) {
        records.append(QVariantMap{
            {QStringLiteral("name"), peripheral.name.isEmpty() ? QStringLiteral("未知设备") : peripheral.name},
            {QStringLiteral("deviceId"), peripheral.identifier}});
    }
    return records;
}

void PZPBluetoothManager::createBLEConnectionWithDeviceId(const QString &deviceId, double timeout,
                                                          ConnectCompletion completion)
{
    // Only devices reported by a discovery since the adapter was opened can be connected to; for
    // others the completion gets false at once.
    const Peripheral *found = nullptr;
    for (const Peripheral &peripheral : std::as_const(m_peripherals)) {
        if (peripheral.identifier == deviceId) {
            found = &peripheral;
            break;
        }
    }
    if (!found || !m_centralMgr) {
        if (completion)
            completion(false);
        return;
    }
    // A copy, because `found` points into m_peripherals, which a report may change while the
    // connection is being made. The timer's handler needs its own copy as well.
    const Peripheral peripheral = *found;
    // Stored before asking: a central may confirm inside the request.
    m_onDeviceHasConnectedDic.insert(deviceId, std::move(completion));
    // An earlier attempt for the same device may still have its timer running. Inserting the new
    // one would only replace the table entry, and the old timer would then cut off the new
    // attempt.
    stopConnectTimer(deviceId);
    if (timeout > 0) {
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        // Seconds become whole milliseconds, held within the range of int: 10 gives 10000, 0.0004
        // gives 0.4 and is raised to 1, and anything from about 2147483 seconds up is capped. The
        // cap is tested on the double, before the cast could overflow. A timeout of zero or less
        // sets no limit.
        const double ms = timeout * 1000.0;
        timer->setInterval(ms >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : std::max(1, int(ms)));
        connect(timer, &QTimer::timeout, this, [this, peripheral] { cancelConnect(peripheral); });
        m_connectTimers.insert(deviceId, timer);
        // Stored and started before the request, so that a confirmation arriving inside
        // connectPeripheral finds the timer and stops it.
        timer->start();
    }
    m_centralMgr->connectPeripheral(peripheral);
}

void PZPBluetoothManager::stopConnectTimer(const QString &deviceId)
{
    // This also runs from the timer's own timeout signal. Deleting it directly would destroy the
    // sender, and with it the captured peripheral that cancelConnect is still using; deleteLater
    // waits for a later turn of the event loop.
    if (QTimer *timer = m_connectTimers.take(deviceId)) {
        timer->stop();
        timer->deleteLater();
    }
}

void PZPBluetoothManager::cancelConnect(const Peripheral &peripheral)
{
    stopConnectTimer(peripheral.identifier);
    // Taken out before the central is told to cancel: a disconnect report caused by the cancel
    // then finds no completion, and the caller gets a single false.
    const ConnectCompletion completion = m_onDeviceHasConnectedDic.take(peripheral.identifier);
    if (m_centralMgr)
        m_centralMgr->cancelPeripheralConnection(peripheral);
    if (completion)
        completion(false);
}

void PZPBluetoothManager::forgetDiscoveries(const QString &deviceId)
{
    // The service list is the index to the characteristic entries, whose keys hold both ids. Were
    // it lost first, those entries could not be found and would stay behind.
    for (const QString &serviceId : m_knownServices.take(deviceId))
        m_knownCharacteristics.remove(discoveryKey(deviceId, serviceId));
}

void PZPBluetoothManager::closeBLEConnectionWithDeviceId(const QString &deviceId)
{
    // A device that is not connected is left alone, so an attempt still under way is not ended
    // here.
    const std::optional<Peripheral> peripheral = connetedPeripheralWithDeviceId(deviceId);
    if (!peripheral)
        return;
    // Moved out first: dropping a completion may release a handler.
    const QStringList known = m_knownServices.value(deviceId);
    // Collected by way of the known services, which must be read before
    // removeDisconnectedPeripheral clears them. The vector keeps the completions alive until the
    // function returns, when the tables are already consistent.
    std::vector<CharacteristicsCompletion> dropped;
    for (const QString &serviceId : known)
        dropped.push_back(m_onGetCharacteristicsDic.take(discoveryKey(deviceId, serviceId)));
    const auto droppedToo = std::make_tuple(m_onDeviceHasConnectedDic.take(deviceId), m_readRSSICompletionDic.take(deviceId),
                                            m_notifyCompletionDic.take(deviceId), m_writeCompletionDic.take(deviceId));
    stopConnectTimer(deviceId);
    // The device leaves the tables before the central is asked to cancel, so handlers that run
    // during the cancel already see it as disconnected. A disconnect report that follows still
    // reaches the connection event block, but no completion.
    removeDisconnectedPeripheral(*peripheral);
    if (m_centralMgr)
        m_centralMgr->cancelPeripheralConnection(*peripheral);
}

QVariantList PZPBluetoothManager::getBLEDeviceServicesWithDeviceId(const QString &deviceId) const
{
    QVariantList records;
    const std::optional<Peripheral> peripheral = connetedPeripheralWithDeviceId(deviceId);
    if (!peripheral || !m_centralMgr)
        return records;
    // Lists what the central has reported so far: right after connecting this is empty, until
    // didDiscoverServices has run.
    for (const QString &serviceId : m_knownServices.value(deviceId)) {
        records.append(QVariantMap{{QStringLiteral("uuid"), serviceId},
                                   {QStringLiteral("isPrimary"), m_centralMgr->isPrimaryService(*peripheral, serviceId)}});
    }
    return records;
}

void PZPBluetoothManager::getBLEDeviceRSSIWithDeviceId(const QString &deviceId, RSSICompletion completion)
{
    // For a device that is not connected the completion is dropped without a call, here and in the
    // other requests below. A caller that needs an answer has to check
    // deviceIsConnectedWithDeviceId first.
    const std::optional<Peripheral> peripheral = connetedPeripheralWithDeviceId(deviceId);
    if (!peripheral || !m_centralMgr)
        return;
    // One slot per device: a second request before the report replaces the first completion. It is
    // stored before the request in case the central answers inside the call.
    m_readRSSICompletionDic.insert(deviceId, std::move(completion));
    m_centralMgr->readRSSI(*peripheral);
}

void PZPBluetoothManager::getBLEDeviceCharacteristicsWithDeviceId(const QString &deviceId, const QString &serviceId,
                                                                  CharacteristicsCompletion completion)
{
    const std::optional<Peripheral> peripheral = connetedPeripheralWithDeviceId(deviceId);
    if (!peripheral || !m_centralMgr)
        return;
    // An unknown service answers with no list at all, which differs from the empty list of a
    // service without characteristics.
    if (!serviceWithConnetedPeripheral(*peripheral, serviceId)) {
        if (completion)
            completion(std::nullopt);
        return;
    }
    // Keyed by service too, so requests for two services of one device can be under way together
    // without taking each other's answers.
    m_onGetCharacteristicsDic.insert(discoveryKey(deviceId, serviceId), std::move(completion));
    m_centralMgr->discoverCharacteristics(*peripheral, serviceId);
}

void PZPBluetoothManager::notifyBLECharacteristicValueChangeWithDeviceId(const QString &deviceId,
                                                                         const QString &serviceId,
                                                                         const QString &characteristicId, bool state,
                                                                         ResultCompletion completion)
{
    const std::optional<Peripheral> peripheral = connetedPeripheralWithDeviceId(deviceId);
    if (!peripheral || !m_centralMgr)
        return;
    // Either property is enough to subscribe. The lookup sees only characteristics already
    // discovered, so getBLEDeviceCharacteristicsWithDeviceId must have been answered for this
    // service before; otherwise the result is 0.
    const std::optional<Characteristic> characteristic =
        findCharacteristic(deviceId, serviceId, characteristicId, notifyProperties() | indicateProperties());
    if (!characteristic) {
        if (completion)
            completion(0);
        return;
    }
    // The slot belongs to the device, not to the characteristic: of two overlapping requests on
    // one device, the later completion receives the reports of both.
    m_notifyCompletionDic.insert(deviceId, std::move(completion));
    m_centralMgr->setNotifyValue(*peripheral, *characteristic, state);
}

void PZPBluetoothManager::readBLECharacteristicValueWithDeviceId(const QString &deviceId, const QString &serviceId,
                                                                 const QString &characteristicId,
                                                                 ResultCompletion completion)
{
    const std::optional<Peripheral> peripheral = connetedPeripheralWithDeviceId(deviceId);
    if (!peripheral || !m_centralMgr)
        return;
    const std::optional<Characteristic> characteristic =
        findCharacteristic(deviceId, serviceId, characteristicId, readProperties());
    if (!characteristic) {
        if (completion)
            completion(0);
        return;
    }
    // The value itself comes as a value event; the request is answered once it is made.
    m_centralMgr->readValue(*peripheral, *characteristic);
    // 1 means that the read was requested, not that it succeeded; the bytes arrive through
    // onBLECharacteristicValueChange.
    if (completion)
        completion(1);
}

void PZPBluetoothManager::writeBLECharacteristicValueWithDeviceId(const QString &deviceId, const QString &serviceId,
                                                                  const QString &characteristicId,
                                                                  const QByteArray &value, ResultCompletion completion)
{
    const std::optional<Peripheral> peripheral = connetedPeripheralWithDeviceId(deviceId);
    if (!peripheral || !m_centralMgr)
        return;
    const std::optional<Characteristic> characteristic =
        findCharacteristic(deviceId, serviceId, characteristicId, writeProperties());
    if (!characteristic) {
        if (completion)
            completion(0);
        return;
    }
    // Held for didWriteValue, which answers 1 or 0. The write asks for a response because that
    // report is what completes the request.
    m_writeCompletionDic.insert(deviceId, std::move(completion));
    m_centralMgr->writeValue(*peripheral, value, *characteristic, platform::BluetoothCentral::WithResponse);
}

bool PZPBluetoothManager::deviceIsConnectedWithDeviceId(const QString &deviceId) const
{
    return connetedPeripheralWithDeviceId(deviceId).has_value();
}

bool PZPBluetoothManager::serviceIsExistWithDeviceId(const QString &deviceId, const QString &serviceId) const
{
    const std::optional<Peripheral> peripheral = connetedPeripheralWithDeviceId(deviceId);
    return peripheral && serviceWithConnetedPeripheral(*peripheral, serviceId);
}

bool PZPBluetoothManager::characteristicIsExistWithDeviceId(const QString &deviceId, const QString &serviceId,
                                                            const QString &characteristicId) const
{
    // A mask of 0 asks for no property, so existence alone counts.
    return findCharacteristic(deviceId, serviceId, characteristicId, 0).has_value();
}

std::optional<platform::BluetoothPeripheral>
PZPBluetoothManager::connetedPeripheralWithDeviceId(const QString &deviceId) const
{
    for (const Peripheral &peripheral : m_connectedPeripherals) {
        if (peripheral.identifier == deviceId)
            return peripheral;
    }
    return std::nullopt;
}

std::optional<QString> PZPBluetoothManager::serviceWithConnetedPeripheral(const Peripheral &peripheral,
                                                                          const QString &serviceId) const
{
    // Ids are compared as plain text, so a caller must pass the form that the service list gave.
    for (const QString &known : m_knownServices.value(peripheral.identifier)) {
        if (known == serviceId)
            return known;
    }
    return std::nullopt;
}

std::optional<platform::BluetoothCharacteristic>
PZPBluetoothManager::characteristicsWithConnetedService(const Peripheral &peripheral, const QString &serviceId,
                                                        const QString &characteristicId, int properties) const
{
    for (const Characteristic &characteristic :
         m_knownCharacteristics.value(discoveryKey(peripheral.identifier, serviceId))) {
        // One shared bit satisfies the mask: with notify and indicate asked for, a characteristic
        // offering just one of them matches.
        if (characteristic.uuid == characteristicId && (properties == 0 || (characteristic.properties & properties)))
            return characteristic;
    }
    return std::nullopt;
}

std::optional<platform::BluetoothCharacteristic>
PZPBluetoothManager::findCharacteristic(const QString &deviceId, const QString &serviceId,
                                        const QString &characteristicId, int properties) const
{
    // The device is checked first, then the service, then the characteristic, so a miss at any
    // level gives the same empty result. Callers that must tell the levels apart use the separate
    // existence checks.
    const std::optional<Peripheral> peripheral = connetedPeripheralWithDeviceId(deviceId);
    if (!peripheral || !serviceWithConnetedPeripheral(*peripheral, serviceId))
        return std::nullopt;
    return characteristicsWithConnetedService(*peripheral, serviceId, characteristicId, properties);
}

void PZPBluetoothManager::removeDisconnectedPeripheral(const Peripheral &peripheral)
{
    m_connectedPeripherals.removeAll(peripheral);
    // A new connection discovers its services afresh.
    forgetDiscoveries(peripheral.identifier);
}

void PZPBluetoothManager::didUpdateState(int state)
{
    // Every state but PoweredOn counts as unavailable. The flag is set before the block runs, so a
    // handler that asks back gets the new value.
    m_available = state == platform::BluetoothCentral::PoweredOn;
    // The block is called through a copy, as in the other reports: a handler may replace or clear
    // the member while it runs, which would otherwise destroy the function being executed.
    if (const AdapterStateBlock block = onBluetoothAdapterState)
        block(state, m_available, isDiscovering());
}

void PZPBluetoothManager::didDiscoverPeripheral(const Peripheral &peripheral, int rssi)
{
    // Devices without a name are neither listed nor reported, and so cannot be connected to by id.
    if (peripheral.name.isEmpty())
        return;
    const QVariantMap record = deviceRecord(peripheral, rssi);
    bool known = false;
    // m_devices and m_peripherals run in parallel: index i is the same device in both, so each
    // change must touch both. A repeated sighting overwrites in place, keeping one entry per
    // device with the latest signal strength and advertisement.
    for (qsizetype i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).toMap().value(QStringLiteral("deviceId")).toString() == peripheral.identifier) {
            m_devices[i] = record;
            m_peripherals[i] = peripheral;
            known = true;
            break;
        }
    }
    if (!known) {
        m_devices.append(record);
        m_peripherals.append(peripheral);
    }
    // The event carries this one device, not the whole list, and comes for repeated sightings too.
    if (const DeviceFoundBlock block = onBluetoothDeviceFound)
        block(QVariantList{record});
}

void PZPBluetoothManager::didConnectPeripheral(const Peripheral &peripheral)
{
    if (!m_centralMgr)
        return;
    // Any connection ends a running scan; a caller that wants more devices has to start discovery
    // again.
    m_centralMgr->stopScan();
    // Services of an earlier connection are the platform's old objects: discovered afresh.
    forgetDiscoveries(peripheral.identifier);
    // An empty entry marks the services as not yet known, so lookups fail cleanly until the report
    // arrives.
    m_knownServices.insert(peripheral.identifier, {});
    // Must precede discoverServices: didDiscoverServices ignores a device that is not in this
    // list, and a central may report inside the request. The check keeps a repeated report from
    // adding the device twice.
    if (!m_connectedPeripherals.contains(peripheral))
        m_connectedPeripherals.append(peripheral);
    // Stopped before any handler runs; left running, the time limit would cancel a connection that
    // has succeeded.
    stopConnectTimer(peripheral.identifier);
    m_centralMgr->discoverServices(peripheral);
    // Services have been asked for but may not have arrived when this gets true. The completion is
    // read and not taken, so it stays stored and a later disconnect report calls it again with
    // false.
    if (const ConnectCompletion completion = m_onDeviceHasConnectedDic.value(peripheral.identifier))
        completion(true);
    if (const EventBlock block = onBLEConnectionStateChange)
        block({{QStringLiteral("deviceId"), peripheral.identifier}, {QStringLiteral("connected"), true}});
}

void PZPBluetoothManager::didDisconnectPeripheral(const Peripheral &peripheral)
{
    // Done first, so the handlers called below find the device gone and its discoveries forgotten.
    removeDisconnectedPeripheral(peripheral);
    // An attempt that has failed is no longer running: its time limit would only answer the
    // same failure a second time.
    stopConnectTimer(peripheral.identifier);
    if (const ConnectCompletion completion = m_onDeviceHasConnectedDic.value(peripheral.identifier))
        completion(false);
    if (const EventBlock block = onBLEConnectionStateChange)
        block({{QStringLiteral("deviceId"), peripheral.identifier}, {QStringLiteral("connected"), false}});
}

void PZPBluetoothManager::didDiscoverServices(const Peripheral &peripheral, const QStringList &serviceIds)
{
    // Only a connected peripheral knows services.
    if (connetedPeripheralWithDeviceId(peripheral.identifier))
        m_knownServices.insert(peripheral.identifier, serviceIds);
}

void PZPBluetoothManager::didDiscoverCharacteristics(const Peripheral &peripheral, const QString &serviceId,
                                                     const QList<Characteristic> &found)
{
    if (!connetedPeripheralWithDeviceId(peripheral.identifier))
        return;
    // The same key under which the request stored its completion; a different one would leave the
    // caller unanswered.
    const QString key = discoveryKey(peripheral.identifier, serviceId);
    // Two forms are built in one pass: the native list serves later lookups, the records go to the
    // caller.
    QList<Characteristic> ofService;
    QVariantList records;
    for (Characteristic characteristic : found) {
        // The service is the one asked for, whatever the central filled in.
        characteristic.serviceId = serviceId;
        ofService.append(characteristic);
        records.append(characteristicRecord(characteristic));
    }
    // Stored before the completion runs, so a handler can read, write or subscribe straight away.
    m_knownCharacteristics.insert(key, ofService);
    if (const CharacteristicsCompletion completion = m_onGetCharacteristicsDic.value(key))
        completion(records);
}

void PZPBluetoothManager::didReadRSSI(const Peripheral &peripheral, int rssi, const QString &error)
{
    // A failed read has no strength to report: the handler answers its failure.
    if (const RSSICompletion completion = m_readRSSICompletionDic.value(peripheral.identifier))
        completion(error.isEmpty() ? std::optional<int>(rssi) : std::nullopt);
}

void PZPBluetoothManager::didUpdateNotificationState(const Peripheral &peripheral, const QString &error)
{
    // No error text means success. The new on or off state is not passed on, so switching on and
    // switching off both answer 1.
    if (const ResultCompletion completion = m_notifyCompletionDic.value(peripheral.identifier))
        completion(error.isEmpty() ? 1 : 0);
}

void PZPBluetoothManager::didUpdateValue(const Peripheral &peripheral, const Characteristic &characteristic,
                                         const std::optional<QByteArray> &value)
{
    QVariantMap event{{QStringLiteral("deviceId"), peripheral.identifier},
                      {QStringLiteral("serviceId"), characteristic.serviceId},
                      {QStringLiteral("characteristicId"), characteristic.uuid}};
    // Without a value the key is left out, while an empty value still gives an empty buffer.
    // Answers to reads and notified changes share this event and are told apart by their ids
    // alone.
    if (value)
        event.insert(QStringLiteral("value"), PZPAdd::toArrayBuffer(*value));
    if (const EventBlock block = onBLECharacteristicValueChange)
        block(event);
}

void PZPBluetoothManager::didWriteValue(const Peripheral &peripheral, const QString &error)
{
    // Like the other completions looked up by value, this one stays in its table until a new write
    // to the device replaces it or a close removes it.
    if (const ResultCompletion completion = m_writeCompletionDic.value(peripheral.identifier))
        completion(error.isEmpty() ? 1 : 0);
}

#include "moc_PZPBluetoothManager.cpp"
