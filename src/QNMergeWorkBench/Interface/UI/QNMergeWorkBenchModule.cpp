#include "QNMergeWorkBenchModule.h"

#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "QNMWBApplyController.h"
#include "QNMWBChangeOrganizationController.h"
#include "QNMWBEBaseController.h"
#include "QNMWBEditController.h"
#include "QNMWBController.h"
#include "QNMWBDeployment.h"
#include "QNMWBImitateEntranceController.h"
#include "QNMWBScanController.h"
#include "QNMWBScanHandleController.h"
#include "QNMWBPublicNoticeDetailController.h"
#include "QNMWBPublicNoticeSubPageController.h"
#include "QNMWBVantorGoAppWorkbenchApi.h"
#include "QNMWBVantorOpenExternalAppsApi.h"
#include "QNMWBVantorOpenWeChatMiniProgramApi.h"
#include "QNMergeWorkBenchRouterJumpApi.h"
#include "QNSVP.h"
#include "Target_QNMergeWorkBench.h"

void QNMergeWorkBenchModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_QNMergeWorkBench>();
    registry.registerClass<QNMWBScanController>();
    registry.registerClass<QNMWBScanHandleController>();
    registry.registerClass<QNMWBPublicNoticeSubPageController>();
    registry.registerClass<QNMWBPublicNoticeDetailController>();
    // The containers create their extension APIs by class name.
    registry.registerClass<QNMWBVantorGoAppWorkbenchApi>();
    registry.registerClass<QNMWBVantorOpenExternalAppsApi>();
    registry.registerClass<QNMWBVantorOpenWeChatMiniProgramApi>();
    registry.registerClass<QNMergeWorkBenchRouterJumpApi>();
    registry.registerClass<QNMWBController>();
    registry.registerClass<QNMWBImitateEntranceController>();
    registry.registerClass<QNMWBChangeOrganizationController>();
    QNMWBChangeOrganizationController::registerEntry();
    registry.registerClass<QNMWBApplyController>();
    registry.registerClass<QNMWBEditController>();
    QNMWBEditController::registerEntry();
    // The editor makes a module's sub-editor by the class name its type's settings give.
    registry.registerClass<QNMWBEQuickOperatingController>();
    registry.registerClass<QNMWBEDataGeneralViewController>();
    registry.registerClass<QNMWBEUsualModulesController>();
    registry.registerClass<QNMWBECustomModulesController>();
    // Native routes of the server's route table reach this module only through "RouterJump".
    CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("QNMergeWorkBench"), QStringLiteral("RouterJump"));
    // A failed key lookup of a container's jump is told to the user below the middle.
    QNMWBDeployment::setFailureReporter(
        [](const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); });
}
