/*
 * Fills two tables at start-up: the class registry, which holds the mediator target and the pages
 * under their class names, and the mediator's list of actions open to outside routes.
 */
#include "VAVIrezorir_OtherModule.h"

#include "CTMediator.h"
#include "ECTaskFailedListViewController.h"
#include "ECTaskFailedResultListController.h"
#include "ECTaskRecordCenterController.h"
#include "ECTaskRecordDrillDownControllers.h"
#include "ECTaskRecordSubController.h"
#include "ECTaskRecordTaskDetailController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Other.h"
#include "TaskRecordSearchController.h"

// Of the target's two actions, just "RouterJump" is opened to outside routes here;
// "TaskRecordCenter" takes its page and parameters straight from its caller.
void VAVIrezorir_OtherModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Other>();
    registry.registerClass<ECTaskRecordCenterController>();
    registry.registerClass<ECTaskRecordSubController>();
    registry.registerClass<TaskRecordSearchController>();
    // The detail, its drill-down lists and the failed sends are opened by class name.
    registry.registerClass<ECTaskRecordTaskDetailController>();
    // Both drill-down lists come from one header, yet each needs its own line, since registration
    // goes by class.
    registry.registerClass<ECTaskRecordCouponsListController>();
    registry.registerClass<ECTaskRecordCustomerListController>();
    registry.registerClass<ECTaskFailedListViewController>();
    registry.registerClass<ECTaskFailedResultListController>();
    // The workbench's native routes reach the centre only through "RouterJump".
    CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Other"),
                                                        QStringLiteral("RouterJump"));
}
