/*
 * Finds out whether an order change took effect by reading the order again and letting a judge
 * decide between Made, NotMade and Unknown. The listRow() and detail() calls share read(), which
 * checks the answer's shape, maps it to an order and runs the judge on it; shipDetail() does the
 * same for a list of packages. The judges made here are plain functions holding the status or
 * package id they look for, and the package ones search the joined list from packagesOf(). A
 * failed request or an unreadable answer ends as Unknown, so it is never taken for proof that the
 * change was not made.
 */
#include "ECOrderReread.h"

#include "ECOrderBeatchSendModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

namespace ECOrderReread {

namespace {

constexpr qint64 kSearchByOrderNumber = 4;

void read(const QNBaseViewModel &sender, const QString &path, const QVariantMap &params, Judge judge,
          ECChangeRequest::FoundBlock found)
{
    // Held weakly, so a request under way does not keep the sender alive. Once the sender is gone
    // neither the judge nor `found` is called, so a caller must not count on `found` for its
    // cleanup.
    QPointer<const QNBaseViewModel> guard(&sender);
    ECService::postWithUrl(
        path, sender.requestVCName(), true, false, params,
        [guard, judge, found](const PZNetworkResponseModel &response) {
            if (!guard)
                return;
            // Data that is not a JSON object reads as an empty one and ends as Unknown below.
            const QJsonObject data = response.data.toObject();
            // The judges read the mapped order, whose defaults stand in for what the answer
            // lacks: an order that does not read as one (wrong kinds, its number or status
            // missing, markup in its number) would be judged by those defaults.
            const QNModelShape::Needs needs{{QStringLiteral("orderNo"), QStringLiteral("orderStatus")},
                                            {QStringLiteral("orderStatus")},
                                            {QStringLiteral("orderNo")}};
            // An empty judge is caught only here, after the request was sent; calling it would
            // throw.
            if (data.isEmpty() || !judge || !QNModelShape::readable<ECOrderModel>(data, needs)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            found(judge(QNModelMapper::map<ECOrderModel>(data)));
        },
        [guard, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (guard)
                found(ECChangeRequest::Found::Unknown);
        });
}

} // namespace

void listRow(const QNBaseViewModel &sender, const QString &orderNo, Judge judge, ECChangeRequest::FoundBlock found)
{
    // Answered at once, before this function returns, while a real read answers from the network
    // callback. Callers must be ready for both.
    if (orderNo.isEmpty()) {
        found(ECChangeRequest::Found::Unknown);
        return;
    }
    read(sender, QStringLiteral("ec/order/queryOrderListInfo"),
         {{QStringLiteral("orderNo"), orderNo}, {QStringLiteral("searchType"), kSearchByOrderNumber}}, std::move(judge),
         std::move(found));
}

void detail(const QNBaseViewModel &sender, const QString &orderNo, Judge judge, ECChangeRequest::FoundBlock found)
{
    if (orderNo.isEmpty()) {
        found(ECChangeRequest::Found::Unknown);
        return;
    }
    read(sender, QStringLiteral("ec/order/queryOrderDetail"), {{QStringLiteral("orderNo"), orderNo}}, std::move(judge),
         std::move(found));
}

Judge statusIs(qint64 status)
{
    return [status](const ECOrderModel &order) {
        // An order read without its status tells nothing.
        if (order.orderNo.isEmpty())
            return ECChangeRequest::Found::Unknown;
        return order.orderStatus == status ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade;
    };
}

QList<ECOrderBeatchLogisticsOrderModel> packagesOf(const ECOrderModel &order)
{
    const ECOrderDeliveryDetailModel &delivery = order.deliveryDetailValue();
    QList<ECOrderBeatchLogisticsOrderModel> packages = delivery.logisticsDeliveryDetail.logisticsOrderList;
    packages += delivery.cityDeliveryDetail.logisticsOrderList;
    // The single city package counts only when it has an id. If it is also in the city list it
    // appears twice in the result, which does not matter to packageById(), as that stops at the
    // first match.
    if (!delivery.cityDeliveryDetail.logisticsOrder.ID.isEmpty())
        packages.append(delivery.cityDeliveryDetail.logisticsOrder);
    packages += delivery.storeTradeDetail.logisticsOrderList;
    return packages;
}

// The pointer leads into the caller's list and is valid only while that list lives unchanged.
const ECOrderBeatchLogisticsOrderModel *packageById(const QList<ECOrderBeatchLogisticsOrderModel> &packages,
                                                    const QString &packageId)
{
    for (const ECOrderBeatchLogisticsOrderModel &package : packages) {
        if (package.ID == packageId)
            return &package;
    }
    return nullptr;
}

void shipDetail(const QNBaseViewModel &sender, const QString &orderNo, PackagesJudge judge,
                ECChangeRequest::FoundBlock found)
{
    // Unlike in read(), a missing judge is caught before anything is sent.
    if (orderNo.isEmpty() || !judge) {
        found(ECChangeRequest::Found::Unknown);
        return;
    }
    QPointer<const QNBaseViewModel> guard(&sender);
    ECService::postWithUrl(
        QStringLiteral("ec/order/queryDeliveryDetail"), sender.requestVCName(), true, false,
        {{QStringLiteral("orderNo"), orderNo}},
        [guard, judge, found](const PZNetworkResponseModel &response) {
            if (!guard)
                return;
            const QJsonObject data = response.data.toObject();
            // The judges find packages by their ids or waybills in the order's shipping: an answer
            // that is not the order's (its number missing), of other kinds, or whose packages
            // carry markup in what they are found by would be judged by defaults, a package
            // "gone" that was never read. No package list is an order with none.
            static const QNModelShape::Needs needs{
                {QStringLiteral("orderNo")},
                {QStringLiteral("logisticsOrderList.deliveryType"), QStringLiteral("logisticsOrderList.packageNum")},
                {QStringLiteral("orderNo"), QStringLiteral("logisticsOrderList.ID"), QStringLiteral("logisticsOrderList.deliveryNo"),
                 QStringLiteral("logisticsOrderList.deliveryCompanyCode")}};
            if (data.isEmpty() || !QNModelShape::readable<ECOrderBeatchSendModel>(data, needs)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            // The list belongs to a temporary that lives until the judge returns, so a judge must
            // copy what it wants to keep. An order without packages gives the judge an empty list,
            // not Unknown.
            found(judge(QNModelMapper::map<ECOrderBeatchSendModel>(data).logisticsOrderList));
        },
        [guard, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (guard)
                found(ECChangeRequest::Found::Unknown);
        });
}

namespace {

constexpr qint64 kConfirmArrivalOperation = 11;

} // namespace

Judge packageGone(const QString &packageId)
{
    return [packageId](const ECOrderModel &order) {
        // An empty id would normally match no package and so pass for a cancelled one.
        if (order.orderNo.isEmpty() || packageId.isEmpty())
            return ECChangeRequest::Found::Unknown;
        // Finding the package means the cancellation did not happen, so a hit gives NotMade. The
        // temporary list lasts to the end of this statement, long enough for a null test.
        return packageById(packagesOf(order), packageId) ? ECChangeRequest::Found::NotMade
                                                         : ECChangeRequest::Found::Made;
    };
}

Judge packageArrived(const QString &packageId)
{
    return [packageId](const ECOrderModel &order) {
        if (order.orderNo.isEmpty())
            return ECChangeRequest::Found::Unknown;
        // Comes before the package search, so a completed order counts as arrived even when the
        // package is no longer listed.
        if (order.orderStatus == kCompletedStatus)
            return ECChangeRequest::Found::Made;
        // Kept in a named variable because the pointer from packageById() is still used in the
        // loop below.
        const QList<ECOrderBeatchLogisticsOrderModel> packages = packagesOf(order);
        const ECOrderBeatchLogisticsOrderModel *package = packageById(packages, packageId);
        // Here a missing package proves nothing about its arrival, whereas for packageGone() it is
        // the very sign of success.
        if (!package)
            return ECChangeRequest::Found::Unknown;
        // One operation of type 11 is enough for NotMade; a package with other operations only, or
        // with none, counts as arrived.
        for (const ECOrderOpListModel &op : package->operationList()) {
            if (op.operationType == kConfirmArrivalOperation)
                return ECChangeRequest::Found::NotMade;
        }
        return ECChangeRequest::Found::Made;
    };
}

} // namespace ECOrderReread
