#pragma once
// The container's public face: the host registers it once at launch with the key and secret of
// its environment, installs its callbacks and extension APIs, starts a mini program from a start
// record on a navigation controller of its choosing, fetches packages ahead of time and can close
// every open mini program at once. Class operations; main thread.
//
// Showing pages is the UI's: the module's registration installs the navigator (the page of a
// started app, the pop to the root, the share manager's identity), so this entry stays free of
// widgets. Registration starts the network type and the device facts; the Bluetooth fact starts
// with the first mini program, since the host registers at launch.

#include "PZPApp.h"
#include "PZPAppGlobal.h"
#include "PZPAppInfo.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

class QObject;

// An error of the start operations.
struct PZPError
{
    static constexpr const char *domain = "com.qnmerchant.vantor";
    int code = 0;
    QString message;
};

class PZPAppletSDK
{
public:
    struct Navigator
    {
        // Pushes the page of a started app onto the entrance.
        std::function<void(const PZPAppPtr &app, QObject *entrance)> openPage;
        // Pops the entrance to its root, animated.
        std::function<void(QObject *entrance)> popToRoot;
        // Gives the share manager the started app's share identity and registers it with the
        // messaging platform.
        std::function<void(const QString &shareAppId, const QString &universalLink)> registerShareIdentity;
    };

    static void registerSDKWithKey(const QString &key, const QString &sdkSecret);
    static void registerSDKWithKey(const QString &key, const QString &sdkSecret, const QString &bundleId);
    // The launch: a registration from holdStoredSdkInfo() on takes its key at once and the token
    // of an earlier run (kept in secure storage, whose first use chooses and records its backend)
    // at releaseStoredSdkInfo(), or when an app starts first.
    static void holdStoredSdkInfo();
    static void releaseStoredSdkInfo();

    // False with -101 (no credentials), -102 (no appId or userId) or -104 (an appId that is not
    // one plain segment of letters, digits, "_" and "-").
    static bool startAppWithInfo(const PZPAppInfo &info, QObject *entrance, PZPError *error = nullptr);
    // False with -103 when no running or pre-downloaded app has the path.
    static bool openAppWithPath(const QString &path, QObject *entrance, PZPError *error = nullptr);
    static void preDownloadApplets(const QList<PZPAppInfo> &infos);

    static void prepareJumpWithHandler(PZPAppGlobal::CombinNavigateTo handler);
    static void prepareJumpToMiniProgramWithHandler(PZPAppGlobal::JumpToMiniProgram handler);
    static void loginStatusChangeWithCompletion(PZPAppGlobal::LoginStatusChange handler);
    static void queryMiniDomainListWithApp(const PZPAppPtr &app);
    // Rows {"apiKey", "className"}, in order; a later row of the same key replaces the earlier.
    static void registerExtensionAPIs(const QVariantList &apis);
    static void setPrintEnabled(bool enabled);
    static QString sdkVersion();
    // True: the production server; false: the development one. The environment stays.
    static void configServer(bool production);
    static void clearCache();
    static void closeAll();
    static QString pz_sdkUpdateMessage() { return QStringLiteral("加载/解压失败，弹窗提示"); }

    static void setNavigator(Navigator navigator);
    static Navigator &navigator();

    // Whether the host registered, and with which key (the launch's checks).
    static bool isRegistered();
    static QString sdkKey();
    // The key as a log line may show it.
    static QString maskedSdkKey();
    static void resetForTesting();
};
