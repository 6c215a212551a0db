#include "VAVIrezorir_CustomerGoodsCustomerRegistration.h"

#include "ECSendGoodsToCustomerController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerGoodsCustomer()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECSendGoodsToCustomerController>();
}
