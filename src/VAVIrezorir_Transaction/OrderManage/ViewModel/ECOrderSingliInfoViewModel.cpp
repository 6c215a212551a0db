#include "ECOrderSingliInfoViewModel.h"

#include "ECOrderFilterViewModel.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

namespace {

const QString kSingleOrderPath = QStringLiteral("ec/order/queryOrderListInfo");
constexpr qint64 kSearchByOrderNumber = 4;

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
            {QStringLiteral("searchType"), kSearchByOrderNumber}};
}

void ECOrderSingliInfoViewModel::orderSingleInfoSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    const quint64 generation = ++m_generation;
    QPointer<ECOrderSingliInfoViewModel> self(this);
    ECService::postWithUrl(
        kSingleOrderPath, QString(), true, true, singleRequestParams(),
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || generation != self->m_generation)
                return;
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock(QStringLiteral("订单数据有误，请稍后重试"));
                return;
            }
            auto order = std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(response.data.toObject()));
            if (successBlock)
                successBlock(order);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}
