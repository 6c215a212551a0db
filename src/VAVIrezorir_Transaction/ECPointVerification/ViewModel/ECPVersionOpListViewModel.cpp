#include "ECPVersionOpListViewModel.h"

#include "QNSVP.h"


ECPVersionOpListViewModel::ECPVersionOpListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECPVersionOpListViewModel::opAction(const ECOrderOpListModel &operation, const ECPVerificationListModelPtr &order,
                                         qint64 tappedSection, CompleteBlock block)
{
    completeBlock = std::move(block);
    opListModel = operation;
    model = order;
    const QNIndexPath indexPath = QNIndexPath::indexPathForRow(0, int(tappedSection));
    const QVariantMap parameters = pusthParameter(indexPath, order);
    if (operation.operationType == StockUpOperation) {
        opPrepareGoods(parameters, order, operation, indexPath);
        return;
    }
    QNSVP::showSVPWithType(2, QStringLiteral("暂不支持此功能"), 2, true, {});
}

QVariantMap ECPVersionOpListViewModel::pusthParameter(const QNIndexPath &indexPath,
                                                      const ECPVerificationListModelPtr &order) const
{
    return {{QStringLiteral("orderNo"), order ? order->orderNo : QString()},
            {QStringLiteral("indexPath"), QVariant::fromValue(indexPath)},
            {QStringLiteral("filterType"), QVariant::fromValue(filterType)}};
}

void ECPVersionOpListViewModel::opPrepareGoods(QVariantMap parameters, const ECPVerificationListModelPtr &order,
                                               const ECOrderOpListModel &, const QNIndexPath &)
{
    if (order && order->isCyclePurchase()) {
        parameters.insert(QStringLiteral("keyValues"), QVariant::fromValue(order->scyclePrepareVericationKeyValues()));
        parameters.insert(QStringLiteral("goodsPromotionInfo"), QVariant::fromValue(order->goodsPromotionInfo));
        parameters.insert(QStringLiteral("prepareVericationType"), qint64(1));
        parameters.insert(QStringLiteral("title"), QStringLiteral("自提备货"));
        pushOrderDetailParameter(parameters, QStringLiteral("ECOrderCyclePrepareVericationController"));
        return;
    }
    pushOrderDetailParameter(parameters, QStringLiteral("ECOrderSelfPickPointBeachController"));
}

void ECPVersionOpListViewModel::pushOrderDetailParameter(const QVariantMap &parameters, const QString &vcName)
{
    if (completeBlock)
        completeBlock(PushPage, vcName, parameters, opListModel);
}

#include "moc_ECPVersionOpListViewModel.cpp"
