/*
 * Hands the five page controllers of the customer detail to the one shared QNClassRegistry, by
 * type and without creating a page here; a further page of this feature needs its own
 * registerClass line in the function below.
 */
#include "VAVIrezorir_CustomerCustomerDetailRegistration.h"

#include "ECCustomerDetailRevisitRecordController.h"
#include "ECMyCustomerDetailDistributionViewController.h"
#include "ECMyCustomerDetailLabelViewController.h"
#include "ECMyCustomerDetailOpensViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerCustomerDetail()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECMyCustomerDetailViewController>();
    registry.registerClass<ECCustomerDetailRevisitRecordController>();
    registry.registerClass<ECMyCustomerDetailDistributionViewController>();
    registry.registerClass<ECMyCustomerDetailOpensViewController>();
    registry.registerClass<ECMyCustomerDetailLabelViewController>();
}
