#include "VAVIrezorir_GroupBuyInfoRegistration.h"

#include "ECGroupBuyShowInfoListVC.h"
#include "QNClassRegistry.h"

namespace VAVIrezorir_GroupBuy {
void registerInfo()
{
    QNClassRegistry::instance().registerClass<ECGroupBuyShowInfoListVC>();
}
} // namespace VAVIrezorir_GroupBuy
