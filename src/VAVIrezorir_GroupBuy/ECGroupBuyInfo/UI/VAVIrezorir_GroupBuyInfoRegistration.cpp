#include "VAVIrezorir_GroupBuyInfoRegistration.h"

#include "ECGroupBuyEditInfoListVC.h"
#include "ECGroupBuyShowInfoListVC.h"
#include "QNClassRegistry.h"

namespace VAVIrezorir_GroupBuy {
void registerInfo()
{
    QNClassRegistry::instance().registerClass<ECGroupBuyShowInfoListVC>();
    QNClassRegistry::instance().registerClass<ECGroupBuyEditInfoListVC>();
}
} // namespace VAVIrezorir_GroupBuy
