#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// The store data hub's own answers (fixtures "store_data.json"): the filter groups the
// statistics filter sheet offers and the fiscal periods of the guide performance tab. Every
// request passes the statistics scope first (SandboxDataScope.h: rights of the acting store,
// the guide always the session's account).
//
// Routes (paths with or without the "/zodud" prefix and leading slash):
//   "ec/data/querySelectionPage" {"bizType" (-1, 0, 1), "guideWid" (never read)}:
//       {"filterList": [{"filterName", "filterSort", "filterType", "fieldName",
//       "filterValueList": [{"name", "value", "type", "isUnlimited", "isUse"}]}]}.
//       Store views (-1, 0): "统计周期" (dateType: 今日 0, 昨日 1, 近7天 2, 近30天 3), "访客类型"
//       (visitorType: 不限 "" (unlimited), 新访客 1, 老访客 2, 会员 3 not usable), "渠道"
//       (channel: 全部渠道 0 (unlimited), 线上 1, 线下 2). The guide's view (1): the first two.
//   "ec/guideData/queryGuideFiscalYearDetailList" {"queryType" 1 (store, store statistics
//       right) | 2 (the session's guide, guide statistics right), "guiderWid" (never read)}:
//       {"fiscalYearList": [{"fiscalYear", "isCanClick", "cycleDetailVoList": [{"cycleName",
//       "isCanClick"}]}], "selectYearModel": {"fiscalYear"}, "selectCycleModel": {"cycleName"}}.
//       The store's, in this order: 2025财年, 2026财年 (11月, 12月, then the four seasons: 第四季度 the
//       latest choosable), 2027财年 (not selectable). The
//       guide 10006's: 2026财年 with 12月 chosen (1月 not selectable); guide 10099's: 2024财年
//       第一季度; any other guide: an empty list and no chosen year. Another queryType is
//       BadRequestCode. Every cycle carries "cycleId" ("2026Q4", "2026M12"), "beginDate" and
//       "endDate", every year "cycleType" 1.
//   "ec/guideData/queryGuideStoreDataTrend" (the store's, store statistics right) and
//   "ec/guideData/queryGuideAchievementTrend" (the session's guide, guide statistics right;
//       "guiderWid" never read) {"trendType" 1..4 (else BadRequestCode), "cycleId", ...}:
//       {"data": [{"name", "colour", "isRate", "isDefault", "type", "data": [[label, value]]}]},
//       31 daily points a line, the same lines for every trend kind, keyed by "cycleId": the store's 2026Q4 (销售额,
//       目标额 off, 完成率 a rate) and 2026Q3 (销售额, 完成率); guide 10006's 2026M12 (个人销售额,
//       个人目标 off, 目标完成率 a rate) and 2026Q3 (个人销售额, 目标完成率). Any other cycle or
//       guide: no lines.
//
// Thread-safe: the gateway's worker threads call it concurrently; the fixtures are read once.
class SandboxStoreData : public SandboxService
{
public:
    static constexpr const char *SelectionPagePath = "ec/data/querySelectionPage";
    static constexpr const char *GuideFiscalPath = "ec/guideData/queryGuideFiscalYearDetailList";
    static constexpr const char *StoreTrendPath = "ec/guideData/queryGuideStoreDataTrend";
    static constexpr const char *GuideTrendPath = "ec/guideData/queryGuideAchievementTrend";

    explicit SandboxStoreData(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // The scope check this service applies (tests change a store's rights through it).
    SandboxDataScope &scope() { return m_scope; }
    // The answer envelope of a route (without the "/zodud" prefix) to a request body.
    QJsonObject answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid) const;

private:
    QJsonObject trendAnswer(bool guide, const QJsonObject &body, const QString &sessionWid) const;

    const QJsonObject m_fixture;
    SandboxDataScope m_scope;
};
