/*
 * Serves one of the fixture's named strategies as JSON text inside a signed answer. The
 * constructor loads the strategies and the default name once; afterwards useStrategy() and
 * setUnparsable() choose what answer() sends, and reset() returns to the default. The lock covers
 * the chosen name, the unparsable switch and the counter, while the strategies themselves stay
 * unchanged after construction.
 */
#include "SandboxMonitoringStrategy.h"

#include "SandboxJsonText.h"
#include "SandboxMonitoringSign.h"

#include <QDir>
#include <QJsonDocument>

SandboxMonitoringStrategy::SandboxMonitoringStrategy(const QString &fixturesDir)
{
    const QJsonObject fixture =
        SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("monitoring_strategies.json")));
    m_strategies = fixture.value(QStringLiteral("strategies")).toObject();
    m_default = fixture.value(QStringLiteral("current")).toString();
    m_current = m_default;
}

bool SandboxMonitoringStrategy::handles(const QString &routeKey) const { return routeKey == QLatin1String(Path); }

// Only a plain path is taken: a gateway API call is declined even if its name equals the path.
bool SandboxMonitoringStrategy::claims(const RequestContext &request) const
{
    return !request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxMonitoringStrategy::answer(const RequestContext &request)
{
    if (const auto refused = SandboxMonitoringSign::refusal(request))
        return SandboxAnswer::json(*refused);
    const QString appKey = request.json.value(QStringLiteral("param")).toObject().value(QStringLiteral("appKey")).toString();
    if (appKey.isEmpty())
        return SandboxAnswer::json(SandboxJsonText::error(BadRequestCode, QStringLiteral("缺少appKey")));
    std::lock_guard<std::mutex> guard(m_lock);
    // Counted after both checks, so answered() leaves out requests refused for their sign or a
    // missing app key.
    ++m_answered;
    // The strategy is sent as a string holding JSON, so the client has to parse a second time. The
    // text for the unparsable case fails that second parse, while the envelope around it stays
    // valid JSON.
    const QString config = m_unparsable
                               ? QStringLiteral("{canUpload: yes")
                               : QString::fromUtf8(QJsonDocument(m_strategies.value(m_current).toObject()).toJson(QJsonDocument::Compact));
    return SandboxAnswer::json({{QStringLiteral("errcode"), QStringLiteral("0")},
                                {QStringLiteral("errmsg"), QStringLiteral("ok")},
                                {QStringLiteral("data"), QJsonObject{{QStringLiteral("jsonConfig"), config}}}});
}

void SandboxMonitoringStrategy::reset()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_current = m_default;
    m_unparsable = false;
    m_answered = 0;
}

bool SandboxMonitoringStrategy::useStrategy(const QString &name)
{
    // An unknown name leaves the current strategy in place. The lookup needs no lock because
    // m_strategies is written only by the constructor.
    if (!m_strategies.contains(name))
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    m_current = name;
    return true;
}

void SandboxMonitoringStrategy::setUnparsable(bool on)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_unparsable = on;
}

int SandboxMonitoringStrategy::answered() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_answered;
}
