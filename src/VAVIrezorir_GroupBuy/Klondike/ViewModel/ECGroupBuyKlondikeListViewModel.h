#pragma once
// The service of one tab of the solitaire list: pages of ten of the leader's solitaires of the
// state `type` (0 all, 100 in progress, 200 awaiting shipment, 210 awaiting receipt, 220
// received), kept in the inherited dataList (ECGroupBuyKlondikeListModelPtr); the one-row
// re-read of `grouponId`; the receipt confirmation; and the order summary for a chat. Only the
// answer to the latest page request is applied; success needs the answer's own "isSucceed"
// true, not only its presence. Requests go out under the page's request name. Widgets-free;
// main thread.

#include "ECChangeRequest.h"
#include "ECGroupBuyKlondikeListModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>

class ECGroupBuyKlondikeListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListApi = "VAVIrezorir.communityGroupon.queryGrouponMyList";
    static constexpr QNChangeRoute SigningApi{"VAVIrezorir.communityGroupon.grouponSigning"};
    static constexpr const char *OrderInfoApi = "VAVIrezorir.communityGroupon.queryGrouponOrderInfo";

    Q_INVOKABLE explicit ECGroupBuyKlondikeListViewModel(QObject *parent = nullptr);
    ~ECGroupBuyKlondikeListViewModel() override;

    ECStoreContext store;
    // Rows received since the last refresh: "has more" compares these with the total, so rows
    // dropped by single-row reloads do not ask for a page again.
    qint32 loadTotalCount = 0;
    quint64 type = 0;
    QString grouponId;
    // The row the last single-row request brought; none when the solitaire left this tab.
    ECGroupBuyKlondikeListModelPtr loadSingleModel;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    void loadSingleGrouponInfoSuccessBlock(std::function<void()> successBlock,
                                          std::function<void(const QString &)> failBlock);
    // success(message) once the server confirmed the receipt; error(message) otherwise.
    void confirmGoodsRequestSuccessBlock(std::function<void(const QString &)> successBlock,
                                         std::function<void(const QString &)> errorBlock);
    // success(summary): the order summary text, possibly empty.
    void queryGrouponOrderInfoSuccessBlock(std::function<void(const QString &)> successBlock,
                                           std::function<void(const QString &)> errorBlock);

    QVariantMap listBody(bool isHeader) const;
    QVariantMap singleBody() const;

    ECGroupBuyKlondikeListModelPtr klondikeAt(qsizetype row) const;
    qsizetype rowOfGroupon(const QString &id) const;
    // Puts a re-read row in place of the row of its solitaire (or drops that row when none came
    // back); false when the solitaire is no longer listed.
    bool replaceGroupon(const QString &id, const ECGroupBuyKlondikeListModelPtr &row);

private:
    QVariantMap grouponBody() const;

    QNLatestRequest m_requests;
};
