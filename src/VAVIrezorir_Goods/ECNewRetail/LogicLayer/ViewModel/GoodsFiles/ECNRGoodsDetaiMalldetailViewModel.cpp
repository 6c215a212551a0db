/*
 * Requests the description of one goods item and keeps its text. A ticket taken before the call
 * lets both callbacks ignore an answer that a newer request has overtaken, and the guarded pointer
 * does the same once the view model is destroyed.
 */
#include "ECNRGoodsDetaiMalldetailViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

ECNRGoodsDetaiMalldetailViewModel::ECNRGoodsDetaiMalldetailViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECNRGoodsDetaiMalldetailViewModel::queryGoodsDetailSuccessBlock(
    std::function<void(const QJsonValue &data)> successBlock, std::function<void(const QString &message)> errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECNRGoodsDetaiMalldetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DescriptionApi), requestVCName(), QVariantMap{{QStringLiteral("goodsId"), goodsId}},
        [self, generation, successBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // Data that is no object turns into an empty one, so the lookup gives undefined and
            // the text below becomes empty.
            const QJsonValue description = response.data.toObject().value(QStringLiteral("goodsDescription"));
            // Only a text is a description; anything else reads as none.
            self->goodsDescription = description.isString() ? description.toString() : QString();
            // Called after the member is set, so the block can read the new text.
            if (successBlock)
                successBlock(response.data);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECNRGoodsDetaiMalldetailViewModel.cpp"
