#include "VAVIrezorir_CustomerModule.h"

#include "ECCustomerBasicInfoViewController.h"
#include "ECMembersDetailViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_CustomerModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECCustomerBasicInfoViewController>();
    registry.registerClass<ECMembersDetailViewController>();
}
