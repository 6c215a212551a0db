/*
 * Holds the payment part of a confirm-order answer as plain value records that are filled through
 * their Qt properties. A qn.key class info pairs a property with a dotted JSON path, which lets
 * nested values land in flat fields; the other properties go by their own names.
 * ECOBPaymentInfoModel is the root: it embeds the check result and the discounts by kind, and
 * ECOBSettlementTotalModel carries it as paymentInfo. Nothing here computes or reconciles amounts,
 * switches and lists, so changing one field leaves the others as they were.
 */
#pragma once
// The payment side of a counter-billing confirm order: amounts, the deductions on offer and in
// use, the discounts by kind and the server's check of the chosen discounts. Coupon and card
// lists lie inside "discountCombinationInfo" in the JSON and are read from there only.
// Values; any thread.

#include "ECDecimal.h"
#include "ECOBCouponListModel.h"
#include "ECOBStoreValueCardModel.h"
#include "ECSettlementRecordJson.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The JSON holder of the coupon and card lists; the lists themselves sit on the payment record.
struct ECOBDiscountCombinationInfoModel : QNBaseModel
{
    Q_GADGET
public:
    // No member of its own takes part, so a change in the coupon or card lists shows only when the
    // payment records themselves are compared.
    bool operator==(const ECOBDiscountCombinationInfoModel &) const = default;
};

struct ECOBDiscountActivityValidResultModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool validSuccess MEMBER validSuccess)
    Q_PROPERTY(qint64 validBizType MEMBER validBizType)
    Q_PROPERTY(QVariant validBizInfo MEMBER validBizInfo)

public:
    // Starts false, so a result absent from the answer reads as not passed, with type 0 and no
    // text.
    bool validSuccess = false;
    // 3 coupons or codes were refused, 6 the whole-order discount, 14 a message only.
    qint64 validBizType = 0;
    // Kept as a variant so that the kind the server sent survives until validBizInfoText() tests
    // it. A number such as 5 or an object gives none there, while an empty text gives an empty
    // text, not none.
    QVariant validBizInfo; // any JSON value; only a text is shown

    // The message when the server sent a text, none otherwise.
    std::optional<QString> validBizInfoText() const;

    // The variant is compared by QVariant's own rules, under which an integer 1 equals a double
    // 1.0.
    bool operator==(const ECOBDiscountActivityValidResultModel &) const = default;
};

// One shape for two uses: pointDiscountInfo and balanceDiscountInfo of ECOBDiscountInfoModel both
// have this type. Both members exist in either case, so only the field a record came from tells
// which use it describes.
struct ECOBPointBalanceDiscountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 usedPoints MEMBER usedPoints)
    Q_PROPERTY(ECDecimal usedBalance MEMBER usedBalance)

public:
    // An integer, whereas maxUsePoints and userPoints on the payment record are decimals, so
    // checking this against those limits crosses types.
    qint64 usedPoints = 0;
    ECDecimal usedBalance;

    bool operator==(const ECOBPointBalanceDiscountInfoModel &) const = default;
};

struct ECOBEntireOrderDiscountInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(ECDecimal discountAmount MEMBER discountAmount)
    Q_PROPERTY(qint64 entireOrderReduceType MEMBER entireOrderReduceType)
    Q_PROPERTY(ECDecimal entireOrderDiscount MEMBER entireOrderDiscount)
    Q_PROPERTY(ECDecimal entireOrderReduceAmount MEMBER entireOrderReduceAmount)

public:
    qint64 activityType = 0;
    qint64 activityId = 0;
    ECDecimal discountAmount;
    // Chooses which field below counts: entireOrderDiscount for 0, entireOrderReduceAmount for 1.
    // As 0 is also the default, a record that was never filled looks like a rate of the default
    // amount.
    qint64 entireOrderReduceType = 0; // 0 a rate, 1 a fixed reduction
    // On 200, a rate of 8.5 leaves 200 * 8.5 / 10 = 170 to pay, a reduction of 30.
    ECDecimal entireOrderDiscount;    // rate on the tenth scale (8.5: the buyer pays 85 %)
    ECDecimal entireOrderReduceAmount;

    bool operator==(const ECOBEntireOrderDiscountInfo &) const = default;
};

struct ECOBLooseChangeDiscountInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECDecimal looseChangeDiscountAmount MEMBER looseChangeDiscountAmount)
    Q_PROPERTY(qint64 looseChangeDiscountType MEMBER looseChangeDiscountType)

public:
    // Shares its name with the amount one level up in ECOBDiscountInfoModel but is a separate
    // value; setting one does not touch the other.
    ECDecimal looseChangeDiscountAmount;
    qint64 looseChangeDiscountType = 0;

    bool operator==(const ECOBLooseChangeDiscountInfo &) const = default;
};

struct ECOBDiscountInfoModel : QNBaseModel
{
    // The text after "qn.key." is the property's name, so renaming a property means renaming its
    // class info too, or the path no longer belongs to it. Here two values are lifted out of
    // nested objects that have no record of their own.
    Q_GADGET
    Q_CLASSINFO("qn.key.freightActivityFavorAmount", "freightDiscountInfo.freightActivityFavorAmount")
    Q_CLASSINFO("qn.key.externalName", "externalDiscountInfo.label")
    Q_PROPERTY(ECDecimal couponDiscountAmount MEMBER couponDiscountAmount)
    Q_PROPERTY(ECDecimal couponCodeDiscountAmount MEMBER couponCodeDiscountAmount)
    Q_PROPERTY(ECDecimal pointDiscountAmount MEMBER pointDiscountAmount)
    Q_PROPERTY(ECDecimal balanceDiscountAmount MEMBER balanceDiscountAmount)
    Q_PROPERTY(ECDecimal mjmzDiscountAmount MEMBER mjmzDiscountAmount)
    Q_PROPERTY(ECDecimal membershipDiscountAmount MEMBER membershipDiscountAmount)
    Q_PROPERTY(ECOBPointBalanceDiscountInfoModel pointDiscountInfo MEMBER pointDiscountInfo)
    Q_PROPERTY(ECOBPointBalanceDiscountInfoModel balanceDiscountInfo MEMBER balanceDiscountInfo)
    Q_PROPERTY(ECDecimal entireOrderDiscountAmount MEMBER entireOrderDiscountAmount)
    Q_PROPERTY(ECOBEntireOrderDiscountInfo entireOrderDiscountInfo MEMBER entireOrderDiscountInfo)
    Q_PROPERTY(ECDecimal looseChangeDiscountAmount MEMBER looseChangeDiscountAmount)
    Q_PROPERTY(ECOBLooseChangeDiscountInfo looseChangeDiscountInfo MEMBER looseChangeDiscountInfo)
    Q_PROPERTY(ECDecimal nynjDiscountAmount MEMBER nynjDiscountAmount)
    Q_PROPERTY(ECDecimal xjXzDiscountAmount MEMBER xjXzDiscountAmount)
    Q_PROPERTY(ECDecimal freightActivityFavorAmount MEMBER freightActivityFavorAmount)
    Q_PROPERTY(ECDecimal externalDiscountAmount MEMBER externalDiscountAmount)
    Q_PROPERTY(QString externalName MEMBER externalName)
    Q_PROPERTY(ECDecimal giftCardDiscountAmount MEMBER giftCardDiscountAmount)
    Q_PROPERTY(ECDecimal storedValueCardDiscountAmount MEMBER storedValueCardDiscountAmount)

public:
    ECDecimal couponDiscountAmount;
    ECDecimal couponCodeDiscountAmount;
    ECDecimal pointDiscountAmount;
    ECDecimal balanceDiscountAmount;
    ECDecimal mjmzDiscountAmount;
    ECDecimal membershipDiscountAmount;
    // Held by value, so a part missing from the JSON is a default-made record and not a null:
    // usedPoints of 0 can mean that no points were used or that nothing was sent.
    ECOBPointBalanceDiscountInfoModel pointDiscountInfo;
    ECOBPointBalanceDiscountInfoModel balanceDiscountInfo;
    ECDecimal entireOrderDiscountAmount;
    ECOBEntireOrderDiscountInfo entireOrderDiscountInfo;
    ECDecimal looseChangeDiscountAmount;
    ECOBLooseChangeDiscountInfo looseChangeDiscountInfo;
    ECDecimal nynjDiscountAmount;
    ECDecimal xjXzDiscountAmount;
    ECDecimal freightActivityFavorAmount;
    ECDecimal externalDiscountAmount;
    QString externalName;
    ECDecimal giftCardDiscountAmount;
    ECDecimal storedValueCardDiscountAmount;

