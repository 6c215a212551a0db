/*
 * Registers the host's credentials, starts mini programs, and keeps the state that one call leaves
 * for the next. That state lies in two places: PzpEntryState here holds the registration flags and
 * the page callbacks, while PZPAppGlobal holds the credentials, the domain lists, the last
 * entrance and the host's handlers. Registration comes first, since a start without key and secret
 * is refused. A start creates the app, requests its package and domain list, and only then hands
 * it to the navigator. A stored token can be held back at registration; whichever comes first of
 * the release, a start or a pre-download takes it in.
 */
#include "PZPAppletSDK.h"

#include "PZFileSystemManager.h"
#include "PZPAppConfig.h"
#include "PZPAppManager.h"
#include "PZPDeviceInfoManager.h"
#include "PZPExtension.h"
#include "PZPHttpTool.h"
#include "PZPLog.h"
#include "PZNetworkReachabilityManager.h"
#include "PZPPackageManager.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

namespace {
struct PzpEntryState
{
    // Set by registration and cleared only by resetForTesting(); a start does not look at it but
    // checks the key and secret themselves.
    bool registered = false;
    PZPAppletSDK::Navigator navigator;
    // Held means a registration must not read the stored token yet; pending means one has come
    // meanwhile and its token is still owed. Only a registration made while held sets pending, so
    // releasing with no registration reads nothing.
    bool storedInfoHeld = false;
    bool storedInfoPending = false;
};

PzpEntryState &pzpEntryState()
{
    static PzpEntryState state;
    return state;
}

// The registration's key, secret and bundle over the token an earlier run stored.
void takeStoredSdkInfo()
{
    // Cleared before the read, so the token is taken once per registration however many starts
    // follow.
    pzpEntryState().storedInfoPending = false;
    PZPSDKInfo &current = PZPAppGlobal::sharedPZPAppGlobal().sdkInfo;
    PZPSDKInfo info = PZPHttpTool::storedSdkInfo().value_or(PZPSDKInfo());
    // The three registration values are copied out of `current` before it is overwritten.
    // Assigning the stored record first would put an earlier run's key, secret and bundle in place
    // of those just registered.
    info.sdkKey = current.sdkKey;
    info.sdkSecret = current.sdkSecret;
    info.bundleId = current.bundleId;
    current = info;
}

void takeHeldSdkInfo()
{
    if (pzpEntryState().storedInfoPending)
        takeStoredSdkInfo();
}

// Always returns false, so a refusal is one return statement. A successful start leaves `error`
// untouched, so callers go by the returned bool and not by the code.
bool pzpFail(PZPError *error, int code, const char *message)
{
    if (error)
        *error = {code, QString::fromLatin1(message)};
    return false;
}
} // namespace

void PZPAppletSDK::registerSDKWithKey(const QString &key, const QString &sdkSecret)
{
    registerSDKWithKey(key, sdkSecret, QString());
}

void PZPAppletSDK::registerSDKWithKey(const QString &key, const QString &sdkSecret, const QString &bundleId)
{
    PZPSDKInfo info;
    info.sdkKey = key;
    info.sdkSecret = sdkSecret;
    info.bundleId = bundleId.isEmpty() ? PZPHttpTool::mainBundleId() : bundleId;
    // Stored before the token is taken, because takeStoredSdkInfo() reads the key, secret and
    // bundle back from here.
    PZPAppGlobal::sharedPZPAppGlobal().sdkInfo = info;
    // A still valid token of an earlier run is used again.
    if (pzpEntryState().storedInfoHeld)
        pzpEntryState().storedInfoPending = true;
    else
        takeStoredSdkInfo();
    pzpEntryState().registered = true;
    PZPDeviceInfoManager::sharedManager().fetchSomeAsynDeviceInfo(true);
    PZNetworkReachabilityManager::sharedManager().monitorNetworkType();
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("registerSDK sdkKey:%1").arg(PZPSDKInfo::masked(key)));
}

void PZPAppletSDK::holdStoredSdkInfo() { pzpEntryState().storedInfoHeld = true; }

void PZPAppletSDK::releaseStoredSdkInfo()
{
    // Lowered first, so that a later registration takes its token at once instead of waiting for
    // another release.
    pzpEntryState().storedInfoHeld = false;
    takeHeldSdkInfo();
}

