#include "VAVIrezorir_TransactionPromotionRegistration.h"

#include "ECFixSuitDetailViewController.h"
#include "ECFlexibleSuitDetailViewController.h"
#include "ECPromotionListViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerPromotion()
{
    auto &registry = QNClassRegistry::instance();
    // The promotion tab.
    registry.registerClass<ECPromotionListViewController>();
    // The suits a promotion row or a cart line opens by class name.
    registry.registerClass<ECFlexibleSuitDetailViewController>();
    registry.registerClass<ECFixSuitDetailViewController>();
}
