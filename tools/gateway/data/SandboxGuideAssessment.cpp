#include "SandboxGuideAssessment.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>

#include <optional>

namespace {
const QString kSgaStore = QString::fromLatin1(SandboxGuideAssessment::AssessStoreApi);
const QString kSgaList = QString::fromLatin1(SandboxGuideAssessment::AssessGuideListApi);
} // namespace

SandboxGuideAssessment::SandboxGuideAssessment(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_performance.json")))),
      m_scope(fixturesDir)
{
}

bool SandboxGuideAssessment::handles(const QString &routeKey) const
{
    return routeKey == kSgaStore || routeKey == kSgaList;
}

bool SandboxGuideAssessment::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxGuideAssessment::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request.routeKey, request.json, request.sessionWid));
}

void SandboxGuideAssessment::reset()
{
    m_scope.reset();
}

QJsonObject SandboxGuideAssessment::answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid) const
{
    const SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, 0);
    if (!scope.allowed)
        return scope.refusal;
    if (route == kSgaStore) {
        const QString status = SandboxJsonText::text(scope.param.value(QStringLiteral("status")));
        const QJsonValue figures = m_fixture.value(QStringLiteral("assess")).toObject().value(status);
        if (!figures.isObject())
            return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("任务状态错误"));
        QJsonObject answer = figures.toObject();
        answer.insert(QStringLiteral("status"), SandboxJsonText::integer(scope.param.value(QStringLiteral("status")), 0));
        answer.insert(QStringLiteral("storeId"), SandboxJsonText::integer(scope.param.value(QStringLiteral("storeId")), 0));
        return SandboxJsonText::success(answer);
    }
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(scope.param);
    if (!page)
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("分页参数错误"));
    QJsonArray guides = m_fixture.value(QStringLiteral("assessGuides")).toArray();
    const QJsonObject first = scope.param.value(QStringLiteral("orderBy")).toArray().at(0).toObject();
    if (first.value(QStringLiteral("sort")).toString() == QLatin1String("ASC")) {
        QJsonArray reversed;
        for (qsizetype i = guides.size() - 1; i >= 0; --i)
            reversed.append(guides.at(i));
        guides = reversed;
    }
    QJsonArray rows;
    for (qint64 i = (page->index - 1) * page->size; i < qMin<qint64>(guides.size(), page->index * page->size); ++i)
        rows.append(guides.at(i));
    return SandboxJsonText::success(QJsonObject{{"pageList", rows}, {"totalCount", guides.size()}});
}
