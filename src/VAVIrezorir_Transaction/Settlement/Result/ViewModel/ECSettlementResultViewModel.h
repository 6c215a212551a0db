#pragma once
// What the payment result page knows of a finished sale: the payment result the opener handed
// in, whether the sale is a consume sale, the business line the sale's order belongs to, and the
// order facts the server gives for the finished order. Makes the page's two requests (finish
// information, payment status) under the page's request name. Main thread; owned by its page.

#include "ECSettlementPayResultModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>

class ECSettlementResultViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(ECSettlementPayResultModel payInfo READ payInfo WRITE setPayInfo)
    Q_PROPERTY(qint64 bizLineType MEMBER bizLineType)

public:
    static constexpr const char *kFinishInfoPath = "ec/guideOpenBill/queryFinishInfo";
    static constexpr const char *kPaymentStatusApi = "ZODud.billing.getPaymentStatusInfo";
    static constexpr const char *kConsumeSettlementPage = "ECConsumeSettlementViewController";

    using Complete = std::function<void(bool)>;

    Q_INVOKABLE ECSettlementResultViewModel() = default;

    const ECSettlementPayResultModel &payInfo() const { return m_payInfo; }
    ECSettlementPayResultModel &payInfo() { return m_payInfo; }
    void setPayInfo(const ECSettlementPayResultModel &payInfo) { m_payInfo = payInfo; }

    // The order-fact rows of the finished order; empty until the finish information arrives.
    QList<QNCommonCellModelPtr> dataSource;
    bool isAsConsumeResult = false;
    // The business line of the sale's own order (6 goods, 11 virtual goods, 3 consume); 0 until
    // the opener or the page sets it. Both requests send it, so a consume or a virtual-goods
    // order is looked up in its own line whatever the cart holds by then.
    qint64 bizLineType = 0;
    // The server's message of the last failed status query when the server answered, or the
    // unreadable answer's (empty after a transport failure or a success).
    QString lastServerMessage;

    // Consume detection over the navigation stack (root first, the result page last): true when
    // a page between the root and the result page is the consume settlement page.
    void fetchSourceWithVc(const QList<const QObject *> &stack);

    // Fills dataSource from the finish information; the completion gets the outcome. An answer
    // to an earlier call that arrives after a later call was made is dropped.
    void queryFinishInfo(Complete complete);
    // Asks the payment status; on success writes the answer's tradeStatus into payInfo. An
    // answer without a readable status is a failure that leaves payInfo as it was.
    void queryPaymentStatusInfoWithComplete(Complete complete);

    QVariantMap finishInfoParams() const;
    QVariantMap paymentStatusParams() const;

private:
    ECSettlementPayResultModel m_payInfo;
    QNLatestRequest m_finishRequests;
};
