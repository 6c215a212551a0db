/*
 * Carries out the adapter and scan calls a page makes: each run() passes the request to the shared
 * PZPBluetoothManager and answers with a map. Calls that depend on an open adapter ask
 * adapterReady first and answer a failure otherwise. An On call sets its flag in
 * PZPBluetoothMonitor and puts a handler into the manager's slot; the matching Off call clears the
 * flag, which that handler reads at every event. Handlers that outlive run() hold a keepAlive()
 * token, so their API object stays until the manager lets go of them.
 */
#include "PZPBluetoothAdapterApis.h"

#include "PZPBluetoothConnectionApis.h"
#include "PZPBluetoothManager.h"
#include "QNClassRegistry.h"

#include <QPointer>

namespace {

PZPBluetoothManager &bluetoothManager() { return PZPBluetoothManager::shareManager(); }

QVariantMap adapterCheckFailure(const QString &api, const QString &why)
{
    // With api "getBluetoothDevices" and why "x" the text is "getBluetoothDevices:fail x". Both
    // values go in by one arg call, so a percent mark inside them is not replaced again.
    return {{QStringLiteral("errMsg"), QStringLiteral("%1:fail %2").arg(api, why)},
            {QStringLiteral("errCode"), PZPBluetoothCodes::kNotAvailable}};
}

const QString kNotOpened = QStringLiteral("ble adapter has't been opened or ble is unavailable");

// The page's list of service UUID texts; absent when it gave none or no list.
std::optional<QStringList> serviceList(const QVariant &value)
{
    // No list and an empty list are different results: 5 gives nullopt, while [5] gives an empty
    // list, because elements that are not strings are dropped. ["180D", 5] gives just "180D".
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return std::nullopt;
    QStringList texts;
    for (const QVariant &element : value.toList()) {
        if (element.typeId() == QMetaType::QString)
            texts.append(element.toString());
    }
    return texts;
}

} // namespace

void PZOpenBluetoothAdapterApi::run()
{
    // The callback owns a hold that is released once its last copy is destroyed. The QPointer
    // covers an object deleted earlier all the same, for instance by its parent.
    QPointer<PZOpenBluetoothAdapterApi> self(this);
    // Answers this call at every state report until another registration takes the slot.
    bluetoothManager().openBluetoothAdapterWithState([self, hold = keepAlive()](int state, bool available, bool) {
        if (!self)
            return;
        if (available) {
            self->success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("openBluetoothAdapter:ok")}});
            return;
        }
        // Unlike the other failures, this one carries the adapter's state, so the page can tell
        // the reasons apart.
        self->fail()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("openBluetoothAdapter:fail open fail")},
                                 {QStringLiteral("state"), state},
                                 {QStringLiteral("errCode"), PZPBluetoothCodes::kOpenFailed}});
    });
}

void PZCloseBluetoothAdapterApi::run()
{
    // adapterReady is not asked, so closing an adapter that is not open is answered with ok as
    // well.
    bluetoothManager().closeBluetoothAdapter();
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("closeBluetoothAdapter:ok")}});
}

void PZGetBluetoothAdapterStateApi::run()
{
    // adapterReady also requires the adapter to be available. A page therefore learns of an
    // unavailable adapter through this failure and not through "available" being false.
    if (!adapterReady()) {
        fail()(adapterCheckFailure(apiName(), QStringLiteral("ble adapter need open first")));
        return;
    }
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("getBluetoothAdapterState:ok")},
                          {QStringLiteral("discovering"), bluetoothManager().isDiscovering()},
                          {QStringLiteral("available"), bluetoothManager().isAvailable()}});
}

void PZOnBluetoothAdapterStateChangeApi::run()
{
    // The flag goes up before the handler is placed, so no event is lost to a flag still down.
    PZPBluetoothMonitor::monitorAdapterState() = true;
    QPointer<PZOnBluetoothAdapterStateChangeApi> self(this);
    // The manager has one slot for this, so a new registration replaces the earlier handler and
    // drops its hold.
    bluetoothManager().onBluetoothAdapterState = [self, hold = keepAlive()](int, bool available, bool discovering) {
        if (!self || !PZPBluetoothMonitor::monitorAdapterState())
            return;
        self->sendEvent({{QStringLiteral("errMsg"), QStringLiteral("onBluetoothAdapterStateChange:ok")},
                         {QStringLiteral("discovering"), discovering},
                         {QStringLiteral("available"), available}});
    };
}

// Only the flag changes. The handler keeps its slot and stays silent until an On call raises the
// flag again and puts its own handler there.
void PZOffBluetoothAdapterStateChangeApi::run() { PZPBluetoothMonitor::monitorAdapterState() = false; }

