#include "QNPublicClassesTestToolRegistration.h"

#include "PZSubEnvChangeController.h"
#include "PZSwitchEntranceSettingsController.h"
#include "QNClassRegistry.h"

namespace QNPublicClasses {
void registerTestTool()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<PZSwitchEntranceSettingsController>();
    registry.registerClass<PZSubEnvChangeController>();
    registry.registerClass<PZSwitchSubHeadersController>();
}
} // namespace QNPublicClasses
