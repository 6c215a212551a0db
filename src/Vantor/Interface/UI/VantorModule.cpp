#include "VantorModule.h"

void VantorModule::registerModule()
{
}
