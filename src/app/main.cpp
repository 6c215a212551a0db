// Process entry: hands control to the application delegate's launch and runs the event loop.
// Options:
//   --screens DIR   headless-friendly: walk the way in of a first-time user (welcome, sign-up,
//                   login, store list, creation wizard, main tab bar) against the sandbox, one PNG
//                   each, then quit with the list of PNGs.
//   --request-log   with --screens: also print the app's debug log (requests and answers).

#include "AppDataFolder.h"
#include "AppDelegate.h"
#include "PZDataBISDK.h"
#include "PZNetworkServiceAlertView.h"
#include "PZToastOverlay.h"
#include "QNAccountManageModule.h"
#include "QNApplication.h"
#include "QNCommonTool.h"
#include "QNMainWindow.h"
#include "QNMergeWorkBenchModule.h"
#include "QNScreensWalk.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLoggingCategory>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QNMerchant"));
    QApplication::setOrganizationName(QStringLiteral("QNMerchant"));
    QApplication::setApplicationVersion(QStringLiteral(QN_APP_VERSION));
    // Before any service writes into it: the data folder is the user's alone.
    platform::AppDataFolder::ensurePrivate();

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption screens(QStringLiteral("screens"),
                               QStringLiteral("Walk the way in of a first-time user, saving a PNG of each page into DIR."),
                               QStringLiteral("DIR"));
    parser.addOption(screens);
    QCommandLineOption requestLog(QStringLiteral("request-log"),
                                  QStringLiteral("With --screens, print the debug log of requests and answers."));
    parser.addOption(requestLog);
    parser.process(app);
    // The walk's output is its list of pictures and its verdict; the request log (and the rest
    // of what the app prints on the error stream) would drown both, so it goes to /dev/null and
    // the walk keeps the real error stream for itself.
    std::FILE *walkErrors = stderr;
    if (parser.isSet(screens) && !parser.isSet(requestLog)) {
        QLoggingCategory::setFilterRules(QStringLiteral("qn.debug=false"));
        const int kept = ::dup(STDERR_FILENO);
        const int sink = ::open("/dev/null", O_WRONLY);
        if (kept >= 0 && sink >= 0 && ::dup2(sink, STDERR_FILENO) >= 0) {
            if (std::FILE *stream = ::fdopen(kept, "w"))
                walkErrors = stream;
        }
        if (sink >= 0)
            ::close(sink);
    }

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
    QNCommonTool::primeCapabilities();
    application.sendMessage(QNAppMessage::didBecomeActive);

    std::unique_ptr<QNScreensWalk> walk;
    if (parser.isSet(screens)) {
        walk = std::make_unique<QNScreensWalk>(delegate.mainWindow(), parser.value(screens), parser.isSet(requestLog));
        walk->setErrorStream(walkErrors);
        walk->start();
    }
    const int result = app.exec();
    // The chain's proxies outlive main; the delegate does not.
    application.setDelegate(nullptr);
    return result;
}
