/*
 * Registers just the list page; that page opens the detail page directly by class.
 */
#include "PZCommonToolNetworkLogRegistration.h"

#include "PZNetworkLogListViewController.h"
#include "QNClassRegistry.h"

namespace PZCommonTool {
void registerNetworkLog()
{
    QNClassRegistry::instance().registerClass<PZNetworkLogListViewController>();
}
} // namespace PZCommonTool
