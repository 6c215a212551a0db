// A release build's start of the developer tools, built with QN_DEV_TOOLS=0 from the app's own
// registration source: it must register none of the tools' pages and targets, and say so. The
// development build's counterpart (every one of these registered) is tst_QNDevTools.

#include "QNClassRegistry.h"
#include "QNDevTools.h"

#include <QCoreApplication>
#include <QObject>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QNDevTools::registerModules();
    QNDevTools::registerOverPowerBaseUrls();
    QNDevTools::installTestTools(nullptr);
    int faults = 0;
    if (QNDevTools::makeMarginViewWindow(nullptr)) {
        std::fprintf(stderr, "a release build makes the performance overlay\n");
        ++faults;
    }
    if (QNDevTools::compiledIn()) {
        std::fprintf(stderr, "the release build says it carries the developer tools\n");
        ++faults;
    }
    const char *names[] = {"PZSwitchEntranceSettingsController", "PZSubEnvChangeController",
                           "PZSwitchSubHeadersController",       "SESwitchEnvironmentController",
                           "Target_QNOverPower",
                           "PZAppLogDomainController",           "PZAppLogDateController",
                           "PZAppLogListController",             "PZAppLogDetailController",
                           "PZ_MDListController"};
    for (const char *name : names) {
        QObject *made = QNClassRegistry::instance().create(QString::fromLatin1(name));
        if (made) {
            std::fprintf(stderr, "a release build registers %s\n", name);
            delete made;
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}
