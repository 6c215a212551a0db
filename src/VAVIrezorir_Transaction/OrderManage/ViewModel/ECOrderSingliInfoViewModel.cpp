#include "ECOrderSingliInfoViewModel.h"

#include "ECOrderFilterViewModel.h"
#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

namespace {

const QString kOSIVMSingleOrderPath = QStringLiteral("ec/order/queryOrderListInfo");
constexpr qint64 kOSIVMSearchByOrderNumber = 4;
// A success without an order: the network layer shows nothing for it.
const QString kOSIVMBrokenOrder = QStringLiteral("订单数据有误，请稍后重试");

} // namespace

ECOrderSingliInfoViewModel::ECOrderSingliInfoViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QVariantMap ECOrderSingliInfoViewModel::singleRequestParams() const
{
    const QString storeId = ECOrderFilterViewModel::isStoreSearch(searchType) ? ecBizStoreId
                                                                              : ECOrderFilterViewModel::sceneStoreId(store);
    return {{QStringLiteral("ecBizStoreId"), storeId},
            {QStringLiteral("orderNo"), orderNo},
            {QStringLiteral("searchType"), kOSIVMSearchByOrderNumber}};
}

void ECOrderSingliInfoViewModel::orderSingleInfoSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    // Only the newest question about each order counts.
    const QNLatestRequest::Ticket generation = m_requests.next(orderNo);
    QPointer<ECOrderSingliInfoViewModel> self(this);
    ECService::postWithUrl(
        kOSIVMSingleOrderPath, QString(), true, true, singleRequestParams(),
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // Read as a row of the list it replaces: a row of nothing would stand for the order.
            static const QNModelShape::Needs needs{
                {QStringLiteral("orderNo"), QStringLiteral("itemList")},
                {QStringLiteral("orderStatus"), QStringLiteral("paymentAmount")},
                {QStringLiteral("orderNo"), QStringLiteral("orderStatusName"), QStringLiteral("itemList.goodsTitle")}};
            if (!QNModelShape::readable<ECOrderModel>(response.data, needs)) {
                PZToastPresenter::makeToastWithMessage(kOSIVMBrokenOrder);
                if (errorBlock)
                    errorBlock(kOSIVMBrokenOrder);
                return;
            }
            auto order = std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(response.data.toObject()));
            if (successBlock)
                successBlock(order);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECOrderSingliInfoViewModel.cpp"
