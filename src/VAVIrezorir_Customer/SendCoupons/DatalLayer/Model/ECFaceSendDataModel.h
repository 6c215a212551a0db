#pragma once
// The answer of the face-to-face QR request ("ec/guideCoupon/getGuideSendCouponsQrCode"'s data):
// the codes a customer scans to receive the chosen coupons, in the order they are shown. Only the
// picture address and the prompt are shown; the other fields are carried as they come. Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct ECFaceSendQRCodesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString qrCodeUrl MEMBER qrCodeUrl)
    Q_PROPERTY(QString promptInfo MEMBER promptInfo)
    Q_PROPERTY(QString originalUrl MEMBER originalUrl)
    Q_PROPERTY(QString shortUrl MEMBER shortUrl)
    Q_PROPERTY(QString channelName MEMBER channelName)
    Q_PROPERTY(qint64 channelType MEMBER channelType)

public:
    QString qrCodeUrl;
    QString promptInfo;
    QString originalUrl;
    QString shortUrl;
    QString channelName;
    qint64 channelType = 0;
};

struct ECFaceSendDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECFaceSendQRCodesModel> qrCodes MEMBER qrCodes)

public:
    QList<ECFaceSendQRCodesModel> qrCodes;
};

Q_DECLARE_METATYPE(ECFaceSendQRCodesModel)
Q_DECLARE_METATYPE(ECFaceSendDataModel)
