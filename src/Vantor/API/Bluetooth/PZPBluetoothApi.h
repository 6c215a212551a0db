#pragma once
// What every Bluetooth handler shares: the adapter check, the parameter checks and their
// failure texts, the answer codes, the process-wide listener flags, and a hold that keeps a
// handler alive for as long as the Bluetooth manager keeps a completion or listener of it.

#include "PZPAppApi.h"

#include <QJsonObject>

#include <functional>
#include <memory>
#include <optional>

namespace PZPBluetoothCodes {
constexpr int kOk = 0;
constexpr int kNotAvailable = 10000;
constexpr int kOpenFailed = 10001;
constexpr int kConnection = 10002;
constexpr int kNoService = 10004;
constexpr int kNoCharacteristic = 10005;
constexpr int kNotConnected = 10006;
constexpr int kNotDone = 10007;
} // namespace PZPBluetoothCodes

// One flag per event kind, false at start: a listener delivers only while its flag is set. They
// outlive the adapter's close and the mini program that set them.
namespace PZPBluetoothMonitor {
bool &monitorAdapterState();
bool &monitorDeviceFound();
bool &monitorConnectionState();
bool &monitorCharacteristicValue();
} // namespace PZPBluetoothMonitor

// The ids a characteristic operation names, as the page gave them.
struct PZPBLEIds
{
    QString deviceId;
    QString serviceId;
    QString characteristicId;
};

class PZPBluetoothApi : public PZPAppApi
{
    Q_OBJECT
public:
    using PZPAppApi::PZPAppApi;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

protected:
    // The handler's API name, as the page called it (the failure texts begin with it).
    virtual QString apiName() const = 0;
    // Runs the handler's own work after the base operation stored the call.
    virtual void run() = 0;

    // The manager's adapter is open and powered on.
    static bool adapterReady();
    // "<api>:fail <api>", with the code when given.
    QVariantMap genericFailure(std::optional<int> errCode) const;
    void failGeneric(int errCode);
    // The text parameter, or nullopt after answering its failure: absent, null or not a text answers
    // ":fail ble parameter error: parameter.<key> should be String instead of Undefined;",
    // empty answers `emptyText` after the API name.
    std::optional<QString> requiredText(const QString &key, const QString &emptyText);
    // The adapter, then the device id; nullopt once a failure was answered.
    std::optional<QString> readyDeviceId();
    // The device is connected; answers the generic failure with `errCode` when it is not.
    bool connectedOrFail(const QString &deviceId, int errCode);
    // The manager's completion of a characteristic operation: a result of 1 answers "<api>:ok",
    // any other the generic failure "not done"; nothing once this handler is gone.
    std::function<void(int)> doneAnswer();
    // The checks of a characteristic operation, in order: the adapter, the three ids, then
    // `extraCheck` (the switch or the value; it answers its own failure), the connection, the
    // service and the characteristic (any properties). Nullopt once a failure was answered.
    std::optional<PZPBLEIds> characteristicCall(const std::function<bool()> &extraCheck);
    // Absent, or null as the page wrote it (the dispatch makes nulls empty texts).
    bool absentOrNull(const QString &key) const;
    // Keeps this handler until the last copy of the returned token is dropped.
    std::shared_ptr<void> keepAlive();
    // One listener event: the JSON text of the event alone, through the registering call.
    void sendEvent(const QVariantMap &event);

private:
    QJsonObject m_raw; // the page's parameters as written, nulls kept
};
