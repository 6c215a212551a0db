/*
 * Enters ZODudListViewController, given as a template argument, in the shared class registry.
 */
#include "VAVIrezorirGuideCommonAppRegistration.h"

#include "QNClassRegistry.h"
#include "ZODudListViewController.h"

namespace VAVIrezorir {
void registerGuideCommonApp()
{
    QNClassRegistry::instance().registerClass<ZODudListViewController>();
}
} // namespace VAVIrezorir
