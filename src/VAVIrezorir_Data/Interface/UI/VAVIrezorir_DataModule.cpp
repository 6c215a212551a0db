#include "VAVIrezorir_DataModule.h"

#include "QNClassRegistry.h"

void VAVIrezorir_DataModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
}
