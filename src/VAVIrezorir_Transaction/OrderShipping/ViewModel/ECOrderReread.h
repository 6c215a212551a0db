#pragma once
// After an order change whose answer was lost: the order read again, as the order list reads one
// row ("ec/order/queryOrderListInfo" by order number) or as the detail reads it
// ("ec/order/queryOrderDetail"), and judged by the caller. An order that cannot be read, or an
// answer without one, is Unknown. Main thread; nothing runs after the sender is gone.

#include "ECChangeRequest.h"
#include "ECOrderModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QString>

#include <functional>

namespace ECOrderReread {

using Judge = std::function<ECChangeRequest::Found(const ECOrderModel &order)>;

inline constexpr qint64 kCancelledStatus = 99;
inline constexpr qint64 kCompletedStatus = 40;

void listRow(const QNBaseViewModel &sender, const QString &orderNo, Judge judge, ECChangeRequest::FoundBlock found);
void detail(const QNBaseViewModel &sender, const QString &orderNo, Judge judge, ECChangeRequest::FoundBlock found);

// The order's packages as the ship detail lists them ("ec/order/queryDeliveryDetail").
using PackagesJudge = std::function<ECChangeRequest::Found(const QList<ECOrderBeatchLogisticsOrderModel> &packages)>;
void shipDetail(const QNBaseViewModel &sender, const QString &orderNo, PackagesJudge judge,
                ECChangeRequest::FoundBlock found);
// The package of that id in `packages`, or none.
const ECOrderBeatchLogisticsOrderModel *packageById(const QList<ECOrderBeatchLogisticsOrderModel> &packages,
                                                    const QString &packageId);

// Made when the order reads at `status`, NotMade when it reads at another.
Judge statusIs(qint64 status);
// The packages a detail lists (express, city delivery and the counter's), for the judges below.
QList<ECOrderBeatchLogisticsOrderModel> packagesOf(const ECOrderModel &order);
// A package cancelled: Made when the detail no longer lists it, NotMade while it does.
Judge packageGone(const QString &packageId);
// A package's arrival confirmed: Made when the order completed or the package no longer offers
// the confirmation (operation 11), NotMade while it does, Unknown when it is not listed.
Judge packageArrived(const QString &packageId);

} // namespace ECOrderReread
