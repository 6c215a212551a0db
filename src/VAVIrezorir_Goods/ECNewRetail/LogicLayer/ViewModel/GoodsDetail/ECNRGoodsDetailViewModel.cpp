/*
 * Fetches one goods item's detail, checks it before mapping and keeps the record for the page, and
 * reads the locally stored rights text for the shelf right. A request takes its ticket first; both
 * callbacks return silently when the view model is gone or a newer request has started, so a
 * caller hears nothing back from an overtaken request. An answer that arrives but fails the check
 * ends in the error block, like a failed request.
 */
#include "ECNRGoodsDetailViewModel.h"
#include "QNPermissionCodes.h"

#include "ECService.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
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
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // The goods are their id and title (the title plain): a detail of anything less
            // shows no goods and offers no shelf change for them.
            static const QNModelShape::Needs needs{{QStringLiteral("goodsId"), QStringLiteral("title")},
                                                   {QStringLiteral("goodsId")},
                                                   {QStringLiteral("title")}};
            if (!QNModelShape::readable<ECNRGoodsDetailModel>(response.data, needs)) {
                const QString message = QStringLiteral("商品详情数据有误，请稍后重试");
                // The request itself succeeded, so this toast is raised here; the record from an
                // earlier answer stays as it was.
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            // The sign is read when the answer arrives, so it must be set by then.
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
    // With no stored rights text the right is denied.
    return codes && QNPermissionCodes::holds(*codes, QStringLiteral("zoDud#work.newretailgoods"));
}

#include "moc_ECNRGoodsDetailViewModel.cpp"
