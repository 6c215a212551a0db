#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>

// The signed-in guide's commission records (fixtures "guide_rewards.json": "income", 25 income
// records, the first with two after-sales, the second with a signed amount, the third of 0.004;
// "settle", 12 settlements of status 1, 2 and 3, the failed ones with a reason, the fifth
// settling one with a note), paged in fixture order; a withdrawal adds a settling record at the
// head of the settlements (addSettlement).
//
// Routes (gateway calls by "appApiName"; business parameters under "param"):
//   "VAVIrezorir.guideData.queryProfitSharingList" {"pageSize" 1..50, "pageIndex" >= 1}:
//       {"pageList": [{"tradeId", "tradeTime", "amount", "statusDesc", "rightsList":
//       [{"rightsId", "rightsTime", "rightsAmount", "rightsDesc"}]}], "pageSize", "pageNum",
//       "totalCount"};
//   "VAVIrezorir.guideData.querySettleList" (the same paging): {"pageList": [{"settleNo",
//       "settleTime", "settleAmount", "settleStatus", "desc"}], ...}.
//   A paging outside the limits is BadRequestCode. Scope: the guide's own view of the statistics
//   check (SandboxDataScope.h): the session's guide, the guide statistics right at the store.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxGuideRewardRecords : public SandboxService
{
public:
    static constexpr const char *IncomeApi = "VAVIrezorir.guideData.queryProfitSharingList";
    static constexpr const char *SettleApi = "VAVIrezorir.guideData.querySettleList";

    explicit SandboxGuideRewardRecords(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // A settling record for a withdrawal of `amount` (text) by guide `wid`, at the list's head.
    void addSettlement(const QString &wid, const QString &settleNo, const QString &amount, qint64 timeMs);

    QJsonObject answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid) const;

private:
    const QJsonObject m_fixture;
    SandboxDataScope m_scope;
    mutable std::mutex m_mutex;
    QHash<QString, QJsonArray> m_added; // guarded: settlements per guide, newest first
};
