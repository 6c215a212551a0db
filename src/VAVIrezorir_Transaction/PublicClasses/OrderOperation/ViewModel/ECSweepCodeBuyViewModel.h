#pragma once
// The scan-code-buy verification: looks an order up by the leave-the-store code the shopper
// shows, and verifies (charges off) an order. Made for a page (viewModelWithVC), whose request
// name both calls carry, so they end with the page; the completions hold the view model weakly.
// The network layer shows the server's message of a refused call as a toast; a refused
// verification always hands the fixed text "扫码购核销失败" to its caller. Of several lookups in
// flight only the latest one answers. Main thread; blocks run on the main thread.

#include "ECOrderModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>

#include <functional>

class ECSweepCodeBuyViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // The verification.
    static constexpr const char *ApiName = "VAVIrezorir.trading.checkOrderRangeSweepCode";
    // The lookup by leave-the-store code.
    static constexpr const char *QueryApiName = "VAVIrezorir.trading.querySweepCodeOrderDetail";

    using OrderBlock = std::function<void(const ECOrderModelPtr &order)>;
    using MessageBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECSweepCodeBuyViewModel(QObject *parent = nullptr);

    // The code to look up (typed without spaces, or as scanned); the verification page puts the
    // order number here.
    QString code;
    // The order of the last successful lookup.
    ECOrderModelPtr orderDetail;
    // The order the verification page shows.
    ECOrderModelPtr checkModel;

    // "核销说明" and the three lines of notes under the manual entry.
    QString desTitleStr() const;
    QString desContentStr() const;

    // Looks `code` up ({"orderNo": code}); success with the order (also kept in orderDetail),
    // failure with the server's message. An answer without an order object fails with a text of
    // its own.
    void checkOrderSuccessBlock(OrderBlock successBlock, MessageBlock errorBlock);

    // Success gets "核销成功", failure "扫码购核销失败".
    void orderVericationOrderNo(const QString &orderNo, const QString &deliveryNo, const QString &deliveryOrderId,
                                std::function<void(const QString &message)> successBlock,
                                std::function<void(const QString &message)> errorBlock);

private:
    QNLatestRequest m_lookupRequests;
};
