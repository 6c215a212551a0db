// Process entry: hands control to the application delegate's launch and runs the event loop.
// Options:
//   --screens DIR   headless-friendly: save a PNG of the first scene the launch reaches, then quit.

#include "AppDelegate.h"
#include "PZDataBISDK.h"
#include "PZNetworkServiceAlertView.h"
#include "PZToastOverlay.h"
#include "QNAccountManageModule.h"
#include "QNApplication.h"
#include "QNCommonTool.h"
#include "QNMainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

namespace {
void saveScreen(QWidget *window, const QString &dir, const QString &name)
{
    QDir().mkpath(dir);
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QNMerchant"));
    QApplication::setOrganizationName(QStringLiteral("QNMerchant"));
    QApplication::setApplicationVersion(QStringLiteral(QN_APP_VERSION));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption screens(QStringLiteral("screens"), QStringLiteral("Save a PNG of the first scene into DIR."),
                               QStringLiteral("DIR"));
    parser.addOption(screens);
    parser.process(app);

    // Failure messages of the request road show as the components' toast on the key window.
    PZToastOverlay::install();
    PZNetworkServiceAlertView::install();
    AppDelegate::setDataBIStarter([](int environment) { PZDataBISDK::initSDKWithEnvType(environment); });

    // Business modules register their targets and pages before the launch asks for them.
    QNAccountManageModule::registerModule();

    AppDelegate delegate;
    auto &application = QNApplication::sharedApplication();
    application.setDelegate(&delegate);
    delegate.applicationDidFinishLaunchingWithOptions(&application, {});
    QNCommonTool::primeCapabilities();
    application.sendMessage(QNAppMessage::didBecomeActive);

    if (parser.isSet(screens)) {
        const QString dir = parser.value(screens);
        QTimer::singleShot(500, delegate.mainWindow(), [&delegate, dir] {
            saveScreen(delegate.mainWindow(), dir, QStringLiteral("01-first-scene"));
            QApplication::quit();
        });
    }
    const int result = app.exec();
    // The chain's proxies outlive main; the delegate does not.
    application.setDelegate(nullptr);
    return result;
}
