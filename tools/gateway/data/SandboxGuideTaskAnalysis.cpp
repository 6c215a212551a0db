/*
 * Answers the tasks of one day, ended or in progress, from a fixture read once. answerFor checks
 * the scope first, then the paging, status and day together, and pages the chosen list. The
 * fixture tasks carry over to whatever day is asked; only "taskTime" is made from the request. The
 * scope decides whether an answer is given, but the guide it names does not select the tasks.
 */
#include "SandboxGuideTaskAnalysis.h"

#include "SandboxJsonText.h"

#include <QDate>
#include <QDir>
#include <QJsonArray>

SandboxGuideTaskAnalysis::SandboxGuideTaskAnalysis(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_sales.json")))),
      m_scope(fixturesDir)
{
}

bool SandboxGuideTaskAnalysis::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(TaskAnalyzeApi);
}

bool SandboxGuideTaskAnalysis::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxGuideTaskAnalysis::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request.json, request.sessionWid));
}

void SandboxGuideTaskAnalysis::reset()
{
    m_scope.reset();
}

QJsonObject SandboxGuideTaskAnalysis::answerFor(const QJsonObject &body, const QString &sessionWid) const
{
    const SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, 1);
    if (!scope.allowed)
        return scope.refusal;
    const auto page = SandboxJsonText::page(scope.param);
    const QJsonObject query = scope.param.value(QStringLiteral("queryParameter")).toObject();
    const qint64 status = SandboxJsonText::integer(query.value(QStringLiteral("status")), 0);
    const QString start = query.value(QStringLiteral("startTime")).toString();
    const QString end = query.value(QStringLiteral("endTime")).toString();
    const QDate day = QDate::fromString(start.left(10), QStringLiteral("yyyy-MM-dd"));
    // The times must be the two ends of one real day: "2024-05-01 00:00:00" goes with "2024-05-01
    // 23:59:59", while another end day or "2024-02-30" is refused. A missing status reads as 0 and
    // fails too. The test of page here is what allows page to be dereferenced below.
    if (!page || (status != 1 && status != 2) || !day.isValid()
        || start != start.left(10) + QStringLiteral(" 00:00:00") || end != start.left(10) + QStringLiteral(" 23:59:59"))
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("查询参数错误"));

    const QJsonArray tasks = m_fixture.value(QStringLiteral("tasks")).toObject()
                                 .value(status == 1 ? QStringLiteral("ended") : QStringLiteral("ongoing")).toArray();
    QJsonArray pageList;
    // Pages count from 1, so page 1 starts at index 0, and a page past the end is empty.
    for (qint64 i = (page->index - 1) * page->size; i < tasks.size() && i < page->index * page->size; ++i) {
        // Works on a copy, which leaves the shared fixture unchanged for concurrent requests.
        QJsonObject task = tasks.at(i).toObject();
        task.insert(QStringLiteral("taskTime"), start.left(10) + QStringLiteral(" 09:00-21:00"));
        pageList.append(task);
    }
    // "totalCount" covers the whole list of that status, not just this page.
    return SandboxJsonText::success(QJsonObject{{"pageList", pageList},
                                                {"totalCount", tasks.size()},
                                                {"statiaTaskAwardDes", m_fixture.value(QStringLiteral("taskDesc"))}});
}
