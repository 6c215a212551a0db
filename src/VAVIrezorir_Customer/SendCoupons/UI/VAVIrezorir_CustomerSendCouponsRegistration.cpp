#include "VAVIrezorir_CustomerSendCouponsRegistration.h"

#include "ECCouponsDetailGoodsViewController.h"
#include "ECCouponsDetailStoreViewController.h"
#include "ECSearchCouponsGoodsViewController.h"
#include "ECSendCouponsFailedListController.h"
#include "ECSendCouponsPageController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerSendCoupons()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECSendCouponsPageController>();
    registry.registerClass<ECSendCouponsFailedListController>();
    // The coupon detail's applicable goods and stores, and the goods search.
    registry.registerClass<ECCouponsDetailGoodsViewController>();
    registry.registerClass<ECCouponsDetailStoreViewController>();
    registry.registerClass<ECSearchCouponsGoodsViewController>();
}
