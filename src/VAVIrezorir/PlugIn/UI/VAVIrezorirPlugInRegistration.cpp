/*
 * Makes the plug-in page creatable by its class name through the shared class registry.
 */
#include "VAVIrezorirPlugInRegistration.h"

#include "ECPlugInViewController.h"
#include "QNClassRegistry.h"

namespace VAVIrezorir {
void registerPlugIn()
{
    QNClassRegistry::instance().registerClass<ECPlugInViewController>();
}
} // namespace VAVIrezorir
