#pragma once
// The result of a payment, recharge or membership opening, as the payment status answer gives
// it. payResultStatus (0 succeeded, 1 waiting for confirmation, 2 failed) follows whichever of
// tradeStatus and paymentStatus was set last. Value type, any thread.

#include "QNBaseModel.h"

#include <QString>
#include <QVariantList>

struct ECSettlementPayResultModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 tradeStatus READ tradeStatus WRITE setTradeStatus)
    Q_PROPERTY(QString failReason MEMBER failReason)
    Q_PROPERTY(qint64 parentOrderNo MEMBER parentOrderNo)
    Q_PROPERTY(QVariantList orderList MEMBER orderList)
    Q_PROPERTY(QString tradeId MEMBER tradeId)
    Q_PROPERTY(QString paymentStatus READ paymentStatus WRITE setPaymentStatus)
    Q_PROPERTY(QString ecBizWid MEMBER ecBizWid)
    Q_PROPERTY(qint64 payResultStatus MEMBER payResultStatus)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(QString qrCodeUrl MEMBER qrCodeUrl)

public:
    enum Status : qint64 { Succeeded = 0, Waiting = 1, Failed = 2 };

    QString failReason;
    qint64 parentOrderNo = 0;
    QVariantList orderList;
    QString tradeId;
    QString ecBizWid;
    qint64 payResultStatus = Succeeded;
    QString tradeTrackId;
    QString qrCodeUrl;

    qint64 tradeStatus() const { return m_tradeStatus; }
    // Trade status 0 is a trade still waiting; any other counts as done.
    void setTradeStatus(qint64 status)
    {
        m_tradeStatus = status;
        payResultStatus = status == 0 ? Waiting : Succeeded;
    }
    QString paymentStatus() const { return m_paymentStatus; }
    void setPaymentStatus(const QString &status)
    {
        m_paymentStatus = status;
        if (status == QLatin1String("SUCCESS"))
            payResultStatus = Succeeded;
        else if (status == QLatin1String("FAILURE"))
            payResultStatus = Failed;
        else
            payResultStatus = Waiting;
    }

    bool operator==(const ECSettlementPayResultModel &) const = default;

private:
    qint64 m_tradeStatus = 0;
    QString m_paymentStatus;
};
