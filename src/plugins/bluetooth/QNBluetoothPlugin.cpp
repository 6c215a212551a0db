/*
 * Implements platform::BluetoothCentral on Qt's Bluetooth classes and reports results through the
 * callbacks in m_delegate. The calls build on each other: a scan records devices in m_seen,
 * connecting takes the device from there and creates a Link in m_links, service discovery runs on
 * the link's controller, and characteristic discovery adds the service objects that reads, writes
 * and notification switches look up. Requests that cannot even be started because the device,
 * service or characteristic is not found mostly answer through queue(), so the caller gets the
 * error from the event loop and not from inside its own call.
 */
#include "QNBluetoothPlugin.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QHash>
#include <QLowEnergyDescriptor>
#include <QSet>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QPointer>

namespace {

using platform::BluetoothCentral;
using platform::BluetoothCharacteristic;
using platform::BluetoothPeripheral;

// The result is the key of both m_seen and m_links, so a device has to yield the same text at
// every sighting.
QString identifierOf(const QBluetoothDeviceInfo &info)
{
    // Linux and Android name devices by address, Apple systems by a per-host UUID.
    return info.address().isNull() ? info.deviceUuid().toString() : info.address().toString();
}

// UUIDs in the upper-case text form without braces, as the pages are given them.
QString uuidText(const QBluetoothUuid &uuid)
{
    // Short UUIDs come out in full length too: 0x180F becomes
    // 0000180F-0000-1000-8000-00805F9B34FB.
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

// Fields the device did not advertise are left as default-constructed, so a receiver can tell a
// missing name or missing data from a present one.
platform::BluetoothAdvertisement advertisementOf(const QBluetoothDeviceInfo &info)
{
    platform::BluetoothAdvertisement ad;
    if (!info.name().isEmpty())
        ad.localName = info.name();
    for (const QBluetoothUuid &uuid : info.serviceUuids())
        ad.serviceUuids.append(uuidText(uuid));
    const QMultiHash<QBluetoothUuid, QByteArray> serviceData = info.serviceData();
    if (!serviceData.isEmpty()) {
        QMap<QString, QByteArray> data;
        // The source may hold several values for one UUID, but the map keeps one: the last one
        // iterated replaces those before it.
        for (auto it = serviceData.cbegin(); it != serviceData.cend(); ++it)
            data.insert(uuidText(it.key()), it.value());
        ad.serviceData = data;
    }
    const QMultiHash<quint16, QByteArray> maker = info.manufacturerData();
    if (!maker.isEmpty()) {
        // As advertised: the company id (little-endian), then its data.
        const quint16 company = maker.cbegin().key();
        QByteArray bytes;
        bytes.append(char(company & 0xff));
        bytes.append(char(company >> 8));
        bytes.append(maker.cbegin().value());
        ad.manufacturerData = bytes;
    }
    return ad;
}

int stateOf(const QBluetoothLocalDevice *local)
{
    // A null pointer stands for a machine without an adapter. Of the host modes only
    // HostPoweredOff counts as off; connectable and discoverable modes all map to PoweredOn.
    if (!local || !local->isValid())
        return BluetoothCentral::Unsupported;
    return local->hostMode() == QBluetoothLocalDevice::HostPoweredOff ? BluetoothCentral::PoweredOff
                                                                       : BluetoothCentral::PoweredOn;
}

// Has no Q_OBJECT macro, so it declares no signals or slots of its own and listens through
// lambdas. They are connected with this as context, which removes them when the object is
// destroyed.
class QNBluetoothCentral : public QObject, public BluetoothCentral
{
public:
    QNBluetoothCentral()
    {
        // No adapter means no local device at all; asking for one would pick a default that is not there.
        if (!QBluetoothLocalDevice::allDevices().isEmpty()) {
            m_local = new QBluetoothLocalDevice(this);
            connect(m_local, &QBluetoothLocalDevice::hostModeStateChanged, this, [this] { updateState(); });
        }
        m_state = stateOf(m_local);
        // Queued so that whoever creates the central can set its delegate first. Both the delegate
        // and m_state are read when the call runs, so the state reported is the one current by
        // then.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_delegate.didUpdateState)
                    m_delegate.didUpdateState(m_state);
            },
            Qt::QueuedConnection);
    }

    ~QNBluetoothCentral() override
    {
        // Emptied first, so that disconnects triggered by the loop below no longer call into the
        // delegate.
        m_delegate = {};
        for (Link &link : m_links) {
            if (link.controller)
                link.controller->disconnectFromDevice();
        }
    }

