/*
 * Loads the related orders page by page and turns a selection of them into a saved visit.
 * loadDatas leaves sending and settling the request to ECPagedListSupport and supplies the step
 * that checks an answer and adds its rows to dataList. orders() gives those rows with their own
 * type, and allreadyTSAsstOrderList has dealParams build the parameters from the chosen ones
 * before ECApptDisposeViewModel posts them. The ids are read at the moment of each call, so they
 * have to be set before it.
 */
#include "ECAsstOrderListViewModel.h"

#include "QNMoney.h"
#include "ECApptDisposeViewModel.h"
#include "ECAsstOrderListModel.h"
#include "ECPagedListSupport.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"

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
    // The function passed here answers in three ways: nullopt for an unreadable page, true when
    // more pages remain, false when the list has ended.
    ECPagedListSupport::postSettledWithUrl(
        this, m_requests, QString::fromLatin1(kRelatedOrderPath), params,
        [this, isHeader](const QJsonValue &answer) -> std::optional<bool> {
            // An order is the one it links (its number) with its amount a number; a page without
            // orders is none. Anything else is told and the orders shown stay.
            static const QNModelShape::Needs order{{QStringLiteral("orderNo")},
                                                   {QStringLiteral("orderNo"), QStringLiteral("orderAmount")},
                                                   {}};
            const QJsonValue rows = answer.toObject().value(QStringLiteral("pageList"));
            if (!QNModelShape::readable<ECAsstOrderListModel>(answer)
                || !(QNJsonRead::absent(rows)
                     || (QNModelShape::rowsFit(rows, ECAsstOrderListDataInfo::staticMetaObject) && QNModelShape::rowsMeet(rows, order))))
                return std::nullopt;
            const QJsonObject data = answer.toObject();
            const ECAsstOrderListModelPtr page = ECAsstOrderListModel::modelWithJson(data);
            if (isHeader)
                dataList().clear();
            // Appended before the test below, so the size of dataList already includes this page:
            // with a totalCount of 25 and 20 rows held, a page of 5 gives 25 > 25, which ends the
            // list.
            for (const ECAsstOrderListDataInfoPtr &order : page->pageList)
                dataList().append(order);
            // More remain while the server counts more orders than are loaded; an empty page
            // ends the list whatever the count says.
            return !page->pageList.isEmpty() && page->totalCount > dataList().size();
        },
        QStringLiteral("关联订单数据有误，请稍后重试"), std::move(completeBlock), std::move(errorBlock));
}

QList<ECAsstOrderListDataInfoPtr> ECAsstOrderListViewModel::orders() const
{
    QList<ECAsstOrderListDataInfoPtr> list;
    for (const QNBaseModelPtr &row : dataList()) {
        // The cast does not check the row's type; the test only leaves out null entries.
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
        // An amount that fromAmount cannot convert adds nothing to the sum, while the order's
        // number is still in the list.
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
    // The parameters are built before the request goes out, so a later change of the selection or
    // of reserveOrderId does not reach this save.
    ECApptDisposeViewModel::postDealWithBook(requestVCName(), dealParams(selected), this, std::move(successBlock),
                                             std::move(failBlock));
}

#include "moc_ECAsstOrderListViewModel.cpp"
