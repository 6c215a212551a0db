/*
 * Reads the orders one after another and turns their states into a single verdict. Each answer
 * either settles the verdict or starts the request for the next order with the remaining numbers,
 * so the first order that falls short or cannot be read ends the walk.
 */
#include "ECSelfPickupReread.h"

#include "ECService.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

namespace ECSelfPickupReread {

void statusAtLeast(const QNBaseViewModel &sender, const QStringList &orderNos, qint64 least,
                   ECChangeRequest::FoundBlock found)
{
    if (orderNos.isEmpty()) {
        // With no orders the verdict arrives before this function returns, so the caller must be
        // ready for it at once.
        found(ECChangeRequest::Found::Unknown);
        return;
    }
    // The sender comes by reference and may be destroyed before an answer arrives; this pointer
    // then turns null and no verdict is given.
    QPointer<const QNBaseViewModel> guard(&sender);
    const QString first = orderNos.first();
    const QStringList rest = orderNos.mid(1);
    ECService::postWithUrl(
        QString::fromLatin1(kInfoPath), sender.requestVCName(), true, false, {{QStringLiteral("orderNo"), first}},
        [guard, rest, least, found](const PZNetworkResponseModel &response) {
            if (!guard)
                return;
            // Only an order read as one, its state a number, tells what became of the change.
            static const QNModelShape::Needs needs{{QStringLiteral("selfPickupOrderStatus")},
                                                   {QStringLiteral("selfPickupOrderStatus")},
                                                   {}};
            const QJsonValue status = response.data.toObject().value(QStringLiteral("selfPickupOrderStatus"));
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            // With `least` 2, an order at 3 passes and the next is asked; if that one is at 1, the
            // verdict is NotMade.
            if (status.toVariant().toLongLong() < least) {
                found(ECChangeRequest::Found::NotMade);
                return;
            }
            if (rest.isEmpty())
                found(ECChangeRequest::Found::Made);
            else
                statusAtLeast(*guard, rest, least, found);
        },
        [guard, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (guard)
                found(ECChangeRequest::Found::Unknown);
        });
}

} // namespace ECSelfPickupReread
