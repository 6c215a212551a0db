/*
 * Posts a batch of orders to be verified and reduces the outcome to one success or one failure
 * call. A plain answer is checked for a refusing flag; a transport failure is not taken as final,
 * and the orders' status is read again to learn whether the change went through. The sender is
 * held weakly, so failures that arrive after it is gone are dropped.
 */
#include "ECPVerificationChargeOff.h"

#include "ECOrderOpReply.h"
#include "ECSelfPickupReread.h"
#include "ECService.h"

#include <QPointer>

#include <QVariantList>

QVariantMap ECPVerificationChargeOff::body(const QList<Entry> &entries)
{
    QVariantList orderList;
    for (const Entry &entry : entries) {
        QVariantMap order{{QStringLiteral("orderNo"), entry.orderNo}};
        // This tests for presence, not for content: an absent list leaves the key out, while a
        // present but empty one is sent as an empty array.
        if (entry.selfPickupOrderIdList)
            order.insert(QStringLiteral("selfPickupOrderIdList"), QVariant(*entry.selfPickupOrderIdList).toList());
        orderList.append(order);
    }
    return {{QStringLiteral("orderList"), orderList}};
}

void ECPVerificationChargeOff::batchChargeOff(const QNBaseViewModel &sender, const QList<Entry> &entries,
                                              Success success, Fail fail)
{
    // Collected up front because the recovery needs the numbers after the caller's entries may be
    // gone.
    QStringList orderNos;
    for (const Entry &entry : entries)
        orderNos.append(entry.orderNo);
    QPointer<const QNBaseViewModel> guard(&sender);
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
        [guard, orderNos, success, fail](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            // Cancelled with its page: nobody is left to tell.
            if (error.code == PZNetworkErrors::kCancelled || !guard)
                return;
            // A lost answer: the orders read again tell whether they were verified.
            ECChangeRequest::recover(
                guard, response,
                [guard, orderNos](ECChangeRequest::FoundBlock found) {
                    // Counts the change as done once the orders have reached kVerified or a later
                    // status.
                    if (guard)
                        ECSelfPickupReread::statusAtLeast(*guard, orderNos, ECSelfPickupReread::kVerified, std::move(found));
                },
                [guard, success] {
                    // Settled under the same route and request name as the post, before the caller
                    // hears of the success.
                    ECChangeRequest::settlePending(kPath, guard->requestVCName());
                    if (success)
                        success();
                },
                [fail, response](const QString &lostText) {
                    // The text from the recovery goes first; when it has none, the message of the
                    // failed response is used.
                    if (fail)
                        fail(lostText.isEmpty() ? response.message : lostText);
                });
        });
}
