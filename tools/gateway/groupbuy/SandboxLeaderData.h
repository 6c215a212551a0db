#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// A community group-buy leader's own data (fixtures "leader_data.json"): the reward figures,
// the ranking of the community's customers, the ranking of its goods and the income and
// settlement ledger.
//
// Routes (API names):
//   "VAVIrezorir.communityGroupon.queryCommunityData" {}: the reward figures {"expectReward",
//       "waitRemitReward", "alreadyRemitReward", "dataInfoDes", ...} of the fixture's "award".
//   "VAVIrezorir.communityGroupon.getCommunityClientList" {"pageSize", "pageIndex", "orderBy":
//       [{"field", "sort"}], "queryParameter": {"bizName"}}: the customers whose nickname holds
//       "bizName", ordered by the option's field ("contributeAmount", "shareTimes",
//       "rightsTimes"; "asc" or "desc"), paged: {"pageList", "totalCount"} and, on page 1 only,
//       "sortIndex" (the options) and "myCustomDes" (the explanation).
//   "VAVIrezorir.communityGroupon.getCommunityGoodsList" {"pageSize", "pageIndex",
//       "queryParameter": {"bizType", "bizName"}}: the goods whose name holds "bizName", ranked by
//       the type's figure (1 sales count, 2 sales amount; absent 1), each numbered "sellSort" by
//       its place: {"pageList", "totalCount"} and "sortIndex" on page 1 only.
//   "VAVIrezorir.communityGroupon.queryLedgerDetials" {"pageSize", "pageIndex", "type" (1 income,
//       2 settlement), "source"}: that list's orders, newest pay time first (the fixture's pay
//       times are milliseconds), paged: {"pageList" (each with its "rights"), "totalCount",
//       "ledgerDetials"}.
//
// The rankings need the community statistics right "zoDud#work.communitystatistics" of the
// signed-in account at the acting store, matched as a whole ";"-separated code (a right whose
// name merely contains it opens nothing): refused with NoRightCode. A page size outside 1..50 or
// an index below 1 is refused with BadRequestCode.
//
// Fixture data: 23 customers, three customer options; 15 goods, two goods options; 12 income
// orders over December and November 2026 (five with after-sales, amounts up to 1,234,567.89)
// and 4 settlements; the award's figures 1,234,567.89 expected, 199,999.99 waiting, 12.50 paid.
//
// Thread-safe: the fixtures are read once and only read.
class SandboxLeaderData : public SandboxService
{
public:
    static constexpr const char *AwardApi = "VAVIrezorir.communityGroupon.queryCommunityData";
    static constexpr const char *ClientsApi = "VAVIrezorir.communityGroupon.getCommunityClientList";
    static constexpr const char *GoodsApi = "VAVIrezorir.communityGroupon.getCommunityGoodsList";
    static constexpr const char *LedgerApi = "VAVIrezorir.communityGroupon.queryLedgerDetials";
    static constexpr const char *StatisticsRight = "zoDud#work.communitystatistics";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";

    explicit SandboxLeaderData(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;

    // The answer envelope to a route's "param", judged with `rights` (the acting account's
    // rights text at the store).
    QJsonObject answerFor(const QString &route, const QJsonObject &param, const QString &rights) const;
    // Whether the ";"-separated rights text holds `code` as one whole entry.
    static bool holdsRight(const QString &rights, const QString &code);

private:
    QJsonObject clients(const QJsonObject &param) const;
    QJsonObject goods(const QJsonObject &param) const;
    QJsonObject ledger(const QJsonObject &param) const;

    const QJsonObject m_fixture;
    const QString m_fixturesDir;
};
