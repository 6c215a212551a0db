#include "ECNRGoodsDetaiMalldetailViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

ECNRGoodsDetaiMalldetailViewModel::ECNRGoodsDetaiMalldetailViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECNRGoodsDetaiMalldetailViewModel::queryGoodsDetailSuccessBlock(
    std::function<void(const QJsonValue &data)> successBlock, std::function<void(const QString &message)> errorBlock)
{
    const quint64 generation = ++m_generation;
    QPointer<ECNRGoodsDetaiMalldetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DescriptionApi), requestVCName(), QVariantMap{{QStringLiteral("goodsId"), goodsId}},
        [self, generation, successBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            const QJsonValue description = response.data.toObject().value(QStringLiteral("goodsDescription"));
            // Only a text is a description; anything else reads as none.
            self->goodsDescription = description.isString() ? description.toString() : QString();
            if (successBlock)
                successBlock(response.data);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}
