#pragma once
// What the counter-billing settlement page tells the server about the order it settles: goods,
// customer, delivery choices and every deduction chosen. The page owns one request, changes it
// with the cashier's edits, and keeps `cycleDeepCopy()` copies as its backup and in the answer.
// Values (copying never shares a list with the source); main thread.

#include "ECDecimal.h"
#include "ECOBCouponListModel.h"
#include "ECOBStoreValueCardModel.h"
#include "ECOpenBillSettlementIdentityCardInfoModel.h"
#include "ECSettlementRecordJson.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

struct ECOBSettlementTotalModel;

struct ECOpenBillSettlementParamsRoleListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 merchantRoleId MEMBER merchantRoleId)
    Q_PROPERTY(QString merchantRoleName MEMBER merchantRoleName)

public:
    qint64 merchantRoleId = 0;
    QString merchantRoleName;

    bool operator==(const ECOpenBillSettlementParamsRoleListModel &) const = default;
};

struct ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 entireOrderReduceType MEMBER entireOrderReduceType)
    Q_PROPERTY(ECDecimal discount MEMBER discount)
    Q_PROPERTY(ECDecimal reduceAmount MEMBER reduceAmount)

public:
    qint64 entireOrderReduceType = 0; // 0 a rate, 1 a fixed reduction
    ECDecimal discount;               // the rate on the tenth scale; set only above 0
    ECDecimal reduceAmount;           // set only above 0

    bool operator==(const ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel &) const = default;
};

struct ECOpenBillSettlementParamsConfirmBizInfoReqModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QVariant guideWidId READ guideWidIdValue WRITE setGuideWidIdValue)
    Q_PROPERTY(bool isSelectGuide MEMBER isSelectGuide)
    Q_PROPERTY(QVariant receiverAddressId READ receiverAddressIdValue WRITE setReceiverAddressIdValue)
    Q_PROPERTY(qint64 deliveryType MEMBER deliveryType)
    Q_PROPERTY(ECDecimal orderFreightAmount MEMBER orderFreightAmount)
    Q_PROPERTY(qint64 entireOrderWid MEMBER entireOrderWid)
    Q_PROPERTY(qint64 roleType MEMBER roleType)
    Q_PROPERTY(QList<ECOpenBillSettlementParamsRoleListModel> roleList MEMBER roleList)
    Q_PROPERTY(QStringList selectedDatetimeList MEMBER selectedDatetimeList)
    Q_PROPERTY(QVariant idCardInfo READ idCardInfoValue WRITE setIdCardInfoValue)
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(double latitude MEMBER latitude)
    Q_PROPERTY(double longitude MEMBER longitude)
    Q_PROPERTY(qint64 selfPickupSiteId MEMBER selfPickupSiteId)
    Q_PROPERTY(bool enableSelectSelfPickup MEMBER enableSelectSelfPickup)

public:
    std::optional<qint64> guideWidId; // the guide credited with the order
    bool isSelectGuide = false;
    std::optional<qint64> receiverAddressId;
    qint64 deliveryType = 0;       // 1 merchant delivery, 2 city delivery, 3 self-pickup
    ECDecimal orderFreightAmount;  // the cashier's freight; none: the server's
    qint64 entireOrderWid = 0;     // who granted the whole-order discount
    qint64 roleType = 0;
    QList<ECOpenBillSettlementParamsRoleListModel> roleList;
    QStringList selectedDatetimeList;
    std::optional<ECOpenBillSettlementIdentityCardInfoModel> idCardInfo;
    QString comment;
    double latitude = 0;
    double longitude = 0;
    qint64 selfPickupSiteId = 0; // 0: none
    bool enableSelectSelfPickup = false;

    QVariant guideWidIdValue() const { return ECSettlementRecordJson::variantOf(guideWidId); }
    void setGuideWidIdValue(const QVariant &value) { guideWidId = ECSettlementRecordJson::integerFrom(value); }
    QVariant receiverAddressIdValue() const { return ECSettlementRecordJson::variantOf(receiverAddressId); }
    void setReceiverAddressIdValue(const QVariant &value)
    {
        receiverAddressId = ECSettlementRecordJson::integerFrom(value);
    }
    QVariant idCardInfoValue() const { return ECSettlementRecordJson::recordVariant(idCardInfo); }
    void setIdCardInfoValue(const QVariant &value)
    {
        idCardInfo = ECSettlementRecordJson::recordFrom<ECOpenBillSettlementIdentityCardInfoModel>(value);
    }

    bool operator==(const ECOpenBillSettlementParamsConfirmBizInfoReqModel &) const = default;
};

struct ECOpenBillSettlementParamsDiscountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECDecimal usedPoint MEMBER usedPoint)
    Q_PROPERTY(ECDecimal usedBalance MEMBER usedBalance)
    Q_PROPERTY(QList<ECOBCouponListModel> usedCouponList MEMBER usedCouponList)
    Q_PROPERTY(QList<ECOBCouponListModel> usedCouponCodeList MEMBER usedCouponCodeList)
    Q_PROPERTY(QVariant usedEntireOrderDiscountInfo READ usedEntireOrderDiscountInfoValue WRITE
                   setUsedEntireOrderDiscountInfoValue)
    Q_PROPERTY(QVariantList sendGiftGoodsList MEMBER sendGiftGoodsList)
    Q_PROPERTY(QList<ECOBStoreValueCardModel> giftCardList MEMBER giftCardList)
    Q_PROPERTY(QList<ECOBStoreValueCardModel> storedValueCardList MEMBER storedValueCardList)

public:
    ECDecimal usedPoint; // whole points
    ECDecimal usedBalance;
    QList<ECOBCouponListModel> usedCouponList;     // each with `order` = its position
    QList<ECOBCouponListModel> usedCouponCodeList; // codes typed on the device carry only `code`
    std::optional<ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel> usedEntireOrderDiscountInfo;
    QVariantList sendGiftGoodsList; // {"sendGiftStatus", "activityId", "activityType"} maps
    QList<ECOBStoreValueCardModel> giftCardList;        // the one exchange card chosen
    QList<ECOBStoreValueCardModel> storedValueCardList; // the stored-value cards chosen

    QVariant usedEntireOrderDiscountInfoValue() const
    {
        return ECSettlementRecordJson::recordVariant(usedEntireOrderDiscountInfo);
    }
    void setUsedEntireOrderDiscountInfoValue(const QVariant &value)
    {
        usedEntireOrderDiscountInfo =
            ECSettlementRecordJson::recordFrom<ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel>(value);
    }

    bool operator==(const ECOpenBillSettlementParamsDiscountInfoModel &) const = default;
};

struct ECOpenBillSettlementRequestModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QVariant ecBizWid READ ecBizWidValue WRITE setEcBizWidValue)
    Q_PROPERTY(QList<qint64> unusedActivityList MEMBER unusedActivityList)
    Q_PROPERTY(QList<qint64> usedActivityList MEMBER usedActivityList)
    Q_PROPERTY(QVariantList goodsList MEMBER goodsList)
    Q_PROPERTY(ECOpenBillSettlementParamsConfirmBizInfoReqModel confirmBizInfoReq MEMBER confirmBizInfoReq)
    Q_PROPERTY(ECOpenBillSettlementParamsDiscountInfoModel discountInfo MEMBER discountInfo)

