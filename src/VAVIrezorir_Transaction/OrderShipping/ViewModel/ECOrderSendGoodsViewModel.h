#pragma once
// Reports an order that needs no delivery as handed over to the buyer: the shipping request
// without logistics and without lines. Made for a page (viewModelWithVC), whose request name the
// request carries so it is cancelled with the page. Main thread; blocks run on the main thread.

#include "QNBaseViewModel.h"

#include <QString>

#include <functional>

class ECOrderSendGoodsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *DeliveryOrderPath = "ec/order/deliveryOrder";

    Q_INVOKABLE explicit ECOrderSendGoodsViewModel(QObject *parent = nullptr);

    QString orderNo;

    // Success gets "发货成功"; failure the server's message (which the network layer also shows).
    void sendGoodsSuccess(std::function<void(const QString &message)> successBlock,
                          std::function<void(const QString &message)> errorBlock);
};
