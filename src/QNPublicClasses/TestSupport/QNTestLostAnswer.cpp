#include "QNTestLostAnswer.h"

#include "PZNetworkServiceManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

namespace QNTestLostAnswer {

QStringList kinds()
{
    return {QStringLiteral("held past the time-out"), QStringLiteral("truncated body"),
            QStringLiteral("reset after the change"), QStringLiteral("502 after the change")};
}

SandboxGateway::Behaviour behaviour(const QString &kind)
{
    SandboxGateway::Behaviour lost;
    lost.times = 1;
    if (kind == QLatin1String("held past the time-out"))
        lost.holdAnswer = true;
    else if (kind == QLatin1String("truncated body"))
        lost.truncateBody = true;
    else if (kind == QLatin1String("502 after the change"))
        lost.statusAfterChange = 502;
    else
        lost.dropConnection = true;
    return lost;
}

bool timeOutHeldAnswer(SandboxGateway &gateway, const QString &routeKey)
{
    // The suite's patience: a loaded machine may take long to reach the handler.
    constexpr int kHeldPatienceMs = 30000;
    if (!QTest::qWaitFor([&gateway, &routeKey] { return gateway.heldCount(routeKey) > 0; }, kHeldPatienceMs))
        return false;
    const auto running = [] {
        QList<QNetworkReply *> found;
        const auto replies = PZNetworkServiceManager::sharedManager().normalManager()->findChildren<QNetworkReply *>(
            QString(), Qt::FindDirectChildrenOnly);
        for (QNetworkReply *reply : replies) {
            if (reply->isRunning())
                found.append(reply);
        }
        return found;
    };
    // The page's other requests (a list loading beside the change) answer first, as they would
    // before a real time-out: only the held change's request is left to time out. A page that
    // keeps asking is timed out as it stands once the patience is spent.
    (void)QTest::qWaitFor([&] { return running().size() <= gateway.heldCount(routeKey); }, kHeldPatienceMs);
    // An abort the engine did not mark as a cancellation is what its time-out does.
    for (QNetworkReply *reply : running())
        reply->abort();
    return true;
}

bool timeOutHeldRequest(SandboxGateway &gateway, const QString &routeKey)
{
    // heldCount() counts a parked request as it counts a parked answer.
    return timeOutHeldAnswer(gateway, routeKey);
}

bool loseAnswer(SandboxGateway &gateway, const QString &routeKey, const QString &kind)
{
    return kind != QLatin1String("held past the time-out") || timeOutHeldAnswer(gateway, routeKey);
}

Scope::Scope(SandboxGateway &gateway, int timeoutMs) : m_gateway(gateway)
{
    auto &engine = PZNetworkServiceManager::sharedManager();
    m_timeoutMs = engine.jsonTimeoutMs();
    m_deadlineMs = engine.jsonDeadlineMs();
    // Long enough for any answer that does come on a loaded machine, short enough that a held
    // one ends the case soon.
    if (timeoutMs > 0)
        engine.setJsonTimeoutMs(timeoutMs);
}

Scope::~Scope()
{
    auto &engine = PZNetworkServiceManager::sharedManager();
    engine.setJsonTimeoutMs(m_timeoutMs);
    engine.setJsonDeadlineMs(m_deadlineMs);
    m_gateway.releaseAll();
}

} // namespace QNTestLostAnswer
