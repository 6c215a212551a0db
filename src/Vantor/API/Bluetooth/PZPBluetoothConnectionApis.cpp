/*
 * Checks a page's request through the base class, hands it to the shared Bluetooth manager and
 * answers through success() or a failure. A check that does not pass has already answered the
 * page, so run() just returns. Work that finishes later captures a QPointer and a keepAlive()
 * token: the token keeps the handler past the end of the dispatch, the pointer covers its deletion
 * along with its page. Listener handlers store such a callback in the manager and set a
 * process-wide flag, which their off counterparts clear.
 */
#include "PZPBluetoothConnectionApis.h"

#include "PZPAdd.h"
#include "PZPBluetoothManager.h"

#include <QPointer>

namespace {

PZPBluetoothManager &bleManager() { return PZPBluetoothManager::shareManager(); }

// For "closeBLEConnection" the body is errMsg = "closeBLEConnection:ok". The write answer uses it
// as is, so a successful write carries no errCode.
QVariantMap okAnswer(const QString &api) { return {{QStringLiteral("errMsg"), api + QStringLiteral(":ok")}}; }

QVariantMap okAnswerWithCode(const QString &api)
{
    QVariantMap body = okAnswer(api);
    body.insert(QStringLiteral("errCode"), PZPBluetoothCodes::kOk);
    return body;
}

} // namespace

namespace {

// Follows the API name when serviceId is empty; an absent or null one gets requiredText()'s own
// parameter error instead.
const QString kNoServiceId = QStringLiteral(":fail serviceId is nil");

} // namespace

void PZCreateBLEConnectionApi::run()
{
    const std::optional<QString> deviceId = readyDeviceId();
    if (!deviceId)
        return;
    // The page gives milliseconds and the manager is given seconds: 5000 becomes 5.0. An absent or
    // non-numeric timeout reads as 0 and is passed on as 0.0.
    const double milliseconds = vueParams().value(QStringLiteral("timeout")).toDouble();
    QPointer<PZCreateBLEConnectionApi> self(this);
    // Without the token in the capture the dispatch would drop the handler soon after run()
    // returns, self would be null and the page would get no answer.
    bleManager().createBLEConnectionWithDeviceId(*deviceId, milliseconds / 1000.0, [self, hold = keepAlive()](bool connected) {
        // A held handler is still deleted when its page is destroyed, so self can be null despite
        // the token.
        if (!self)
            return;
        if (connected)
            self->success()(okAnswerWithCode(QStringLiteral("createBLEConnection")));
        else
            self->failGeneric(PZPBluetoothCodes::kConnection);
    });
}

void PZCloseBLEConnectionApi::run()
{
    const std::optional<QString> deviceId = readyDeviceId();
    if (!deviceId)
        return;
    // A device that is not connected fails with 10002 here and in getBLEDeviceServices, but with
    // 10006 in the characteristics and RSSI calls.
    if (!connectedOrFail(*deviceId, PZPBluetoothCodes::kConnection))
        return;
    bleManager().closeBLEConnectionWithDeviceId(*deviceId);
    // The manager call takes no completion, so this ok means the disconnect was requested.
    success()(okAnswerWithCode(QStringLiteral("closeBLEConnection")));
}

void PZOnBLEConnectionStateChangeApi::run()
{
    PZPBluetoothMonitor::monitorConnectionState() = true;
    QPointer<PZOnBLEConnectionStateChangeApi> self(this);
    // The manager has one slot for this callback: a new registration replaces the previous one and
    // drops its token. The flag is read at each event, which lets the off call silence a callback
    // that stays in place.
    bleManager().onBLEConnectionStateChange = [self, hold = keepAlive()](const QVariantMap &event) {
        if (self && PZPBluetoothMonitor::monitorConnectionState())
            self->sendEvent(event);
    };
}

// The callback and its handler stay in the manager; events stop at the flag test until an on call
// sets it again.
void PZOffBLEConnectionStateChangeApi::run() { PZPBluetoothMonitor::monitorConnectionState() = false; }

void PZGetBLEDeviceServicesApi::run()
{
    const std::optional<QString> deviceId = readyDeviceId();
    if (!deviceId)
        return;
    if (!connectedOrFail(*deviceId, PZPBluetoothCodes::kConnection))
        return;
    QVariantMap body = okAnswer(apiName());
    // The list is taken at once, without a completion, and an empty one is still answered as ok.
    body.insert(QStringLiteral("services"), bleManager().getBLEDeviceServicesWithDeviceId(*deviceId));
    body.insert(QStringLiteral("errCode"), PZPBluetoothCodes::kOk);
    success()(body);
}

void PZGetBLEDeviceCharacteristicsApi::run()
{
    const std::optional<QString> deviceId = readyDeviceId();
    if (!deviceId)
        return;
    // Checked before the connection: an empty serviceId for a disconnected device answers the nil
    // text, not 10006.
    const std::optional<QString> serviceId = requiredText(QStringLiteral("serviceId"), kNoServiceId);
    if (!serviceId)
        return;
    if (!connectedOrFail(*deviceId, PZPBluetoothCodes::kNotConnected))
        return;
    PZPBluetoothManager &manager = bleManager();
    if (!manager.serviceIsExistWithDeviceId(*deviceId, *serviceId)) {
        failGeneric(PZPBluetoothCodes::kNoService);
        return;
    }
    QPointer<PZGetBLEDeviceCharacteristicsApi> self(this);
    manager.getBLEDeviceCharacteristicsWithDeviceId(
        *deviceId, *serviceId,
        [self, hold = keepAlive(), deviceId = *deviceId, serviceId = *serviceId](const std::optional<QVariantList> &found) {
            if (!self)
                return;
            QVariantMap body = okAnswer(QStringLiteral("getBLEDeviceCharacteristics"));
            // Nullopt becomes an empty list under an ok answer, the same result as for a service
            // with no characteristics.
            body.insert(QStringLiteral("characteristics"), found.value_or(QVariantList()));
            body.insert(QStringLiteral("errCode"), PZPBluetoothCodes::kOk);
            body.insert(QStringLiteral("deviceId"), deviceId);
            body.insert(QStringLiteral("serviceId"), serviceId);
            self->success()(body);
        });
}

