#pragma once
// The consume confirm order as the server priced it, read by every module of the consume
// settlement page. Built by the JSON mapper from the answer's `data`; the page then sets the
// fields kept on the device and carries them from answer to answer. Value; main thread.

#include "ECConsumeSettlementRequestModel.h"
#include "ECDecimal.h"
#include "ECOBCouponListModel.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementBuyerInfoModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct ECConsumeSettlementPaymentDiscountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECDecimal totalDiscountAmount MEMBER totalDiscountAmount)
    Q_PROPERTY(ECDecimal membershipDiscountAmount MEMBER membershipDiscountAmount)
    Q_PROPERTY(ECDecimal couponDiscountAmount MEMBER couponDiscountAmount)
    Q_PROPERTY(ECDecimal couponCodeDiscountAmount MEMBER couponCodeDiscountAmount)
    Q_PROPERTY(ECDecimal pointDiscountAmount MEMBER pointDiscountAmount)
    Q_PROPERTY(ECDecimal balanceDiscountAmount MEMBER balanceDiscountAmount)

public:
    ECDecimal totalDiscountAmount;
    ECDecimal membershipDiscountAmount;
    ECDecimal couponDiscountAmount;
    ECDecimal couponCodeDiscountAmount;
    ECDecimal pointDiscountAmount;
    ECDecimal balanceDiscountAmount;

    bool operator==(const ECConsumeSettlementPaymentDiscountInfoModel &) const = default;
};

struct ECConsumeSettlementPaymentInfoModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.usedPoints", "discountInfo.pointDiscountInfo.usedPoints")
    Q_CLASSINFO("qn.key.usedBalance", "discountInfo.balanceDiscountInfo.usedBalance")
    Q_CLASSINFO("qn.key.discountRate", "discountInfo.membershipDiscountInfo.discountRate")
    Q_CLASSINFO("qn.key.validCouponList", "discountCombinationInfo.validCouponList")
    Q_CLASSINFO("qn.key.invalidCouponList", "discountCombinationInfo.invalidCouponList")
    Q_CLASSINFO("qn.key.inputCouponList", "discountCombinationInfo.inputCouponList")
    Q_CLASSINFO("qn.key.inputCouponCodeList", "discountCombinationInfo.inputCouponCodeList")
    Q_PROPERTY(bool partNotParticipatePromotion MEMBER partNotParticipatePromotion)
    Q_PROPERTY(ECDecimal partNotParticipateAmount MEMBER partNotParticipateAmount)
    Q_PROPERTY(ECDecimal costAmount MEMBER costAmount)
    Q_PROPERTY(qint64 maxUsePoints MEMBER maxUsePoints)
    Q_PROPERTY(qint64 userPoints MEMBER userPoints)
    Q_PROPERTY(ECDecimal maxUseBalance MEMBER maxUseBalance)
    Q_PROPERTY(ECDecimal userBalance MEMBER userBalance)
    Q_PROPERTY(bool enableDisplayMembership MEMBER enableDisplayMembership)
    Q_PROPERTY(bool useMembership MEMBER useMembership)
    Q_PROPERTY(bool enableDisplayCouponCode MEMBER enableDisplayCouponCode)
    Q_PROPERTY(bool enableDisplayCoupon MEMBER enableDisplayCoupon)
    Q_PROPERTY(bool enableDisplayPoint MEMBER enableDisplayPoint)
    Q_PROPERTY(bool enableDisplayBalance MEMBER enableDisplayBalance)
    Q_PROPERTY(ECDecimal usedPoints MEMBER usedPoints)
    Q_PROPERTY(ECDecimal usedBalance MEMBER usedBalance)
    Q_PROPERTY(QString discountRate MEMBER discountRate)
    Q_PROPERTY(QList<ECOBCouponListModel> validCouponList MEMBER validCouponList)
    Q_PROPERTY(QList<ECOBCouponListModel> invalidCouponList MEMBER invalidCouponList)
    Q_PROPERTY(QList<ECOBCouponListModel> inputCouponList MEMBER inputCouponList)
    Q_PROPERTY(QList<ECOBCouponListModel> inputCouponCodeList MEMBER inputCouponCodeList)
    Q_PROPERTY(ECConsumeSettlementPaymentDiscountInfoModel discountInfo MEMBER discountInfo)

