/*
 * Registers the two announcement pages with the class registry and installs the typed entry for
 * the list, so that a page of another feature can open it with just an
 * ECGroupBuyAnnouncementListArgs and without including the list controller.
 */
#include "VAVIrezorir_GroupBuyAnnouncementsRegistration.h"

#include "ECGroupBuyAnnouncementDetailController.h"
#include "ECGroupBuyAnnouncementListController.h"
#include "QNClassRegistry.h"
#include "QNPageOpen.h"

namespace VAVIrezorir_GroupBuy {
void registerAnnouncements()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECGroupBuyAnnouncementListController>();
    registry.registerClass<ECGroupBuyAnnouncementDetailController>();
    // The workbench header's notice bar opens the list typed.
    QNPageEntry<ECGroupBuyAnnouncementListArgs>::install(
        [](QWidget *from, const ECGroupBuyAnnouncementListArgs &args, bool animated) -> QWidget * {
            return ECGroupBuyAnnouncementListController::open(from, args, animated);
        });
}
} // namespace VAVIrezorir_GroupBuy
