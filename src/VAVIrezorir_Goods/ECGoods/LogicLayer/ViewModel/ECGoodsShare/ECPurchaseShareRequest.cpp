/*
 * Sends two share information queries and turns their answers into ECPurchaseShareModel records.
 * Both first ask `current` whether the caller still wants the answer, then test the data's shape
 * before mapping it. They differ on unreadable data: the by-name query answers with no record,
 * while the by-path one shows a toast and reports a failure.
 */
#include "ECPurchaseShareRequest.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>

namespace {
// The addresses a share sends out as they came: one with markup in it is no address. A share
// without one offers what it has.
const QNModelShape::Needs &shareNeeds()
{
    // Built once on first use and shared by both queries, so a change here alters what either one
    // accepts.
    static const QNModelShape::Needs needs{{},
                                           {QStringLiteral("bizId")},
                                           {QStringLiteral("goodsUrl"), QStringLiteral("goodsShortUrl"),
                                            QStringLiteral("goodsOriginalUrl"), QStringLiteral("miniGoodsUrl"),
                                            QStringLiteral("miniAppsQrcodeUrl"), QStringLiteral("officialAccountQrCodeUrl")}};
    return needs;
}
} // namespace

// `current` and `answer` are called without a test and must be set; `failure` may be empty.
void ECPurchaseShareRequest::requestWithGoodsId(qint64 goodsId, const QString &vcName, Current current,
                                                RecordAnswer answer, Failure failure)
{
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.goods.getSimpleShareGoodsInfoForApp"), vcName,
        {{QStringLiteral("goodsId"), goodsId}, {QStringLiteral("needPoster"), false}},
        [current, answer](const QNResponse &response) {
            // Asked when the answer arrives, not when the request is sent, and before anything
            // else, since `answer` may rely on an owner that is gone by then.
            if (!current())
                return;
            if (!QNModelShape::readable<ECPurchaseShareModel>(response.data, shareNeeds())) {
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
            // Mapping relies on this test: toObject() on a value that is no object yields an empty
            // one, which would pass for a share record with nothing in it.
            if (!QNModelShape::readable<ECPurchaseShareModel>(response.data, shareNeeds())) {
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
