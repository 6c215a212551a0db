#pragma once
// Asks the server for the notice to show before an order is changed. The request belongs to no
// page (it is not cancelled with one) and shows no error: a failed request reads as no notice.
// Stateless; main thread; the done block runs on the main thread.

#include <QString>

#include <functional>

class ECOrderAlertNoticeViewModel
{
public:
    static constexpr const char *ApiName = "VAVIrezorir.order.checkOrderRange";
    using DoneBlock = std::function<void(const QString &notice)>;

    // The done block gets data's "msg" (a null text when the server sent none), or "" on failure.
    static void viewAlertNoticeWidthOrderNo(const QString &orderNo, DoneBlock doneBlock);
    static void viewAlertNoticeWidthOrderNoLong(qint64 orderNo, DoneBlock doneBlock);
};
