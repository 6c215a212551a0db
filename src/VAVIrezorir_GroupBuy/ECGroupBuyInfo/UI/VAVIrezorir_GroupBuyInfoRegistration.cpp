#include "VAVIrezorir_GroupBuyInfoRegistration.h"

#include "ECGroupBuyEditInfoListVC.h"
#include "ECGroupBuyEditInfoListViewModel.h"
#include "ECGroupBuyPageArgs.h"
#include "ECGroupBuyShowInfoListVC.h"
#include "ECGroupBuyShowInfoListViewModel.h"
#include "QNClassRegistry.h"
#include "QNLog.h"
#include "QNPageOpen.h"

namespace VAVIrezorir_GroupBuy {
void registerInfo()
{
    QNClassRegistry::instance().registerClass<ECGroupBuyShowInfoListVC>();
    QNClassRegistry::instance().registerClass<ECGroupBuyEditInfoListVC>();
    // The workbench header's payment tip opens the editor typed.
    QNPageEntry<ECGroupBuyEditInfoListArgs>::install(
        [](QWidget *from, const ECGroupBuyEditInfoListArgs &args, bool animated) -> QWidget * {
            return ECGroupBuyEditInfoListVC::open(from, {args.store, args.clearWeChatPayInfo}, animated);
        });
    // The leader's bodies name the card holder ("accountName") and the leader's position; in
    // other bodies these keys are a staff member's account or a list position, read in the log.
    QNLogging::maskKeysInBodiesOf({QString::fromLatin1(ECGroupBuyEditInfoListViewModel::LoadApi),
                                   QNChangeRequest::keyForLogs(ECGroupBuyEditInfoListViewModel::SaveApi),
                                   QString::fromLatin1(ECGroupBuyShowInfoListViewModel::InfoApi),
                                   QString::fromLatin1(ECGroupBuyEditInfoListViewModel::AreaPath)},
                                  {QStringLiteral("accountName"), QStringLiteral("position"), QStringLiteral("location")});
}
} // namespace VAVIrezorir_GroupBuy