bool PZPAppletSDK::startAppWithInfo(const PZPAppInfo &info, QObject *entrance, PZPError *error)
{
    // Ahead of everything else, so that the app's first requests already find the stored token in
    // place.
    takeHeldSdkInfo();
    const PZPSDKInfo &sdk = PZPAppGlobal::sharedPZPAppGlobal().sdkInfo;
    if (sdk.sdkKey.isEmpty() || sdk.sdkSecret.isEmpty())
        return pzpFail(error, -101, "sdkKey or sdkSecret is nil");
    // Only null strings are refused here: a userId of "" that is not null passes, while an empty
    // appId goes on to the segment check below.
    if (info.appId.isNull() || info.userId.isNull())
        return pzpFail(error, -102, "appId or userId is nil");
    // The appId names a folder and keys stored answers: one plain segment only.
    if (!PZFileSystemManager::isValidAppId(info.appId))
        return pzpFail(error, -104, "appId is invalid");

    // The Bluetooth fact is learned from the first start on, not at the launch's registration.
    PZPDeviceInfoManager::sharedManager().watchBluetooth();
    const PZPAppPtr app = PZPApp::initWithAppInfo(info);
    app->startApp();
    // Requested before the page opens. A page whose entry file is not on disk yet stays blank and
    // loads on the package's download notification; one already unpacked loads at once.
    PZPPackageManager::downloadPackageWithApp(app);
    queryMiniDomainListWithApp(app);
    if (entrance && pzpEntryState().navigator.openPage)
        pzpEntryState().navigator.openPage(app, entrance);
    // Remembered for closeAll(). A refused start returns earlier and so leaves the previous
    // entrance in place.
    PZPAppGlobal::sharedPZPAppGlobal().entrance = entrance;
    if (pzpEntryState().navigator.registerShareIdentity)
        pzpEntryState().navigator.registerShareIdentity(info.shareAppId, info.universalLink);
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("startApp appId:%1 path:%2").arg(info.appId, info.appPath));
    return true;
}

bool PZPAppletSDK::openAppWithPath(const QString &path, QObject *entrance, PZPError *error)
{
    const PZPAppPtr app = PZPAppManager::sharedManager().getAppByPath(path);
    if (!app)
        return pzpFail(error, -103, "can't find applet");
    return startAppWithInfo(app->appInfo, entrance, error);
}

void PZPAppletSDK::preDownloadApplets(const QList<PZPAppInfo> &infos)
{
    takeHeldSdkInfo();
    QList<PZPAppPtr> created;
    for (const PZPAppInfo &info : infos) {
        // An unusable appId is skipped without a report, and the remaining infos still go ahead.
        if (!PZFileSystemManager::isValidAppId(info.appId))
            continue;
        const PZPAppPtr app = PZPApp::initWithAppInfo(info);
        app->preDownloadApp();
        created.append(app);
    }
    // A second pass: every app has gone through preDownloadApp() before the first package is
    // requested.
    for (const PZPAppPtr &app : std::as_const(created)) {
        PZPPackageManager::downloadPackageWithApp(app);
        queryMiniDomainListWithApp(app);
    }
}

void PZPAppletSDK::prepareJumpWithHandler(PZPAppGlobal::CombinNavigateTo handler)
{
    // The wrapper is installed even for an empty handler, so the stored function can always be
    // called. It then answers with an optional that holds an empty string, which is not the same
    // as std::nullopt.
    PZPAppGlobal::sharedPZPAppGlobal().combinNavigateTo = [handler](const QString &url) -> std::optional<QString> {
        if (!handler)
            return QString(QLatin1String(""));
        return handler(url);
    };
}

void PZPAppletSDK::prepareJumpToMiniProgramWithHandler(PZPAppGlobal::JumpToMiniProgram handler)
{
    // `extraData` is passed by reference, so the handler can change the caller's map. Without a
    // handler the answer is false.
    PZPAppGlobal::sharedPZPAppGlobal().jumpToMiniProgramHandler =
        [handler](const QString &appId, const QString &path, QVariantMap &extraData) {
            return handler ? handler(appId, path, extraData) : false;
        };
}

void PZPAppletSDK::loginStatusChangeWithCompletion(PZPAppGlobal::LoginStatusChange handler)
{
    PZPAppGlobal::sharedPZPAppGlobal().loginStatusChange = [handler](const QVariant &params) {
        if (handler)
            handler(params);
    };
}

