/*
 * Hooks leak detection into the program at startup; calling it again adds no second observer but
 * restarts the two-second wait if the hooks are still undecided.
 */
#include "PZCommonToolMemoryRuntimeRegistration.h"

#include "PZ_MDListController.h"
#include "PZ_MemoryDetectionManage.h"
#include "QNClassRegistry.h"
#include "SESwitchEntranceManager.h"

namespace PZCommonTool {
void registerMemoryRuntime()
{
    QNClassRegistry::instance().registerClass<PZ_MDListController>();
    PZ_MemoryDetectionManage::shareInstance().install();
    PZ_MemoryDetectionManage::shareInstance().decideHooksAfterLaunch();
    SESwitchEntranceManager::setMemoryRuntimeSwitch([](bool on) { PZ_MemoryDetectionManage::shareInstance().showMD(on); });
}
} // namespace PZCommonTool
