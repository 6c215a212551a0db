#include "QNAppLaunch.h"

#include "AppDataFolder.h"
#include "AppDelegate.h"
#include "ECService.h"
#include "Guide_MainModule.h"
#include "LoadTables.h"
#include "VantorModule.h"
#include "PZPAppletSDK.h"
#include "QNMWBVantorPort.h"
#include "PZDataBISDK.h"
#include "PZNetworkServiceAlertView.h"
#include "PZStorageNotice.h"
#include "PZToastOverlay.h"
#include "ProcessGuard.h"
#include "QNAccountManageModule.h"
#include "QNAppActivation.h"
#include "QNApplication.h"
#include "QNDevTools.h"
#include "QNLaunchDeferral.h"
#include "QNMainWindow.h"
#include "QNMergeWorkBenchModule.h"
#include "QNPhoneStyle.h"
#include "QNPlainLabels.h"
#include "PZMiniAppSDKModule.h"
#include "QNQuitSignals.h"
#include "QNSerialQueue.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_OtherModule.h"
#include "VAVIrezorir_GroupBuyModule.h"
#include "VAVIrezorir_DataModule.h"
#include "VAVIrezorir_PublicModule.h"
#include "VAVIrezorir_CustomerModule.h"
#include "VAVIrezorir_MarketModule.h"
#include "VAVIrezorir_GoodsModule.h"
#include "VAVIrezorir_TransactionModule.h"
#include "VAVIrezorirModule.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace {
// Runs `then` once the window's first paint has been delivered. The window itself may get no
// paint event (opaque children cover it), so the first paint of any widget in it counts; the
// whole tree paints in the same pass, so the scene is on screen when the queued call runs.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> then) : m_window(window), m_then(std::move(then))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_then && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(m_then, nullptr));
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_then;
};
} // namespace

namespace {
// The merged workbench starts mini programs through its port; the container is a module of its
// own, so the launch hands it the port's requests and the workbench's callbacks.
PZPAppInfo launchAppInfoOf(const QNMWBVantorPort::AppInfo &info)
{
    PZPAppInfo app;
    app.appId = info.appId;
    app.appPath = info.appPath;
    app.userId = info.userId;
    app.shareAppId = info.shareAppId;
    app.universalLink = info.universalLink;
    app.userInfo = info.userInfo;
    return app;
}

void installContainerIntoWorkbench()
{
    QNMWBVantorPort::Operations operations;
    operations.startAppWithInfo = [](const QNMWBVantorPort::AppInfo &info, QObject *entrance) {
        const QNMWBVantorPort &port = QNMWBVantorPort::shared();
        if (port.pageJumpHandler())
            PZPAppletSDK::prepareJumpWithHandler(port.pageJumpHandler());
        if (port.miniProgramJumpHandler()) {
            const auto jump = port.miniProgramJumpHandler();
            PZPAppletSDK::prepareJumpToMiniProgramWithHandler(
                [jump](const QString &appId, const QString &path, QVariantMap &extraData) { return jump(appId, path, extraData); });
        }
        if (port.loginStatusHandler())
            PZPAppletSDK::loginStatusChangeWithCompletion(port.loginStatusHandler());
        PZPAppletSDK::registerExtensionAPIs(port.extensionAPIs());
        return PZPAppletSDK::startAppWithInfo(launchAppInfoOf(info), entrance);
    };
    operations.closeAll = [] { PZPAppletSDK::closeAll(); };
    operations.preDownloadApplets = [](const QList<QNMWBVantorPort::AppInfo> &apps) {
        QList<PZPAppInfo> infos;
        for (const QNMWBVantorPort::AppInfo &info : apps)
            infos.append(launchAppInfoOf(info));
        PZPAppletSDK::preDownloadApplets(infos);
    };
    QNMWBVantorPort::shared().installOperations(std::move(operations));
}
} // namespace

void QNAppLaunch::registerModules()
{
    QNAccountManageModule::registerModule();
    QNMergeWorkBenchModule::registerModule();
    VantorModule::registerModule();
    installContainerIntoWorkbench();
    Guide_MainModule::registerModule();
    VAVIrezorir_OtherModule::registerModule();
    VAVIrezorir_TransactionModule::registerModule();
    VAVIrezorir_GoodsModule::registerModule();
    VAVIrezorir_CustomerModule::registerModule();
    VAVIrezorir_MarketModule::registerModule();
    VAVIrezorir_DataModule::registerModule();
    VAVIrezorir_GroupBuyModule::registerModule();
    PZMiniAppSDKModule::registerModule();
    VAVIrezorir_PublicModule::registerModule();
    VAVIrezorirModule::registerModule();
    QNDevTools::registerModules();
}

