#include "ECQueryDeliveryDetailViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

namespace {
constexpr qint64 kQDDDistributionGoods = 2;
const char *const kQDDNoDetailMessage = "发货信息加载失败，请稍后重试";
} // namespace

ECQueryDeliveryDetailViewModel::ECQueryDeliveryDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECQueryDeliveryDetailViewModel::loadDeliveryDetailSuccess(std::function<void()> successBlock,
                                                               std::function<void(const QString &message)> errorBlock)
{
    QVariantMap params;
    if (packageStatus != NoPackageStatus)
        params.insert(QStringLiteral("packageStatus"), packageStatus);
    if (!orderNo.isEmpty())
        params.insert(QStringLiteral("orderNo"), orderNo);
    const quint64 generation = ++m_generation;
    QPointer<ECQueryDeliveryDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(QueryDeliveryDetailPath), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || generation != self->m_generation)
                return;
            // A reply without a ship detail would show an order with nothing to ship: say so and
            // keep what was shown.
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kQDDNoDetailMessage));
                return;
            }
            self->deliveryDetailModel = QNModelMapper::map<ECOrderBeatchSendModel>(response.data.toObject());
            self->m_hasDeliveryDetail = true;
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

bool ECQueryDeliveryDetailViewModel::canEnableSendGoods() const
{
    for (const ECOrderGoodsModel &line : deliveryDetailModel.unDeliveryGoodsList) {
        if (line.goodsSourceType != kQDDDistributionGoods)
            return true;
    }
    return false;
}

QList<ECOrderGoodsModel> ECQueryDeliveryDetailViewModel::delActivistGoods() const
{
    QList<ECOrderGoodsModel> lines;
    for (const ECOrderGoodsModel &line : deliveryDetailModel.unDeliveryGoodsList) {
        if (line.rightsStatus == 0)
            lines.append(line);
    }
    return lines;
}
