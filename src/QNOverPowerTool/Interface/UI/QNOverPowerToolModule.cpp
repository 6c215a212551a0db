#include "QNOverPowerToolModule.h"

#include "QNClassRegistry.h"
#include "QNOverPowerLoginVC.h"
#include "QNOverPowerManager.h"
#include "Target_QNOverPower.h"

void QNOverPowerToolModule::registerModule()
{
    QNClassRegistry::instance().registerClass<Target_QNOverPower>();
    QNOverPowerManager::setLogOutViewShower([] { QNOverPowerLoginVC::showLogOutView(); });
    QNOverPowerLoginVC::watchMainWindow();
}
