#include "VAVIrezorir_GroupBuyAnnouncementsRegistration.h"

#include "ECGroupBuyAnnouncementDetailController.h"
#include "ECGroupBuyAnnouncementListController.h"
#include "QNClassRegistry.h"

namespace VAVIrezorir_GroupBuy {
void registerAnnouncements()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECGroupBuyAnnouncementListController>();
    registry.registerClass<ECGroupBuyAnnouncementDetailController>();
}
} // namespace VAVIrezorir_GroupBuy
