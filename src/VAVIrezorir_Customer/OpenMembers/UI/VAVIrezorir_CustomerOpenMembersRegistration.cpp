/*
 * Enters the three membership controllers in the class registry and installs the function that
 * opens the membership page for an ECOpenMembersArgs, so a caller that goes through the page entry
 * depends on the args type and not on the controller.
 */
#include "VAVIrezorir_CustomerOpenMembersRegistration.h"

#include "ECOpenMembersAddDataController.h"
#include "ECOpenMembersController.h"
#include "ECOpenMembersResultController.h"
#include "QNClassRegistry.h"
#include "QNPageOpen.h"

void VAVIrezorir_Customer::registerOpenMembers()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECOpenMembersAddDataController>();
    registry.registerClass<ECOpenMembersController>();
    registry.registerClass<ECOpenMembersResultController>();
    // The customer picker (a lower feature) opens the membership page with its Args.
    QNPageEntry<ECOpenMembersArgs>::install([](QWidget *from, const ECOpenMembersArgs &args, bool animated) -> QWidget * {
        return ECOpenMembersController::open(from, args, animated);
    });
}
