/*
 * Defines registerWorkbenchHeader with an empty body, so a call changes nothing.
 */
#include "VAVIrezorir_GroupBuyWorkbenchHeaderRegistration.h"

namespace VAVIrezorir_GroupBuy {
void registerWorkbenchHeader()
{
}
} // namespace VAVIrezorir_GroupBuy
