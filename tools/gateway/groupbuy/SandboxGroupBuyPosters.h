#pragma once

#include "SandboxService.h"

class SandboxGroupBuyActivities;

// The watermarked posters of community group-buy activities: "ZODud.Nav.Ext.getWaterMark" with
// "from" "groupBuy" (other posters stay with their own services). Body {"activityId", "bizId",
// "activityType", "scene", "waterMarkCode" ("GB_…"), "communityExtraInfo", "storeId", "source",
// "posterScene"}: {"xcxWaterMarkUrl", "xcxQrCode"} once the activity's solitaire is started,
// {"h5WaterMarkUrl", "h5QrCode"} always; pictures from "/download/".
//
// Identity: the community is "storeId" (else the acting store); the session's account must work
// there, and the activity must be that community's (UnknownCode otherwise), so a forged request
// for another community's activity gets no poster. A code that is not "GB_…" is BadRequestCode.
// Thread-safe (the activities hold their own lock).
class SandboxGroupBuyPosters : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *UnknownCode = "42001";
    static constexpr const char *WaterMarkApi = "ZODud.Nav.Ext.getWaterMark";

    explicit SandboxGroupBuyPosters(const SandboxGroupBuyActivities &activities) : m_activities(activities) {}

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;

private:
    const SandboxGroupBuyActivities &m_activities;
};
