#include "VAVIrezorir_GroupBuySolitairesRegistration.h"

namespace VAVIrezorir_GroupBuy {
void registerSolitaires()
{
}
} // namespace VAVIrezorir_GroupBuy
