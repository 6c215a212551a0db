#include "VAVIrezorirModule.h"

#include "CTMediator.h"
#include "ECGuideWorkBenchViewController.h"
#include "ECMBSelectStoreController.h"
#include "ECNewManualViewController.h"
#include "ECPVSelectStoreController.h"
#include "ECWorkBenchPrinter.h"
#include "ECWorkBenchShoppingGuideHeaderController.h"
#include "ECWorkBenchViewController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir.h"
#include "VAVIrezorirGuideCommonAppRegistration.h"
#include "VAVIrezorirGuideDataManageRegistration.h"
#include "VAVIrezorirGuideScanRegistration.h"
#include "VAVIrezorirPlugInRegistration.h"

void VAVIrezorirModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir>();
    // None of the target's actions is registered as callable from outside: the push and
    // instruction dispatch, the permission question and the data-analysis page are reached only
    // by the push channel and by code inside the app, never by links, web pages or the route table.
    // Pages the tab bar and the workbench open by class name.
    registry.registerClass<ECWorkBenchViewController>();
    registry.registerClass<ECNewManualViewController>();
    registry.registerClass<ECGuideWorkBenchViewController>();
    // Workbench pages reconnect the remembered receipt printer each time they come on screen; the
    // printer service belongs to the shared e-commerce layer and is reached by its target.
    ECWorkBenchPrinter::setAutoConnectLastPrinter([] {
        const QVariant answer = CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Public"), QStringLiteral("autoConnectLastPrinter"), {}, false);
        if (QObject *fallback = answer.value<QObject *>())
            fallback->deleteLater();
    });
    // The store picker, page and sheet: the workbenches open them, and other modules by name.
    registry.registerClass<ECPVSelectStoreController>();
    registry.registerClass<ECMBSelectStoreController>();
    // Shopping-guide header card: the workbench page makes it by class name.
    registry.registerClass<ECWorkBenchShoppingGuideHeaderController>();
    // The guide workbench's sub-pages, lowest feature first.
    VAVIrezorir::registerGuideCommonApp();
    VAVIrezorir::registerGuideDataManage();
    VAVIrezorir::registerGuideScan();
    VAVIrezorir::registerPlugIn();
}
