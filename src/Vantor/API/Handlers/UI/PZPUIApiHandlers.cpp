#include "PZPUIApiHandlers.h"

#include "PZPInteractionApis.h"
#include "QNClassRegistry.h"

void PZPUIApiHandlers::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZShowToastApi>();
    registry.registerClass<PZHideToastApi>();
    registry.registerClass<PZShowLoadingApi>();
    registry.registerClass<PZHideLoadingApi>();
    registry.registerClass<PZShowModalApi>();
    registry.registerClass<PZShowActionSheetApi>();
    registry.registerClass<PZEnableAlertBeforeUnloadApi>();
    registry.registerClass<PZDisableAlertBeforeUnloadApi>();
}
