#pragma once
// Verifies (charges off) a scan-code-buy order. Made for a page (viewModelWithVC), whose request
// name the call carries. The network layer shows the server's message of a refused call; the
// failure block always gets the fixed text. Main thread; blocks run on the main thread.

#include "QNBaseViewModel.h"

#include <QString>

#include <functional>

class ECSweepCodeBuyViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ApiName = "VAVIrezorir.trading.checkOrderRangeSweepCode";

    Q_INVOKABLE explicit ECSweepCodeBuyViewModel(QObject *parent = nullptr);

    // Success gets "核销成功", failure "扫码购核销失败".
    void orderVericationOrderNo(const QString &orderNo, const QString &deliveryNo, const QString &deliveryOrderId,
                                std::function<void(const QString &message)> successBlock,
                                std::function<void(const QString &message)> errorBlock);
};
