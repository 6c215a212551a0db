#include "AppDelegate.h"

#include "ASCollectionData.h"
#include "PZAPMManager.h"
#include "PZAutoTrackClicks.h"
#include "PZCurrentActiveVC.h"
#include "PZNetworkRecorder.h"
#include "PZAppConfigSDK.h"
#include "MCNetworkAlertController.h"
#include "PZMediaCenterConfig.h"
#include "PZNetworkLog.h"
#include "PZPAppletSDK.h"
#include "PZRemoteLog.h"
#include "PZStatisticsWidgetHooks.h"
#include "PZThemeManager.h"
#include "QNAppDelegateProxy.h"
#include "QNApplication.h"
#include "QNBuildSettings.h"
#include "QNDevTools.h"
#include "QNConfig.h"
#include "QNGlobalVariable.h"
#include "QNLocalNotifications.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNNetworkService.h"
#include "QNPersistedKeys.h"
#include "QNShareManager.h"
#include "QNUserDefaults.h"

namespace {
std::function<void(int)> &dataBIStarter()
{
    static std::function<void(int)> starter;
    return starter;
}

QString stored(const QString &key) { return QNUserDefaults::strForKey(key).value_or(QString()); }
} // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

void AppDelegate::setDataBIStarter(std::function<void(int)> starter) { dataBIStarter() = std::move(starter); }

bool AppDelegate::applicationDidFinishLaunchingWithOptions(QObject *application, const QVariantMap &launchOptions)
{
    // The shared layer's mediator calls, closed-store notice and container calls; modules absent
    // from the build answer the mediator with a visible safe-mode page.
    QNMediatorRegistration::registerMediatorModule();

    m_window = std::make_unique<QNMainWindow>();
    m_window->setAutoFillBackground(true);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_window->setPalette(palette);
    step(QStringLiteral("window"));

    reSeaveStoreId();
    reSaveBizSignStaticLibraryName();

    QNAppDelegateManage::manager().applicationDidFinishLaunchingWithOptions(application, launchOptions);
    step(QStringLiteral("moduleDelegates"));

    initWithApplication(application, launchOptions);

    QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window.get());
    step(QStringLiteral("rootScene"));

    cancelAllLocalNotification();

    m_window->show();
    m_window->activateWindow();
    step(QStringLiteral("windowVisible"));

    // The messaging platform's SDK is not part of the desktop build: its log has nothing to say.
    noOpStep(QStringLiteral("shareSDKLog"));

    // The environment switch is a developer tool: a release build has no change to handle.
    QNDevTools::startEnvironmentChangeHandling(application, launchOptions);
    if (QNDevTools::compiledIn())
        step(QStringLiteral("environmentObserver"));
    else
        noOpStep(QStringLiteral("environmentObserver"));
    return true;
}

void AppDelegate::reSeaveStoreId()
{
    step(QStringLiteral("restoreStore"));
    auto &globals = QNGlobalVariable::sharedQNGlobalVariable();
    if (!globals.storeId().isEmpty())
        return;
    const QString mrvStoreId = stored(QString::fromLatin1(MRVStoreIdKey));
    if (!mrvStoreId.isEmpty()) {
        globals.setStoreId(mrvStoreId);
        globals.setStoreName(QNUserDefaults::strForKey(QString::fromLatin1(MRVStoreNameKey)).value_or(QString()));
        return;
    }
    const QString ecStoreId = stored(QString::fromLatin1(ECStoreIdKey));
    if (!ecStoreId.isEmpty()) {
        globals.setStoreId(ecStoreId);
        globals.setStoreName(QString());
    }
}

void AppDelegate::reSaveBizSignStaticLibraryName()
{
    step(QStringLiteral("restoreProductModule"));
    const QString key = QString::fromLatin1(QNStaticLibraryName);
    if (!QNUserDefaults::idForKey(key).toString().isEmpty())
        return;
    const auto account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey));
    if (!account)
        return;
    // The stored name addresses a mediator target, so it must be a product module name: the
    // account's business sign goes through the table, and an unknown sign writes nothing.
    const QString bizSign = account->value(QStringLiteral("bizSign")).toString();
    const QString module = QNGlobalVariable::sharedQNGlobalVariable().bizSignDict().value(bizSign);
    if (!bizSign.isEmpty() && !module.isEmpty())
        QNUserDefaults::setStr(module, key);
}

