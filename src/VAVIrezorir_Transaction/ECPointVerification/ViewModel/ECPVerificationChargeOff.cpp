#include "ECPVerificationChargeOff.h"

#include "ECOrderOpReply.h"
#include "ECService.h"

#include <QVariantList>

QVariantMap ECPVerificationChargeOff::body(const QList<Entry> &entries)
{
    QVariantList orderList;
    for (const Entry &entry : entries) {
        QVariantMap order{{QStringLiteral("orderNo"), entry.orderNo}};
        if (entry.selfPickupOrderIdList)
            order.insert(QStringLiteral("selfPickupOrderIdList"), QVariant(*entry.selfPickupOrderIdList).toList());
        orderList.append(order);
    }
    return {{QStringLiteral("orderList"), orderList}};
}

void ECPVerificationChargeOff::batchChargeOff(const QNBaseViewModel &sender, const QList<Entry> &entries,
                                              Success success, Fail fail)
{
    ECChangeRequest::postWithUrl(
        kPath, sender.requestVCName(), true, false, body(entries),
        [success, fail](const PZNetworkResponseModel &response) {
            // A success flag present but false is no success, whatever the transport said.
            if (ECOrderOpReply::flagRefuses(response.responseDictionary)) {
                if (fail)
                    fail(response.message);
                return;
            }
            if (success)
                success();
        },
        [fail](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            // Cancelled with its page: nobody is left to tell.
            if (error.code == PZNetworkErrors::kCancelled)
                return;
            if (fail)
                fail(response.message);
        });
}
