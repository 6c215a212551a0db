#include "VAVIrezorirModule.h"

#include "ECGuideWorkBenchViewController.h"
#include "ECNewManualViewController.h"
#include "ECWorkBenchViewController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir.h"

void VAVIrezorirModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir>();
    // Pages the tab bar and the workbench open by class name.
    registry.registerClass<ECWorkBenchViewController>();
    registry.registerClass<ECNewManualViewController>();
    registry.registerClass<ECGuideWorkBenchViewController>();
}
