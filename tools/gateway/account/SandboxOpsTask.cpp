/*
 * Lays the next scripted status over the fixture's answer, taking one from the front of a
 * mutex-guarded list per request until none is left.
 */
#include "SandboxOpsTask.h"

#include <QJsonDocument>
#include <QJsonObject>

SandboxAnswer SandboxOpsTask::answer(const RequestContext &request)
{
    // Fetched before the lock, so the mutex is held for the list alone and never across the
    // fixture lookup.
    const SandboxAnswer fixture = request.fixtureAnswer();
    QString status;
    {
        std::lock_guard lock(m_mutex);
        if (m_statuses.isEmpty())
            return fixture;
        status = m_statuses.takeFirst();
    }
    QJsonObject object = QJsonDocument::fromJson(fixture.body).object();
    // A missing fixture still answers the scripted status.
    if (fixture.status != 200 || object.isEmpty())
        object = {{QStringLiteral("errcode"), QStringLiteral("0")}, {QStringLiteral("errmsg"), QStringLiteral("success")}};
    QJsonObject data = object.value(QStringLiteral("data")).toObject();
    // The other fields of data stay; only status is replaced.
    data.insert(QStringLiteral("status"), status);
    object.insert(QStringLiteral("data"), data);
    return SandboxAnswer::json(object);
}

void SandboxOpsTask::script(const QList<QString> &statuses)
{
    std::lock_guard lock(m_mutex);
    m_statuses = statuses;
}

int SandboxOpsTask::statusesLeft() const
{
    std::lock_guard lock(m_mutex);
    return int(m_statuses.size());
}
