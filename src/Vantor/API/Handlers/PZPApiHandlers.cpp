#include "PZPApiHandlers.h"

#include "PZGetNetworkTypeApi.h"
#include "QNClassRegistry.h"

void PZPApiHandlers::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    registry.registerClass<PZGetNetworkTypeApi>();
}