void AppDelegate::initWithApplication(QObject *application, const QVariantMap &)
{
    auto &config = QNConfig::sharedQNConfig();
    const qint64 environment = config.serverType();
    const auto env = int(environment);

    QNNetworkService::configNetworrkServiceWithNetworkEnvironment(config.MCNetworkMode());
    step(QStringLiteral("networkService"));

    // The floating test-tool button, the volume listener and the leak switch; a release build
    // carries none of them.
    Q_UNUSED(application)
    QNDevTools::installTestTools(this);
    if (QNDevTools::compiledIn())
        step(QStringLiteral("testMonitor"));
    else
        noOpStep(QStringLiteral("testMonitor"));

    // The app log and the network log copy every exchange: only a build with the developer
    // tools keeps them.
    if (QNDevTools::compiledIn()) {
        using namespace QNBuildSettings;
        PZAppLogManager::setAutoRecord(true);
        PZAppLogManager::setBlacklist({QString::fromUtf8(QNLogBlacklistDevTrack),
                                       QString::fromUtf8(QNLogBlacklistDevStatistics),
                                       QString::fromUtf8(QNLogBlacklistTestStatistics),
                                       QString::fromUtf8(QNLogBlacklistReleaseStatistics)});
        PZAppLogManager::startAppLogModules();
        step(QStringLiteral("appLog"));
    } else {
        noOpStep(QStringLiteral("appLog"));
    }

    PZAppConfigSDK::initWithSDKKey(config.appConfigSDKKey(), config.appConfigSDKSecret(), true, env);
    step(QStringLiteral("appConfigSDK"));
    if (dataBIStarter()) {
        dataBIStarter()(env);
        step(QStringLiteral("dataBISDK"));
    }

    PZPAppletSDK::registerSDKWithKey(config.vantorSDKKey(), config.vantorSDKSecret());
    step(QStringLiteral("miniProgramSDK"));

    // No crash reporter or container crash guard exists for this platform build; the steps keep
    // their place so the order stays the one every build shares.
    noOpStep(QStringLiteral("crashReporter"));
    noOpStep(QStringLiteral("crashGuard"));

    PZRemoteLog::initRemoteLogWithAppKey(QStringLiteral("qnSaasApp"), true, environment);
    step(QStringLiteral("remoteLog"));

    // The staff override login's servers; a release build carries no override login.
    QNDevTools::registerOverPowerBaseUrls();
    if (QNDevTools::compiledIn())
        step(QStringLiteral("overPowerBaseUrls"));
    else
        noOpStep(QStringLiteral("overPowerBaseUrls"));

    PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"));
    step(QStringLiteral("theme"));

    ASCollectionData::registerWithServerType(environment, true, false);
    PZStatisticsWidgetHooks::install();
    step(QStringLiteral("statistics"));

    addMarginViewWindow(environment);
    step(QStringLiteral("marginView"));

    PZMediaCenterConfig::sharedInstance().configWithAccessKey(config.updataFileAccessKey().toLongLong(),
                                                              config.MCNetworkMode());
    MCNetworkAlertController::install();
    step(QStringLiteral("mediaCenter"));

    QNShareManager::sharedQNShareManager().registerApp(config.wxAppId(), config.wxUniversalLink());
    step(QStringLiteral("shareRegistration"));

    // Requests are linked to the page on screen when they are made; taps are watched app-wide.
    PZNetworkRecorder::defaultRecorder().setCurrentPageFinder([]() -> QObject * { return PZCurrentActiveVC::getCurrentVC(); });
    PZAutoTrackClicks::install();
    PZAPMManager::startWithAppKey(config.apmAppKey(), environment);
    step(QStringLiteral("performanceMonitor"));

    std::optional<QVariantMap> userData = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    if (userData) {
        const QVariantMap account =
            QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey)).value_or(QVariantMap());
        for (const char *name : {"pid", "bosId"}) {
            const QString key = QString::fromLatin1(name);
            const QVariant value = account.value(key);
            if (value.isValid() && !value.isNull())
                userData->insert(key, value);
        }
    }
    PZAPMManager::registerUserData(userData);
    step(QStringLiteral("performanceUserData"));
}

void AppDelegate::addMarginViewWindow(qint64 environment)
{
    if (environment == -1 || environment == 0 || environment == 1)
        m_marginViewWindow.reset(QNDevTools::makeMarginViewWindow(m_window.get()));
}

void AppDelegate::cancelAllLocalNotification()
{
    QNLocalNotifications::removePendingNotificationRequestsWithIdentifiers({QStringLiteral("notification_test")});
    step(QStringLiteral("cancelLocalNotification"));
}

bool AppDelegate::applicationOpenURLOptions(QObject *application, const QUrl &url, const QVariantMap &)
{
    return shareHandleOpenURL(application, url);
}

bool AppDelegate::shareHandleOpenURL(QObject *, const QUrl &url)
{
    return QNShareManager::sharedQNShareManager().handleOpenUrl(url);
}

bool AppDelegate::applicationContinueUserActivityRestorationHandler(QObject *, const QVariant &activity,
                                                                    const QVariant &)
{
    // The restoration handler is never called.
    return QNShareManager::sharedQNShareManager().handleOpenUniversalLink(activity);
}

void AppDelegate::applicationDidBecomeActive(QObject *)
{
    const auto &config = QNConfig::sharedQNConfig();
    QNShareManager::sharedQNShareManager().registerApp(config.wxAppId(), config.wxUniversalLink());
}

void AppDelegate::applicationWillResignActive(QObject *) {}
void AppDelegate::applicationDidRegisterForRemoteNotificationsWithDeviceToken(QObject *, const QByteArray &) {}
void AppDelegate::applicationDidFailToRegisterForRemoteNotificationsWithError(QObject *, const QString &) {}

QWidget *AppDelegate::window() const { return m_window.get(); }

#include "moc_AppDelegate.cpp"
