/*
 * Holds an order as one outer record with smaller value records nested in it, whose property names
 * serve as the JSON keys. The JSON form compares a nested record with a new one to decide whether
 * it belongs in the body, so the initial values and the equality operators here shape the request.
 * sourceType separates recharge and membership opening from other orders, and isRechargeLike() is
 * the test for it.
 */
#pragma once
// The order handed to the collection module, whose JSON form (ECSettlementJsonForm) is the body
// of the commit request. Counter billing and consume fill it field by field; recharge and
// membership opening send a dictionary keyed by these field names through the transaction router.
// The collection module writes the chosen method's codes, the recharge-like payment record and
// the balance check token into it. Decimal fields are exact texts (null when unset). Value type.

#include "ECGuideMerchantInfoModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Left out of the body while every field has its initial value. Setting only comment brings the
// whole record in, with isValidPointAndBalance false and shareLinkType 0 beside the comment, while
// the empty texts and list stay out.
struct ECSettlementOrderCashierBizRequestModel : QNBaseModel
{
    // Renaming a property changes the key that is sent and the key a router dictionary must use.
    // Q_GADGET ends in a private section, so the "public:" before the fields has to stay.
    Q_GADGET
    Q_PROPERTY(bool isValidPointAndBalance MEMBER isValidPointAndBalance)
    Q_PROPERTY(QVariantList customFieldList MEMBER customFieldList)
    Q_PROPERTY(QString selfPickupMobile MEMBER selfPickupMobile)
    Q_PROPERTY(QString selfPickupUserName MEMBER selfPickupUserName)
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(qint64 shareLinkType MEMBER shareLinkType)

public:
    bool isValidPointAndBalance = false;
    // Each entry is a custom field in its own JSON form.
    QVariantList customFieldList;
    QString selfPickupMobile;
    QString selfPickupUserName;
    QString comment;
    // 0 is also the initial value, so choosing 0 alone does not make the record count as set.
    qint64 shareLinkType = 0;

    // Compares the base part and then each field. A field added without an initial value would
    // make two new records differ at random, and an untouched record could then reach the body.
    bool operator==(const ECSettlementOrderCashierBizRequestModel &) const = default;
};

// With only orderEntrance set to 1, the record is written with that number and no comment; with
// orderEntrance 0 and no comment it is left out altogether.
struct ECSettlementOrderConsumeCommitRequestVOModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(qint64 orderEntrance MEMBER orderEntrance)

public:
    QString comment;
    qint64 orderEntrance = 0;

    bool operator==(const ECSettlementOrderConsumeCommitRequestVOModel &) const = default;
};

// Held by value in the recharge record below, so it must be fully defined before it.
struct ECOpenMemeberCardBizRequestModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 memberCardTemplateId MEMBER memberCardTemplateId)
    Q_PROPERTY(qint64 cardType MEMBER cardType)
    Q_PROPERTY(QString ticket MEMBER ticket)

public:
    qint64 memberCardTemplateId = 0;
    qint64 cardType = 0;
    QString ticket;

    bool operator==(const ECOpenMemeberCardBizRequestModel &) const = default;
};

// Being set passes upwards: an openCardRequestVo whose cardType alone is 1 differs from a new one,
// so this record differs too and both are written. If only comment is set, this record goes out
// without openCardRequestVo.
struct ECRechargeOrderBizRequestModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QVariantMap rewardInfo MEMBER rewardInfo)
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(ECOpenMemeberCardBizRequestModel openCardRequestVo MEMBER openCardRequestVo)

public:
    // Free-form: its keys are not checked here, and it is written only when set.
    QVariantMap rewardInfo;
    QString comment;
    ECOpenMemeberCardBizRequestModel openCardRequestVo;

    bool operator==(const ECRechargeOrderBizRequestModel &) const = default;
};

// Repeats the four method fields that the order also holds at its top level. Nothing here keeps
// the two sets equal, so code that changes the method has to write each set it needs.
struct ECRechargePaymentRequestVoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 paymentMethodId MEMBER paymentMethodId)
    Q_PROPERTY(qint64 productCode MEMBER productCode)
    Q_PROPERTY(QString financePaymentMode MEMBER financePaymentMode)
    Q_PROPERTY(qint64 paymentType MEMBER paymentType)

public:
    qint64 paymentMethodId = 0;
    qint64 productCode = 0;
    QString financePaymentMode;
    qint64 paymentType = 0;

    bool operator==(const ECRechargePaymentRequestVoModel &) const = default;
};

struct ECSettlementOrderParamsModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.json.decimal", "orderAmount")
    Q_PROPERTY(qint64 sceneSource MEMBER sceneSource)
    Q_PROPERTY(QString channelType MEMBER channelType)
    Q_PROPERTY(qint64 bizLineType MEMBER bizLineType)
    Q_PROPERTY(qint64 payOrRecharge MEMBER payOrRecharge)
    Q_PROPERTY(QString entryType MEMBER entryType)
    Q_PROPERTY(QString confirmOrderKey MEMBER confirmOrderKey)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(QString orderAmount MEMBER orderAmount)
    Q_PROPERTY(qint64 paymentMethodId MEMBER paymentMethodId)
    Q_PROPERTY(qint64 productCode MEMBER productCode)
    Q_PROPERTY(QString financePaymentMode MEMBER financePaymentMode)
    Q_PROPERTY(qint64 paymentType MEMBER paymentType)
    Q_PROPERTY(QString checkToken MEMBER checkToken)
    Q_PROPERTY(ECSettlementOrderCashierBizRequestModel cashierBizRequest MEMBER cashierBizRequest)
    Q_PROPERTY(ECSettlementOrderConsumeCommitRequestVOModel consumeBizRequest MEMBER consumeBizRequest)
    Q_PROPERTY(ECSettlementSelectCustomerModel buyerInfo MEMBER buyerInfo)
    Q_PROPERTY(ECSettlementGuideInfoModel guideInfo MEMBER guideInfo)
    Q_PROPERTY(ECGuideMerchantInfoModel merchantInfo MEMBER merchantInfo)
    Q_PROPERTY(ECRechargePaymentRequestVoModel paymentMethodInfo MEMBER paymentMethodInfo)
    Q_PROPERTY(ECRechargeOrderBizRequestModel rechargeInfo MEMBER rechargeInfo)
    Q_PROPERTY(bool isHiddenCancelPayment MEMBER isHiddenCancelPayment)
    Q_PROPERTY(qint64 sourceType MEMBER sourceType)
    Q_PROPERTY(QVariantMap quickBindCardParams MEMBER quickBindCardParams)

public:
    // Where the order comes from.
    enum SourceType : qint64 { CounterBilling = 0, Recharge = 2, MembershipOpening = 3 };

    // Whole numbers and flags of the order itself are written even when nobody set them, so an
    // untouched sceneSource is sent as 0; texts such as channelType are absent until set.
    qint64 sceneSource = 0;
    QString channelType;
    qint64 bizLineType = 0;
    qint64 payOrRecharge = 0;
    QString entryType;
    QString confirmOrderKey;
    QString tradeTrackId;
    // The amount to collect in the currency unit, as exact text.
    QString orderAmount;
    // The chosen method at the top level: the three numbers are sent as 0 before a method is
    // chosen, while financePaymentMode is missing until then.
    qint64 paymentMethodId = 0;
    qint64 productCode = 0;
    QString financePaymentMode;
    qint64 paymentType = 0;
    QString checkToken;
    ECSettlementOrderCashierBizRequestModel cashierBizRequest;
    ECSettlementOrderConsumeCommitRequestVOModel consumeBizRequest;
    ECSettlementSelectCustomerModel buyerInfo;
    ECSettlementGuideInfoModel guideInfo;
    ECGuideMerchantInfoModel merchantInfo;
    // Unlike the top-level codes, this record is absent from the body until one of its fields
    // leaves its initial value.
    ECRechargePaymentRequestVoModel paymentMethodInfo;
    ECRechargeOrderBizRequestModel rechargeInfo;
    bool isHiddenCancelPayment = false;
    // Starts as CounterBilling, so isRechargeLike() is false until a caller sets 2 or 3. It is a
    // plain integer, so a value without a name, such as 1, is accepted and also counts as not
    // recharge-like.
    qint64 sourceType = 0;
    // Membership opening's quick-bind data ("isQuickBindCard", "isPaySuccess", "orderNo", ...).
    QVariantMap quickBindCardParams;

    // Recharge and membership opening commit through the recharge service.
    bool isRechargeLike() const { return sourceType == Recharge || sourceType == MembershipOpening; }

    // Amounts compare as text: "12.50" and "12.5" make two orders unequal although the numbers are
    // the same.
    bool operator==(const ECSettlementOrderParamsModel &) const = default;
};

// Lets QVariant carry these records. The declarations need complete types, so they stay below the
// structs and outside any namespace.
Q_DECLARE_METATYPE(ECSettlementOrderCashierBizRequestModel)
Q_DECLARE_METATYPE(ECSettlementOrderConsumeCommitRequestVOModel)
Q_DECLARE_METATYPE(ECOpenMemeberCardBizRequestModel)
Q_DECLARE_METATYPE(ECRechargeOrderBizRequestModel)
Q_DECLARE_METATYPE(ECRechargePaymentRequestVoModel)
Q_DECLARE_METATYPE(ECSettlementOrderParamsModel)
