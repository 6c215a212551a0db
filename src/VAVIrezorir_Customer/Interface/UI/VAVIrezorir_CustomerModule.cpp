#include "VAVIrezorir_CustomerModule.h"

#include "CTMediator.h"
#include "ECAccountDetailsViewController.h"
#include "ECCouponsDetailGoodsViewController.h"
#include "ECCouponsDetailStoreViewController.h"
#include "ECCusmainSearchController.h"
#include "ECCustomerMaintenanceContainer.h"
#include "ECCustomerRevisitController.h"
#include "ECMarketingTaskController.h"
#include "ECRevisitAllCustomerController.h"
#include "ECRevisitBatchOperationController.h"
#include "ECRevisitCategoryContainer.h"
#include "ECGuideTaskCustomerPageController.h"
#include "ECGuideTaskCustomerSearchContainerController.h"
#include "ECTipInfoPopViewController.h"
#include "ECCustomerCluesViewController.h"
#include "ECGuideTaskListSearchContainerController.h"
#include "ECGuideTaskPageController.h"
#include "ECInviteCustomerViewController.h"
#include "ECCustomerBasicInfoViewController.h"
#include "ECCustomerDetailBehaviorRecordList.h"
#include "ECCustomerDetailRevisitRecordController.h"
#include "ECCustomerFiliterController.h"
#include "ECCustomerConsumptionViewController.h"
#include "ECCustomerModifyIntegralViewController.h"
#include "ECCustomerRechargeViewController.h"
#include "ECCustomerGroupController.h"
#include "ECCustomerRemarksViewController.h"
#include "ECMembersDetailViewController.h"
#include "ECMyCustomerCouponsDetailViewController.h"
#include "ECMyCustomerDetailBookingInfoViewController.h"
#include "ECMyCustomerDetailDistributionViewController.h"
#include "ECMyCustomerDetailLabelViewController.h"
#include "ECMyCustomerDetailOpensViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECMyCustomerGroupContainerController.h"
#include "ECMyCustomerPageController.h"
#include "ECMyCustomerViewController.h"
#include "ECOpenMembersAddDataController.h"
#include "ECOpenMembersController.h"
#include "ECOpenMembersResultController.h"
#include "ECRechargeController.h"
#include "ECQueryMemberViewController.h"
#include "ECSearchCouponsGoodsViewController.h"
#include "ECSearchCustomerViewController.h"
#include "ECSelectedCustomerViewController.h"
#include "ECSendCouponsCustomerPages.h"
#include "ECSendCouponsPageController.h"
#include "ECSelectCouponsViewController.h"
#include "ECSelectScanViewController.h"
#include "ECSendCouponsFailedListController.h"
#include "ECSendGoodsToCustomerController.h"
#include "ECSettlementSelectCustomerViewController.h"
#include "ECSprovinDetailViewController.h"
#include "ECTransactionDetailsViewController.h"
#include "ECTaggingViewController.h"
#include "QNClassRegistry.h"
#include "QNPageOpen.h"
#include "Target_VAVIrezorir_Customer.h"

