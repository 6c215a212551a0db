#include "VAVIrezorir_TransactionModule.h"

#include "CTMediator.h"
#include "ECOBShoppingCartCollectBillsViewController.h"
#include "ECCitySendPackageManageController.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailSignController.h"
#include "ECOrderEditIDCartController.h"
#include "ECExtendTrackingListViewController.h"
#include "ECFreightInsuranceListViewController.h"
#include "ECOrderCalcelController.h"
#include "ECOrderCalcelReasonController.h"
#include "ECOrderEditPriceController.h"
#include "ECOrderListController.h"
#include "ECOrderListHomeController.h"
#include "ECOrderOpBtnListViewModel.h"
#include "ECOrderSearchController.h"
#include "ECLogisticsflowCityController.h"
#include "ECLogisticsflowController.h"
#include "ECOrderLogisticsflowController.h"
#include "ECSingleViewLogistcsController.h"
#include "ECOrderBeatchSendGoodsController.h"
#include "ECOrderSendGoodsSingleController.h"
#include "ECRetrySendGoodsController.h"
#include "ECPackageManagePageController.h"
#include "ECEditLogisticsController.h"
#include "ECCityPackageManagePageController.h"
#include "ECSelfPickPackageManagePageController.h"
#include "ECVerificationOrderPageController.h"
#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillBaseSearchViewController.h"
#include "ECOpenBillSerachGoodsViewController.h"
#include "ECFixSuitDetailViewController.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECOpenBillShoppingCartMemberPopCell.h"
#include "ECOpenBillShoppingCartViewController.h"
#include "ECConsumeHomeViewController.h"
#include "ECConsumeSettlementViewController.h"
#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementCouponCodeViewController.h"
#include "ECSettlementCouponListContainer.h"
#include "ECSettlementDeductionInfoMemberCell.h"
#include "ECSettlementDeductionInfoPointCell.h"
#include "ECSettlementDeductionInfoVC.h"
#include "ECSettlementFreightCell.h"
#include "ECSettlementPersonnelInfoCell.h"
#include "ECSettlementDistributionTimeCell.h"
#include "ECVirtualGoodsDeliveryTypeCell.h"
#include "ECSettlementAddAddressCell.h"
#include "ECSettlementAddressDetailCell.h"
#include "ECSettlementInvaildAddreddInfoCell.h"
#include "ECSettlementSelfPickupInfoCell.h"
#include "ECFlexibleSuitDetailViewController.h"
#include "ECOrderInvoiceController.h"
#include "ECOrderCyclePrepareVericationController.h"
#include "ECOrderSelfPickPointBeachController.h"
#include "ECOrderSendGoodsCycleController.h"
#include "ECOpenBillScanGoodsCodeViewController.h"
#include "ECPromotionListViewController.h"
#include "ECSettlementConsumeAmountCell.h"
#include "ECSettlementConsumeAmountVC.h"
#include "ECSettlementNotesCell.h"
#include "ECSettlementNotesVC.h"
#include "ECSettlementAddIDCardViewController.h"
#include "ECEditWholeOrderDiscountViewController.h"
#include "ECSettlementSingleGoodsCell.h"
#include "ECSettlementTotalDiscountVC.h"
#include "ECSettlementTotalGoodsFooterCell.h"
#include "ECSettlementTotalGoodsHeaderCell.h"
#include "ECSettlementTotalGoodsInfoVC.h"
#include "ECSettlementDeliveryExtensionVC.h"
#include "ECSettlementSingleCustomFieldCell.h"
#include "ECExpressInfoViewController.h"
#include "ECSelectExpressViewController.h"
#include "ECSettlementPersonnelInfoVC.h"
#include "ECSettlementSelectGuideViewController.h"
#include "ECSettlementSearchGuideViewController.h"
#include "ECSettlementIDCardInfoViewController.h"
#include "ECSettlementShowIDCardCell.h"
#include "ECSettlementNoIDCardCell.h"
#include "ECSelectPickPointViewController.h"
#include "ECSettlementReceivableStartPriceCell.h"
#include "ECSettlementReceivablesCell.h"
#include "ECSettlementReceivablesVC.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECSendCustomerQRCodeViewController.h"
#include "ECScanCollectViewController.h"
#include "ECCycleCityControlController.h"
#include "ECCyclePurchaseLogistcsViewController.h"
#include "ECRightsDetailInputLogisticsViewController.h"
#include "ECRightsDetailViewController.h"
#include "ECRightsMerchantsLaunchedRightsController.h"
#include "ECExchangeRightsDetailViewController.h"
#include "ECExchangeRightsListViewController.h"
#include "ECRightsListViewController.h"
#include "ECRightsManageViewController.h"
#include "ECRightsOperationViewModel.h"
#include "ECRightsRefuseViewController.h"
#include "ECRightsStatusViewController.h"
#include "QNAlertView.h"
#include "QNClassRegistry.h"
#include "ECPVericationOrderDetailController.h"
#include "ECPVerificationListPageController.h"
#include "ECPVerificationListController.h"
#include "Target_VAVIrezorir_Transaction.h"
// Self-pickup code entry, scan and verification; scan-code-buy verification.
#include "ECPVerificationController.h"
#include "ECPVerificationManualController.h"
#include "ECPVerificationScanController.h"
#include "ECSweepCodeBuyMacualController.h"
#include "ECSweepCodeBuyScanController.h"
#include "ECSweepCodeVerificationController.h"
// Prescription review: the list home, its tab lists and the search pages.
#include "ECPrescriptionsListController.h"
#include "ECPrescriptionsListHomeController.h"
#include "ECPrescriptionsSearchController.h"
#include "ECPrescriptionsSearchListHomeController.h"
// Prescription review: the detail and the review.
#include "ECPrescriptionDetailController.h"
#include "ECPrescriptionsReviewController.h"

