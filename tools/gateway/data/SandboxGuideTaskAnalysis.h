#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// How the session guide's tasks went on one day (fixtures "guide_sales.json": "tasks" with the
// "ended" and "ongoing" lists, "taskDesc"): every day holds two ended tasks (the first with
// five figures) and one task in progress, each "taskTime" naming the day asked.
//
// Route (gateway call by "appApiName"; business parameters under "param"):
//   "ZODud.guideTaskStatistical.queryAppTaskAnalyzeList" {"pageSize", "pageIndex", "storeId",
//       "pid", "queryParameter": {"startTime" "yyyy-MM-dd 00:00:00", "endTime" the same day
//       "23:59:59", "guideId" (never read), "status" 1 ended | 2 in progress, "isNew"}}:
//       {"pageList": [{"taskId", "taskName", "taskTime", "taskTarget", "taskCompleteDesc",
//       "completeRate", "data": [{"title", "value"}]}], "totalCount", "statiaTaskAwardDes"}.
//   Another status, or times that are not one whole day, is BadRequestCode.
//
// The guide is the session's account (the guide statistics scope, SandboxDataScope.h).
//
// Thread-safe: the fixtures are read once and never changed.
class SandboxGuideTaskAnalysis : public SandboxService
{
public:
    static constexpr const char *TaskAnalyzeApi = "ZODud.guideTaskStatistical.queryAppTaskAnalyzeList";

    explicit SandboxGuideTaskAnalysis(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    SandboxDataScope &scope() { return m_scope; }
    QJsonObject answerFor(const QJsonObject &body, const QString &sessionWid) const;

private:
    const QJsonObject m_fixture;
    SandboxDataScope m_scope;
};
