#include "VAVIrezorir_OtherModule.h"

#include "CTMediator.h"
#include "ECTaskRecordCenterController.h"
#include "ECTaskRecordSubController.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Other.h"
#include "TaskRecordSearchController.h"

void VAVIrezorir_OtherModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_VAVIrezorir_Other>();
    registry.registerClass<ECTaskRecordCenterController>();
    registry.registerClass<ECTaskRecordSubController>();
    registry.registerClass<TaskRecordSearchController>();
    // The workbench's native routes reach the centre only through "RouterJump".
    CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Other"),
                                                        QStringLiteral("RouterJump"));
}
