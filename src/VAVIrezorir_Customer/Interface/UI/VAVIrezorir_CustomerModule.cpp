#include "VAVIrezorir_CustomerModule.h"

#include "ECCustomerDetailBehaviorRecordList.h"
#include "ECMyCustomerDetailBookingInfoViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_CustomerModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    // The detail page's behaviour and booking tabs.
    registry.registerClass<ECCustomerDetailBehaviorRecordList>();
    registry.registerClass<ECMyCustomerDetailBookingInfoViewController>();
}
