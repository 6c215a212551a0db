#include "VAVIrezorir_CustomerRechargeRegistration.h"

#include "ECRechargeController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerRecharge()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECRechargeController>();
}
