#include "VAVIrezorir_PublicModule.h"

#include "ECGoodsMorePicsQRController.h"
#include "ECMoreGoodsController.h"
#include "ECMoreGoodsQRController.h"
#include "ECShareFaceToFaceController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Public.h"

void VAVIrezorir_PublicModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Public>();
    // The goods share sheets of other modules open these pages by class name.
    registry.registerClass<ECGoodsMorePicsQRController>();
    registry.registerClass<ECMoreGoodsController>();
    registry.registerClass<ECMoreGoodsQRController>();
    registry.registerClass<ECShareFaceToFaceController>();
}
