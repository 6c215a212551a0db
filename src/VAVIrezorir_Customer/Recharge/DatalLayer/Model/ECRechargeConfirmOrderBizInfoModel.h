#pragma once
// The recharge offer of a confirm-order answer: the guide row switch and the order's guide, the
// fixed amounts and own-amount limits, the customer's balance, the activities and the grants.
// Limits and balance are for display (two decimals); the server judges amounts. Value type.

#include "ECRechargeActivityInfoModel.h"
#include "ECRechargeFixAmountInfoModel.h"
#include "ECRechargeRewardInfoModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>

struct ECRechargeConfirmOrderBizInfoModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.guideInfo", "guideInfoVO")
    Q_PROPERTY(bool isOpenGuide MEMBER isOpenGuide)
    Q_PROPERTY(ECSettlementGuideInfoModel guideInfo MEMBER guideInfo)
    Q_PROPERTY(QList<ECRechargeFixAmountInfoModel> fixedAmountList MEMBER fixedAmountList)
    Q_PROPERTY(double minRechargeBalance MEMBER minRechargeBalance)
    Q_PROPERTY(double maxRechargeBalance MEMBER maxRechargeBalance)
    Q_PROPERTY(double currentBalance MEMBER currentBalance)
    Q_PROPERTY(bool isOpenCustomAmount MEMBER isOpenCustomAmount)
    Q_PROPERTY(QList<ECRechargeActivityInfoModel> availableRechargeActivityList MEMBER availableRechargeActivityList)
    Q_PROPERTY(ECRechargeRewardInfoModel rewardInfo MEMBER rewardInfo)

public:
    bool isOpenGuide = false;
    ECSettlementGuideInfoModel guideInfo;
    QList<ECRechargeFixAmountInfoModel> fixedAmountList;
    double minRechargeBalance = 0;
    double maxRechargeBalance = 0;
    double currentBalance = 0;
    bool isOpenCustomAmount = false;
    QList<ECRechargeActivityInfoModel> availableRechargeActivityList;
    ECRechargeRewardInfoModel rewardInfo;

    bool operator==(const ECRechargeConfirmOrderBizInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECRechargeConfirmOrderBizInfoModel)
