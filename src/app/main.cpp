// Process entry: hands control to the application delegate's launch and runs the event loop.
// Options:
//   --screens DIR   headless-friendly: walk the way in (first scene, login, store list, main tab
//                   bar) with the sandbox's fixture account, one PNG each, then quit.

#include "AppDelegate.h"
#include "PZDataBISDK.h"
#include "PZNetworkServiceAlertView.h"
#include "PZToastOverlay.h"
#include "QNAccountManageModule.h"
#include "QNApplication.h"
#include "QNMainWindow.h"
#include "QNMergeWorkBenchModule.h"
#include "QNScreensWalk.h"

#include <QApplication>
#include <QCommandLineParser>
#include <memory>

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
    QNMergeWorkBenchModule::registerModule();

    AppDelegate delegate;
    auto &application = QNApplication::sharedApplication();
    application.setDelegate(&delegate);
    delegate.applicationDidFinishLaunchingWithOptions(&application, {});
    application.sendMessage(QNAppMessage::didBecomeActive);

    std::unique_ptr<QNScreensWalk> walk;
    if (parser.isSet(screens)) {
        walk = std::make_unique<QNScreensWalk>(delegate.mainWindow(), parser.value(screens));
        walk->start();
    }
    const int result = app.exec();
    // The chain's proxies outlive main; the delegate does not.
    application.setDelegate(nullptr);
    return result;
}
