#include "VAVIrezorir_CustomerModule.h"

#include "CTMediator.h"
#include "ECAccountDetailsViewController.h"
#include "ECCusmainSearchController.h"
#include "ECCustomerCluesViewController.h"
#include "ECGuideTaskCustomerPageController.h"
#include "ECGuideTaskCustomerSearchContainerController.h"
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
#include "ECQueryMemberViewController.h"
#include "ECSearchCustomerViewController.h"
#include "ECSelectCouponsViewController.h"
#include "ECSelectScanViewController.h"
#include "ECSendGoodsToCustomerController.h"
#include "ECSprovinDetailViewController.h"
#include "ECTransactionDetailsViewController.h"
#include "ECTaggingViewController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Customer.h"

void VAVIrezorir_CustomerModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Customer>();
    // The workbench's entry table names these two actions; nothing else of the target may be
    // started from configuration.
    for (const QString &action : Target_VAVIrezorir_Customer::configurationActions())
        CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Customer"), action);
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
    // A revisit task's customers and their search.
    registry.registerClass<ECGuideTaskCustomerPageController>();
    registry.registerClass<ECGuideTaskCustomerSearchContainerController>();
    // The guide's customer clues.
    registry.registerClass<ECCustomerCluesViewController>();
    registry.registerClass<ECSearchCustomerViewController>();
    registry.registerClass<ECSendGoodsToCustomerController>();
    registry.registerClass<ECSelectScanViewController>();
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
    // The customer's account operations the detail opens by name, and the coupon choice.
    registry.registerClass<ECCustomerModifyIntegralViewController>();
    registry.registerClass<ECCustomerConsumptionViewController>();
    registry.registerClass<ECSelectCouponsViewController>();
    registry.registerClass<ECCustomerRechargeViewController>();
}
