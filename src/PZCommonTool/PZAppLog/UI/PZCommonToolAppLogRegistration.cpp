#include "PZCommonToolAppLogRegistration.h"

#include "PZAppLogDateController.h"
#include "PZAppLogDetailController.h"
#include "PZAppLogDomainController.h"
#include "PZAppLogListController.h"
#include "QNClassRegistry.h"

namespace PZCommonTool {
void registerAppLog()
{
    QNClassRegistry::instance().registerClass<PZAppLogDomainController>();
    QNClassRegistry::instance().registerClass<PZAppLogDateController>();
    QNClassRegistry::instance().registerClass<PZAppLogListController>();
    QNClassRegistry::instance().registerClass<PZAppLogDetailController>();
}
} // namespace PZCommonTool
