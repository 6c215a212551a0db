#include "ECSweepCodeBuyViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

namespace {
// A lookup that succeeded without an order: the network layer showed nothing for it.
const QString kSweepCodeBrokenOrder = QStringLiteral("订单数据有误，请稍后重试");
} // namespace

ECSweepCodeBuyViewModel::ECSweepCodeBuyViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECSweepCodeBuyViewModel::desTitleStr() const
{
    return QStringLiteral("核销说明");
}

QString ECSweepCodeBuyViewModel::desContentStr() const
{
    return QStringLiteral("1. 核销属扫码购场景的扫码购订单\n"
                          "2. 输入正确的出店码，可查看该订单的详细内容\n"
                          "3. 完成出店码核销后，订单变为已出店核销状态");
}

void ECSweepCodeBuyViewModel::checkOrderSuccessBlock(OrderBlock successBlock, MessageBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_lookupRequests.next();
    QPointer<ECSweepCodeBuyViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryApiName), requestVCName(), {{QStringLiteral("orderNo"), code}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const bool refused = ECOrderOpReply::flagRefuses(response.responseDictionary);
            // The order is verified as it is shown: its number and state, its amounts, its texts
            // as written.
            static const QNModelShape::Needs needs{
                {QStringLiteral("orderNo"), QStringLiteral("orderStatus")},
                {QStringLiteral("orderStatus"), QStringLiteral("paymentAmount")},
                {QStringLiteral("orderNo"), QStringLiteral("orderStatusName"), QStringLiteral("itemList.goodsTitle"),
                 QStringLiteral("itemList.skuName")}};
            if (refused || !QNModelShape::readable<ECOrderModel>(response.data, needs)) {
                // No order to show: say why, as the network layer does for refused calls.
                const QString text = refused ? ECOrderOpReply::failureText(response, kSweepCodeBrokenOrder)
                                             : kSweepCodeBrokenOrder;
                PZToastPresenter::makeToastWithMessage(text);
                if (errorBlock)
                    errorBlock(text);
                return;
            }
            auto order = std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(response.data.toObject()));
            self->orderDetail = order;
            if (successBlock)
                successBlock(order);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            // Cancelled with its page: nobody is left to tell.
            if (error.code == PZNetworkErrors::kCancelled)
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECSweepCodeBuyViewModel::orderVericationOrderNo(const QString &orderNo, const QString &deliveryNo,
                                                     const QString &deliveryOrderId,
                                                     std::function<void(const QString &message)> successBlock,
                                                     std::function<void(const QString &message)> errorBlock)
{
    const QVariantMap params{{QStringLiteral("orderNo"), orderNo},
                             {QStringLiteral("deliveryNo"), deliveryNo},
                             {QStringLiteral("deliveryOrderId"), deliveryOrderId}};
    const QString failed = QStringLiteral("扫码购核销失败");
    QPointer<ECSweepCodeBuyViewModel> self(this);
    // answer unjudged: the reply to a verification (a change), read only for whether it was refused
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ApiName), requestVCName(), params,
        [self, successBlock, errorBlock, failed](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (ECOrderOpReply::refused(response)) {
                // A refusal inside a successful envelope: show the server's reason as the network
                // layer does for refused calls.
                PZToastPresenter::makeToastWithMessage(ECOrderOpReply::failureText(response, failed));
                if (errorBlock)
                    errorBlock(failed);
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("核销成功"));
        },
        [self, errorBlock, failed](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || error.code == PZNetworkErrors::kCancelled)
                return;
            if (errorBlock)
                errorBlock(failed);
        });
}

#include "moc_ECSweepCodeBuyViewModel.cpp"