void PZGetBLEDeviceRSSIApi::run()
{
    const std::optional<QString> deviceId = readyDeviceId();
    if (!deviceId)
        return;
    if (!connectedOrFail(*deviceId, PZPBluetoothCodes::kNotConnected))
        return;
    PZPBluetoothManager &manager = bleManager();
    QPointer<PZGetBLEDeviceRSSIApi> self(this);
    manager.getBLEDeviceRSSIWithDeviceId(*deviceId, [self, hold = keepAlive()](std::optional<int> rssi) {
        if (!self)
            return;
        // No reading fails with 10002, which the page can tell from the 10006 of a device that was
        // not connected at the start.
        if (!rssi) {
            self->failGeneric(PZPBluetoothCodes::kConnection);
            return;
        }
        QVariantMap body = okAnswer(QStringLiteral("getBLEDeviceRSSI"));
        body.insert(QStringLiteral("RSSI"), *rssi);
        body.insert(QStringLiteral("errCode"), PZPBluetoothCodes::kOk);
        self->success()(body);
    });
}

void PZNotifyBLECharacteristicValueChangeApi::run()
{
    // The check must answer by itself, since characteristicCall() just returns nullopt when it
    // yields false. Null counts as missing here: the dispatch turns it into an empty text, which
    // toBool() would read as switching notifications off.
    const std::optional<PZPBLEIds> ids = characteristicCall([this] {
        if (!absentOrNull(QStringLiteral("state")))
            return true;
        fail()(QVariantMap{{QStringLiteral("errMsg"), apiName() + QStringLiteral(":fail state is nil")}});
        return false;
    });
    if (!ids)
        return;
    // Only presence was checked, so other types are converted: 0 and the text "false" give false,
    // 1 gives true.
    const bool state = vueParams().value(QStringLiteral("state")).toBool();
    bleManager().notifyBLECharacteristicValueChangeWithDeviceId(
        ids->deviceId, ids->serviceId, ids->characteristicId, state, doneAnswer());
}

// The completion receives just an int, so the bytes read are not part of this answer.
void PZReadBLECharacteristicValueApi::run()
{
    const std::optional<PZPBLEIds> ids = characteristicCall([] { return true; });
    if (!ids)
        return;
    bleManager().readBLECharacteristicValueWithDeviceId(ids->deviceId, ids->serviceId, ids->characteristicId, doneAnswer());
}

void PZWriteBLECharacteristicValueApi::run()
{
    const std::optional<PZPBLEIds> ids = characteristicCall([this] {
        // Another JSON type than a list is refused as the missing value is.
        if (!absentOrNull(QStringLiteral("value")) && vueParams().value(QStringLiteral("value")).typeId() == QMetaType::QVariantList)
            return true;
        fail()(QVariantMap{{QStringLiteral("errMsg"),
                            apiName() + QStringLiteral(":fail ble parameter error: parameter.value should be ArrayBuffer instead of Undefined;")}});
        return false;
    });
    if (!ids)
        return;
    // The check above ensured a list; an empty one passes it too and still reaches the manager.
    const QByteArray bytes = PZPAdd::dataWithArrayBuffer(vueParams().value(QStringLiteral("value")).toList());
    QPointer<PZWriteBLECharacteristicValueApi> self(this);
    // Has its own completion rather than doneAnswer() because a failed write answers a text of its
    // own next to the code 10007.
    bleManager().writeBLECharacteristicValueWithDeviceId(
        ids->deviceId, ids->serviceId, ids->characteristicId, bytes, [self, hold = keepAlive()](int result) {
            if (!self)
                return;
            if (result == 1) {
                self->success()(okAnswer(QStringLiteral("writeBLECharacteristicValue")));
                return;
            }
            self->fail()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("writeBLECharacteristicValue:fail writeValueToCharacteristics")},
                                     {QStringLiteral("errCode"), PZPBluetoothCodes::kNotDone}});
        });
}

void PZOnBLECharacteristicValueChangeApi::run()
{
    PZPBluetoothMonitor::monitorCharacteristicValue() = true;
    QPointer<PZOnBLECharacteristicValueChangeApi> self(this);
    // The last registration wins, as for the connection listener, but this callback tests a
    // separate flag, so turning value events off leaves connection events running.
    bleManager().onBLECharacteristicValueChange = [self, hold = keepAlive()](const QVariantMap &event) {
        if (self && PZPBluetoothMonitor::monitorCharacteristicValue())
            self->sendEvent(event);
    };
}

void PZOffBLECharacteristicValueChangeApi::run() { PZPBluetoothMonitor::monitorCharacteristicValue() = false; }

#include "moc_PZPBluetoothConnectionApis.cpp"
