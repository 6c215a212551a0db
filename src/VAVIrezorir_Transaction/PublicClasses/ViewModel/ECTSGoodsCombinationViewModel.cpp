/*
 * Asks the server for the parts of one combination line, checks the shape of the answer and only
 * then replaces the list. orderNo and itemId are read when the request is sent, so they have to be
 * set before the call. Each request takes a ticket, and both callbacks compare it before touching
 * anything.
 */
#include "ECTSGoodsCombinationViewModel.h"

#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QPointer>

ECTSGoodsCombinationViewModel::ECTSGoodsCombinationViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECTSGoodsCombinationViewModel::loadGoodsCombinationSuccessBlock(std::function<void()> successBlock,
                                                                     std::function<void(const QString &)> errorBlock)
{
    // Taking a new ticket makes the earlier ones outdated.
    const QNLatestRequest::Ticket generation = m_requests.next();
    const QVariantMap params{{QStringLiteral("orderNo"), orderNo}, {QStringLiteral("itemId"), itemId}};
    QPointer<ECTSGoodsCombinationViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kApiName), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // The object may be gone, or a newer request under way, by the time the answer comes.
            // In both cases neither block runs, so a caller cannot count on being called back for
            // each load.
            if (!self || !generation.isLatest())
                return;
            // No data is an empty list; anything but a list of combination lines, their counts
            // numbers and their titles as written, is a broken answer, never half-read.
            static const QNModelShape::Needs needs{
                {},
                {QStringLiteral("singleProductNum")},
                {QStringLiteral("singleProductTitle"), QStringLiteral("combineProductTitle"),
                 QStringLiteral("productAttribute")}};
            if (response.hasData() && !QNModelShape::readableList<ECTSGoodsCombinationModel>(response.data, needs)) {
                // Shown the way the network layer shows the server's messages.
                PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kMalformedMessage));
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kMalformedMessage));
                return;
            }
            // The list is in place before successBlock runs, so the block can read it. A failed
            // load leaves the previous items as they were.
            self->items = QNModelMapper::mapList<ECTSGoodsCombinationModel>(response.data.toArray());
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECTSGoodsCombinationViewModel.cpp"
