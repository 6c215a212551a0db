#include "VAVIrezorir_TransactionSettlementRegistration.h"

#include "ECConsumeHomeViewController.h"
#include "ECConsumeSettlementViewController.h"
#include "ECEditWholeOrderDiscountViewController.h"
#include "ECExpressInfoViewController.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSelectExpressViewController.h"
#include "ECSelectPickPointViewController.h"
#include "ECSettlementAddAddressCell.h"
#include "ECSettlementAddIDCardViewController.h"
#include "ECSettlementAddressDetailCell.h"
#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementConsumeAmountCell.h"
#include "ECSettlementConsumeAmountVC.h"
#include "ECSettlementCouponCodeViewController.h"
#include "ECSettlementCouponListContainer.h"
#include "ECSettlementDeductionInfoMemberCell.h"
#include "ECSettlementDeductionInfoPointCell.h"
#include "ECSettlementDeductionInfoVC.h"
#include "ECSettlementDeliveryExtensionVC.h"
#include "ECSettlementDistributionTimeCell.h"
#include "ECSettlementFreightCell.h"
#include "ECSettlementIDCardInfoViewController.h"
#include "ECSettlementInvaildAddreddInfoCell.h"
#include "ECSettlementNoIDCardCell.h"
#include "ECSettlementNotesCell.h"
#include "ECSettlementNotesVC.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECSettlementPersonnelInfoCell.h"
#include "ECSettlementPersonnelInfoVC.h"
#include "ECSettlementReceivableStartPriceCell.h"
#include "ECSettlementReceivablesCell.h"
#include "ECSettlementReceivablesVC.h"
#include "ECSettlementSearchGuideViewController.h"
#include "ECSettlementSelectGuideViewController.h"
#include "ECSettlementSelfPickupInfoCell.h"
#include "ECSettlementShowIDCardCell.h"
#include "ECSettlementSingleCustomFieldCell.h"
#include "ECSettlementSingleGoodsCell.h"
#include "ECSettlementTotalDiscountVC.h"
#include "ECSettlementTotalGoodsFooterCell.h"
#include "ECSettlementTotalGoodsHeaderCell.h"
#include "ECSettlementTotalGoodsInfoVC.h"
#include "ECVirtualGoodsDeliveryTypeCell.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerSettlement()
{
    auto &registry = QNClassRegistry::instance();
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
    // Settlement: the page a counter or consume sale ends on.
    registry.registerClass<ECSettlementPaymentResultViewController>();
    // Collection ranks below settlement: it opens the result page through this entry.
    ECSettlementPaymentResultViewController::registerEntry();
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
}
