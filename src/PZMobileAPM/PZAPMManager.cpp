/*
 * Starts monitoring from one call and keeps the upload strategy current. startWithAppKey() puts
 * the key and environment into the shared PZAPMConfig, asks the server for the strategy and hands
 * the answer to apmStartCompletion(), which lets the first readable one decide whether the launch,
 * stall and auto-track monitors start. Later activations of the application fetch the strategy
 * again, but only to replace the one in the configuration. The flags live in one ApmManagerState
 * without a lock, so calls belong on the main thread. The subscriptions hang on a context object
 * that has to exist before reachability is followed.
 */
#include "PZAPMManager.h"

#include "PZAPMConfig.h"
#include "PZAPMDBManager.h"
#include "PZAPMNetWorkManager.h"
#include "PZAppLaunchMonitor.h"
#include "PZAnalyticsSDK.h"
#include "PZBlockMonitor.h"
#include "PZPagePerfMonitor.h"
#include "PZNetworkRecorder.h"
#include "Reachability.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QPointer>

namespace {
struct ApmManagerState
{
    bool started = false;
    // Set by the first readable strategy, whether it allows upload or not.
    bool startCompletionUsed = false;
    bool monitorsStarted = false;
    int registers = 0;
    bool lastAbsent = false;
    bool followingReachability = false;
    // Turns null by itself when the application deletes the object, so it also tells whether the
    // subscriptions exist.
    QPointer<QObject> lifecycle; // the context of the active and reachability subscriptions
};

ApmManagerState &apmManagerState()
{
    static ApmManagerState state;
    return state;
}

void apmStartCompletion(const PZStrategyModel &strategy)
{
    ApmManagerState &state = apmManagerState();
    if (state.startCompletionUsed)
        return;
    // Set before canUpload is looked at, so a refusal uses up the one chance too: a later start
    // that fetches an allowing strategy starts nothing here.
    state.startCompletionUsed = true;
    if (!strategy.canUpload)
        return;
    state.monitorsStarted = true;
    PZAppLaunchMonitor::launchTime();
    PZBlockMonitor &block = PZBlockMonitor::sharedMonitor();
    block.setLimitMillisecond(50);
    block.setStandstillCount(5);
    block.setCallbackWhenStandStill([] {});
    block.startMonitor();
    PZAutoTrackOptions options;
    options.autoTrackEventType = PZAutoTrackOptions::AppStart | PZAutoTrackOptions::AppEnd | PZAutoTrackOptions::AppClick
                                 | PZAutoTrackOptions::AppViewScreen;
    options.enableTrackAppCrash = false;
    options.enableTrackPageLeave = true;
    options.enableAutoTrackChildViewScreen = true;
    options.enableLog = true;
    PZAutoTrack::start(options);
    // The console log follows the auto-track's log option, so one value switches both.
    PZAPMManager::setPrintEnabled(options.enableLog);
}

// Subscribes once per context object: a second startWithAppKey() finds it alive and returns.
// Without that check each activation would fetch the strategy once per start.
void apmSubscribe()
{
    ApmManagerState &state = apmManagerState();
    if (state.lifecycle)
        return;
    // Owned by the application. Deleting it drops the connections made with it as context, which
    // resetForTesting() relies on.
    auto *context = new QObject(QCoreApplication::instance());
    state.lifecycle = context;
    // Under a plain QCoreApplication the cast gives null, and the strategy is then not refreshed
    // on activation.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::applicationStateChanged, context, [](Qt::ApplicationState applicationState) {
            if (applicationState == Qt::ApplicationActive)
                PZAPMManager::becomeActive();
        });
    }
}
} // namespace

void PZAPMManager::startWithAppKey(const QString &appKey, qint64 envType)
{
    ApmManagerState &state = apmManagerState();
    // Comes first because monitorNetworStatus() below connects with the context object made here.
    apmSubscribe();
    state.started = true;
    PZAPMConfig &config = PZAPMConfig::sharedConfig();
    // The key has to be in the configuration before the strategy is asked for: the request reads
    // it from there and is not made without one.
    config.setAppKey(appKey);
    config.setEnvType(envType);
    // The launch ends at the first pass after the first window shows, whatever the strategy
    // answers and however long it takes.
    PZAppLaunchMonitor::stampLaunch();
    // The request is only queued here; its answer comes through the event loop, so this method
    // returns before the strategy is known.
    getReporterStrategyWithCompletion(apmStartCompletion);
    // Measured whatever the strategy says: the store drops what no strategy allows.
    PZPagePerfMonitor::sharedMonitor().start();
    PZNetworkMonitor::sharedMonitor().start();
    monitorNetworStatus();
}

