/*
 * Adds the activity list and the activity detail controller to the one shared class registry when
 * registerActivities is called.
 */
#include "VAVIrezorir_GroupBuyActivitiesRegistration.h"

#include "ECGroupBuyActivityDetailController.h"
#include "ECGroupBuyActivityHomeList.h"
#include "QNClassRegistry.h"

namespace VAVIrezorir_GroupBuy {
void registerActivities()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECGroupBuyActivityHomeList>();
    registry.registerClass<ECGroupBuyActivityDetailController>();
}
} // namespace VAVIrezorir_GroupBuy
