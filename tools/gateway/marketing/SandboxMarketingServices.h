#pragma once
// The marketing services: the content material library, merchant coupons and coupon codes,
// leader boards, ranking activities and material promotion.

#include "SandboxContentMaterial.h"
#include "SandboxCouponCodes.h"
#include "SandboxLeaderBoards.h"
#include "SandboxMaterialPromotion.h"
#include "SandboxMerchantCoupons.h"
#include "SandboxRankingActivities.h"

#include <QList>
#include <QString>

struct SandboxMarketingServices
{
    explicit SandboxMarketingServices(QString dir) : fixturesDir(std::move(dir)) {}

    const QString fixturesDir;
    SandboxContentMaterial contentMaterial{fixturesDir};
    SandboxMerchantCoupons merchantCoupons{fixturesDir};
    SandboxCouponCodes couponCodes{fixturesDir};
    SandboxLeaderBoards leaderBoards{fixturesDir};
    SandboxRankingActivities rankingActivities{fixturesDir};
    SandboxMaterialPromotion materialPromotion{fixturesDir};

    // The order they are asked in, after the material library (which the gateway asks before
    // the plain files, see SandboxGateway.cpp).
    QList<SandboxService *> table()
    {
        return {&merchantCoupons, &couponCodes, &leaderBoards, &rankingActivities, &materialPromotion};
    }
};
