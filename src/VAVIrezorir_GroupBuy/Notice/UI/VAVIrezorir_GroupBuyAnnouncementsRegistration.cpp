#include "VAVIrezorir_GroupBuyAnnouncementsRegistration.h"

namespace VAVIrezorir_GroupBuy {
void registerAnnouncements()
{
}
} // namespace VAVIrezorir_GroupBuy
