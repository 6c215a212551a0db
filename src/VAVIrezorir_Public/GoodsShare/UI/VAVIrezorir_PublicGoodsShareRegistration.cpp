#include "VAVIrezorir_PublicGoodsShareRegistration.h"

#include "ECGoodsMorePicsQRController.h"
#include "ECMoreGoodsController.h"
#include "ECMoreGoodsQRController.h"
#include "ECShareFaceToFaceController.h"
#include "ECShareGoodsDefaultModel.h"
#include "QNClassRegistry.h"
#include "QNModelMapper.h"

void VAVIrezorir_Public::registerGoodsShare()
{
    auto &registry = QNClassRegistry::instance();
    // The goods share sheets of other modules open these pages by class name.
    registry.registerClass<ECGoodsMorePicsQRController>();
    registry.registerClass<ECMoreGoodsController>();
    registry.registerClass<ECMoreGoodsQRController>();
    registry.registerClass<ECShareFaceToFaceController>();
    // A router hands the multi-goods page its default goods as a dictionary; the page takes it
    // through the lenient mapper like any answer.
    if (!QMetaType::hasRegisteredConverterFunction<QVariantMap, ECShareGoodsDefaultModel>())
        QMetaType::registerConverter<QVariantMap, ECShareGoodsDefaultModel>(
            [](const QVariantMap &values) { return QNModelMapper::map<ECShareGoodsDefaultModel>(values); });
}
