/*
 * Posts the order number, puts the answer through two checks and, only when both pass, replaces
 * orderDetail and regroups its information rows into sepArray before the caller is told. Each load
 * takes a ticket, and both callbacks return without a word once the view model is gone or a newer
 * load has started, so a superseded caller hears nothing. deliveryNo reads the same orderDetail
 * and gives an empty text while that is null.
 */
#include "ECPVerificationDetailViewModel.h"

#include "ECOrderDetailViewModel.h"
#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

namespace {
const QString kPVDetailPath = QStringLiteral("ec/selfPickup/queryOrderDetail");
} // namespace

ECPVerificationDetailViewModel::ECPVerificationDetailViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECPVerificationDetailViewModel::loadOrderdetaiSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QVariantMap params{{QStringLiteral("orderNo"), orderNo}, {QStringLiteral("bizSceneType"), 2}};
    // An unset id leaves the key out of the body altogether; an id that is set but empty is still
    // sent.
    if (selfPickupOrderId)
        params.insert(QStringLiteral("selfPickupOrderId"), *selfPickupOrderId);
    const QNLatestRequest::Ticket generation = m_loadRequests.next();
    QPointer<ECPVerificationDetailViewModel> self(this);
    ECService::postWithUrl(
        kPVDetailPath, requestVCName(), params,
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // The order is its number; its state and amounts are shown, its texts as written.
            static const QNModelShape::Needs needs{
                {QStringLiteral("orderNo")},
                {QStringLiteral("orderStatus"), QStringLiteral("paymentAmount")},
                {QStringLiteral("orderNo"), QStringLiteral("orderStatusName"), QStringLiteral("itemList.goodsTitle"),
                 QStringLiteral("keyValues.key"), QStringLiteral("keyValues.value")}};
            // The refusal test comes first so that a refusal arriving without an order falls
            // through to the branch below and shows its failure text, not the bad-data message.
            if (!ECOrderOpReply::refused(response) && !QNModelShape::readable<ECOrderModel>(response.data, needs)) {
                PZToastPresenter::makeToastWithMessage(QStringLiteral("订单详情数据有误，请稍后重试"));
                if (errorBlock)
                    errorBlock(QStringLiteral("订单详情数据有误，请稍后重试"));
                return;
            }
            // Data that is not an object must stop here: toObject() would turn it into an empty
            // object, and a blank order would replace the one on show.
            if (ECOrderOpReply::refused(response) || !response.data.isObject()) {
                const QString message = ECOrderOpReply::failureText(response, QStringLiteral("订单详情加载失败"));
                PZToastPresenter::makeToastWithMessage(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            // A new object is made for each load, so whoever still holds the earlier pointer keeps
            // the earlier order. sepData has to follow before the success block, since sepArray is
            // derived from orderDetail and would otherwise show the previous order's rows.
            self->orderDetail = std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(response.data.toObject()));
            self->sepData();
            if (successBlock)
                successBlock(nullptr);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // This path shows no toast of its own and hands on only the response's message;
            // orderDetail and sepArray are untouched.
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECPVerificationDetailViewModel::sepData()
{
    // Without an order the sections are emptied, so rows of an earlier order cannot linger.
    sepArray = orderDetail ? sepdataBySpace(orderDetail->keyValues()) : QList<QNCommonCellSection>();
}

QList<QNCommonCellSection> ECPVerificationDetailViewModel::sepdataBySpace(const QList<QNCommonCellModelPtr> &rows)
{
    // The same grouping as the order detail's.
    return ECOrderDetailViewModel::sepdataBySpace(rows);
}

QString ECPVerificationDetailViewModel::deliveryNo() const
{
    if (!orderDetail)
        return QString(QLatin1String(""));
    const ECOrderDeliveryDetailModel &delivery = orderDetail->deliveryDetail;
    const QString number = delivery.deliveryType == ECOrderDeliveryDetailModel::CityDelivery
        ? delivery.cityDeliveryDetail.logisticsOrder.deliveryNo
        : delivery.logisticsDeliveryDetail.firstDeliveryNo();
    // A null string is turned into an empty, non-null one, the same value as when there is no
    // order.
    return number.isNull() ? QString(QLatin1String("")) : number;
}

#include "moc_ECPVerificationDetailViewModel.cpp"
