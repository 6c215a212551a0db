#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QString>

// The task information cards of cyclic guide tasks (fixtures "quest_info.json":
// {"quests": {"<cyclicQuestId>": [{"key", "value"}, …]}}): the guide tasks 95001 (revisit, in
// progress), 95002 (coupons), 95003 (goods), 95004 (material), 95005 (ended), the marketing tasks
// 96001–96003 and the maintenance revisit tasks 97001–97002, each with its name, kind, period and
// description.
//
// "ZODud.guideReturnVisit.getQuestInfo" {"cyclicQuestId": number or decimal text}: {"info": the
// task's rows}. An id no task has is refused (UnknownQuestCode, "任务不存在或已删除"); a missing or
// malformed id (BadRequestCode, "任务编号错误").
//
// Stateless apart from the fixture read at construction; thread-safe.
class SandboxQuestInfo : public SandboxService
{
public:
    static constexpr const char *QuestInfoApi = "ZODud.guideReturnVisit.getQuestInfo";
    static constexpr const char *UnknownQuestCode = "40401";
    static constexpr const char *BadRequestCode = "40002";

    explicit SandboxQuestInfo(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QJsonObject &body) const;

    // The rows of a task; empty for an unknown one.
    QJsonArray info(qint64 cyclicQuestId) const;

private:
    QHash<qint64, QJsonArray> m_quests;
};
