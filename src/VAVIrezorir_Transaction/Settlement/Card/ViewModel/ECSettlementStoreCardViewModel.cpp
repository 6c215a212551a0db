/*
 * Prices a chosen set of stored-value cards by putting that set into the page's last request, then
 * rebuilds the set from the answer. A caller edits usedStoreCardList first and asks for the price
 * afterwards: success replaces the card list and both sets, failure copies preInputStoreCardList
 * back over the edit. Both callbacks check a guarded pointer and a request ticket, so an answer
 * that arrives after the view model is gone, or after a newer request, leaves the sets alone.
 */
#include "ECSettlementStoreCardViewModel.h"

#include "ECOBSettlementService.h"
#include "QNSVP.h"
#include "ECOpenBillSettlementRequestModel.h"

#include <QJsonObject>
#include <QPointer>

void ECSettlementStoreCardViewModel::setAllStoreCardList(const QList<ECOBStoreValueCardModel> &cards)
{
    m_allStoreCardList = cards;
    QList<ECOBStoreValueCardModel> selected;
    for (const auto &card : cards) {
        if (card.isSelected)
            selected.append(card);
    }
    // Both sets start equal, which lets a later failure restore exactly this selection. With cards
    // A, B, C of which A and C are selected, each set becomes A, C.
    usedStoreCardList = selected;
    preInputStoreCardList = selected;
}

bool ECSettlementStoreCardViewModel::containsCard(const QString &giftCardNo) const
{
    return std::any_of(usedStoreCardList.cbegin(), usedStoreCardList.cend(),
                       [&giftCardNo](const ECOBStoreValueCardModel &card) { return card.giftCardNo == giftCardNo; });
}

QVariantMap ECSettlementStoreCardViewModel::storeCardRequestParams() const
{
    // If the stored map can't be read, the cards go out on a default request instead.
    ECOpenBillSettlementRequestModel request =
        ECOpenBillSettlementRequestModel::fromJson(QJsonObject::fromVariantMap(commonRequestModel))
            .value_or(ECOpenBillSettlementRequestModel());
    // Cards are priced without points or balance, as the page prices them once confirmed.
    request.discountInfo.usedPoint = ECDecimal();
    request.discountInfo.usedBalance = ECDecimal();
    request.discountInfo.storedValueCardList = usedStoreCardList;
    return request.toJson().toVariantMap();
}

void ECSettlementStoreCardViewModel::requestStoreCardListWithCompletionBlock(std::function<void(bool success)> completion)
{
    QVariantMap params = storeCardRequestParams();
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECSettlementStoreCardViewModel> self(this);
    ECOBSettlementService(cartSession).updateSettlementInfoWithParams(
        params, requestVCName(),
        [self, generation, completion](const ECOBSettlementTotalModel &answer) {
            if (!self || !generation.isLatest())
                return;
            self->setAllStoreCardList(answer.paymentInfo.storedValueCardList);
            if (completion)
                completion(true);
        },
        [self, generation, completion](const std::optional<QString> &message) {
            // The message comes before the staleness check, so an outdated failure is still shown;
            // completion, however, is skipped for outdated answers.
            if (message)
                QNSVP::showSVPWithType(2, *message, 2.0, true, nullptr);
            if (!self || !generation.isLatest())
                return;
            // The tap is undone: the set is the last answer's again.
            self->usedStoreCardList = self->preInputStoreCardList;
            if (completion)
                completion(false);
        });
}

#include "moc_ECSettlementStoreCardViewModel.cpp"
