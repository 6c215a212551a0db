#include "VAVIrezorir_TransactionCartRegistration.h"

#include "ECFixSuitDetailViewController.h"
#include "ECFlexibleSuitDetailViewController.h"
#include "ECOBShoppingCartCollectBillsViewController.h"
#include "ECOpenBillBaseSearchViewController.h"
#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillScanGoodsCodeViewController.h"
#include "ECOpenBillSerachGoodsViewController.h"
#include "ECOpenBillShoppingCartMemberPopCell.h"
#include "ECOpenBillShoppingCartViewController.h"
#include "ECPromotionListViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerCart()
{
    auto &registry = QNClassRegistry::instance();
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
    // Counter billing: the goods code scan.
    registry.registerClass<ECOpenBillScanGoodsCodeViewController>();
    // Counter billing: the promotion tab.
    registry.registerClass<ECPromotionListViewController>();
    // Counter billing: the collect-bills page the cart page opens for one activity.
    registry.registerClass<ECOBShoppingCartCollectBillsViewController>();
}
