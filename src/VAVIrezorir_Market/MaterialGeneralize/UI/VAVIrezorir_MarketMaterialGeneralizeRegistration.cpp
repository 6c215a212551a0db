#include "VAVIrezorir_MarketMaterialGeneralizeRegistration.h"

#include "ECMateDetailWebViewController.h"
#include "ECMateFilterViewController.h"
#include "ECMaterialCenterController.h"
#include "ECMaterialListController.h"
#include "ECMaterialQRViewController.h"
#include "ECMaterialShareViewController.h"
#include "ECSearchActivitySubjectController.h"
#include "ECSearchShopPageController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Market::registerMaterialGeneralize()
{
    auto &registry = QNClassRegistry::instance();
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
}
