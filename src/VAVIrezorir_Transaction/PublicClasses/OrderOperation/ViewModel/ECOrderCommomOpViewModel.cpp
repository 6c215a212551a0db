/*
 * Builds the request bodies of the self-pickup changes and sends them along one shared path. Each
 * loader picks a route, a body, a success text and the status the order should reach; post() then
 * sorts the outcome into the success or the error block. When the answer is lost, it has the order
 * read again before choosing. The bodies come from public fields, so the owner fills those before
 * calling a loader.
 */
#include "ECOrderCommomOpViewModel.h"

#include "ECSelfPickupReread.h"

#include <QPointer>

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZToastPresenter.h"

#include <QVariantList>

ECOrderCommomOpViewModel::ECOrderCommomOpViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

bool ECOrderCommomOpViewModel::hasActivistGoods() const
{
    // An empty selection gives false.
    return std::any_of(selectGoodsListArr.cbegin(), selectGoodsListArr.cend(),
                       [](const ECOrderGoodsModel &line) { return line.rightsStatus == 1; });
}

QVariantMap ECOrderCommomOpViewModel::simpleBody()
{
    // The values go into the fields and not just into the body, because post() reads orderNo again
    // for its reread. The body is an argument of post(), so it is built before post() starts and
    // the field already holds this order's number. A pickup id left by an earlier order is
    // overwritten too, even by an empty one.
    if (model) {
        orderNo = model->orderNo;
        selfPickupOrderId = model->deliveryDetail->selfPickupDetail.selfPickupOrderId();
    }
    QVariantMap order;
    if (!selfPickupOrderId.isEmpty())
        order.insert(QStringLiteral("selfPickupOrderIdList"), QVariantList{selfPickupOrderId});
    order.insert(QStringLiteral("orderNo"), orderNo);
    return {{QStringLiteral("orderList"), QVariantList{order}}};
}

QVariantMap ECOrderCommomOpViewModel::goodsSelectionBody() const
{
    QVariantMap order;
    QVariantList itemIds;
    QVariantList items;
    for (const ECOrderGoodsModel &line : selectGoodsListArr) {
        itemIds.append(line.itemId);
        items.append(QVariantMap{{QStringLiteral("itemId"), line.itemId},
                                 {QStringLiteral("deliverySkuNum"), line.editDeliverySkuNum()}});
    }
    if (!itemIds.isEmpty())
        order.insert(QStringLiteral("itemIds"), itemIds);
    if (!remarkStr.isEmpty())
        order.insert(QStringLiteral("deliveryRemark"), remarkStr);
    // Taken from the field as it stands: this body does not consult `model`, so orderNo must be
    // set beforehand.
    order.insert(QStringLiteral("orderNo"), orderNo);
    order.insert(QStringLiteral("operationSource"), QStringLiteral("3"));
    order.insert(QStringLiteral("isSplitPackage"), isSplitPackage);
    order.insert(QStringLiteral("deliveryOrderItemList"), items);
    return {{QStringLiteral("orderList"), QVariantList{order}}};
}

void ECOrderCommomOpViewModel::loadPrepareSuccessBlock(TextBlock successBlock, TextBlock errorBlock)
{
    // Reaching "awaiting verification" (2) proves a stock-up; an order already verified (3) passes
    // the same test, since the reread compares with "at least".
    post(StockUpPath, simpleBody(), QStringLiteral("备货成功"), ECSelfPickupReread::kAwaitingVerification,
         std::move(successBlock), std::move(errorBlock));
}

void ECOrderCommomOpViewModel::newLoadPrepareSuccessBlock(TextBlock successBlock, TextBlock errorBlock)
{
    post(StockUpPath, goodsSelectionBody(), QStringLiteral("备货成功"), ECSelfPickupReread::kAwaitingVerification,
         std::move(successBlock), std::move(errorBlock));
}

void ECOrderCommomOpViewModel::loadVericationSuccessBlock(TextBlock successBlock, TextBlock errorBlock)
{
    post(ChargeOffPath, simpleBody(), QStringLiteral("核销完成"), ECSelfPickupReread::kVerified, std::move(successBlock),
         std::move(errorBlock));
}

void ECOrderCommomOpViewModel::post(const QNChangeRoute &path, const QVariantMap &body, const QString &successText,
                                    qint64 madeAtStatus, TextBlock successBlock, TextBlock errorBlock)
{
    QPointer<ECOrderCommomOpViewModel> self(this);
    // Copied now because the field may name another order by the time the answer comes; the reread
    // must ask about the order that was sent.
    const QString order = orderNo;
    ECChangeRequest::postWithUrl(
        path, requestVCName(), true, false, body,
        [successText, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (ECOrderOpReply::refused(response)) {
                // The network layer shows only the failures it recognises; this one is ours to show.
                const QString text = ECOrderOpReply::failureText(response, QStringLiteral("操作失败，请稍后重试"));
                PZToastPresenter::makeToastWithMessage(text);
                if (errorBlock)
                    errorBlock(text);
                return;
            }
            if (successBlock)
                successBlock(successText);
        },
        [self, path, order, madeAtStatus, successText, successBlock, errorBlock](const PZNetworkResponseModel &response,
                                                                               const PZNetworkError &error) {
            // Neither block runs for a cancelled request or a destroyed view model, so callers
            // cannot count on one of them always being called.
            if (!self || error.code == PZNetworkErrors::kCancelled)
                return;
            // A lost answer: the order read again tells whether it moved on; a refusal is shown
            // as the server gave it.
            ECChangeRequest::recover(
                self, response,
                [self, order, madeAtStatus](ECChangeRequest::FoundBlock found) {
                    if (self)
                        ECSelfPickupReread::statusAtLeast(*self, {order}, madeAtStatus, std::move(found));
                },
                [self, path, successText, successBlock] {
                    ECChangeRequest::settlePending(path, self->requestVCName());
                    // The caller gets the same text as after a direct success and cannot tell that
                    // the answer had been lost.
                    if (successBlock)
                        successBlock(successText);
                },
                [errorBlock, response](const QString &lostText) {
                    // Without a text from the recovery, the server's message is used. If that is
                    // empty too, no toast appears, but the error block still runs with the empty
                    // text.
                    const QString text = lostText.isEmpty() ? response.message : lostText;
                    if (!text.isEmpty())
                        PZToastPresenter::makeToastWithMessage(text);
                    if (errorBlock)
                        errorBlock(text);
                });
        });
}

#include "moc_ECOrderCommomOpViewModel.cpp"
