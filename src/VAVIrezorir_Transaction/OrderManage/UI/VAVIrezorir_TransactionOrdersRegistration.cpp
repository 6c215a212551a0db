#include "VAVIrezorir_TransactionOrdersRegistration.h"

#include "ECCityPackageManagePageController.h"
#include "ECCitySendPackageManageController.h"
#include "ECCycleCityControlController.h"
#include "ECCyclePurchaseLogistcsViewController.h"
#include "ECEditLogisticsController.h"
#include "ECExtendTrackingListViewController.h"
#include "ECFreightInsuranceListViewController.h"
#include "ECLogisticsflowCityController.h"
#include "ECLogisticsflowController.h"
#include "ECOrderBeatchSendGoodsController.h"
#include "ECOrderCalcelController.h"
#include "ECOrderCalcelReasonController.h"
#include "ECOrderCyclePrepareVericationController.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailSignController.h"
#include "ECOrderEditIDCartController.h"
#include "ECOrderEditPriceController.h"
#include "ECOrderInvoiceController.h"
#include "ECOrderListController.h"
#include "ECOrderListHomeController.h"
#include "ECOrderLogisticsflowController.h"
#include "ECOrderSearchController.h"
#include "ECOrderSelfPickPointBeachController.h"
#include "ECOrderSendGoodsCycleController.h"
#include "ECOrderSendGoodsSingleController.h"
#include "ECPVericationOrderDetailController.h"
#include "ECPVerificationController.h"
#include "ECPVerificationListController.h"
#include "ECPVerificationListPageController.h"
#include "ECPVerificationManualController.h"
#include "ECPVerificationScanController.h"
#include "ECPackageManagePageController.h"
#include "ECRetrySendGoodsController.h"
#include "ECSelfPickPackageManagePageController.h"
#include "ECSingleViewLogistcsController.h"
#include "ECSweepCodeBuyMacualController.h"
#include "ECSweepCodeBuyScanController.h"
#include "ECSweepCodeVerificationController.h"
#include "ECVerificationOrderPageController.h"
#include "QNClassRegistry.h"

#include <QMetaType>

void VAVIrezorir_Transaction::registerOrders()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECOrderListController>();
    registry.registerClass<ECOrderListHomeController>();
    // Order search.
    registry.registerClass<ECOrderSearchController>();
    // Shipping: the whole order, a chosen part of it, and a package's waybill order again.
    registry.registerClass<ECOrderSendGoodsSingleController>();
    registry.registerClass<ECOrderBeatchSendGoodsController>();
    registry.registerClass<ECRetrySendGoodsController>();
    // The express packages of an order, one tab each.
    registry.registerClass<ECPackageManagePageController>();
    registry.registerClass<ECEditLogisticsController>();
    registry.registerClass<ECEditBeatchLogisticsController>();
    // Package pages of city-delivery orders (operation 23) and of self-pickup orders (26).
    registry.registerClass<ECCityPackageManagePageController>();
    registry.registerClass<ECSelfPickPackageManagePageController>();
    // City delivery of an ordinary order: one tab per package, by the store's service or own rider.
    registry.registerClass<ECCitySendPackageManageController>();
    // Logistics traces: the embeddable trace, the router's express trace and the city trace.
    registry.registerClass<ECOrderLogisticsflowController>();
    registry.registerClass<ECLogisticsflowController>();
    registry.registerClass<ECLogisticsflowCityController>();
    // The single package trace of an order that is not a city delivery.
    registry.registerClass<ECSingleViewLogistcsController>();
    // Order detail.
    registry.registerClass<ECOrderDetailController>();
    // Order detail: the invoice page, opened by class name from the detail's invoice row.
    registry.registerClass<ECOrderInvoiceController>();
    registry.registerClass<ECOrderSelfPickPointBeachController>();
    registry.registerClass<ECOrderCyclePrepareVericationController>();
    registry.registerClass<ECOrderSendGoodsCycleController>();
    // Cycle purchases: the city send of a period and the period package tabs.
    registry.registerClass<ECCycleCityControlController>();
    registry.registerClass<ECCyclePurchaseLogistcsViewController>();
    // Order edits and records: receiver and ID card, flag.
    registry.registerClass<ECOrderEditIDCartController>();
    registry.registerClass<ECOrderDetailSignController>();
    registry.registerClass<ECExtendTrackingListViewController>();
    registry.registerClass<ECFreightInsuranceListViewController>();
    // Order edits: price and cancellation.
    registry.registerClass<ECOrderEditPriceController>();
    registry.registerClass<ECOrderCalcelController>();
    registry.registerClass<ECOrderCalcelReasonController>();
    // Self-pickup verification: the code entry, the scan page and the verification page of a
    // checked record ("checkModel"). Scan-code-buy verification: the scan page (the router's
    // entry), the typed entry and the order page.
    registry.registerClass<ECPVerificationManualController>();
    registry.registerClass<ECPVerificationScanController>();
    registry.registerClass<ECPVerificationController>();
    registry.registerClass<ECSweepCodeBuyScanController>();
    registry.registerClass<ECSweepCodeBuyMacualController>();
    registry.registerClass<ECSweepCodeVerificationController>();
    // The order list hands its own order object to the pages it opens; a page that declares a
    // plain order takes a copy of it.
    if (!QMetaType::hasRegisteredConverterFunction<ECOrderModelPtr, ECOrderModel>())
        QMetaType::registerConverter<ECOrderModelPtr, ECOrderModel>(
            [](const ECOrderModelPtr &order) { return order ? *order : ECOrderModel(); });
    // Self-pickup orders: the tabbed page, its tab lists (stock-up pages call them back by
    // class name) and the read-only order detail.
    registry.registerClass<ECPVerificationListPageController>();
    registry.registerClass<ECPVerificationListController>();
    registry.registerClass<ECPVericationOrderDetailController>();
    // Self-pickup: the pickup customer's order page, opened by class name with "code", "phone"
    // and "searchPhone" once a code or phone search found orders.
    registry.registerClass<ECVerificationOrderPageController>();
}
