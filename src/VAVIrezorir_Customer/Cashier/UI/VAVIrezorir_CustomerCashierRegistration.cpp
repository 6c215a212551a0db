/*
 * Adds the four cashier page classes to the one shared registry instance. The calls do not depend
 * on each other, so their order is free, but they must run before a page is looked up.
 */
#include "VAVIrezorir_CustomerCashierRegistration.h"

#include "ECCustomerConsumptionViewController.h"
#include "ECCustomerModifyIntegralViewController.h"
#include "ECCustomerRechargeViewController.h"
#include "ECSelectCouponsViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerCashier()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECCustomerModifyIntegralViewController>();
    registry.registerClass<ECCustomerConsumptionViewController>();
    registry.registerClass<ECSelectCouponsViewController>();
    registry.registerClass<ECCustomerRechargeViewController>();
}
