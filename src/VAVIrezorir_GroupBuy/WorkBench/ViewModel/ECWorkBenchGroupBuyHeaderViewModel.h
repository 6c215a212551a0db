#pragma once
// The group-buy workbench header's data: the community's notice and tip (appIndex), the
// leader's figures (queryCommunityData) shown by the rights held, and the page a tile opens.
// Rights are matched as whole codes. Owned by its header; main thread.

#include "CTMediator_VAVIrezorir.h"
#include "ECStoreContext.h"
#include "ECWorkBenchGroupBuyHeaderModel.h"
#include "QNBaseWorkbenchViewModel.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class ECWorkBenchGroupBuyHeaderViewModel : public QNBaseWorkbenchViewModel
{
    Q_OBJECT
public:
    static constexpr const char *IndexApi = "VAVIrezorir.communityGroupon.appIndex";
    static constexpr const char *CountApi = "VAVIrezorir.communityGroupon.queryCommunityData";
    static constexpr const char *StatisticsRight = "zoDud#work.communitystatistics";
    static constexpr const char *PickupRight = "zoDud#work.ztorder";
    static constexpr const char *SolitaireRight = "zoDud#work.grouponlist";
    // The leader's data area is another module's: named by the data target's action.
    static constexpr const char *DataTabPage = "DataTabVC";
    static constexpr const char *VerificationPage = CTMediator_VAVIrezorir::TransactionVerificationPage;
    static constexpr const char *SolitairePage = "ECGroupBuyKlondikeHomeList";

    using SuccessBlock = std::function<void(const QVariantMap &data)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECWorkBenchGroupBuyHeaderViewModel(QObject *parent = nullptr);

    // The store the workbench works for, read by the router target when the header is made.
    ECStoreContext store;
    ECWorkBenchGroupBuyHeaderModel headerModel;
    ECWorkBenchGroupBuyHeaderDataModel headerDataModel;
    QString totalReward;
    QStringList totalRewardDes;
    QStringList dataInfoDes;
    QString waitCAVOrderNum;
    QString doingDGNum;

    void communityGrouponSuccessBlock(SuccessBlock success, ErrorBlock error);
    void requestMessageCountSuccessBlock(SuccessBlock success, ErrorBlock error);
    // Keeps the community's site with the store.
    void setCommunityInfo();
    // The tile texts: "-" for a figure whose right is not held.
    void loadCountData();
    // {"PUSHVC_NAME": page, "Parameter": {...}} for tile 0, 1 or 2 when the user may open it
    // (else empty, after the right check's toast).
    QVariantMap loadActionPushString(quint64 index);
    // Whether the rights text holds `code` whole.
    static bool holds(const char *code);
};