namespace {
bool pzpDomainTextsReadable(const QJsonValue &list)
{
    if (!list.isArray())
        return false;
    const QNModelShape::Needs plain{{}, {}, {QStringLiteral("domain")}};
    // One bad entry rejects the whole list: ["a.com", 5] fails at the number. An empty array
    // passes and counts as a list that names no domain.
    for (const QJsonValue &entry : list.toArray()) {
        if (!entry.isString() || !QNModelShape::meets(QJsonObject{{QStringLiteral("domain"), entry}}, plain))
            return false;
    }
    return true;
}

// One list of domain texts without markup for every kind of call, or the three lists, one per
// kind: the domain check reads both.
bool pzpDomainListReadable(const QJsonValue &data)
{
    if (data.isArray())
        return pzpDomainTextsReadable(data);
    if (!data.isObject())
        return false;
    // All three kinds must be present. With "uploadDomain" missing, value() gives an undefined
    // value, which is no array, so the whole answer is rejected.
    for (const char *kind : {"requestDomain", "downloadDomain", "uploadDomain"}) {
        if (!pzpDomainTextsReadable(data.toObject().value(QLatin1String(kind))))
            return false;
    }
    return true;
}
} // namespace

void PZPAppletSDK::queryMiniDomainListWithApp(const PZPAppPtr &app)
{
    if (!app)
        return;
    // Copied out, so the answer's handler needs only the id and does not keep the app alive.
    const QString appId = app->appInfo.appId;
    const QVariantMap params{{QStringLiteral("appId"), appId},
                             {QStringLiteral("nonce"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()}};
    PZPHttpTool::postWithUrl(
        QString::fromLatin1(HTTP_API_DOMAINLIST), params,
        [appId](const PZPResponse &response) {
            // Lists it cannot read are not kept: the app's requests stay refused as before,
            // rather than checked against a list the server never gave.
            if (!pzpDomainListReadable(response.data)) {
                if (PZPLog::enabled())
                    PZPLog::write(QStringLiteral("域名列表数据有误：%1").arg(appId));
                return;
            }
            // Replaces the app's earlier list. An unreadable or failed answer never gets here, so
            // a list from an earlier start remains in force.
            PZPAppGlobal::sharedPZPAppGlobal().domainList.insert(appId, response.data);
        },
        [](const std::optional<PZPResponse> &, const QString &) {});
}

void PZPAppletSDK::registerExtensionAPIs(const QVariantList &apis)
{
    for (const QVariant &row : apis) {
        const QVariantMap entry = row.toMap();
        const QString key = QNModelMapper::textOf(entry.value(QStringLiteral("apiKey")));
        const QString className = QNModelMapper::textOf(entry.value(QStringLiteral("className")));
        PZPExtension::registerExtensionAPI(key, className);
    }
}

void PZPAppletSDK::setPrintEnabled(bool enabled)
{
    PZPAppConfig::sharedConfig().setEnableLog(enabled);
}

QString PZPAppletSDK::sdkVersion()
{
    return PZPAppConfig::sharedConfig().sdkVersion();
}

void PZPAppletSDK::configServer(bool production)
{
    PZPAppConfig::sharedConfig().setServerAddress(production ? PZPAppConfig::productionServer()
                                                             : PZPAppConfig::developmentServer());
}

void PZPAppletSDK::clearCache()
{
    // Removes the root folder itself with every app's package; domain lists in memory stay.
    QDir(PZFileSystemManager::packageRootPath()).removeRecursively();
}

void PZPAppletSDK::closeAll()
{
    QObject *entrance = PZPAppGlobal::sharedPZPAppGlobal().entrance.data();
    if (entrance && pzpEntryState().navigator.popToRoot)
        pzpEntryState().navigator.popToRoot(entrance);
}

void PZPAppletSDK::setNavigator(Navigator navigator)
{
    // Replaces all three callbacks together. Any of them may be empty, as each is tested before it
    // is called.
    pzpEntryState().navigator = std::move(navigator);
}

PZPAppletSDK::Navigator &PZPAppletSDK::navigator()
{
    return pzpEntryState().navigator;
}

bool PZPAppletSDK::isRegistered()
{
    return pzpEntryState().registered;
}

QString PZPAppletSDK::sdkKey()
{
    return PZPAppGlobal::sharedPZPAppGlobal().sdkInfo.sdkKey;
}

QString PZPAppletSDK::maskedSdkKey()
{
    return PZPSDKInfo::masked(sdkKey());
}

void PZPAppletSDK::resetForTesting()
{
    // Saved across the reset, since the UI module installs the navigator separately and
    // registering again would not bring it back.
    const Navigator navigator = pzpEntryState().navigator;
    pzpEntryState() = PzpEntryState();
    pzpEntryState().navigator = navigator;
    PZPAppGlobal::sharedPZPAppGlobal().resetForTesting();
    PZPAppManager::sharedManager().resetForTesting();
    PZPHttpTool::resetForTesting();
}
