#include "ECNRGoodsDetailViewModel.h"

#include "ECService.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonObject>
#include <QPointer>

ECNRGoodsDetailViewModel::ECNRGoodsDetailViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECNRGoodsDetailViewModel::queryGoodsDetailSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECNRGoodsDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QStringLiteral("VAVIrezorir.goods.queryGoodsDetail"), requestVCName(),
        {{QStringLiteral("goodsId"), goodsId}},
        [self, generation, successBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            self->goodsDetailModel = ECNRGoodsDetailModel::fromJson(response.data.toObject(), self->currencySign);
            if (successBlock)
                successBlock(response.data);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

bool ECNRGoodsDetailViewModel::hasOpAuth()
{
    const std::optional<QString> codes = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys));
    return codes && codes->contains(QLatin1String("zoDud#work.newretailgoods"));
}

#include "moc_ECNRGoodsDetailViewModel.cpp"
