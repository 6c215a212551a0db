#include "VAVIrezorir_TransactionShoppingCartRegistration.h"

#include "ECOBShoppingCartCollectBillsViewController.h"
#include "ECOpenBillShoppingCartMemberPopCell.h"
#include "ECOpenBillShoppingCartViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerShoppingCart()
{
    auto &registry = QNClassRegistry::instance();
    // The cart page and the price-option row its lines open by class name.
    registry.registerClass<ECOpenBillShoppingCartViewController>();
    registry.registerClass<ECOpenBillShoppingCartMemberPopCell>();
    // The collect-bills page the cart page opens for one activity.
    registry.registerClass<ECOBShoppingCartCollectBillsViewController>();
}
