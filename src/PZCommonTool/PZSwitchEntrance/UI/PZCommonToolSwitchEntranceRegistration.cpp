#include "PZCommonToolSwitchEntranceRegistration.h"

#include "QNClassRegistry.h"
#include "SESwitchEnvironmentController.h"

namespace PZCommonTool {
void registerSwitchEntrance() { QNClassRegistry::instance().registerClass<SESwitchEnvironmentController>(); }
} // namespace PZCommonTool
