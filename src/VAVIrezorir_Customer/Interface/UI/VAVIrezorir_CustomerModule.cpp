#include "VAVIrezorir_CustomerModule.h"

#include "ECCustomerFiliterController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_CustomerModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECCustomerFiliterController>();
    // The customer list asks for the filter under this name too.
    registry.registerClass<ECCustomerFiliterController>(QStringLiteral("ECCustomerFiliterViewController"));
}