public:
    // Activity types the cashier declined or the server must know of.
    static constexpr qint64 kActivityCoupon = 6;
    static constexpr qint64 kActivityCouponCode = 9;
    static constexpr qint64 kActivityExchangeCard = 21;

    std::optional<qint64> ecBizWid; // the chosen customer's wid
    QList<qint64> unusedActivityList;
    QList<qint64> usedActivityList;
    QVariantList goodsList; // the goods in their wire form
    // Both nested records always exist; clearing one makes it a new empty record.
    ECOpenBillSettlementParamsConfirmBizInfoReqModel confirmBizInfoReq;
    ECOpenBillSettlementParamsDiscountInfoModel discountInfo;

    QVariant ecBizWidValue() const { return ECSettlementRecordJson::variantOf(ecBizWid); }
    void setEcBizWidValue(const QVariant &value) { ecBizWid = ECSettlementRecordJson::integerFrom(value); }

    // The page's first request for an answer: goods (`virtualGoods` for a virtual-goods bill,
    // else `cartGoods`), a guide chosen, the selected delivery type, the customer and the gift
    // activities of the answer.
    static ECOpenBillSettlementRequestModel requestWithResponse(const ECOBSettlementTotalModel &response,
                                                               const QVariantList &cartGoods, bool virtualGoods);

    // A copy for backups: every list and record copied, so later edits of either side never
    // reach the other.
    ECOpenBillSettlementRequestModel cycleDeepCopy() const;

    // Readies the request for an update against the last answer (gifts and pickup site from the
    // answer) and returns its body before the cart service adds its base keys.
    QJsonObject updateBody(const ECOBSettlementTotalModel &response);

    // ---- The cashier's edits, as far as they change the request (the page changes its answer
    // record itself). "Clear" leaves a field out of the next body.
    // "deliveryType": the new type; freight, every deduction and the activities in use go.
    void applyDeliveryType(qint64 deliveryType);
    // "guide": a wid above 0 chooses that guide, anything else clears the guide.
    void applyGuide(qint64 guideWid);
    // "customer": the customer's wid (none without a customer); deductions, freight, address,
    // activities and ID card go.
    void applyCustomer(std::optional<qint64> customerWid);
    // "address".
    void applyAddress(qint64 addressId);
    // "freight": the typed amount, or `answerFreight` for a blank text; points and balance go.
    void applyFreight(const QString &text, const ECDecimal &answerFreight);
    // "coupon" with a list: those coupons, numbered in order; coupon codes, points, balance and
    // the whole-order discount go.
    void applyCoupons(const QList<ECOBCouponListModel> &coupons);
    // "coupon" with a code text: the coupons in use (`inputCoupons` of the answer) without that
    // code, plus one entry for it.
    void applyCouponCodeAsCoupon(const QString &code, const QList<ECOBCouponListModel> &inputCoupons);
    // "coupon" with none: coupons declined; the coupons in use are dropped only when the answer
    // had one of its valid coupons selected.
    void declineCoupons(bool answerHasSelectedCoupon);
    // "code" with a text: that one code; coupons, points, balance and whole-order discount go.
    void applyCode(const QString &code);
    // "code" with none: codes declined when one is in use; nothing changes otherwise.
    void declineCode();
    // "couponAndCode": coupons and codes declined together.
    void declineCouponsAndCodes();
    // "wholeOrderDiscountInfo": the discount (none to drop it) and who granted it.
    void applyWholeOrderDiscount(
        const std::optional<ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel> &discount,
        qint64 grantorWid, qint64 roleType, const QList<ECOpenBillSettlementParamsRoleListModel> &roles);
    // "point", "balance": the typed amount, an empty text clears it; points also drop the balance.
    void applyPoint(const QString &text);
    void applyBalance(const QString &text);
    // "checkPointAndBalance".
    void clearPointAndBalance();
    // "kUpdateGiftCardKey": the one exchange card, or none to drop it.
    void applyGiftCard(const std::optional<ECOBStoreValueCardModel> &card);
    // "kUpdateStoreCardKey".
    void applyStoredValueCards(const QList<ECOBStoreValueCardModel> &cards);
    // "kUpdateIDCardKey": the card's fields as a key/value map.
    void applyIdCard(const QVariantMap &fields);
    // After an accepted answer: its ID card on file (a name or record id not blank) replaces ours.
    void takeIdCardFromResponse(const ECOBSettlementTotalModel &response);
    // After an answer that refused coupons or codes: drop them before asking again.
    void dropRefusedCoupons();

    // The request's JSON form; the request rebuilt from it (none for anything but an object).
    QJsonObject toJson() const;
    static std::optional<ECOpenBillSettlementRequestModel> fromJson(const QJsonValue &json);

    bool operator==(const ECOpenBillSettlementRequestModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenBillSettlementParamsRoleListModel)
Q_DECLARE_METATYPE(ECOpenBillSettlementParamsUsedEntireOrderDiscountInfoModel)
Q_DECLARE_METATYPE(ECOpenBillSettlementParamsConfirmBizInfoReqModel)
Q_DECLARE_METATYPE(ECOpenBillSettlementParamsDiscountInfoModel)
Q_DECLARE_METATYPE(ECOpenBillSettlementRequestModel)
