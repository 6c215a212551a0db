#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// A guide's own performance and the customers who contributed to it (fixtures
// "guide_sales.json": "own" by guide wid and cycle id, "customers" by guide wid,
// "contributionDesc"). Guide 10006 has 25 customers ranked 1–25 (customer 6 without a name);
// its own figures exist for "2026M12" (shopGuideSetting 0) and "2026M11" (3); any other cycle
// answers empty figures.
//
// Routes (paths with or without the "/zodud" prefix; business parameters under "param"):
//   "ec/guideData/getCustomerAndSaleInfo" {"accessType", "fiscalYear", "cycleType",
//       "cycleId", "beginDate", "endDate"}: {"shopGuidePerformDetailData":
//       {"salesPerformanceAmount", "sellingProgramAmount", "achievementRanking",
//       "deductAmount"}, "customerData": the first customer, "shopGuideSetting", "total" (the
//       customer count as text), "myPerformDesc", "myClientContributionDesc",
//       "hotspotGoodsDesc", "performCompleteDesc"}.
//   "ec/guideData/queryCustomerDataList" {"pageSize", "pageIndex", "cycleId", ...,
//       "searchKey" (a name or phone containing it; empty or absent: all)}: {"pageList":
//       [{"customerName", "telephoneNum", "achievementRanking", "imgUrl", "clientId",
//       "contributionAmount"}], "totalCount", "myClientContributionListDesc"}.
//   A page that does not read is BadRequestCode.
//
// Both answer the session's guide only (the guide statistics scope, SandboxDataScope.h); a
// guide id in the body is never read.
//
// Thread-safe: the fixtures are read once and never changed.
class SandboxGuideContribution : public SandboxService
{
public:
    static constexpr const char *SaleInfoPath = "ec/guideData/getCustomerAndSaleInfo";
    static constexpr const char *CustomerListPath = "ec/guideData/queryCustomerDataList";

    explicit SandboxGuideContribution(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    SandboxDataScope &scope() { return m_scope; }
    QJsonObject answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid) const;

private:
    const QJsonObject m_fixture;
    SandboxDataScope m_scope;
};
