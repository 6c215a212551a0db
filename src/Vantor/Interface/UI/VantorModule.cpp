#include "VantorModule.h"

#include "PZPApiHandlers.h"

void VantorModule::registerModule()
{
    PZPApiHandlers::registerClasses();
}
