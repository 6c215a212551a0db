/*
 * Enters four page controller classes in the shared QNClassRegistry; another page of this feature
 * that is to be found through the registry needs its own line in registerAccountRecords.
 */
#include "VAVIrezorir_CustomerAccountRecordsRegistration.h"

#include "ECAccountDetailsViewController.h"
#include "ECMyCustomerCouponsDetailViewController.h"
#include "ECSprovinDetailViewController.h"
#include "ECTransactionDetailsViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerAccountRecords()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECAccountDetailsViewController>();
    registry.registerClass<ECMyCustomerCouponsDetailViewController>();
    registry.registerClass<ECTransactionDetailsViewController>();
    registry.registerClass<ECSprovinDetailViewController>();
}
