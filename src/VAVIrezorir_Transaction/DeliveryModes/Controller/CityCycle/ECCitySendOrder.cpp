/*
 * Fills the page's view model with the request's fields, starts the send, and answers through a
 * guarded pointer to the page.
 */
#include "ECCitySendOrder.h"

#include "ECOrderCityViewModel.h"
#include "ECShipPageSetUp.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

void ECCitySendOrder::send(QNBaseGeneralTableController *page, ECOrderCityViewModel *model, bool isRecreate,
                           const QString &orderNo, std::function<void()> sent, std::function<bool()> stillHere)
{
    model->isRecreate = isRecreate;
    model->orderNo = orderNo;
    page->showLoading();
    QPointer<QNBaseGeneralTableController> self(page);
    model->cityDeliverySendSuccess(
        [self, sent, stillHere](const QString &message) {
            if (!self || (stillHere && !stillHere()))
                return;
            ECShipPageSetUp::toast(message);
            self->hideLoading();
            // Comes last, so whatever `sent` does to the page finds the loading indicator already
            // down.
            if (sent)
                sent();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

QVariantMap ECCitySendOrder::handBackParams(const QString &orderNo, const QVariant &filterType,
                                           const std::optional<QNIndexPath> &indexPath)
{
    QVariantMap params;
    // Both an invalid and a null variant leave the key out, so the receiver sees no filter rather
    // than an empty one. A filter holding 0 is valid and not null, and is kept.
    if (filterType.isValid() && !filterType.isNull())
        params.insert(QStringLiteral("filterType"), filterType);
    if (indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*indexPath));
    if (!orderNo.isEmpty())
        params.insert(QStringLiteral("orderNo"), orderNo);
    return params;
}
