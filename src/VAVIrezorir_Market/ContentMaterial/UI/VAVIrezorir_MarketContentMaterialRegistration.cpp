#include "VAVIrezorir_MarketContentMaterialRegistration.h"

#include "ECContentMaterialMainVC.h"
#include "ECMContentMaterialSearchViewController.h"
#include "ECMContentMaterialVC.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Market::registerContentMaterial()
{
    auto &registry = QNClassRegistry::instance();
    // The content material library: its home page (opened by the router), the keyword search
    // the home page opens, and the list the share pages of other modules open with a query.
    registry.registerClass<ECContentMaterialMainVC>();
    registry.registerClass<ECMContentMaterialSearchViewController>();
    registry.registerClass<ECMContentMaterialVC>();
}
