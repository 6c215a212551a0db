/*
 * Nests the parts of one answer as plain members, so copying or comparing a response covers the
 * whole tree. The declared properties make the fields reachable by name through Qt's meta-object
 * system.
 */
#pragma once
// The answer of a recharge confirm-order request (its "data"): the order's key, the operator
// handed to payment and the recharge offer. Value type, any thread.

#include "ECGuideMerchantInfoModel.h"
#include "ECRechargeConfirmOrderBizInfoModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

// The outcome of a validity check, carried inside the response below.
struct ECRechargeValidBizResultModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool validSuccess MEMBER validSuccess)
    Q_PROPERTY(qint64 validBizType MEMBER validBizType)
    Q_PROPERTY(QString validBizInfo MEMBER validBizInfo)

public:
    // Starts false, so a result that was never filled in does not read as passed.
    bool validSuccess = false;
    qint64 validBizType = 0;
    QString validBizInfo;

    bool operator==(const ECRechargeValidBizResultModel &) const = default;
};

struct ECRechargeResponseModel : QNBaseModel
{
    // A member without a Q_PROPERTY line here stays invisible to property-based access.
    Q_GADGET
    Q_PROPERTY(QString confirmOrderKey MEMBER confirmOrderKey)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(ECSettlementSelectCustomerModel buyerInfo MEMBER buyerInfo)
    Q_PROPERTY(ECGuideMerchantInfoModel merchantInfo MEMBER merchantInfo)
    Q_PROPERTY(ECRechargeConfirmOrderBizInfoModel confirmOrderBizInfo MEMBER confirmOrderBizInfo)
    Q_PROPERTY(ECRechargeValidBizResultModel validBizResult MEMBER validBizResult)

public:
    // The next request sends this key back once the answer is accepted.
    QString confirmOrderKey;
    QString tradeTrackId;
    ECSettlementSelectCustomerModel buyerInfo;
    ECGuideMerchantInfoModel merchantInfo;
    ECRechargeConfirmOrderBizInfoModel confirmOrderBizInfo;
    ECRechargeValidBizResultModel validBizResult;

    bool operator==(const ECRechargeResponseModel &) const = default;
};

// Lets a QVariant hold the type; needs the complete definition above.
Q_DECLARE_METATYPE(ECRechargeValidBizResultModel)
Q_DECLARE_METATYPE(ECRechargeResponseModel)
