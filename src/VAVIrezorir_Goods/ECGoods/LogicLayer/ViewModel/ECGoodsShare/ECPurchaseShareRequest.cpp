#include "ECPurchaseShareRequest.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QJsonObject>

void ECPurchaseShareRequest::requestWithGoodsId(qint64 goodsId, const QString &vcName, Current current,
                                                RecordAnswer answer, Failure failure)
{
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.goods.getSimpleShareGoodsInfoForApp"), vcName,
        {{QStringLiteral("goodsId"), goodsId}, {QStringLiteral("needPoster"), false}},
        [current, answer](const QNResponse &response) {
            if (!current())
                return;
            if (!response.data.isObject()) {
                answer(std::nullopt);
                return;
            }
            answer(QNModelMapper::map<ECPurchaseShareModel>(response.data.toObject()));
        },
        [current, failure](const QNResponse &response, const PZNetworkError &) {
            if (!current())
                return;
            if (failure)
                failure(response.message);
        });
}

void ECPurchaseShareRequest::requestGuideGoods(const QVariantMap &params, const QString &vcName, Current current,
                                               Answer answer, Failure failure)
{
    ECService::postWithUrl(
        QStringLiteral("ec/guideGoods/queryGuideGoodsShareInfo"), vcName, params,
        [current, answer, failure](const QNResponse &response) {
            if (!current())
                return;
            if (!response.data.isObject()) {
                const QString message = QStringLiteral("分享信息有误");
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
                if (failure)
                    failure(message);
                return;
            }
            answer(QNModelMapper::map<ECPurchaseShareModel>(response.data.toObject()));
        },
        [current, failure](const QNResponse &response, const PZNetworkError &) {
            if (!current())
                return;
            if (failure)
                failure(response.message);
        });
}
