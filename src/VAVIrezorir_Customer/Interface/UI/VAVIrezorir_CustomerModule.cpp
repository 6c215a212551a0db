#include "VAVIrezorir_CustomerModule.h"

#include "ECCusmainSearchController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_CustomerModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECCusmainSearchController>();
}
