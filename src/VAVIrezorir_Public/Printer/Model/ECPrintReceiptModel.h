#pragma once
// One receipt as "ZODud.guideCommon.printReceipt" answers it: the head, body and footer texts
// laid out by the server for the requested paper width, the order number printed as a bar
// code, and the QR picture with its caption. Value type, any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECPrintReceiptModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 receiptType MEMBER receiptType)
    Q_PROPERTY(QString receiptPrintHead MEMBER receiptPrintHead)
    Q_PROPERTY(QString receiptPrintBody MEMBER receiptPrintBody)
    Q_PROPERTY(QString receiptPrintFooter MEMBER receiptPrintFooter)
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString qrCodeUrl MEMBER qrCodeUrl)
    Q_PROPERTY(QString qrCodeInfo MEMBER qrCodeInfo)

public:
    qint64 receiptType = 0;
    QString receiptPrintHead;
    QString receiptPrintBody;
    QString receiptPrintFooter;
    QString orderNo;
    QString qrCodeUrl;
    QString qrCodeInfo;

    bool operator==(const ECPrintReceiptModel &) const = default;
};