    bool operator==(const ECOBDiscountInfoModel &) const = default;
};

struct ECOBPaymentInfoModel : QNBaseModel
{
    // The paths start at this record's own object. Within the answer's data, validCouponList is
    // therefore found at paymentInfo.discountCombinationInfo.validCouponList.
    Q_GADGET
    Q_CLASSINFO("qn.key.discountActivityValidResult", "discountCombinationInfo.discountActivityValidResult")
    Q_CLASSINFO("qn.key.validCouponList", "discountCombinationInfo.validCouponList")
    Q_CLASSINFO("qn.key.invalidCouponList", "discountCombinationInfo.invalidCouponList")
    Q_CLASSINFO("qn.key.inputCouponList", "discountCombinationInfo.inputCouponList")
    Q_CLASSINFO("qn.key.inputCouponCodeList", "discountCombinationInfo.inputCouponCodeList")
    Q_CLASSINFO("qn.key.validGiftCardList", "discountCombinationInfo.validGiftCardList")
    Q_CLASSINFO("qn.key.storedValueCardList", "discountCombinationInfo.storedValueCardList")
    Q_PROPERTY(ECDecimal paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(ECOBDiscountCombinationInfoModel discountCombinationInfo MEMBER discountCombinationInfo)
    Q_PROPERTY(ECOBDiscountActivityValidResultModel discountActivityValidResult MEMBER discountActivityValidResult)
    Q_PROPERTY(ECDecimal orderFreightAmount MEMBER orderFreightAmount)
    Q_PROPERTY(ECDecimal maxUsePoints MEMBER maxUsePoints)
    Q_PROPERTY(ECDecimal maxUseBalance MEMBER maxUseBalance)
    Q_PROPERTY(ECDecimal userBalance MEMBER userBalance)
    Q_PROPERTY(ECDecimal userPoints MEMBER userPoints)
    Q_PROPERTY(bool enableUsePoints MEMBER enableUsePoints)
    Q_PROPERTY(bool enableUseBalance MEMBER enableUseBalance)
    Q_PROPERTY(bool enableUseCoupon MEMBER enableUseCoupon)
    Q_PROPERTY(bool enableUseCouponCode MEMBER enableUseCouponCode)
    Q_PROPERTY(bool enableStoredValueCard MEMBER enableStoredValueCard)
    Q_PROPERTY(bool enableGiftCard MEMBER enableGiftCard)
    Q_PROPERTY(QList<ECOBCouponListModel> validCouponList MEMBER validCouponList)
    Q_PROPERTY(QList<ECOBCouponListModel> invalidCouponList MEMBER invalidCouponList)
    Q_PROPERTY(QList<ECOBCouponListModel> inputCouponList MEMBER inputCouponList)
    Q_PROPERTY(QList<ECOBCouponListModel> inputCouponCodeList MEMBER inputCouponCodeList)
    Q_PROPERTY(QList<ECOBStoreValueCardModel> validGiftCardList MEMBER validGiftCardList)
    Q_PROPERTY(QList<ECOBStoreValueCardModel> storedValueCardList MEMBER storedValueCardList)
    Q_PROPERTY(ECDecimal totalDiscountAmount MEMBER totalDiscountAmount)
    Q_PROPERTY(ECOBDiscountInfoModel discountInfo MEMBER discountInfo)
    Q_PROPERTY(QVariant superposableCouponNum READ superposableCouponNumValue WRITE setSuperposableCouponNumValue)
    Q_PROPERTY(QString storedValueCardMsg MEMBER storedValueCardMsg)

public:
    // ECOBSettlementTotalModel::readable() names this field by its path,
    // "paymentInfo.paymentAmount", so a rename has to be carried over to that text, which the
    // compiler does not check.
    ECDecimal paymentAmount;
    ECOBDiscountCombinationInfoModel discountCombinationInfo;
    ECOBDiscountActivityValidResultModel discountActivityValidResult;
    ECDecimal orderFreightAmount;
    ECDecimal maxUsePoints; // whole points
    ECDecimal maxUseBalance;
    ECDecimal userBalance;
    ECDecimal userPoints; // whole points
    // The six switches start false, so a deduction the server does not mention counts as not on
    // offer. They are not tied to the limits and lists, which may be filled while a switch is off.
    bool enableUsePoints = false;
    bool enableUseBalance = false;
    bool enableUseCoupon = false;
    bool enableUseCouponCode = false;
    bool enableStoredValueCard = false;
    bool enableGiftCard = false;
    // The four coupon lists share one element type, so an entry copied out of its list no longer
    // shows whether it came from the valid, the invalid or one of the input lists.
    QList<ECOBCouponListModel> validCouponList;
    QList<ECOBCouponListModel> invalidCouponList;
    QList<ECOBCouponListModel> inputCouponList;
    QList<ECOBCouponListModel> inputCouponCodeList;
    // Gift cards and stored-value cards also share a type; keep the two lists apart, as each has
    // its own switch above and its own amount in discountInfo.
    QList<ECOBStoreValueCardModel> validGiftCardList;
    QList<ECOBStoreValueCardModel> storedValueCardList;
    // Read from the answer like the rest, not summed from discountInfo; editing a single kind
    // there does not move this total.
    ECDecimal totalDiscountAmount;
    ECOBDiscountInfoModel discountInfo;
    // Optional, so that no value stays distinct from a count of 0. That is why its property goes
    // through the QVariant accessors below and not through MEMBER.
    std::optional<qint64> superposableCouponNum;
    QString storedValueCardMsg;

    QVariant superposableCouponNumValue() const { return ECSettlementRecordJson::variantOf(superposableCouponNum); }
    // Assigns outright, whatever was held before, so a count from an earlier call does not outlive
    // this one.
    void setSuperposableCouponNumValue(const QVariant &value)
    {
        superposableCouponNum = ECSettlementRecordJson::integerFrom(value);
    }

    // Compares member by member, nested records included, and the lists entry by entry in order:
    // the same coupons in another order make two records unequal. A new member whose type lacks ==
    // would leave this operator deleted.
    bool operator==(const ECOBPaymentInfoModel &) const = default;
};

// These stand after the last struct and outside any namespace, because the macro needs complete
// types and specialises a Qt template at global scope.
Q_DECLARE_METATYPE(ECOBDiscountCombinationInfoModel)
Q_DECLARE_METATYPE(ECOBDiscountActivityValidResultModel)
Q_DECLARE_METATYPE(ECOBPointBalanceDiscountInfoModel)
Q_DECLARE_METATYPE(ECOBEntireOrderDiscountInfo)
Q_DECLARE_METATYPE(ECOBLooseChangeDiscountInfo)
Q_DECLARE_METATYPE(ECOBDiscountInfoModel)
Q_DECLARE_METATYPE(ECOBPaymentInfoModel)