public:
    bool partNotParticipatePromotion = false; // a part takes no discount: a second amount row
    ECDecimal partNotParticipateAmount;
    ECDecimal costAmount;
    qint64 maxUsePoints = 0;
    qint64 userPoints = 0;
    ECDecimal maxUseBalance;
    ECDecimal userBalance;
    bool enableDisplayMembership = false;
    bool useMembership = false;
    bool enableDisplayCouponCode = false;
    bool enableDisplayCoupon = false;
    bool enableDisplayPoint = false;
    bool enableDisplayBalance = false;
    ECDecimal usedPoints;
    ECDecimal usedBalance;
    QString discountRate; // the member discount rate
    QList<ECOBCouponListModel> validCouponList;
    QList<ECOBCouponListModel> invalidCouponList;
    QList<ECOBCouponListModel> inputCouponList;
    QList<ECOBCouponListModel> inputCouponCodeList;
    ECConsumeSettlementPaymentDiscountInfoModel discountInfo;

    bool operator==(const ECConsumeSettlementPaymentInfoModel &) const = default;
};

// The same switches as a counter-billing answer's: the reason is always the first factor's.
struct ECConsumeSettlementCommitOrderSwitchesModel : ECOBCommitOrderSwitchesModel
{
    Q_GADGET

public:
    bool operator==(const ECConsumeSettlementCommitOrderSwitchesModel &) const = default;
};

struct ECConsumeSettlementResponseModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.guideInfo", "confirmOrderBizInfo.guideInfo")
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(QString confirmOrderKey MEMBER confirmOrderKey)
    Q_PROPERTY(ECSettlementGuideInfoModel guideInfo READ guideInfoValue WRITE setGuideInfoValue)
    Q_PROPERTY(ECConsumeSettlementPaymentInfoModel paymentInfo MEMBER paymentInfo)
    Q_PROPERTY(ECSettlementBuyerInfoModel buyerInfo MEMBER buyerInfo)
    Q_PROPERTY(ECConsumeSettlementCommitOrderSwitchesModel commitOrderSwitches MEMBER commitOrderSwitches)
    Q_PROPERTY(ECDecimal orderAmount MEMBER orderAmount)

public:
    QString tradeTrackId;
    QString confirmOrderKey;
    std::optional<ECSettlementGuideInfoModel> guideInfo; // none when the server sends no guide
    ECConsumeSettlementPaymentInfoModel paymentInfo;
    ECSettlementBuyerInfoModel buyerInfo;
    ECConsumeSettlementCommitOrderSwitchesModel commitOrderSwitches;
    ECDecimal orderAmount; // the amount to collect
    // ---- Kept on the device; the page sets them after every mapping.
    std::optional<ECConsumeSettlementRequestModel> requestParams;
    QString notes;
    std::optional<ECSettlementSelectCustomerModel> customerInfo;

    ECSettlementGuideInfoModel guideInfoValue() const { return guideInfo.value_or(ECSettlementGuideInfoModel()); }
    void setGuideInfoValue(const ECSettlementGuideInfoModel &guide) { guideInfo = guide; }

    // Whether an answer's `data` is a confirm order the page can show and commit: its key and
    // amount there, its figures numbers, its texts plain.
    static bool readable(const QJsonValue &data);
    // An answer's `data` as the mapper reads it (a load asks readable() first); none when it is
    // not a JSON object.
    static std::optional<ECConsumeSettlementResponseModel> fromData(const QJsonValue &data);

    bool operator==(const ECConsumeSettlementResponseModel &) const = default;
};

Q_DECLARE_METATYPE(ECConsumeSettlementPaymentDiscountInfoModel)
Q_DECLARE_METATYPE(ECConsumeSettlementPaymentInfoModel)
Q_DECLARE_METATYPE(ECConsumeSettlementCommitOrderSwitchesModel)
Q_DECLARE_METATYPE(ECConsumeSettlementResponseModel)
