#include "ECAsstOrderListViewModel.h"

#include "QNMoney.h"
#include "ECApptDisposeViewModel.h"
#include "ECAsstOrderListModel.h"
#include "ECPagedListSupport.h"

#include <QJsonObject>

#include <QVariantList>

ECAsstOrderListViewModel::ECAsstOrderListViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

void ECAsstOrderListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    params.insert(QStringLiteral("queryStoreId"), storeId);
    ECPagedListSupport::postWithUrl(
        this, m_requests, QString::fromLatin1(kRelatedOrderPath), params,
        [this, isHeader](const QJsonObject &data) {
            const ECAsstOrderListModelPtr page = ECAsstOrderListModel::modelWithJson(data);
            if (isHeader)
                dataList().clear();
            for (const ECAsstOrderListDataInfoPtr &order : page->pageList)
                dataList().append(order);
            // More remain while the server counts more orders than are loaded; an empty page
            // ends the list whatever the count says.
            return !page->pageList.isEmpty() && page->totalCount > dataList().size();
        },
        std::move(completeBlock), std::move(errorBlock));
}

QList<ECAsstOrderListDataInfoPtr> ECAsstOrderListViewModel::orders() const
{
    QList<ECAsstOrderListDataInfoPtr> list;
    for (const QNBaseModelPtr &row : dataList()) {
        if (auto order = std::static_pointer_cast<ECAsstOrderListDataInfo>(row))
            list.append(order);
    }
    return list;
}

QVariantMap ECAsstOrderListViewModel::dealParams(const QList<ECAsstOrderListDataInfoPtr> &selected) const
{
    QVariantList numbers;
    // Each order's amount is taken to the cent before summing, so 0.1 and 0.2 spend 0.3.
    QNMoney spent;
    for (const ECAsstOrderListDataInfoPtr &order : selected) {
        numbers.append(order->orderNo);
        spent += QNMoney::fromAmount(order->orderAmount).value_or(QNMoney());
    }
    QVariantMap params{{QStringLiteral("status"), 2},
                       {QStringLiteral("consumeType"), 2},
                       {QStringLiteral("orderNoList"), numbers},
                       {QStringLiteral("consumeAmount"), spent.toAmount()}};
    if (reserveOrderId != 0)
        params.insert(QStringLiteral("reserveOrderId"), reserveOrderId);
    return params;
}

void ECAsstOrderListViewModel::allreadyTSAsstOrderList(const QList<ECAsstOrderListDataInfoPtr> &selected,
                                                       Block successBlock, Block failBlock)
{
    ECApptDisposeViewModel::postDealWithBook(requestVCName(), dealParams(selected), this, std::move(successBlock),
                                             std::move(failBlock));
}

#include "moc_ECAsstOrderListViewModel.cpp"
