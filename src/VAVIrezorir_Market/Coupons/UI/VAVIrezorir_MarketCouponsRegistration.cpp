#include "VAVIrezorir_MarketCouponsRegistration.h"

#include "ECCouponsManageViewController.h"
#include "ECUpdateCouponsViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Market::registerCoupons()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECCouponsManageViewController>();
    registry.registerClass<ECUpdateCouponsViewController>();
}
