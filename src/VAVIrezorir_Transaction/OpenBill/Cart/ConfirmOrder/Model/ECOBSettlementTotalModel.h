#pragma once
// The server's whole view of a counter-billing order while it is settled: goods and gift lines,
// amounts, deductions on offer and in use, delivery choices, and whether the order may be
// committed. Built by the JSON mapper from the `data` of a confirm-order answer; the settlement
// page then sets the device fields and carries them from answer to answer. Value; main thread.

#include "ECDecimal.h"
#include "ECOBConfirmOrderBizInfoModel.h"
#include "ECOBCustomFieldMapModel.h"
#include "ECOBDeliveryTypeListModel.h"
#include "ECOBPaymentInfoModel.h"
#include "ECOBReceiverAddressListModel.h"
#include "ECOpenBillSettlementRequestModel.h"
#include "ECSettlementBuyerInfoModel.h"
#include "ECSettlementRecordJson.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNBaseModel.h"
#include "QNLabelModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

struct ECOBMerchantInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 merchantRoleId MEMBER merchantRoleId)
    Q_PROPERTY(QString merchantRoleName MEMBER merchantRoleName)
    Q_PROPERTY(qint64 authorizationStatus MEMBER authorizationStatus)

public:
    qint64 merchantRoleId = 0;
    QString merchantRoleName;
    qint64 authorizationStatus = 0; // 1: a shop manager authorised the whole-order discount

    bool isAuthorized() const { return authorizationStatus == 1; }

    bool operator==(const ECOBMerchantInfo &) const = default;
};

// A goods or gift line.
struct ECOBCommodityModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(qint64 buyNum MEMBER buyNum)
    Q_PROPERTY(qint64 availableStockNum MEMBER availableStockNum)
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(QString skuImage MEMBER skuImage)
    Q_PROPERTY(ECDecimal salePrice MEMBER salePrice)
    Q_PROPERTY(ECDecimal originSalePrice MEMBER originSalePrice)
    Q_PROPERTY(QString skuAttrInfoStr MEMBER skuAttrInfoStr)
    Q_PROPERTY(QJsonObject tagInfo READ tagInfoJson WRITE setTagInfoJson)
    Q_PROPERTY(bool isValid MEMBER isValid)
    Q_PROPERTY(QVariant goodsRightConfig READ goodsRightConfigValue WRITE setGoodsRightConfigValue)

public:
    qint64 pid = 0;
    qint64 storeId = 0;
    qint64 goodsId = 0;
    qint64 skuId = 0;
    qint64 buyNum = 0;
    qint64 availableStockNum = 0;
    QString goodsTitle;
    QString skuImage;
    ECDecimal salePrice;       // per piece, as charged
    ECDecimal originSalePrice; // per piece, undiscounted
    QString skuAttrInfoStr;
    bool isValid = false;
    // 1 no refund, 2 refund at any time, 3 also refunded automatically on expiry.
    std::optional<qint64> goodsRightConfig;
    // Goods tags first, then activity tags; rebuilt whenever `tagInfo` is set.
    QList<QNLabelModel> tagList;

    QVariantMap tagInfo() const { return m_tagInfo.toVariantMap(); }
    // No value (an invalid or null variant) keeps the previous tags; any map, an empty one too,
    // replaces them.
    void setTagInfo(const QVariant &tagInfo);
    // Kept as the answer's own object: every answer brings every line's tags again, and they
    // are read straight from it.
    const QJsonObject &tagInfoJson() const { return m_tagInfo; }
    void setTagInfoJson(const QJsonObject &tagInfo);
    // The after-sale rights texts; none for an unknown or absent setting.
    std::optional<QStringList> goodsRightConfigDiscList() const;

    QVariant goodsRightConfigValue() const { return ECSettlementRecordJson::variantOf(goodsRightConfig); }
    void setGoodsRightConfigValue(const QVariant &value)
    {
        goodsRightConfig = ECSettlementRecordJson::integerFrom(value);
    }

    bool operator==(const ECOBCommodityModel &) const = default;

private:
    QJsonObject m_tagInfo;
};

struct ECOBValidCustomerResultModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool validSuccess MEMBER validSuccess)
    Q_PROPERTY(qint64 validBizType MEMBER validBizType)
    Q_PROPERTY(QString validBizInfo MEMBER validBizInfo)

public:
    bool validSuccess = false;
    // 10 only members may order, 18 an external discount is being applied; else show the text.
    qint64 validBizType = 0;
    QString validBizInfo;

    bool operator==(const ECOBValidCustomerResultModel &) const = default;
};

struct ECOBCommitOrderSwitchesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool enableCommit MEMBER enableCommit)
    Q_PROPERTY(QVariantList unableFactorList MEMBER unableFactorList)

public:
    // Absent means the server has not allowed committing.
    bool enableCommit = false;
    QVariantList unableFactorList; // maps, each with "unableCommitReason"

    // The first factor's reason; empty without factors.
    QString unableCommitReason() const;

    bool operator==(const ECOBCommitOrderSwitchesModel &) const = default;
};

