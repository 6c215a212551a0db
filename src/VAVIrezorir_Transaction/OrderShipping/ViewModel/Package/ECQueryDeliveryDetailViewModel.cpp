/*
 * Loads an order's ship detail and answers the page's questions about the lines still to ship. A
 * load takes a place in the request guard and posts; the answer's shape is checked,
 * takeDeliveryDetail replaces the model, and only then does the success block run. The two goods
 * queries read that model at each call, so before the first answer they work on an empty record.
 */
#include "ECQueryDeliveryDetailViewModel.h"

#include "ECPackageQuery.h"
#include "ECService.h"
#include "ECShipDetailRead.h"
#include "QNModelShape.h"

#include <QJsonObject>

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
    // `this` in the reader is safe: the completions call nothing once the view model has gone.
    const ECPackageQuery::Completions done = ECPackageQuery::nextRequest(
        this, &m_requests, kQDDNoDetailMessage,
        [this](const QNResponse &response) {
            // The order's number is sent back by the ship; the lines' units and the packages'
            // states are figures the page counts with; what it shows of the receiver and the goods
            // is plain text.
            static const QNModelShape::Needs needs{
                {QStringLiteral("orderNo")},
                {QStringLiteral("orderSource"), QStringLiteral("logisticsOrderList.packageStatus"),
                 QStringLiteral("unDeliveryGoodsList.unDeliverySkuNum")},
                {QStringLiteral("orderNo"), QStringLiteral("receiverName"), QStringLiteral("receiverAddress"),
                 QStringLiteral("receiverMobile"), QStringLiteral("unDeliveryGoodsList.goodsTitle")}};
            // The shape is checked before the model is touched, so a refused answer leaves the old
            // detail whole and ends in errorBlock with kQDDNoDetailMessage.
            if (!QNModelShape::readable<ECOrderBeatchSendModel>(response.data, needs))
                return false;
            takeDeliveryDetail(response.data.toObject());
            return true;
        },
        std::move(successBlock), std::move(errorBlock));
    ECService::postWithUrl(QString::fromLatin1(QueryDeliveryDetailPath), requestVCName(),
                           ECPackageQuery::parameters(orderNo, packageStatus, NoPackageStatus), done.success,
                           done.fail);
}

void ECQueryDeliveryDetailViewModel::takeDeliveryDetail(const QJsonObject &data)
{
    deliveryDetailModel = ECShipDetailRead::detail(data, m_keptPackages);
    // Nothing here sets this back, so after a later failed load it still says that an earlier
    // detail is held.
    m_hasDeliveryDetail = true;
}

bool ECQueryDeliveryDetailViewModel::canEnableSendGoods() const
{
    // One line of another source is enough: source types 2, 2, 1 give true, while 2, 2 or an empty
    // list give false.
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
        // Any status but 0 drops the line: statuses 0, 1, 0 give the first and third lines, as
        // copies.
        if (line.rightsStatus == 0)
            lines.append(line);
    }
    return lines;
}

#include "moc_ECQueryDeliveryDetailViewModel.cpp"