void PZAPMManager::registerUserData(const std::optional<QVariantMap> &userData)
{
    // An absent map and an empty one both count as a registration and both reach the
    // configuration; only the absent one sets lastAbsent.
    ApmManagerState &state = apmManagerState();
    ++state.registers;
    state.lastAbsent = !userData.has_value();
    PZAPMConfig::sharedConfig().setUserData(userData);
}

void PZAPMManager::insertEvent(const std::optional<QJsonObject> &event)
{
    if (event)
        PZAPMDBManager::insertItem(*event, PZAPMDBManager::Host);
}

QString PZAPMManager::getSDKVersion() { return PZAPMConfig::getSDKVersion(); }

void PZAPMManager::setPrintEnabled(bool enabled) { PZAPMConfig::sharedConfig().setEnableLog(enabled); }

// The completion runs only after a readable strategy has been stored. With an empty key, a failed
// request or an unreadable answer it is never called, so no caller may wait for it.
void PZAPMManager::getReporterStrategyWithCompletion(std::function<void(const PZStrategyModel &)> completion)
{
    const QString appKey = PZAPMConfig::sharedConfig().appKey();
    if (appKey.isEmpty())
        return;
    const QJsonObject body{{QStringLiteral("param"), QJsonObject{{QStringLiteral("appKey"), appKey}}}};
    PZAPMService::postWithUrl(
        PZAPMConfig::getStrategyUrl(QStringLiteral("configManage/info")), body,
        [completion](const PZAPMResponse &response) {
            // The strategy arrives as JSON text inside the JSON answer, hence the second parse. A
            // "jsonConfig" that is itself an object gives an empty string here and is turned down
            // below.
            const QJsonValue config = response.data.toObject().value(QStringLiteral("jsonConfig"));
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(config.toString().toUtf8(), &error);
            // An unreadable strategy leaves the one in force.
            if (!config.isString() || error.error != QJsonParseError::NoError || !document.isObject())
                return;
            const PZStrategyModel strategy = PZStrategyModel::fromJson(document.object());
            // Stored before the completion runs, so the monitors it starts find the new strategy
            // in force.
            PZAPMConfig::sharedConfig().setStrategy(strategy);
            if (completion)
                completion(strategy);
        },
        [](const std::optional<PZAPMResponse> &, const std::optional<PZAPMError> &) {});
}

void PZAPMManager::monitorNetworStatus()
{
    ApmManagerState &state = apmManagerState();
    platform::Reachability &reachability = platform::Reachability::instance();
    // The signal tells of changes only, so the present status is read by hand. That happens on
    // every call, while the connection is made once.
    PZAPMConfig::sharedConfig().setReachabilityStatus(reachability.status());
    if (state.followingReachability)
        return;
    state.followingReachability = true;
    QObject::connect(&reachability, &platform::Reachability::statusChanged, state.lifecycle.data(),
                     [](int status) { PZAPMConfig::sharedConfig().setReachabilityStatus(status); });
}

void PZAPMManager::becomeActive()
{
    if (!apmManagerState().started)
        return;
    // The empty completion keeps a refresh from starting monitors; it can only replace the stored
    // strategy.
    getReporterStrategyWithCompletion([](const PZStrategyModel &) {});
}

QString PZAPMManager::appKey() { return PZAPMConfig::sharedConfig().appKey(); }
qint64 PZAPMManager::envType() { return PZAPMConfig::sharedConfig().envType(); }
bool PZAPMManager::isStarted() { return apmManagerState().started; }
QVariantMap PZAPMManager::userData() { return PZAPMConfig::sharedConfig().userData(); }
QVariantMap PZAPMManager::reportedUserData() { return PZAPMConfig::sharedConfig().thumbUserData(); }
int PZAPMManager::registerCount() { return apmManagerState().registers; }
bool PZAPMManager::lastRegisterWasAbsent() { return apmManagerState().lastAbsent; }
bool PZAPMManager::monitorsStarted() { return apmManagerState().monitorsStarted; }

void PZAPMManager::resetForTesting()
{
    PZBlockMonitor::sharedMonitor().endMonitor();
    PZNetworkMonitor::sharedMonitor().stop();
    PZPagePerfMonitor::sharedMonitor().resetForTesting();
    PZAutoTrack::resetForTesting();
    PZAppLaunchMonitor::resetForTesting();
    ApmManagerState &state = apmManagerState();
    // Drops the activation and reachability connections. It has to come before the state is
    // replaced, as that clears the pointer to the object; the fresh state then lets the next start
    // subscribe again.
    delete state.lifecycle.data();
    state = ApmManagerState();
    PZAPMConfig::sharedConfig().resetForTesting();
}
