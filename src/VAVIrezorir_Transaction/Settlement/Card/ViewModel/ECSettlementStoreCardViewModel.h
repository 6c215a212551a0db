#pragma once
// The state of the stored-value card sheet: the cards of the last answer, the set being built
// and the set the server last accepted. Each change of the set is priced by the server with
// the settlement page's last request, without points or balance, through the settlement
// service (so the session keeps the new confirm-order key and trace id). Owned by its sheet; main thread.

#include "ECCartSession.h"
#include "ECOBSettlementTotalModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QVariantMap>

#include <functional>
#include <memory>

class ECSettlementStoreCardViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementStoreCardViewModel(QObject *parent = nullptr)
        : QNBaseViewModel(parent)
    {
    }

    // At most this many stored-value cards per order.
    static constexpr int kMaxStoreCards = 9;

    QVariantMap commonRequestModel;

    const QList<ECOBStoreValueCardModel> &allStoreCardList() const { return m_allStoreCardList; }
    // Also resets both sets to the cards of `cards` marked selected, in list order.
    void setAllStoreCardList(const QList<ECOBStoreValueCardModel> &cards);

    QList<ECOBStoreValueCardModel> usedStoreCardList;
    QList<ECOBStoreValueCardModel> preInputStoreCardList;

    // Whether the set holds a card with this number.
    bool containsCard(const QString &giftCardNo) const;

    // The request body of a pricing with the current set: `commonRequestModel` read into a
    // request record, points and balance cleared, the set as the stored-value cards.
    QVariantMap storeCardRequestParams() const;
    // Prices the order with the set; on success the answer's cards replace the list (and the
    // sets), on failure the set goes back to the last accepted one.
    void requestStoreCardListWithCompletionBlock(std::function<void(bool success)> completion);

    // The billing session the cards are priced in (set by the sheet).
    std::shared_ptr<ECCartSession> cartSession;

private:
    QList<ECOBStoreValueCardModel> m_allStoreCardList;
    QNLatestRequest m_requests;
};
