#include "ECTestLostAnswer.h"

#include "PZNetworkServiceManager.h"

namespace ECTestLostAnswer {

QStringList kinds()
{
    return {QStringLiteral("held past the time-out"), QStringLiteral("truncated body"),
            QStringLiteral("reset after the change")};
}

SandboxGateway::Behaviour behaviour(const QString &kind)
{
    SandboxGateway::Behaviour lost;
    lost.times = 1;
    if (kind == QLatin1String("held past the time-out"))
        lost.holdAnswer = true;
    else if (kind == QLatin1String("truncated body"))
        lost.truncateBody = true;
    else
        lost.dropConnection = true;
    return lost;
}

Scope::Scope(SandboxGateway &gateway, int timeoutMs) : m_gateway(gateway)
{
    auto &engine = PZNetworkServiceManager::sharedManager();
    m_timeoutMs = engine.jsonTimeoutMs();
    m_deadlineMs = engine.jsonDeadlineMs();
    // Long enough for any answer that does come on a loaded machine, short enough that a held
    // one ends the case soon.
    engine.setJsonTimeoutMs(timeoutMs);
}

Scope::~Scope()
{
    auto &engine = PZNetworkServiceManager::sharedManager();
    engine.setJsonTimeoutMs(m_timeoutMs);
    engine.setJsonDeadlineMs(m_deadlineMs);
    m_gateway.releaseAll();
}

} // namespace ECTestLostAnswer
