/*
 * Hands three page classes to the shared QNClassRegistry as template arguments; a further page
 * needs its include and its own registerClass line here.
 */
#include "VAVIrezorir_CustomerCustomerInfoRegistration.h"

#include "ECCustomerBasicInfoViewController.h"
#include "ECCustomerRemarksViewController.h"
#include "ECMembersDetailViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerCustomerInfo()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECCustomerBasicInfoViewController>();
    registry.registerClass<ECMembersDetailViewController>();
    registry.registerClass<ECCustomerRemarksViewController>();
}
