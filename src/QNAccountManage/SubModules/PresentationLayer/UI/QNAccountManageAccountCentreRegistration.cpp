#include "QNAccountManageAccountCentreRegistration.h"

#include "AMAccountVC.h"
#include "QNClassRegistry.h"

void QNAccountManage::registerAccountCentre()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<AMAccountVC>();
}
