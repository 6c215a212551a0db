/*
 * Defines the module's base registration function, whose body is empty.
 */
#include "VAVIrezorir_GroupBuyBaseRegistration.h"

namespace VAVIrezorir_GroupBuy {
void registerBase()
{
}
} // namespace VAVIrezorir_GroupBuy
