#pragma once
// One invitation card of the merchant ("ec/guideCustomer/queryCustomerInviteInfo"): the guide
// shown on it, the store, the two QR code pictures the server may send and which comes first,
// the hint under the cards, and the code this card shows. Values filled by QNModelMapper.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECInviteCustomerStoreInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(QString merchantName MEMBER merchantName)

public:
    QString storeName;
    QString merchantName;

    bool operator==(const ECInviteCustomerStoreInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECInviteCustomerStoreInfoModel)

struct ECInviteCustomerDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString guiderName MEMBER guiderName)
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)
    Q_PROPERTY(ECInviteCustomerStoreInfoModel storeInfo MEMBER storeInfo)
    Q_PROPERTY(QString gzhQrCodePicUrl MEMBER gzhQrCodePicUrl)
    Q_PROPERTY(QString xcxQrCodePicUrl MEMBER xcxQrCodePicUrl)
    Q_PROPERTY(qint64 qrCodeFirst MEMBER qrCodeFirst)
    Q_PROPERTY(QString showTitle MEMBER showTitle)
    Q_PROPERTY(QString guiderPhone MEMBER guiderPhone)
    Q_PROPERTY(QString jobNumber MEMBER jobNumber)
    Q_PROPERTY(qint64 guiderWid MEMBER guiderWid)

public:
    // 1: the mini-program code first, 2: the official-account code first.
    static constexpr qint64 kMiniProgramFirst = 1;
    static constexpr qint64 kOfficialAccountFirst = 2;

    QString guiderName;
    QString avatarUrl;
    ECInviteCustomerStoreInfoModel storeInfo;
    // Null when the server sent none.
    QString gzhQrCodePicUrl;
    QString xcxQrCodePicUrl;
    qint64 qrCodeFirst = 0;
    QString showTitle;
    QString guiderPhone;
    QString jobNumber;
    qint64 guiderWid = 0;
    // The code picture of this card (the client's).
    QString qrcodeUrl;

    bool operator==(const ECInviteCustomerDataModel &) const = default;
};
Q_DECLARE_METATYPE(ECInviteCustomerDataModel)
