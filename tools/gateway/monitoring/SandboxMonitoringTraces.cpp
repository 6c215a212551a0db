/*
 * Collects signed batches of trace records in memory and hands them back for inspection. answer()
 * checks the sign, then the shape of the whole body, and only then appends the batch under the
 * lock that batches(), records() and reset() share.
 */
#include "SandboxMonitoringTraces.h"

#include "SandboxJsonText.h"
#include "SandboxMonitoringSign.h"

bool SandboxMonitoringTraces::handles(const QString &routeKey) const { return routeKey == QLatin1String(Path); }

bool SandboxMonitoringTraces::claims(const RequestContext &request) const
{
    return !request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxMonitoringTraces::answer(const RequestContext &request)
{
    if (const auto refused = SandboxMonitoringSign::refusal(request))
        return SandboxAnswer::json(*refused);
    if (!request.document.isArray())
        return SandboxAnswer::json(SandboxJsonText::error(BadRequestCode, QStringLiteral("上报内容格式错误")));
    const QJsonArray batch = request.document.array();
    // Every record is checked before anything is stored, so one bad record refuses the batch as a
    // whole: of [{}, 5] nothing is kept. An empty array passes and is kept as an empty batch.
    for (const QJsonValue &record : batch) {
        if (!record.isObject())
            return SandboxAnswer::json(SandboxJsonText::error(BadRequestCode, QStringLiteral("上报内容格式错误")));
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_batches << batch;
    return SandboxAnswer::json({{QStringLiteral("errcode"), QStringLiteral("0")}, {QStringLiteral("errmsg"), QStringLiteral("ok")}});
}

void SandboxMonitoringTraces::reset()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_batches.clear();
}

QList<QJsonArray> SandboxMonitoringTraces::batches() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_batches;
}

// Flattens the batches into one array: two batches of 2 and 3 records give 5, and the borders
// between them are lost. batches() keeps them.
QJsonArray SandboxMonitoringTraces::records() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    QJsonArray all;
    for (const QJsonArray &batch : m_batches) {
        for (const QJsonValue &record : batch)
            all.append(record);
    }
    return all;
}
