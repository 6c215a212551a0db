#include "VAVIrezorir_CustomerModule.h"

#include "ECCustomerDetailBehaviorRecordList.h"
#include "ECCustomerDetailRevisitRecordController.h"
#include "ECMyCustomerDetailBookingInfoViewController.h"
#include "ECMyCustomerDetailDistributionViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_CustomerModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECMyCustomerDetailViewController>();
    registry.registerClass<ECCustomerDetailRevisitRecordController>();
    registry.registerClass<ECMyCustomerDetailDistributionViewController>();
    // The detail page's behaviour and booking tabs.
    registry.registerClass<ECCustomerDetailBehaviorRecordList>();
    registry.registerClass<ECMyCustomerDetailBookingInfoViewController>();
}