struct ECOBSettlementTotalModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.receiverAddressList", "confirmOrderBizInfo.receiverAddressList")
    Q_CLASSINFO("qn.key.customFieldMap", "confirmOrderBizInfo.customFieldMap")
    Q_CLASSINFO("qn.key.deliveryTypeList", "confirmOrderBizInfo.deliveryTypeList")
    Q_PROPERTY(QString confirmOrderKey MEMBER confirmOrderKey)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(ECDecimal discountAmount MEMBER discountAmount)
    Q_PROPERTY(ECDecimal orderAmount MEMBER orderAmount)
    Q_PROPERTY(ECDecimal goodsAmount MEMBER goodsAmount)
    Q_PROPERTY(qint64 goodsTotalNum MEMBER goodsTotalNum)
    Q_PROPERTY(ECOBMerchantInfo merchantInfo MEMBER merchantInfo)
    Q_PROPERTY(ECSettlementBuyerInfoModel buyerInfo MEMBER buyerInfo)
    Q_PROPERTY(QList<ECOBCommodityModel> commodity MEMBER commodity)
    Q_PROPERTY(QList<ECOBCommodityModel> giftList MEMBER giftList)
    Q_PROPERTY(ECOBPaymentInfoModel paymentInfo MEMBER paymentInfo)
    Q_PROPERTY(ECOBConfirmOrderBizInfoModel confirmOrderBizInfo MEMBER confirmOrderBizInfo)
    Q_PROPERTY(QList<ECOBReceiverAddressListModel> receiverAddressList MEMBER receiverAddressList)
    Q_PROPERTY(ECOBCustomFieldMapModel customFieldMap MEMBER customFieldMap)
    Q_PROPERTY(QList<ECOBDeliveryTypeListModel> deliveryTypeList MEMBER deliveryTypeList)
    Q_PROPERTY(ECOBCommitOrderSwitchesModel commitOrderSwitches MEMBER commitOrderSwitches)
    Q_PROPERTY(bool needMembershipCommitOrder MEMBER needMembershipCommitOrder)
    Q_PROPERTY(ECOBValidCustomerResultModel validBizResult MEMBER validBizResult)
    Q_PROPERTY(QVariantList commodityGroups MEMBER commodityGroups)

public:
    QString confirmOrderKey;
    QString tradeTrackId;
    ECDecimal discountAmount;
    ECDecimal orderAmount; // the amount to collect
    ECDecimal goodsAmount;
    qint64 goodsTotalNum = 0;
    ECOBMerchantInfo merchantInfo;
    ECSettlementBuyerInfoModel buyerInfo;
    QList<ECOBCommodityModel> commodity;
    QList<ECOBCommodityModel> giftList;
    ECOBPaymentInfoModel paymentInfo;
    ECOBConfirmOrderBizInfoModel confirmOrderBizInfo;
    QList<ECOBReceiverAddressListModel> receiverAddressList;
    ECOBCustomFieldMapModel customFieldMap;
    QList<ECOBDeliveryTypeListModel> deliveryTypeList;
    ECOBCommitOrderSwitchesModel commitOrderSwitches;
    bool needMembershipCommitOrder = false;
    ECOBValidCustomerResultModel validBizResult;
    QVariantList commodityGroups; // start-price groups; only the first one's "desc" is read

    // ---- Set on the device; the page carries them from answer to answer.
    // A copy of the request that produced this answer.
    std::optional<ECOpenBillSettlementRequestModel> requestParams;
    // Gift activities whose gifts go with the order: {"sendGiftStatus", "activityId", "activityType"}.
    QVariantList sendGiftGoodsList;
    std::optional<ECOBDeliveryTypeListModel> selectedDeliveryType;
    std::optional<ECSettlementSelectCustomerModel> customerInfo;
    std::optional<ECOBDeliverySelfPickUpVoModel> selfPickUpInfo;
    std::optional<QList<ECOBCustomFieldDeliveryModel>> customFieldArray;
    // A virtual-goods bill's one goods entry {"pid", "storeId", "goodsId", "buyNum" 1, "skuId"}.
    QVariantList selectedVirtualGooods;
    QString comment;
    QString globalTicket;
    // The answer's `data` as it came.
    QJsonObject rawData;

    // `commodity` followed by `giftList`; a new list on every read.
    QList<ECOBCommodityModel> totalGoodsList() const;
    // The text saying the order is below the start price: the first group's "desc" when that is
    // a text; none otherwise.
    std::optional<QString> startPriceText() const;
    // The entry of `deliveryTypeList` marked selected, else its first; none for an empty list.
    std::optional<ECOBDeliveryTypeListModel> selectedDeliveryTypeFromList() const;

    // Whether an answer's `data` is a confirm order the settlement can show: of the model's kinds,
    // its figures numbers, its goods lines' texts plain.
    static bool readable(const QJsonValue &data);
    // An answer's `data` as the mapper reads it (a load asks readable() first); none when it is
    // not a JSON object.
    static std::optional<ECOBSettlementTotalModel> fromData(const QJsonValue &data);

    bool operator==(const ECOBSettlementTotalModel &) const = default;
};

Q_DECLARE_METATYPE(ECOBMerchantInfo)
Q_DECLARE_METATYPE(ECOBCommodityModel)
Q_DECLARE_METATYPE(ECOBValidCustomerResultModel)
Q_DECLARE_METATYPE(ECOBCommitOrderSwitchesModel)
Q_DECLARE_METATYPE(ECOBSettlementTotalModel)
