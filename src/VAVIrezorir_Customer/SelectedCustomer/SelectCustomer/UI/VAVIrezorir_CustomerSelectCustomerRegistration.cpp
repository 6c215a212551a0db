#include "VAVIrezorir_CustomerSelectCustomerRegistration.h"

#include "ECSelectScanViewController.h"
#include "ECSettlementSelectCustomerViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerSelectCustomer()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECSelectScanViewController>();
    registry.registerClass<ECSettlementSelectCustomerViewController>();
}
