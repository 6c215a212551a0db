#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// The store's guide task assessment (fixtures "guide_performance.json": "assess" by task status,
// "assessGuides"), gateway API names. Both need the store statistics right at the acting store
// (SandboxDataScope.h); the store is the body's "storeId", judged against the session's account.
//   ZODud.guideTaskStatistical.queryAppGuideAssessStoreData {"storeId", "pid", "status" 1 | 2
//       (else BadRequestCode), "fiscalYear", "cycleType", "cycleId", "startTime", "endTime"}:
//       the eight figures and the query's echo; status 2 (in progress) guideNum 12,
//       paymentPeopleNum 5, needPaymentAmount 1234.4, paymentAmount 99.6; status 1 other figures.
//   ZODud.guideTaskStatistical.queryAppGuideAssessGuideList {"pageIndex", "pageSize", "storeId",
//       "orderBy": [{"field", "sort"}], "queryParameter": {period}}: {"pageList", "totalCount"},
//       12 guides ranked "01"… by completed tasks, descending (ascending when the first
//       "orderBy" entry's "sort" is "ASC"); finish rates 100, 85.6, 80, …, 0.
//
// Thread-safe: the fixtures are read once.
class SandboxGuideAssessment : public SandboxService
{
public:
    static constexpr const char *AssessStoreApi = "ZODud.guideTaskStatistical.queryAppGuideAssessStoreData";
    static constexpr const char *AssessGuideListApi = "ZODud.guideTaskStatistical.queryAppGuideAssessGuideList";

    explicit SandboxGuideAssessment(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    QJsonObject answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid) const;

private:
    const QJsonObject m_fixture;
    SandboxDataScope m_scope;
};