void PZStartBluetoothDevicesDiscoveryApi::run()
{
    PZPBluetoothManager &manager = bluetoothManager();
    if (!adapterReady()) {
        QVariantMap body = adapterCheckFailure(apiName(), QStringLiteral("ble adapter need open first"));
        // The page gets the scan state with a failure too, so it can correct its own view of it.
        body.insert(QStringLiteral("isDiscovering"), manager.isDiscovering());
        fail()(body);
        return;
    }
    // Each call sets both: an absent parameter clears what an earlier call set.
    manager.services = serviceList(vueParams().value(QStringLiteral("services")));
    const QVariant duplicates = vueParams().value(QStringLiteral("allowDuplicatesKey"));
    // Only booleans and numbers count as given: 0 gives false and 1 gives true, but the text
    // "true" is taken as absent.
    const bool given = duplicates.typeId() == QMetaType::Bool || duplicates.typeId() == QMetaType::Double
                       || duplicates.typeId() == QMetaType::LongLong || duplicates.typeId() == QMetaType::Int;
    manager.allowDuplicatesKey = given ? std::optional<bool>(duplicates.toBool()) : std::nullopt;
    // Comes after both settings, so that the scan begins with this call's values and not those of
    // an earlier one.
    manager.startBluetoothDevicesDiscovery();
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("startBluetoothDevicesDiscovery:ok")},
                          {QStringLiteral("errCode"), PZPBluetoothCodes::kOk},
                          {QStringLiteral("isDiscovering"), manager.isDiscovering()}});
}

void PZStopBluetoothDevicesDiscoveryApi::run()
{
    if (!adapterReady()) {
        fail()(adapterCheckFailure(apiName(), kNotOpened));
        return;
    }
    bluetoothManager().stopBluetoothDevicesDiscovery();
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("stopBluetoothDevicesDiscovery:ok")},
                          {QStringLiteral("errCode"), PZPBluetoothCodes::kOk}});
}

void PZOnBluetoothDeviceFoundApi::run()
{
    PZPBluetoothMonitor::monitorDeviceFound() = true;
    QPointer<PZOnBluetoothDeviceFoundApi> self(this);
    bluetoothManager().onBluetoothDeviceFound = [self, hold = keepAlive()](const QVariantList &devices) {
        // The flag is read at each event, so an Off call takes effect at once, even between two
        // devices of a running scan.
        if (!self || !PZPBluetoothMonitor::monitorDeviceFound())
            return;
        // This event has the devices alone, with no errMsg as the adapter state event has.
        self->sendEvent({{QStringLiteral("devices"), devices}});
    };
}

void PZOffBluetoothDeviceFoundApi::run() { PZPBluetoothMonitor::monitorDeviceFound() = false; }

void PZGetBluetoothDevicesApi::run()
{
    if (!adapterReady()) {
        fail()(adapterCheckFailure(apiName(), kNotOpened));
        return;
    }
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("getBluetoothDevices:ok")},
                          {QStringLiteral("devices"), bluetoothManager().devices()}});
}

void PZGetConnectedBluetoothDevicesApi::run()
{
    if (!adapterReady()) {
        fail()(adapterCheckFailure(apiName(), kNotOpened));
        return;
    }
    // Here a missing list and an empty one mean the same, unlike in the scan, where the manager is
    // told the difference.
    const QStringList services = serviceList(vueParams().value(QStringLiteral("services"))).value_or(QStringList());
    success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("getConnectedBluetoothDevices:ok")},
                          {QStringLiteral("devices"), bluetoothManager().getConnectedBluetoothDevicesWithServices(services)}});
}

void PZPBluetoothApis::registerClasses()
{
    // The dispatch finds handlers by class name, so a new handler class needs its line here to be
    // reachable. The connection and characteristic classes come from PZPBluetoothConnectionApis.h.
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZOpenBluetoothAdapterApi>();
    registry.registerClass<PZCloseBluetoothAdapterApi>();
    registry.registerClass<PZGetBluetoothAdapterStateApi>();
    registry.registerClass<PZOnBluetoothAdapterStateChangeApi>();
    registry.registerClass<PZOffBluetoothAdapterStateChangeApi>();
    registry.registerClass<PZStartBluetoothDevicesDiscoveryApi>();
    registry.registerClass<PZStopBluetoothDevicesDiscoveryApi>();
    registry.registerClass<PZOnBluetoothDeviceFoundApi>();
    registry.registerClass<PZOffBluetoothDeviceFoundApi>();
    registry.registerClass<PZGetBluetoothDevicesApi>();
    registry.registerClass<PZGetConnectedBluetoothDevicesApi>();
    registry.registerClass<PZCreateBLEConnectionApi>();
    registry.registerClass<PZCloseBLEConnectionApi>();
    registry.registerClass<PZOnBLEConnectionStateChangeApi>();
    registry.registerClass<PZOffBLEConnectionStateChangeApi>();
    registry.registerClass<PZGetBLEDeviceServicesApi>();
    registry.registerClass<PZGetBLEDeviceCharacteristicsApi>();
    registry.registerClass<PZGetBLEDeviceRSSIApi>();
    registry.registerClass<PZNotifyBLECharacteristicValueChangeApi>();
    registry.registerClass<PZReadBLECharacteristicValueApi>();
    registry.registerClass<PZWriteBLECharacteristicValueApi>();
    registry.registerClass<PZOnBLECharacteristicValueChangeApi>();
    registry.registerClass<PZOffBLECharacteristicValueChangeApi>();
}

#include "moc_PZPBluetoothAdapterApis.cpp"