void VAVIrezorir_CustomerModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Customer>();
    // The workbench's entry table names these two actions; nothing else of the target may be
    // started from configuration.
    for (const QString &action : Target_VAVIrezorir_Customer::configurationActions())
        CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Customer"), action);
    // The pages a lower feature opens with their Args (the customer picker's recharge and
    // membership pages).
    QNPageEntry<ECRechargeArgs>::install([](QWidget *from, const ECRechargeArgs &args, bool animated) -> QWidget * {
        return ECRechargeController::open(from, args, animated);
    });
    QNPageEntry<ECOpenMembersArgs>::install([](QWidget *from, const ECOpenMembersArgs &args, bool animated) -> QWidget * {
        return ECOpenMembersController::open(from, args, animated);
    });
    registry.registerClass<ECMyCustomerViewController>();
    registry.registerClass<ECMyCustomerPageController>();
    registry.registerClass<ECMyCustomerGroupContainerController>();
    registry.registerClass<ECCustomerGroupController>();
    registry.registerClass<ECCustomerFiliterController>();
    // The customer list asks for the filter under this name too.
    registry.registerClass<ECCustomerFiliterController>(QStringLiteral("ECCustomerFiliterViewController"));
    registry.registerClass<ECMyCustomerDetailViewController>();
    registry.registerClass<ECCustomerDetailRevisitRecordController>();
    registry.registerClass<ECMyCustomerDetailDistributionViewController>();
    registry.registerClass<ECMyCustomerDetailOpensViewController>();
    registry.registerClass<ECCusmainSearchController>();
    registry.registerClass<ECCustomerMaintenanceContainer>();
    registry.registerClass<ECCustomerRevisitController>();
    registry.registerClass<ECMarketingTaskController>();
    registry.registerClass<ECRevisitCategoryContainer>();
    registry.registerClass<ECRevisitAllCustomerController>();
    registry.registerClass<ECRevisitBatchOperationController>();
    // A revisit task's customers and their search.
    registry.registerClass<ECGuideTaskCustomerPageController>();
    registry.registerClass<ECGuideTaskCustomerSearchContainerController>();
    registry.registerClass<ECTipInfoPopViewController>();
    // The guide's customer clues.
    registry.registerClass<ECCustomerCluesViewController>();
    registry.registerClass<ECSearchCustomerViewController>();
    registry.registerClass<ECSendGoodsToCustomerController>();
    registry.registerClass<ECSelectScanViewController>();
    registry.registerClass<ECSendCouponsFailedListController>();
    registry.registerClass<ECSettlementSelectCustomerViewController>();
    registry.registerClass<ECQueryMemberViewController>();
    // The detail page's behaviour and booking tabs.
    registry.registerClass<ECCustomerDetailBehaviorRecordList>();
    registry.registerClass<ECMyCustomerDetailBookingInfoViewController>();
    registry.registerClass<ECMyCustomerDetailLabelViewController>();
    registry.registerClass<ECCustomerBasicInfoViewController>();
    registry.registerClass<ECMembersDetailViewController>();
    registry.registerClass<ECCustomerRemarksViewController>();
    // The account block's ledgers.
    registry.registerClass<ECAccountDetailsViewController>();
    registry.registerClass<ECMyCustomerCouponsDetailViewController>();
    registry.registerClass<ECTransactionDetailsViewController>();
    registry.registerClass<ECSprovinDetailViewController>();
    registry.registerClass<ECTaggingViewController>();
    // The guide task page (the router's task actions).
    registry.registerClass<ECGuideTaskPageController>();
    registry.registerClass<ECGuideTaskListSearchContainerController>();
    registry.registerClass<ECInviteCustomerViewController>();
    registry.registerClass<ECOpenMembersAddDataController>();
    registry.registerClass<ECOpenMembersController>();
    registry.registerClass<ECOpenMembersResultController>();
    registry.registerClass<ECRechargeController>();
    // The customer's account operations the detail opens by name, and the coupon choice.
    registry.registerClass<ECCustomerModifyIntegralViewController>();
    registry.registerClass<ECCustomerConsumptionViewController>();
    registry.registerClass<ECSelectCouponsViewController>();
    registry.registerClass<ECCustomerRechargeViewController>();
    // The coupon detail's applicable goods and stores, and the goods search.
    registry.registerClass<ECCouponsDetailGoodsViewController>();
    registry.registerClass<ECCouponsDetailStoreViewController>();
    registry.registerClass<ECSearchCouponsGoodsViewController>();
    registry.registerClass<ECSendCouponsPageController>();
    // The coupon-sending pages reach the customer picker and the chosen-customers sheet here.
    ECSendCouponsCustomerPages &couponCustomers = ECSendCouponsCustomerPages::installed();
    const auto pickerArgs = [](const ECSendCouponsCustomerPickerArgs &args) {
        ECSearchCustomerViewController::Args picker;
        picker.from = args.from;
        picker.customerListType = args.customerListType;
        picker.cyclicQuestId = args.cyclicQuestId;
        picker.isAppointCustomerForCoupon = args.isAppointCustomerForCoupon;
        return picker;
    };
    couponCustomers.makePicker = [pickerArgs](const ECSendCouponsCustomerPickerArgs &args) -> QWidget * {
        auto *page = new ECSearchCustomerViewController;
        page->setArgs(pickerArgs(args));
        page->setSelectCouponsMArr(args.selectCouponsMArr);
        return page;
    };
    couponCustomers.setPickerArgs = [pickerArgs](QWidget *picker, const ECSendCouponsCustomerPickerArgs &args) {
        if (auto *page = qobject_cast<ECSearchCustomerViewController *>(picker)) {
            page->setArgs(pickerArgs(args));
            page->setSelectCouponsMArr(args.selectCouponsMArr);
        }
    };
    couponCustomers.pickerCoupons = [](QWidget *picker) {
        auto *page = qobject_cast<ECSearchCustomerViewController *>(picker);
        return page ? page->selectCouponsMArr() : ECSendCouponsRows();
    };
    couponCustomers.showSelectedCustomers = [](const ECMyCustomerRows &customers, qint64 customerListType,
                                               std::function<void(const ECMyCustomerRows &kept)> kept) {
        ECSelectedCustomerViewController::loadECSelectedCustomerViewControllerWithCustometList(customers, customerListType,
                                                                                              std::move(kept))
            ->show();
    };
}
