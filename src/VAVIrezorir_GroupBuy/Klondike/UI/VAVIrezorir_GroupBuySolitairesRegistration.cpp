/*
 * Makes the solitaire home list reachable in two ways: as a class in the class registry, and
 * through a page entry that forwards typed arguments to the list's own open().
 */
#include "VAVIrezorir_GroupBuySolitairesRegistration.h"

#include "ECGroupBuyKlondikeHomeList.h"
#include "QNClassRegistry.h"
#include "QNPageOpen.h"

namespace VAVIrezorir_GroupBuy {
void registerSolitaires()
{
    QNClassRegistry::instance().registerClass<ECGroupBuyKlondikeHomeList>();
    // The workbench header opens the list typed.
    QNPageEntry<ECGroupBuyKlondikeHomeListArgs>::install(
        [](QWidget *from, const ECGroupBuyKlondikeHomeListArgs &args, bool animated) -> QWidget * {
            return ECGroupBuyKlondikeHomeList::open(from, args, animated);
        });
}
} // namespace VAVIrezorir_GroupBuy
