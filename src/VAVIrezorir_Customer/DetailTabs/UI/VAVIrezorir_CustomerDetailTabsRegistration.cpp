/*
 * Adds the two tab page classes to the shared QNClassRegistry instance, so registerDetailTabs must
 * run before anything looks them up there.
 */
#include "VAVIrezorir_CustomerDetailTabsRegistration.h"

#include "ECCustomerDetailBehaviorRecordList.h"
#include "ECMyCustomerDetailBookingInfoViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerDetailTabs()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECCustomerDetailBehaviorRecordList>();
    registry.registerClass<ECMyCustomerDetailBookingInfoViewController>();
}
