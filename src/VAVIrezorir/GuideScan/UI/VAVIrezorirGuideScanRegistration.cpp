/*
 * Registers the scan page's class with QNClassRegistry when registerGuideScan is called.
 */
#include "VAVIrezorirGuideScanRegistration.h"

#include "ECGuideWorkBenchScanController.h"
#include "QNClassRegistry.h"

namespace VAVIrezorir {
void registerGuideScan()
{
    QNClassRegistry::instance().registerClass<ECGuideWorkBenchScanController>();
}
} // namespace VAVIrezorir
