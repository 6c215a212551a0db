#pragma once
// Cancels the logistics order that carries one package of an order. The caller (order list,
// order detail, a package tab) fills the four fields from the package, asks the merchant first
// and shows the text handed back; this class is the request alone. Made for a page
// (viewModelWithVC), whose request name the call carries. Main thread; exactly one block runs,
// once, on the main thread.

#include "QNBaseViewModel.h"
#include "ECChangeRequest.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class ECCancleLogisticsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute ApiName{"VAVIrezorir.order.cancelLogisticsOrder"};

    Q_INVOKABLE explicit ECCancleLogisticsViewModel(QObject *parent = nullptr);

    QString orderNo;
    QString deliveryId; // the package's id
    QString referId;    // the package's reference id
    QString deliveryNo; // the package's waybill number

    // The request's business keys: "orderNo", "deliveryId", "deliveryNo", "referId", each only
    // when its field holds text.
    QVariantMap params() const;

    // Success gets "取消成功" when the answer's data says success is true. A refusal inside a
    // successful answer hands on its failReason, or "取消失败" when the server gave none, so the
    // merchant is never left without a word; a failed request hands on the server's message
    // (already shown by the network layer). A lost answer is judged by the order's packages read
    // again: the package gone ends as a success (with the toast "网络异常，已刷新最新状态"); still
    // listed, the engine's failure text is handed on and a resend keeps the request id.
    void cancelLogisticsOrderSuccessBlock(std::function<void(const QString &message)> successBlock,
                                          std::function<void(const QString &message)> errorBlock);

private:
    ECChangeAction m_cancelAction;
};
