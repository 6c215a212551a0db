#include "VAVIrezorir_CustomerOpenMembersRegistration.h"

#include "ECOpenMembersAddDataController.h"
#include "ECOpenMembersController.h"
#include "ECOpenMembersResultController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerOpenMembers()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECOpenMembersAddDataController>();
    registry.registerClass<ECOpenMembersController>();
    registry.registerClass<ECOpenMembersResultController>();
}
