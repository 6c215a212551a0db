#include "ECOrderSingliInfoViewModel.h"

#include "ECOrderFilterViewModel.h"
#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"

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
                                                                              : ECOrderFilterViewModel::sceneStoreId();
    return {{QStringLiteral("ecBizStoreId"), storeId},
            {QStringLiteral("orderNo"), orderNo},
            {QStringLiteral("searchType"), kOSIVMSearchByOrderNumber}};
}

void ECOrderSingliInfoViewModel::orderSingleInfoSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    const quint64 generation = ++m_generation;
    const QString number = orderNo;
    m_latestByOrder.insert(number, generation);
    QPointer<ECOrderSingliInfoViewModel> self(this);
    ECService::postWithUrl(
        kOSIVMSingleOrderPath, QString(), true, true, singleRequestParams(),
        [self, generation, number, successBlock, errorBlock](const QNResponse &response) {
            if (!self || generation != self->m_latestByOrder.value(number))
                return;
            if (!response.data.isObject()) {
                PZToastPresenter::makeToastWithMessage(kOSIVMBrokenOrder);
                if (errorBlock)
                    errorBlock(kOSIVMBrokenOrder);
                return;
            }
            auto order = std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(response.data.toObject()));
            if (successBlock)
                successBlock(order);
        },
        [self, generation, number, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || generation != self->m_latestByOrder.value(number))
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}
