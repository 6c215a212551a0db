#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <mutex>

// The guides' performance of a store for one fiscal cycle (fixtures "guide_performance.json"),
// paths under "ec/guideData/" (with or without the "/zodud" prefix). Every request passes the
// statistics scope first (SandboxDataScope.h). Who may see which guide is judged here, never
// taken from the body: an account with the store statistics right at the acting store (a
// manager) sees every guide of that store and no other; an account with only the guide
// statistics right sees itself alone. A "guiderWid" outside that is refused with NoGuideCode;
// a disagreeing "guideId" is never read.
//
// Store settings ("shopGuideSetting"): 7020 0 (VIP package 13, 23 ranked guides 20001…20023,
// 20006 without a target, 20008 without a commission), 7002 1 (package 11, 20101…20103 and the
// session's 10006), 7021 2 (package 14, 20201, 20202 and 10006), 7022 3 (package 1, none);
// setShopGuideSetting() switches one until reset().
//
// Routes, answers keyed by "cycleId" (2026Q4, 2026Q3; any other cycle answers the sentinels
// -100 / "-100" everywhere):
//   getGuideStoreData {period}: the store's figures with the store's setting and package;
//   queryGuidePerformList {period, "pageIndex", "pageSize" (1…50, default 10)}:
//       {"shopGuideSetting", "paginationData": {"pageList", "totalCount"}};
//   getGuidePerformDetail {period, "guiderWid"}: the guide's figures (commission by kind,
//       customers, service targets; rates 12.5, 12.49, -0.5) with the guide's row of the
//       ranking; "inThisCycle" false for 2026Q4 and 2026Q3, true for any other cycle;
//   queryGuideCalculateInfo {period, "guiderWid", "commissionType" 1…4 (else BadRequestCode)}:
//       {"commissionAmount", "targetPerformance": [{"title", "performance"}], "calculateDetail":
//       {"awardType" (2 for kind 4), ..., "detailRows"}};
//   queryGuideRoyaltyInfo {}: the acting store's plan, kinds 1–4 with 2-, 4-, 5- and 2-column
//       tables, kind 3's last row one merged cell.
//
// Thread-safe: the gateway's worker threads call it concurrently; the fixtures are read once.
class SandboxGuidePerformance : public SandboxService
{
public:
    static constexpr const char *StoreDataPath = "ec/guideData/getGuideStoreData";
    static constexpr const char *PerformListPath = "ec/guideData/queryGuidePerformList";
    static constexpr const char *RoyaltyPath = "ec/guideData/queryGuideRoyaltyInfo";
    static constexpr const char *PerformDetailPath = "ec/guideData/getGuidePerformDetail";
    static constexpr const char *CalculatePath = "ec/guideData/queryGuideCalculateInfo";
    static constexpr const char *NoGuideCode = "40302";

    explicit SandboxGuidePerformance(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    SandboxDataScope &scope() { return m_scope; }
    void setShopGuideSetting(const QString &storeId, qint64 setting);
    // The answer envelope of a route (without the "/zodud" prefix) to a request body.
    QJsonObject answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid) const;

private:
    QJsonObject storeOf(const QString &storeId) const;
    qint64 settingOf(const QString &storeId) const;
    QJsonObject figuresOf(const QString &cycleId) const;
    // The guide's ranking row when `sessionWid` may see `wid` at the scope's store; else the
    // refusal in `refusal`.
    QJsonObject visibleGuide(const SandboxDataScope::Scope &scope, const QString &wid, const QString &sessionWid,
                             QJsonObject *refusal) const;

    const QJsonObject m_fixture;
    SandboxDataScope m_scope;
    mutable std::mutex m_mutex;
    QHash<QString, qint64> m_settings; // guarded by m_mutex
};