int QNAppLaunch::run(int argc, char *argv[], const char *version, const Extension &extension)
{
    // Before the first secret is read: a crash must not write the session to a core file.
    platform::ProcessGuard::disableCoreDumps();
    // The loader is done with the relocation tables of the executable and its libraries: their
    // pages (several MiB, read once) leave the resident set before the launch builds anything.
    platform::LoadTables::dropRelocationTables();
    // The web engine is a plugin loaded with the first web page, after the application object
    // exists; it renders through contexts shared with the window's, which must be asked for now.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QNMerchant"));
    QApplication::setOrganizationName(QStringLiteral("QNMerchant"));
    QApplication::setApplicationVersion(QString::fromUtf8(version));
    // Server strings in labels are text, never markup (QNMarkupLabel is the one exception).
    QNPlainLabels::install(&app);
    // Before the first widget: scroll bars and text fields as a phone shows them.
    QNPhoneStyle::install(&app);
    // Before any service writes into it: the data folder is the user's alone.
    platform::AppDataFolder::ensurePrivate();

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption exitAfterFirstPaint(QStringLiteral("exit-after-first-paint"),
                                           QStringLiteral("Quit once the first scene has been painted."));
    parser.addOption(exitAfterFirstPaint);
    QCommandLineOption debugLog(QStringLiteral("debug"), QStringLiteral("Print the debug log (requests, answers, routes)."));
    parser.addOption(debugLog);
    if (extension.addOptions)
        extension.addOptions(parser);
    parser.process(app);
    // The debug log is for developers: framed multi-line blocks of every request, and routes that
    // fall back to a default ("no target") which read as errors to anyone else. QT_LOGGING_RULES
    // still wins over this.
    const bool debugWanted = parser.isSet(debugLog) || qEnvironmentVariableIntValue("QN_DEBUG") == 1
                             || (extension.wantsDebugLog && extension.wantsDebugLog(parser));
    if (!debugWanted)
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // SIGTERM (run.sh stopping, a session ending) and SIGINT (Ctrl-C) quit like the window does.
    QNQuitSignals::install();
    if (extension.beforeLaunch)
        extension.beforeLaunch(parser);

    // Until the first scene is painted, what the launch writes and records waits in memory: the
    // settings writes go to disk in one sync afterwards (or when the app quits before that), and
    // the statistics store opens and uploads after the paint.
    QNLaunchDeferral::begin();
    // The developer tools' page leak store opens its database after the first paint, too, and
    // the mini-program SDK takes its stored token then (secure storage's first use on an
    // install chooses its backend and records the choice on disk).
    QNDevTools::holdStores();
    PZPAppletSDK::holdStoredSdkInfo();

    // Failure messages of the request road show as the components' toast on the key window.
    PZToastOverlay::install();
    PZNetworkServiceAlertView::install();
    // A read-only or full data folder: one toast for a burst of failed writes.
    PZStorageNotice::install();
    AppDelegate::setDataBIStarter([](int environment) { PZDataBISDK::initSDKWithEnvType(environment); });
    // The e-commerce path requests ("zodud") resolve through this host table from the first page on.
    ECService::ecnetworkServiceConfig();

    // Business modules register their targets and pages before the launch asks for them.
    registerModules();

    AppDelegate delegate;
    auto &application = QNApplication::sharedApplication();
    application.setDelegate(&delegate);
    delegate.applicationDidFinishLaunchingWithOptions(&application, {});

    // The app becomes active once its window is on screen: what the modules do then (version
    // check, session reads from secure storage and their keyring probe) waits for the first paint.
    // From then on each return to the foreground makes it active again, for every module delegate.
    const bool exitAfterPaint =
        parser.isSet(exitAfterFirstPaint) || qEnvironmentVariableIntValue("QN_EXIT_AFTER_FIRST_PAINT") == 1;
    QNAppActivation activation(application);
    AfterFirstPaint becomeActive(delegate.mainWindow(), [&activation, exitAfterPaint] {
        QNLaunchDeferral::firstSceneShown();
        // A developer's record, not the user's data: on a later turn, once the scene is on screen.
        QTimer::singleShot(0, qApp, [] {
            QNDevTools::releaseStores();
            PZPAppletSDK::releaseStoredSdkInfo();
        });
        if (exitAfterPaint)
            QCoreApplication::quit();
        else
            activation.firstSceneShown();
    });

    if (extension.launched)
        extension.launched(delegate.mainWindow(), parser);
    // However the loop ends, what the app holds is saved before the process goes.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&application] {
        application.sendMessage(QNAppMessage::willTerminate);
        QNUserDefaults::synchronize();
    });
    // A signal handled before the loop started (in a wait of the launch) quits it at once.
    if (QNQuitSignals::received() != 0)
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int result = app.exec();
    // The recorders' work still queued is done now, while everything it uses still exists.
    QNSerialQueue::finishSharedThread();
    // The chain's proxies outlive main; the delegate does not.
    application.setDelegate(nullptr);
    return result;
}
