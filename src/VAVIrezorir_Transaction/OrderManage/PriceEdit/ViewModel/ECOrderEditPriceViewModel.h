#pragma once
// The price edit's data: the order being repriced (the caller's own object, shared, so changes
// entered and left unconfirmed are there when the edit is opened again), its editable lines
// (every line but gifts, in the order's order) as the rows, the new total and the one request
// that sends every change. The changes themselves live on the order and its lines as signed
// decimal texts (scEditPrice, scEditFreightPrice, scEditInvoiceTexAmount). Owned by its page;
// main thread; completions arrive on the main thread and are dropped with the view model. The
// request is a change done once (ECChangeRequest): the same changes sent again after a lost
// answer keep their request id, so a signed change is never applied twice.

#include "ECChangeRequest.h"
#include "ECOrderModel.h"
#include "QNBaseViewModel.h"
#include "QNMoney.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

using ECOrderModelPtr = std::shared_ptr<ECOrderModel>;
using ECOrderGoodsModelPtr = std::shared_ptr<ECOrderGoodsModel>;

class ECOrderEditPriceViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute UpdateAmountPath{"ec/order/updateOrderAmount"};

    Q_INVOKABLE explicit ECOrderEditPriceViewModel(QObject *parent = nullptr);
    ~ECOrderEditPriceViewModel() override;

    const ECOrderModelPtr &orderModel() const { return m_orderModel; }
    // Stores the order and makes the rows anew: its lines that are not gifts.
    void setOrderModel(const ECOrderModelPtr &order);
    // The line of row `index` (an alias into the order), or null.
    ECOrderGoodsModelPtr lineAt(qsizetype index) const;
    // A typed or stored change ("", ".", "5.", ".5", "-12.34", "+1"): empty or a lone point is 0,
    // digits past the second decimal are rounded away, anything that is no such number is 0
    // (an unset change reads as 0).
    static QNMoney changeOf(const QString &text);

    // The new order total, "%.2f": paid plus every change (unset reads as 0), never below 0.
    QString upDataTotalPrice() const;
    // Whether some line, the freight or the tax has a change that is not zero.
    bool canEditPrice() const;
    // The request body (without the common e-commerce keys).
    QVariantMap requestParams() const;
    // Sends every change; success gets "修改成功", failure the server's message (already shown
    // by the request service, or shown here when the answer says it did not happen).
    void orderEditPriceSuccess(std::function<void(const QString &)> successBlock,
                               std::function<void(const QString &)> errorBlock);

    // The engine's answer of the latest request that failed, for the page's recovery.
    PZNetworkResponseModel lastFailure;
    // After a lost answer: the order read again ("ec/order/queryOrderListInfo"). Made when it
    // was paid the old total and now holds the new one, NotMade when it still holds the old one,
    // Unknown otherwise.
    void rereadAmount(ECChangeRequest::FoundBlock found);
    void settle() { m_action.settle(); }

private:
    ECOrderModelPtr m_orderModel;
    ECChangeAction m_action;
    QByteArray m_actionKey; // the body of the pending request: another body is another action
    qint64 m_totalBefore = 0; // cents, when the pending request went out
    qint64 m_totalAfter = 0;
};
