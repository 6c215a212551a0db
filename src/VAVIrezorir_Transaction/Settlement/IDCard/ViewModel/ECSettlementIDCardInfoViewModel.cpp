/*
 * Fetches a customer's cards, checks and maps the answer, and rebuilds dataList with at most one
 * card marked as selected. customerWid and idCardID must be set before the request: the first goes
 * into its parameters, the second is compared when the answer arrives. Each request takes a
 * ticket, and an answer whose ticket is no longer the latest is dropped without touching the list
 * or calling its completion. rowAt reads the resulting list by index.
 */
#include "ECSettlementIDCardInfoViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECSettlementIDCardInfoViewModel::ECSettlementIDCardInfoViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

std::shared_ptr<ECSettlementIDCardInfoModel> ECSettlementIDCardInfoViewModel::rowAt(qsizetype row) const
{
    // An index outside the list, or any index before the first successful answer, gives null, so
    // callers must check the result.
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // Every row of the list is a card record.
    return std::static_pointer_cast<ECSettlementIDCardInfoModel>(dataList().at(row));
}

void ECSettlementIDCardInfoViewModel::requestFetchIDCardListWithCompletionBlock(std::function<void(bool ok)> completion)
{
    // If a second request starts before the first is answered, the first ticket goes stale and
    // only the second caller's completion can run.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECSettlementIDCardInfoViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(CardListApi), requestVCName(), {{QStringLiteral("customerWid"), customerWid}},
        [self, generation, completion](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonValue list = response.data.toObject().value(QStringLiteral("pageList"));
            // A customer without cards answers no list (the add prompt is right then); a card is
            // chosen by its id and what the row shows of it is plain text.
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList.id")},
                {},
                {QStringLiteral("pageList.id"), QStringLiteral("pageList.idcardName"), QStringLiteral("pageList.idcardNumber")}};
            if (!QNModelShape::readableRows<ECSettlementIDCardInfoModel>(response.data, QStringLiteral("pageList"), needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("身份证数据格式错误"), 2, true, nullptr);
                if (completion)
                    completion(false);
                return;
            }
            QList<ECSettlementIDCardInfoModel> cards = QNModelMapper::mapList<ECSettlementIDCardInfoModel>(list.toArray());
            // Clearing waits until the answer has been checked and mapped, so a malformed answer
            // leaves the old rows in place. A missing list that passes the check maps to no cards,
            // which empties the rows and still reports true.
            self->dataList().clear();
            bool marked = false;
            // With idCardID "7" and cards 3, 7, 7 only the second row is marked. An empty idCardID
            // marks none, even if a card's own id is empty.
            for (ECSettlementIDCardInfoModel &card : cards) {
                // Only the first card of the carried id is marked.
                if (!marked && !self->idCardID.isEmpty() && card.Id == self->idCardID) {
                    // The mark must be set before the append below, which stores a copy of the
                    // card.
                    card.isSelected = true;
                    marked = true;
                }
                self->dataList().append(std::make_shared<ECSettlementIDCardInfoModel>(card));
            }
            if (completion)
                completion(true);
        },
        [self, generation, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (completion)
                completion(false);
        });
}

#include "moc_ECSettlementIDCardInfoViewModel.cpp"
