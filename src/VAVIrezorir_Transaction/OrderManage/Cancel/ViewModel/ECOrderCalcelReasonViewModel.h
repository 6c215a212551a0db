#pragma once
// The cancellation's data and requests: the reason list (one page, in the server's order) for
// the reason page, and the cancellation itself for the cancel page, which fills the chosen
// reason, the free text and the order number first. Owned by its page (the cancel page shares
// its reason list's view model with each reason page it opens); main thread; completions arrive
// on the main thread and are dropped with the view model.

#include "ECOrderCalcelReasonModel.h"
#include "ECChangeRequest.h"
#include "QNBaseViewModel.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <functional>

class ECOrderCalcelReasonViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ReasonListPath = "ec/order/findCancelReasonList";
    static constexpr QNChangeRoute CancelPath{"ec/order/cancelOrder"};
    static constexpr qint64 kMerchantCancelType = 2;

    Q_INVOKABLE explicit ECOrderCalcelReasonViewModel(QObject *parent = nullptr);
    ~ECOrderCalcelReasonViewModel() override;

    ECOrderCalcelReasonModelPtr reasonModel;
    QString specificCancelReason;
    QString orderNo;
    // Whether a list answer has been applied (the list is read once, then only when pulled).
    bool hasLoaded = false;

    ECOrderCalcelReasonModelPtr reasonAt(qsizetype index) const;

    // Replaces the rows with the server's reasons; the list has one page (completion gets false).
    // A list it cannot read is told and replaces nothing.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The cancellation's body (without the common e-commerce keys).
    QVariantMap cancelParams() const;
    // Sends the cancellation; success gets "已取消". The request service shows the server's
    // message on failure (here too when the answer says it did not happen). A lost answer is
    // judged by the order read again: cancelled, it ends as a success (with the toast
    // "网络异常，已刷新最新状态"); not, the engine's failure is shown and a resend of the same
    // cancellation carries the same request id.
    void cancleOrderSuccessBlock(std::function<void(const QString &)> successBlock,
                                 std::function<void(const QString &)> errorBlock);

private:
    static bool readableReasons(const QJsonValue &data);

    ECChangeAction m_cancelAction;
};
