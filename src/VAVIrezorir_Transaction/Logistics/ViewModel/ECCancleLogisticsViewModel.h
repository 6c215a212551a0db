#pragma once
// Cancels the logistics order of an order's delivery. Made for a page (viewModelWithVC), whose
// request name the call carries. Main thread; blocks run on the main thread.

#include "QNBaseViewModel.h"

#include <QString>

#include <functional>

class ECCancleLogisticsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ApiName = "VAVIrezorir.order.cancelLogisticsOrder";

    Q_INVOKABLE explicit ECCancleLogisticsViewModel(QObject *parent = nullptr);

    QString orderNo;
    QString deliveryId;
    QString referId;
    QString deliveryNo;

    // Success gets "取消成功" when the answer's data says success is true. Anything else fails:
    // the data's failReason, else the server's message.
    void cancelLogisticsOrderSuccessBlock(std::function<void(const QString &message)> successBlock,
                                          std::function<void(const QString &message)> errorBlock);
};
