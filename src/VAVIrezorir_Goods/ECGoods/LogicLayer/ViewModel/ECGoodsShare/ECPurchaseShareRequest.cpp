#include "ECPurchaseShareRequest.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>

void ECPurchaseShareRequest::requestWithGoodsId(qint64 goodsId, const QString &vcName, Current current,
                                                Answer answer, Failure failure)
{
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.goods.getSimpleShareGoodsInfoForApp"), vcName,
        {{QStringLiteral("goodsId"), goodsId}, {QStringLiteral("needPoster"), false}},
        [current, answer](const QNResponse &response) {
            if (!current())
                return;
            answer(QNModelMapper::map<ECPurchaseShareModel>(response.data.toObject()));
        },
        [current, failure](const QNResponse &response, const PZNetworkError &) {
            if (!current())
                return;
            if (failure)
                failure(response.message);
        });
}
