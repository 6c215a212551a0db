#include "PZCommonToolModule.h"

#include "PZCommonToolAppLogRegistration.h"
#include "PZCommonToolMarginMemoryCPURegistration.h"
#include "PZCommonToolMemoryRuntimeRegistration.h"
#include "PZCommonToolNetworkLogRegistration.h"
#include "PZCommonToolSwitchEntranceRegistration.h"

void PZCommonToolModule::registerModule()
{
    PZCommonTool::registerSwitchEntrance();
    PZCommonTool::registerMarginMemoryCPU();
    PZCommonTool::registerNetworkLog();
    PZCommonTool::registerAppLog();
    PZCommonTool::registerMemoryRuntime();
}
