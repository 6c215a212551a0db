#include "VAVIrezorirModule.h"

void VAVIrezorirModule::registerModule()
{
}
