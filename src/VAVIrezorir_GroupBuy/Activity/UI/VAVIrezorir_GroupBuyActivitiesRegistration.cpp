#include "VAVIrezorir_GroupBuyActivitiesRegistration.h"

namespace VAVIrezorir_GroupBuy {
void registerActivities()
{
}
} // namespace VAVIrezorir_GroupBuy
