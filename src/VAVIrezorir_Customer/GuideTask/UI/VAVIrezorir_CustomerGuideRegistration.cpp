#include "VAVIrezorir_CustomerGuideRegistration.h"

#include "ECCustomerCluesViewController.h"
#include "ECGuideTaskCustomerPageController.h"
#include "ECGuideTaskCustomerSearchContainerController.h"
#include "ECGuideTaskListSearchContainerController.h"
#include "ECGuideTaskPageController.h"
#include "ECInviteCustomerViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerGuide()
{
    auto &registry = QNClassRegistry::instance();
    // A revisit task's customers and their search.
    registry.registerClass<ECGuideTaskCustomerPageController>();
    registry.registerClass<ECGuideTaskCustomerSearchContainerController>();
    // The guide's customer clues.
    registry.registerClass<ECCustomerCluesViewController>();
    // The guide task page (the router's task actions).
    registry.registerClass<ECGuideTaskPageController>();
    registry.registerClass<ECGuideTaskListSearchContainerController>();
    registry.registerClass<ECInviteCustomerViewController>();
}
