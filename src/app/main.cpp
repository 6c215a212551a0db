// Wires the services together and shows the window. Options:
//   --screens DIR   run headless-friendly: save a PNG of each main page reached, then quit.

#include "PZNetworkLog.h"
#include "PZNetworkServiceAlertView.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "PZToastView.h"
#include "QNCommonTool.h"
#include "QNConfig.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNetworkService.h"
#include "QNSVP.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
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
    QCommandLineOption screens(QStringLiteral("screens"), QStringLiteral("Save a PNG of each main page into DIR."),
                               QStringLiteral("DIR"));
    parser.addOption(screens);
    parser.process(app);

    const auto &config = QNConfig::sharedQNConfig();
    QNNetworkService::configNetworrkServiceWithNetworkEnvironment(config.MCNetworkMode());
    // The network log records only where developers and testers look at it.
    PZAppLogManager::setAutoRecord(config.serverType() == -1 || config.serverType() == 0);

    PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"));

    QNMainWindow window;
    auto *placeholder = new QLabel(QStringLiteral("商家助手"));
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setWindowTitle(QStringLiteral("商家助手"));
    window.setRootPage(new QNNavigationViewController(placeholder));
    PZToastView::install(&window);
    // Service-layer messages show as the app's toast (type 2, touches pass through).
    PZToastPresenter::setPresenter(QNSVP::toastPresenter());
    PZNetworkServiceAlertView::install();
    window.show();
    QNCommonTool::primeCapabilities();

    if (parser.isSet(screens)) {
        const QString dir = parser.value(screens);
        QTimer::singleShot(500, &window, [&window, dir] {
            saveScreen(&window, dir, QStringLiteral("01-launch"));
            QApplication::quit();
        });
    }
    return app.exec();
}
