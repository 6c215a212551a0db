#include "VAVIrezorir_MarketModule.h"

#include "CTMediator.h"
#include "ECActivityCenterController.h"
#include "ECActivityDetailViewController.h"
#include "ECApptDisposeVC.h"
#include "ECApptOrderManageHomeVC.h"
#include "ECApptOrderSearchVC.h"
#include "ECApptOrderDetailVC.h"
#include "ECAssociatedOrderListVC.h"
#include "ECContentMaterialMainVC.h"
#include "ECMContentMaterialSearchViewController.h"
#include "ECMContentMaterialVC.h"
#include "ECMateFilterViewController.h"
#include "ECMaterialQRViewController.h"
#include "ECMaterialShareViewController.h"
#include "ECMateDetailWebViewController.h"
#include "ECMaterialCenterController.h"
#include "ECMaterialListController.h"
#include "ECSearchActivitySubjectController.h"
#include "ECSearchShopPageController.h"
#include "ECCouponsManageViewController.h"
#include "ECCouponVerificationController.h"
#include "ECGroupActivityDetailController.h"
#include "ECGroupActivityDetailWebController.h"
#include "ECUpdateCouponsViewController.h"
#include "ECVerificationDiscountsController.h"
#include "ECVerificationHistoryDetailController.h"
#include "ECVerificationListController.h"
#include "ECVerificationPageController.h"
#include "ECVerificationScanController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Market.h"

void VAVIrezorir_MarketModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Market>();
    registry.registerClass<ECCouponsManageViewController>();
    registry.registerClass<ECUpdateCouponsViewController>();
    // Coupon-code verification and its history.
    registry.registerClass<ECVerificationPageController>();
    registry.registerClass<ECVerificationDiscountsController>();
    registry.registerClass<ECVerificationScanController>();
    registry.registerClass<ECCouponVerificationController>();
    registry.registerClass<ECVerificationListController>();
    registry.registerClass<ECVerificationHistoryDetailController>();
    registry.registerClass<ECGroupActivityDetailController>();
    registry.registerClass<ECActivityCenterController>();
    registry.registerClass<ECActivityDetailViewController>();
    registry.registerClass<ECGroupActivityDetailWebController>();
    // The content material library: its home page (opened by the router), the keyword search
    // the home page opens, and the list the share pages of other modules open with a query.
    registry.registerClass<ECContentMaterialMainVC>();
    registry.registerClass<ECMContentMaterialSearchViewController>();
    registry.registerClass<ECMContentMaterialVC>();
    // Store appointments: the detail (opened by the router and by push messages), the handling
    // sheet and the associated-order page.
    registry.registerClass<ECApptOrderDetailVC>();
    registry.registerClass<ECApptDisposeVC>();
    registry.registerClass<ECAssociatedOrderListVC>();
    // Store appointments: the home page with its status tabs (opened by the router) and the
    // phone search it opens.
    registry.registerClass<ECApptOrderManageHomeVC>();
    registry.registerClass<ECApptOrderSearchVC>();
    // Material promotion sharing: the filter panel of the material lists, the share sheet and
    // the QR poster page it pushes.
    registry.registerClass<ECMateFilterViewController>();
    registry.registerClass<ECMaterialShareViewController>();
    registry.registerClass<ECMaterialQRViewController>();
    // Material promotion: the promotion centre and the guide task's material list (both opened
    // by the router), the two search pages the centre's tabs open and the material web page
    // every material list opens.
    registry.registerClass<ECMaterialCenterController>();
    registry.registerClass<ECMaterialListController>();
    registry.registerClass<ECSearchActivitySubjectController>();
    registry.registerClass<ECSearchShopPageController>();
    registry.registerClass<ECMateDetailWebViewController>();
    // The workbench's entry table names these actions; nothing else of the target may be started
    // from configuration.
    for (const QString &action : Target_VAVIrezorir_Market::configurationActions())
        CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Market"), action);
}
