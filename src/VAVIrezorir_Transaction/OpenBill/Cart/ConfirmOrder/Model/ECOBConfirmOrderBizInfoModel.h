#pragma once
// The business side of a counter-billing confirm order: guide, freight switch, self-pickup site
// and the buyer's ID card. The answer's "confirmOrderBizInfo" object also holds the address,
// custom-field and delivery-type lists, which the answer record reads by key path.
// Values; any thread.

#include "ECOpenBillSettlementIdentityCardInfoModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementRecordJson.h"
#include "QNBaseModel.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

struct ECOBSelfPickUpSiteInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString selfPickupSiteName MEMBER selfPickupSiteName)
    Q_PROPERTY(bool enableSelectSelfPickup MEMBER enableSelectSelfPickup)
    Q_PROPERTY(double longitude MEMBER longitude)
    Q_PROPERTY(double latitude MEMBER latitude)
    Q_PROPERTY(qint64 selfPickupSiteId MEMBER selfPickupSiteId)

public:
    QString selfPickupSiteName;
    bool enableSelectSelfPickup = false;
    double longitude = 0;
    double latitude = 0;
    qint64 selfPickupSiteId = 0; // 0: none

    bool operator==(const ECOBSelfPickUpSiteInfoModel &) const = default;
};

struct ECOBConfirmOrderBizInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECSettlementGuideInfoModel guideInfo READ guideInfoValue WRITE setGuideInfoValue)
    Q_PROPERTY(bool enableFreight MEMBER enableFreight)
    Q_PROPERTY(ECOBSelfPickUpSiteInfoModel selfPickUpSiteInfo MEMBER selfPickUpSiteInfo)
    Q_PROPERTY(QVariant deliverToAddress READ deliverToAddressValue WRITE setDeliverToAddressValue)
    Q_PROPERTY(ECOpenBillSettlementIdentityCardInfoModel idCardInfo MEMBER idCardInfo)
    Q_PROPERTY(bool hasOverseaGoods MEMBER hasOverseaGoods)
    Q_PROPERTY(QStringList freightDiscountTextList MEMBER freightDiscountTextList)

public:
    // None when the answer names no guide.
    std::optional<ECSettlementGuideInfoModel> guideInfo;
    bool enableFreight = false;
    ECOBSelfPickUpSiteInfoModel selfPickUpSiteInfo;
    std::optional<bool> deliverToAddress; // false: the chosen address cannot be delivered to
    ECOpenBillSettlementIdentityCardInfoModel idCardInfo;
    bool hasOverseaGoods = false;
    QStringList freightDiscountTextList;

    bool canDeliverToAddress() const { return deliverToAddress.value_or(true); }

    ECSettlementGuideInfoModel guideInfoValue() const { return guideInfo.value_or(ECSettlementGuideInfoModel()); }
    void setGuideInfoValue(const ECSettlementGuideInfoModel &guide) { guideInfo = guide; }
    QVariant deliverToAddressValue() const { return ECSettlementRecordJson::variantOf(deliverToAddress); }
    void setDeliverToAddressValue(const QVariant &value) { deliverToAddress = ECSettlementRecordJson::flagFrom(value); }

    bool operator==(const ECOBConfirmOrderBizInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECOBSelfPickUpSiteInfoModel)
Q_DECLARE_METATYPE(ECOBConfirmOrderBizInfoModel)
