#include "VAVIrezorir_TransactionModule.h"

#include "QNClassRegistry.h"

void VAVIrezorir_TransactionModule::registerModule()
{
    [[maybe_unused]] auto &registry = QNClassRegistry::instance();
}
