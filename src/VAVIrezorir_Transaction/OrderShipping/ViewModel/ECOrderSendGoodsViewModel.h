#pragma once
// Turns a filled-in shipment into one request: the order ship request (whole order, one package
// of a split order, one period's package, or an order that needs no delivery, for which only
// orderNo is set) or the exchange re-ship of an after-sale. The pages fill the fields from their
// logistics form and goods list, then call one request; each call builds a fresh body from the
// fields, which keep their values. Made for a page (viewModelWithVC), whose request name the
// requests carry so they are cancelled with the page. The ship is a change done once
// (ECChangeRequest): it carries its action's request id, kept while the same shipment is sent
// again after a lost answer. Main thread; blocks run on the main thread.

#include "ECStoreContext.h"
#include "ECChangeRequest.h"
#include "ECExpressServiceModel.h"
#include "ECExpressesModel.h"
#include "ECOrderGoodsModel.h"
#include "ECShippAddressModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECOrderSendGoodsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute DeliveryOrderPath{"ec/order/deliveryOrder"};
    static constexpr QNChangeRoute DeliveryExchangeApi{"VAVIrezorir.rights.deliveryExchange"};

    using MessageBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECOrderSendGoodsViewModel(QObject *parent = nullptr);

    // The store the page works for: an exchange re-ship leaves from its workbench.
    ECStoreContext store;
    QString orderNo;
    QString exchangeNo;            // the exchange after-sale's id, as decimal text
    bool isNeedLogistics = false;  // the parcel goes with an express company
    QString deliveryNo;            // the waybill number typed or scanned
    QString deliveryType;          // sent with the exchange re-ship while not empty
    QString deliveryOrderId;       // one existing package of the order, when one package is shipped
    ECExpressesModel expressesModel;
    ECShippAddressModel shippAddressModel;
    ECExpressServiceModel serviceModel; // with the form's chosen selServiceType
    // The lines to ship, each with its quantity (editDeliverySkuNum): the goods list's choice.
    QList<ECOrderGoodsModel> deliveryOrderItemList;
    bool isSplitPackage = false;   // the shipment is one package of a split order

    const QList<QNCommonCellModelPtr> &keyValues() const { return m_keyValues; }
    // Keeps the rows; the last one loses its separator.
    void setKeyValues(const QList<QNCommonCellModelPtr> &rows);

    // Some line to ship has an after-sale in progress.
    bool hasActivistGoods() const;

    // Sends the ship request. Success gets "发货成功"; failure the server's message (which the
    // network layer also shows), or the reason a chosen line cannot ship, toasted, with nothing
    // sent. A lost answer answers only once the order has been read again: success when it
    // shipped (ECChangeRequest then toasts "网络异常，已刷新最新状态"), else failure with the
    // engine's text.
    void sendGoodsSuccess(MessageBlock successBlock, MessageBlock errorBlock);
    // After a lost answer of the ship (sendGoodsSuccess does it before it answers): what is left to ship of the order read again. Made when
    // every line sent has no more units left than before less those sent (a ship of the whole
    // order: nothing left); one period's package (deliveryOrderId) is not judged (Unknown).
    void rereadShipped(ECChangeRequest::FoundBlock found);
    void settleShip() { m_shipAction.settle(); }
    // Sends the exchange re-ship; success ("发货成功") only when the server says it happened.
    void exchangeSendGoodsSuccess(MessageBlock successBlock, MessageBlock errorBlock);

    // The bodies the two requests send, without the common parameters. The ship body is absent
    // when a chosen line cannot ship; `refusal` then says why.
    std::optional<QVariantMap> sendGoodsParams(QString *refusal = nullptr) const;
    QVariantMap exchangeSendGoodsParams() const;

private:
    QList<QNCommonCellModelPtr> m_keyValues;
    ECChangeAction m_shipAction;
    QList<ECOrderGoodsModel> m_shipLines; // the lines the pending ship sends, as they were read
};
