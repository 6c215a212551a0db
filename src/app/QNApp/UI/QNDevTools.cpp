#include "QNDevTools.h"

#include "QNDevToolsBuild.h"

#if QN_DEV_TOOLS
#include "PZCommonToolModule.h"
#include "PZMarginViewWindow.h"
#include "PZ_MemoryDetectionManage.h"
#include "PZTestTool.h"
#include "QNBuildSettings.h"
#include "QNChangeEnvironmentManager.h"
#include "QNGatewayAddress.h"
#include "QNOverPowerManager.h"
#include "QNOverPowerToolModule.h"
#include "QNPublicClassesTestToolRegistration.h"
#include "SESwitchEntranceManager.h"
#endif

namespace QNDevTools {

bool compiledIn() { return QN_DEV_TOOLS; }

void registerModules()
{
#if QN_DEV_TOOLS
    QNPublicClasses::registerTestTool();
    PZCommonToolModule::registerModule();
    QNOverPowerToolModule::registerModule();
#endif
}

void registerOverPowerBaseUrls()
{
#if QN_DEV_TOOLS
    using namespace QNBuildSettings;
    // The account servers' staff paths; the sandbox addresses follow a moved gateway.
    auto base = [](const char *server) { return QNGatewayAddress::atRunTime(server) + QStringLiteral("/manage"); };
    QNOverPowerManager::setBaseUrlForDev(base(QNAccountServerDev), base(QNAccountServerTest), base(QNAccountServerPre),
                                         base(QNAccountServerRelease));
#endif
}

void startEnvironmentChangeHandling(QObject *application, const QVariantMap &launchOptions)
{
#if QN_DEV_TOOLS
    QNChangeEnvironmentManager::changeEnvironmentWithApplication(application, launchOptions);
#else
    Q_UNUSED(application)
    Q_UNUSED(launchOptions)
#endif
}

void installTestTools(QObject *delegate)
{
#if QN_DEV_TOOLS
    PZTestTool::addTestMonitoringWithDelegate(delegate);
#else
    Q_UNUSED(delegate)
#endif
}

QWidget *makeMarginViewWindow(QWidget *mainWindow)
{
#if QN_DEV_TOOLS
    return new PZMarginViewWindow(mainWindow);
#else
    Q_UNUSED(mainWindow)
    return nullptr;
#endif
}

void holdStores()
{
#if QN_DEV_TOOLS
    PZ_MemoryDetectionManage::shareInstance().holdStore();
    SESwitchEntranceManager::holdMemoryRuntime();
#endif
}

void releaseStores()
{
#if QN_DEV_TOOLS
    // The table decides now whether detection was on since the launch; the store learns after.
    SESwitchEntranceManager::releaseMemoryRuntime();
    PZ_MemoryDetectionManage::shareInstance().releaseStore();
#endif
}

} // namespace QNDevTools
