#include "VAVIrezorir_GroupBuySolitairesRegistration.h"

#include "ECGroupBuyKlondikeHomeList.h"
#include "QNClassRegistry.h"

namespace VAVIrezorir_GroupBuy {
void registerSolitaires()
{
    QNClassRegistry::instance().registerClass<ECGroupBuyKlondikeHomeList>();
}
} // namespace VAVIrezorir_GroupBuy