    int state() const override { return m_state; }
    bool isScanning() const override { return m_agent && m_agent->isActive(); }

    // No filter and duplicates allowed, so every low-energy sighting is reported.
    void scanForPeripherals() override { scanForPeripheralsWithServices({}, true); }

    void scanForPeripheralsWithServices(const QStringList &services, std::optional<bool> allowDuplicates) override
    {
        // Without a powered adapter the request is dropped with no callback; the caller has to
        // wait for didUpdateState and scan again.
        if (m_state != PoweredOn)
            return;
        m_filter = services;
        m_allowDuplicates = allowDuplicates.value_or(false);
        // Every call starts a new reporting round, even while the agent is already scanning, so
        // devices reported earlier are announced again.
        m_reportedThisScan.clear();
        // Created on the first scan and reused afterwards, which keeps the signals connected
        // exactly once.
        if (!m_agent) {
            m_agent = new QBluetoothDeviceDiscoveryAgent(this);
            m_agent->setLowEnergyDiscoveryTimeout(0); // until stopped
            connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                    [this](const QBluetoothDeviceInfo &info) { sighted(info); });
            connect(m_agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                    [this](const QBluetoothDeviceInfo &info, QBluetoothDeviceInfo::Fields) { sighted(info); });
        }
        // A running agent is not restarted: sighted() reads the filter and the duplicates flag on
        // each sighting, so new values apply at once.
        if (!m_agent->isActive())
            m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    }

    void stopScan() override
    {
        if (m_agent && m_agent->isActive())
            m_agent->stop();
    }

    void connectPeripheral(const BluetoothPeripheral &peripheral) override
    {
        // Only a device recorded by sighted() can be connected, because Qt needs its
        // QBluetoothDeviceInfo and not just the identifier.
        const auto seen = m_seen.constFind(peripheral.identifier);
        if (seen == m_seen.cend()) {
            queue([this, peripheral] {
                if (m_delegate.didFailToConnectPeripheral)
                    m_delegate.didFailToConnectPeripheral(peripheral, QStringLiteral("peripheral not in range"));
            });
            return;
        }
        // A printer seen again while its connection is being made (scans keep reporting it) keeps
        // that attempt, as a radio stack does for a repeated request.
        if (const auto running = m_links.constFind(peripheral.identifier);
            running != m_links.cend() && running->controller
            && running->controller->state() != QLowEnergyController::UnconnectedState)
            return;
        // What can remain here is a link whose controller is unconnected. Removing it gives the
        // new attempt an empty service table and a cleared connected flag.
        dropLink(peripheral.identifier);
        Link &link = m_links[peripheral.identifier];
        link.peripheral = peripheral;
        QLowEnergyController *controller = QLowEnergyController::createCentral(*seen, this);
        link.controller = controller;
        connect(controller, &QLowEnergyController::connected, this, [this, peripheral] {
            m_links[peripheral.identifier].connected = true;
            if (m_delegate.didConnectPeripheral)
                m_delegate.didConnectPeripheral(peripheral);
        });
        // Handles attempts that fail before the connection stands. Once connected, the
        // disconnected handler does the clean-up, so the delegate hears of one loss and not two.
        connect(controller, &QLowEnergyController::errorOccurred, this,
                [this, peripheral, controller](QLowEnergyController::Error) {
                    const Link link = m_links.value(peripheral.identifier);
                    // A dropped controller lives on until deleteLater() takes effect and can still
                    // emit; its signals must not touch a newer link under the same identifier.
                    if (link.controller != controller)
                        return;
                    const QString error = controller->errorString();
                    if (link.connected)
                        return; // a disconnected signal follows
                    dropLink(peripheral.identifier);
                    if (m_delegate.didFailToConnectPeripheral)
                        m_delegate.didFailToConnectPeripheral(peripheral, error.isEmpty() ? QStringLiteral("error") : error);
                });
        connect(controller, &QLowEnergyController::disconnected, this, [this, peripheral, controller] {
            if (m_links.value(peripheral.identifier).controller != controller)
                return;
            // The link goes before the delegate is told, so a delegate that reconnects from inside
            // the callback starts with a fresh one.
            dropLink(peripheral.identifier);
            if (m_delegate.didDisconnectPeripheral)
                m_delegate.didDisconnectPeripheral(peripheral, QString());
        });
        connect(controller, &QLowEnergyController::discoveryFinished, this, [this, peripheral, controller] {
            QStringList services;
            for (const QBluetoothUuid &uuid : controller->services())
                services.append(uuidText(uuid));
            if (m_delegate.didDiscoverServices)
                m_delegate.didDiscoverServices(peripheral, services, QString());
        });
        // Called last, when all handlers are connected, so that no early signal is missed.
        controller->connectToDevice();
    }

    void cancelPeripheralConnection(const BluetoothPeripheral &peripheral) override
    {
        const Link link = m_links.value(peripheral.identifier);
        if (!link.controller)
            return;
        // An established connection is closed and its link stays until the disconnected signal
        // arrives. An attempt still in progress is dropped straight away, without any callback.
        if (link.connected) {
            link.controller->disconnectFromDevice(); // reported through disconnected
            return;
        }
        dropLink(peripheral.identifier);
    }

    void discoverServices(const BluetoothPeripheral &peripheral) override
    {
        // Without a link nothing is sent and no callback follows. The answer otherwise arrives
        // through the discoveryFinished handler set up in connectPeripheral().
        const Link link = m_links.value(peripheral.identifier);
        if (link.controller)
            link.controller->discoverServices();
    }

    void discoverCharacteristics(const BluetoothPeripheral &peripheral, const QString &service) override
    {
        Link &link = m_links[peripheral.identifier];
        if (!link.controller)
            return;
        // Qt returns null for a service the controller has not discovered, so discoverServices()
        // must have finished first. With the controller as parent, the object is deleted together
        // with it.
        QLowEnergyService *object = link.controller->createServiceObject(QBluetoothUuid(service), link.controller);
        if (!object) {
            queue([this, peripheral, service] {
                if (m_delegate.didDiscoverCharacteristics)
                    m_delegate.didDiscoverCharacteristics(peripheral, service, {}, QStringLiteral("no such service"));
            });
            return;
        }
        // Stored under the caller's own spelling, and the characteristics found below carry that
        // same text as their service id. Later lookups compare it exactly, including case.
        link.services.insert(service, object);
        connect(object, &QLowEnergyService::stateChanged, this,
                [this, peripheral, service, object](QLowEnergyService::ServiceState state) {
                    // The state passes through intermediate values during discovery; the
                    // characteristics are complete only in this one.
                    if (state != QLowEnergyService::RemoteServiceDiscovered)
                        return;
                    QList<BluetoothCharacteristic> found;
                    for (const QLowEnergyCharacteristic &c : object->characteristics())
                        found.append({service, uuidText(c.uuid()), int(c.properties())});
                    if (m_delegate.didDiscoverCharacteristics)
                        m_delegate.didDiscoverCharacteristics(peripheral, service, found, QString());
                });
        // Qt emits this for writes with response, so a write without response gets no success
        // callback.
        connect(object, &QLowEnergyService::characteristicWritten, this,
                [this, peripheral, service](const QLowEnergyCharacteristic &c, const QByteArray &) {
                    if (m_delegate.didWriteValue)
                        m_delegate.didWriteValue(peripheral, {service, uuidText(c.uuid()), int(c.properties())},
                                                 QString());
                });
        // Shared by reads and notifications, so the delegate receives both through didUpdateValue
        // and cannot tell them apart.
        auto valueReport = [this, peripheral, service](const QLowEnergyCharacteristic &c, const QByteArray &value) {
            if (m_delegate.didUpdateValue)
                m_delegate.didUpdateValue(peripheral, {service, uuidText(c.uuid()), int(c.properties())}, value, QString());
        };
        connect(object, &QLowEnergyService::characteristicRead, this, valueReport);
        connect(object, &QLowEnergyService::characteristicChanged, this, valueReport);
        connect(object, &QLowEnergyService::descriptorWritten, this,
                [this, peripheral, service](const QLowEnergyDescriptor &d, const QByteArray &) {
                    // Other descriptors have nothing to do with notifications. The signal does not
                    // name the characteristic, so the UUID comes from m_lastNotified and the
                    // properties are given as 0.
                    if (d.type() != QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
                        return;
                    if (m_delegate.didUpdateNotificationState)
                        m_delegate.didUpdateNotificationState(peripheral, {service, m_lastNotified, 0}, QString());
                });
        // Qt's error carries no characteristic either, so the UUID of the latest matching request
        // is reported. Any other error counts as failed discovery while the details are still
        // incomplete; after that it is not passed on.
        connect(object, &QLowEnergyService::errorOccurred, this,
                [this, peripheral, service, object](QLowEnergyService::ServiceError error) {
                    if (error == QLowEnergyService::CharacteristicWriteError) {
                        if (m_delegate.didWriteValue)
                            m_delegate.didWriteValue(peripheral, {service, m_lastWritten, 0},
                                                     QStringLiteral("write failed"));
                    } else if (error == QLowEnergyService::DescriptorWriteError) {
                        if (m_delegate.didUpdateNotificationState)
                            m_delegate.didUpdateNotificationState(peripheral, {service, m_lastNotified, 0},
                                                                  QStringLiteral("notification switch failed"));
                    } else if (error == QLowEnergyService::CharacteristicReadError) {
                        if (m_delegate.didUpdateValue)
                            m_delegate.didUpdateValue(peripheral, {service, m_lastRead, 0}, std::nullopt,
                                                      QStringLiteral("read failed"));
                    } else if (object->state() != QLowEnergyService::RemoteServiceDiscovered) {
                        if (m_delegate.didDiscoverCharacteristics)
                            m_delegate.didDiscoverCharacteristics(peripheral, service, {},
                                                                  QStringLiteral("discovery failed"));
                    }
                });
        // Started after the connections above, since the result arrives only through stateChanged
        // or errorOccurred.
        object->discoverDetails();
    }

    void writeValue(const BluetoothPeripheral &peripheral, const QByteArray &data,
                    const BluetoothCharacteristic &characteristic, int writeType) override
    {
        const Link link = m_links.value(peripheral.identifier);
        QLowEnergyService *object = link.services.value(characteristic.serviceId);
        // A missing link, service or characteristic all end in an invalid target, so the single
        // check below covers the three cases.
        const QLowEnergyCharacteristic target =
            object ? object->characteristic(QBluetoothUuid(characteristic.uuid)) : QLowEnergyCharacteristic();
        if (!target.isValid()) {
            queue([this, peripheral, characteristic] {
                if (m_delegate.didWriteValue)
                    m_delegate.didWriteValue(peripheral, characteristic, QStringLiteral("not connected"));
            });
            return;
        }
        // Noted before the write starts, because the error handler needs it if the write fails.
        m_lastWritten = characteristic.uuid;
        // Every write type other than WithResponse is sent without response.
        object->writeCharacteristic(target, data,
                                    writeType == WithResponse ? QLowEnergyService::WriteWithResponse
                                                              : QLowEnergyService::WriteWithoutResponse);
    }

    bool isPrimaryService(const BluetoothPeripheral &peripheral, const QString &service) const override
    {
        const QLowEnergyService *object = m_links.value(peripheral.identifier).services.value(service);
        // A service not yet looked up by discoverCharacteristics() is reported as primary, because
        // there is no object to ask.
        return !object || object->type().testFlag(QLowEnergyService::PrimaryService);
    }

    void setNotifyValue(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic,
                        bool enabled) override
    {
        QLowEnergyService *object = serviceOf(peripheral, characteristic);
        const QLowEnergyCharacteristic target =
            object ? object->characteristic(QBluetoothUuid(characteristic.uuid)) : QLowEnergyCharacteristic();
        // Notifications are switched by writing this descriptor on the device; a characteristic
        // without it cannot be switched and is answered with an error.
        const QLowEnergyDescriptor config =
            target.isValid() ? target.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
                             : QLowEnergyDescriptor();
        if (!config.isValid()) {
            queue([this, peripheral, characteristic] {
                if (m_delegate.didUpdateNotificationState)
                    m_delegate.didUpdateNotificationState(peripheral, characteristic, QStringLiteral("no notification"));
            });
            return;
        }
        m_lastNotified = characteristic.uuid;
        const bool notify = target.properties().testFlag(QLowEnergyCharacteristic::Notify);
        // The descriptor holds a 16-bit little-endian value: 01 00 turns notifications on, 02 00
        // turns indications on and 00 00 turns both off. If the characteristic offers both,
        // notifications are chosen.
        QByteArray value(2, '\0');
        if (enabled)
            value[0] = notify ? 0x01 : 0x02;
        object->writeDescriptor(config, value);
    }

    void readValue(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic) override
    {
        QLowEnergyService *object = serviceOf(peripheral, characteristic);
        const QLowEnergyCharacteristic target =
            object ? object->characteristic(QBluetoothUuid(characteristic.uuid)) : QLowEnergyCharacteristic();
        if (!target.isValid()) {
            queue([this, peripheral, characteristic] {
                if (m_delegate.didUpdateValue)
                    m_delegate.didUpdateValue(peripheral, characteristic, std::nullopt, QStringLiteral("not connected"));
            });
            return;
        }
        // A successful read names its characteristic itself; this is kept for the error handler,
        // which cannot learn it from Qt.
        m_lastRead = characteristic.uuid;
        object->readCharacteristic(target);
    }

private:
    QLowEnergyService *serviceOf(const BluetoothPeripheral &peripheral, const BluetoothCharacteristic &characteristic) const
    {
        return m_links.value(peripheral.identifier).services.value(characteristic.serviceId);
    }

    struct Link
    {
        BluetoothPeripheral peripheral;
        // Becomes null by itself when the controller is deleted, so testing it is enough to know
        // whether the link can be used.
        QPointer<QLowEnergyController> controller;
        QHash<QString, QLowEnergyService *> services; // children of the controller
        // Set by the connected signal. It decides whether an error means a failed attempt or a
        // lost connection, and whether a cancel waits for a disconnect.
        bool connected = false;
    };

    // Runs the work in a later pass of the event loop; work still waiting when this object is
    // destroyed is discarded, so capturing this is fine.
    void queue(std::function<void()> work) { QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection); }

    void updateState()
    {
        const int state = stateOf(m_local);
        // Host mode changes that map to the same state, such as connectable to discoverable, are
        // not reported.
        if (state == m_state)
            return;
        m_state = state;
        // The scan is stopped before the delegate hears of the change, so isScanning() is already
        // up to date in the callback.
        if (state != PoweredOn)
            stopScan();
        if (m_delegate.didUpdateState)
            m_delegate.didUpdateState(state);
    }

    void sighted(const QBluetoothDeviceInfo &info)
    {
        // Devices that offer only classic Bluetooth are ignored.
        if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
            return;
        BluetoothPeripheral peripheral{identifierOf(info), info.name()};
        peripheral.advertisement = advertisementOf(info);
        if (!m_filter.isEmpty()) {
            bool offered = false;
            // One matching service is enough. Case is ignored because the filter comes from the
            // caller while the advertised UUIDs are upper case.
            for (const QString &uuid : std::as_const(peripheral.advertisement.serviceUuids))
                offered = offered || m_filter.contains(uuid, Qt::CaseInsensitive);
            if (!offered)
                return;
        }
        // Refreshed on repeated sightings too, even those not reported, so a connection uses the
        // latest device info. A device the filter rejects does not get this far and is not made
        // connectable by this scan.
        m_seen.insert(peripheral.identifier, info);
        // Without duplicates a peripheral is reported once per scan.
        if (!m_allowDuplicates && !m_reportedThisScan.contains(peripheral.identifier)) {
            m_reportedThisScan.insert(peripheral.identifier);
        } else if (!m_allowDuplicates) {
            return;
        }
        if (m_delegate.didDiscoverPeripheral)
            m_delegate.didDiscoverPeripheral(peripheral, info.rssi());
    }

    void dropLink(const QString &identifier)
    {
        const Link link = m_links.take(identifier);
        // Deletion is deferred because this is called from the controller's own signal handlers,
        // where deleting the sender at once would crash. An unknown identifier yields an empty
        // link and nothing happens.
        if (link.controller)
            link.controller->deleteLater();
    }

    QBluetoothLocalDevice *m_local = nullptr;
    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
    // Entries outlive the scan that found them, so a device can be connected after stopScan().
    QHash<QString, QBluetoothDeviceInfo> m_seen;
    QHash<QString, Link> m_links;
    QString m_lastWritten;
    QString m_lastNotified;
    QString m_lastRead;
    QStringList m_filter;
    bool m_allowDuplicates = true;
    QSet<QString> m_reportedThisScan;
    int m_state = Unknown;
};

} // namespace

std::unique_ptr<platform::BluetoothCentral> QNBluetoothPlugin::createCentral()
{
    // Each call builds a separate central with its own scan and links; the caller owns it, and
    // destroying it closes its connections.
    return std::make_unique<QNBluetoothCentral>();
}

#include "moc_QNBluetoothPlugin.cpp"