#include <QMetaType>

void VAVIrezorir_TransactionModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    // Router target, order-management home and order list pages.
    registry.registerClass<Target_VAVIrezorir_Transaction>();
    // The merged workbench's native routes and the workbench's entry table reach the module
    // only through these actions.
    for (const QString &action : Target_VAVIrezorir_Transaction::configurationActions())
        CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Transaction"), action);
    registry.registerClass<ECOrderListController>();
    registry.registerClass<ECOrderListHomeController>();
    // The operation dispatcher, by name, for checks that walk every operation of an order.
    registry.registerClass<ECOrderOpBtnListViewModel>();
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
    // After-sale: the case's detail and its return-logistics entry, opened by class name; the
    // operation flow asks its questions through the app's alert.
    registry.registerClass<ECRightsDetailViewController>();
    registry.registerClass<ECRightsMerchantsLaunchedRightsController>();
    registry.registerClass<ECRightsDetailInputLogisticsViewController>();
    registry.registerClass<ECExchangeRightsDetailViewController>();
    registry.registerClass<ECExchangeRightsListViewController>();
    registry.registerClass<ECRightsManageViewController>();
    registry.registerClass<ECRightsListViewController>();
    // After-sale operations: the refuse-reason page and a suit's agree/refuse confirmation.
    registry.registerClass<ECRightsRefuseViewController>();
    registry.registerClass<ECRightsStatusViewController>();
    ECRightsOperationViewModel::setQuestionPresenter(
        [](const QString &title, const QString &message, const QString &cancel, const QStringList &buttons,
           std::function<void(int)> answer) { QNAlertView::ask(std::move(answer), title, message, cancel, buttons); });
    // Logistics traces: the embeddable trace, the router's express trace and the city trace.
    registry.registerClass<ECOrderLogisticsflowController>();
    registry.registerClass<ECLogisticsflowController>();
    registry.registerClass<ECLogisticsflowCityController>();
    // The single package trace of an order that is not a city delivery.
    registry.registerClass<ECSingleViewLogistcsController>();

    // Counter billing: the container and its goods tab, opened by class name.
    registry.registerClass<ECOpenBillMainContainer>();
    registry.registerClass<ECOpenBillGoodsListViewController>();
    // Counter billing: the cart page and the price-option row its lines open by class name.
    registry.registerClass<ECOpenBillShoppingCartViewController>();
    registry.registerClass<ECOpenBillShoppingCartMemberPopCell>();

    // Counter billing: search pages and promotion suits
    registry.registerClass<ECOpenBillBaseSearchViewController>();
    registry.registerClass<ECOpenBillSerachGoodsViewController>();
    registry.registerClass<ECFlexibleSuitDetailViewController>();
    registry.registerClass<ECFixSuitDetailViewController>();
    // Counter billing: the settlement page the cart settles into.
    registry.registerClass<ECOpenBillSettlementViewController>();
    // Billing ranks below settlement: settlement hands billing its page here.
    ECOpenBillSettlementViewController::registerSettlementEntry();
    // Settlement modules the settlement pages create by class name, and their rows.
    registry.registerClass<ECSettlementPersonnelInfoVC>();
    registry.registerClass<ECSettlementDeliveryExtensionVC>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementSingleCustomFieldCell>();
    // The personnel module's pages (guide picker and search, ID-card list), its ID-card rows and
    // the pickup-point sheet the delivery module opens.
    registry.registerClass<ECSettlementSelectGuideViewController>();
    registry.registerClass<ECSettlementSearchGuideViewController>();
    registry.registerClass<ECSettlementIDCardInfoViewController>();
    registry.registerClass<ECSelectPickPointViewController>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementShowIDCardCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementNoIDCardCell>();
    // The delivery module's address sheet and address form.
    registry.registerClass<ECSelectExpressViewController>();
    registry.registerClass<ECExpressInfoViewController>();
    registry.registerClass<ECSettlementReceivablesVC>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementReceivablesCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementReceivableStartPriceCell>();
    registry.registerClass<ECConsumeHomeViewController>();
    registry.registerClass<ECConsumeSettlementViewController>();
    registry.registerClass<ECSettlementConsumeAmountVC>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementConsumeAmountCell>();
    // Counter billing: the goods code scan.
    registry.registerClass<ECOpenBillScanGoodsCodeViewController>();
    // Counter billing: the promotion tab.
    registry.registerClass<ECPromotionListViewController>();
    // Settlement: the page a counter or consume sale ends on.
    registry.registerClass<ECSettlementPaymentResultViewController>();
    // Collection ranks below settlement: it opens the result page through this entry.
    ECSettlementPaymentResultViewController::registerEntry();
    ECRightsDetailViewController::registerEntry();
    // Payment: the customer QR code page.
    registry.registerClass<ECSendCustomerQRCodeViewController>();
    // Counter billing: the collect-bills page the cart page opens for one activity.
    registry.registerClass<ECOBShoppingCartCollectBillsViewController>();
    // Payment: the scan-to-collect page.
    registry.registerClass<ECScanCollectViewController>();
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
    // Settlement deductions: the module, its cells and the coupon pickers opened by class name.
    registry.registerClass<ECSettlementDeductionInfoVC>();
    registry.registerClass<ECSettlementCouponListContainer>();
    registry.registerClass<ECSettlementCouponCodeViewController>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementDeductionInfoMemberCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementDeductionInfoPointCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementFreightCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementPersonnelInfoCell>();
    // Settlement delivery and personnel rows shared by both modules.
    ECSettlementBaseSubViewController::registerCellClass<ECVirtualGoodsDeliveryTypeCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementDistributionTimeCell>();
    // Settlement modules: delivery (address, warning, self-pickup rows).
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementAddressDetailCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementAddAddressCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementInvaildAddreddInfoCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementSelfPickupInfoCell>();
    // Settlement modules: goods (with their cells).
    registry.registerClass<ECSettlementTotalGoodsInfoVC>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementTotalGoodsHeaderCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementSingleGoodsCell>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementTotalGoodsFooterCell>();
    // Settlement modules: notes.
    registry.registerClass<ECSettlementNotesVC>();
    ECSettlementBaseSubViewController::registerCellClass<ECSettlementNotesCell>();
    // Settlement modules: the discount summary.
    registry.registerClass<ECSettlementTotalDiscountVC>();
    // The whole-order discount editor, opened by class name with its view model's key paths.
    registry.registerClass<ECEditWholeOrderDiscountViewController>();
    // The new-ID-card page of cross-border orders, opened by class name.
    registry.registerClass<ECSettlementAddIDCardViewController>();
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

    // Prescription review: the list home (opened only by its class name, from a configured page
    // name), its tab lists (the review calls them back by class name) and the search pages.
    registry.registerClass<ECPrescriptionsListHomeController>();
    registry.registerClass<ECPrescriptionsListController>();
    registry.registerClass<ECPrescriptionsSearchController>();
    registry.registerClass<ECPrescriptionsSearchListHomeController>();

    // Prescription review: the detail (from the prescription list, and read-only from an order's
    // operation 1003) and the review it and the list open, by class name.
    registry.registerClass<ECPrescriptionDetailController>();
    registry.registerClass<ECPrescriptionsReviewController>();
}
