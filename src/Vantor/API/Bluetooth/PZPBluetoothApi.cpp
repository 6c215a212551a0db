/*
 * Gives the Bluetooth handlers their common path: parameters are taken in, run() does the work,
 * and results go back through the completion handler. The checking helpers answer the failure
 * themselves and return nullopt or false, so a handler that gets one of these must simply return,
 * or the page would be answered twice. Work that finishes later keeps its handler alive through
 * keepAlive(). The monitor flags are shared by all handlers in the process.
 */
#include "PZPBluetoothApi.h"

#include "PZPBluetoothManager.h"

#include <QJsonDocument>
#include <QPointer>

namespace PZPBluetoothMonitor {
bool &monitorAdapterState()
{
    // A function-local static, so there is one flag, false at the start. It is returned by
    // reference because the On and Off calls assign through it.
    static bool flag = false;
    return flag;
}
bool &monitorDeviceFound()
{
    static bool flag = false;
    return flag;
}
bool &monitorConnectionState()
{
    static bool flag = false;
    return flag;
}
bool &monitorCharacteristicValue()
{
    static bool flag = false;
    return flag;
}
} // namespace PZPBluetoothMonitor

void PZPBluetoothApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    // The handler is moved into the base, so it must not be used here afterwards. This comes
    // before run(), which answers through it.
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariant raw = params.value(QStringLiteral("paramsString"));
    // The parameters may come as JSON text or as a map. Text that does not parse to an object
    // leaves m_raw empty, and absentOrNull then goes by vueParams.
    if (raw.typeId() == QMetaType::QString)
        m_raw = QJsonDocument::fromJson(raw.toString().toUtf8()).object();
    else if (raw.typeId() == QMetaType::QVariantMap)
        m_raw = QJsonObject::fromVariantMap(raw.toMap());
    run();
}

bool PZPBluetoothApi::adapterReady()
{
    const PZPBluetoothManager &manager = PZPBluetoothManager::shareManager();
    return manager.adapterHasInit() && manager.isAvailable();
}

QVariantMap PZPBluetoothApi::genericFailure(std::optional<int> errCode) const
{
    // arg fills both places: closeBluetoothAdapter gives "closeBluetoothAdapter:fail
    // closeBluetoothAdapter".
    QVariantMap body{{QStringLiteral("errMsg"), QStringLiteral("%1:fail %1").arg(apiName())}};
    if (errCode)
        body.insert(QStringLiteral("errCode"), *errCode);
    return body;
}

void PZPBluetoothApi::failGeneric(int errCode) { fail()(genericFailure(errCode)); }

bool PZPBluetoothApi::absentOrNull(const QString &key) const
{
    // The raw JSON decides when it has the key: null counts as missing, while an empty text does
    // not and is left to requiredText.
    if (m_raw.contains(key))
        return m_raw.value(key).isNull();
    const QVariant value = vueParams().value(key);
    return !value.isValid() || value.isNull();
}

std::optional<QString> PZPBluetoothApi::requiredText(const QString &key, const QString &emptyText)
{
    const QVariant value = vueParams().value(key);
    // A value of another type is as good as none.
    if (absentOrNull(key) || value.typeId() != QMetaType::QString) {
        fail()(QVariantMap{{QStringLiteral("errMsg"),
                            QStringLiteral("%1:fail ble parameter error: parameter.%2 should be String instead of Undefined;")
                                .arg(apiName(), key)}});
        return std::nullopt;
    }
    const QString text = value.toString();
    if (text.isEmpty()) {
        // emptyText is appended as it is, so it has to bring its own colon, as ":fail uuid is nil"
        // does.
        fail()(QVariantMap{{QStringLiteral("errMsg"), apiName() + emptyText}});
        return std::nullopt;
    }
    return text;
}

std::shared_ptr<void> PZPBluetoothApi::keepAlive()
{
    holdUntilReleased();
    QPointer<PZPBluetoothApi> self(this);
    // The pointer is null on purpose: a shared_ptr still runs its deleter when the last copy goes.
    // Copies of a callback share this token, so release() comes once, after the last of them is
    // destroyed.
    return std::shared_ptr<void>(nullptr, [self](void *) {
        if (self)
            self->release();
    });
}

void PZPBluetoothApi::sendEvent(const QVariantMap &event)
{
    if (const CompletionHandler done = completionHandler())
        done(QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(event)).toJson(QJsonDocument::Compact)),
             QVariant());
}

std::optional<QString> PZPBluetoothApi::readyDeviceId()
{
    // The adapter is checked before the parameter, so with a closed adapter a missing deviceId is
    // reported as kNotAvailable.
    if (!adapterReady()) {
        failGeneric(PZPBluetoothCodes::kNotAvailable);
        return std::nullopt;
    }
    return requiredText(QStringLiteral("deviceId"), QStringLiteral(":fail uuid is nil"));
}

bool PZPBluetoothApi::connectedOrFail(const QString &deviceId, int errCode)
{
    if (PZPBluetoothManager::shareManager().deviceIsConnectedWithDeviceId(deviceId))
        return true;
    failGeneric(errCode);
    return false;
}

std::function<void(int)> PZPBluetoothApi::doneAnswer()
{
    QPointer<PZPBluetoothApi> self(this);
    return [self, hold = keepAlive()](int result) {
        if (!self)
            return;
        // Only 1 means done; any other result is answered with kNotDone.
        if (result == 1)
            self->success()(QVariantMap{{QStringLiteral("errMsg"), self->apiName() + QStringLiteral(":ok")}});
        else
            self->failGeneric(PZPBluetoothCodes::kNotDone);
    };
}

std::optional<PZPBLEIds> PZPBluetoothApi::characteristicCall(const std::function<bool()> &extraCheck)
{
    // The order of the checks fixes which failure the page sees: adapter, the three ids, the extra
    // check, connection, service, characteristic. A call with several faults is answered for the
    // first one only.
    const std::optional<QString> deviceId = readyDeviceId();
    if (!deviceId)
        return std::nullopt;
    const std::optional<QString> serviceId = requiredText(QStringLiteral("serviceId"), QStringLiteral(":fail serviceId is nil"));
    if (!serviceId)
        return std::nullopt;
    const std::optional<QString> characteristicId =
        requiredText(QStringLiteral("characteristicId"), QStringLiteral(":fail characteristicId is nil"));
    if (!characteristicId)
        return std::nullopt;
    // Nothing is answered here, so extraCheck has to send its own failure before it returns false.
    // It is called without a test and must not be empty.
    if (!extraCheck())
        return std::nullopt;
    if (!connectedOrFail(*deviceId, PZPBluetoothCodes::kNotConnected))
        return std::nullopt;
    const PZPBluetoothManager &manager = PZPBluetoothManager::shareManager();
    if (!manager.serviceIsExistWithDeviceId(*deviceId, *serviceId)) {
        failGeneric(PZPBluetoothCodes::kNoService);
        return std::nullopt;
    }
    if (!manager.characteristicIsExistWithDeviceId(*deviceId, *serviceId, *characteristicId)) {
        failGeneric(PZPBluetoothCodes::kNoCharacteristic);
        return std::nullopt;
    }
    return PZPBLEIds{*deviceId, *serviceId, *characteristicId};
}

#include "moc_PZPBluetoothApi.cpp"
