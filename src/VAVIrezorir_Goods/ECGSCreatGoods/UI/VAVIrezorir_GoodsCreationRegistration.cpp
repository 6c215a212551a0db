/*
 * Makes the goods creation pages available to the rest of the app by registering their controllers
 * in the shared class registry, and installs the images chooser and the typed entry that opens the
 * stock and prices page.
 */
#include "VAVIrezorir_GoodsCreationRegistration.h"

#include "ECGSCategoryController.h"
#include "ECGSCreatGoodsController.h"
#include "ECGSGoodsImagesChooser.h"
#include "ECGSStockPricesController.h"
#include "QNClassRegistry.h"
#include "QNPageOpen.h"

void VAVIrezorir_Goods::registerCreation()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECGSCreatGoodsController>();
    registry.registerClass<ECGSCategoryController>();
    ECGSGoodsImagesChooser::install();
    registry.registerClass<ECGSStockPricesController>();
    // The opener captures nothing, so it stays valid after this function returns.
    QNPageEntry<ECGSStockPricesArgs>::install([](QWidget *from, const ECGSStockPricesArgs &args, bool animated) {
        return ECGSStockPricesController::open(from, args, animated);
    });
}
