/*
 * Answers five statistics routes from one fixture that is read at construction and only looked up
 * afterwards. A request passes claims(), then answer() strips the route and hands it to
 * answerFor(), which lets the scope check refuse first and then picks the best fitting fixture
 * entry. The scope object is the only state that changes, through scope() and reset().
 */
#include "SandboxTradeFlow.h"

#include "SandboxJsonText.h"

#include <QDir>

namespace {
bool tfIsOwn(const QString &key)
{
    // The comparison is exact, so callers pass the key through SandboxDataScope::route() first.
    for (const char *path : {SandboxTradeFlow::TradeTransformPath, SandboxTradeFlow::TradeIndexPath,
                             SandboxTradeFlow::TradeChartPath, SandboxTradeFlow::FlowIndexPath,
                             SandboxTradeFlow::FlowChartPath}) {
        if (key == QLatin1String(path))
            return true;
    }
    return false;
}

// The business view is checked by the scope; the guide's figures never come from a request's
// own "guideWid".
QString tfParamText(const QJsonObject &param, const QString &key, qint64 bizType)
{
    if (key == QLatin1String("bizType"))
        return QString::number(bizType == 1 ? 1 : 0);
    return SandboxJsonText::text(param.value(key));
}

// What a route answers when no fixture entry matches: nothing to show.
QJsonObject tfEmpty(const QString &route)
{
    if (route == QLatin1String(SandboxTradeFlow::TradeChartPath) || route == QLatin1String(SandboxTradeFlow::FlowChartPath))
        return QJsonObject{{"data", QJsonArray()}};
    if (route == QLatin1String(SandboxTradeFlow::TradeTransformPath))
        return QJsonObject{{"description", QJsonArray()}};
    return QJsonObject{{"indexDataList", QJsonArray()}, {"description", QJsonArray()}};
}
} // namespace

SandboxTradeFlow::SandboxTradeFlow(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("statistics_trade_flow.json")))),
      m_scope(fixturesDir)
{
}

bool SandboxTradeFlow::handles(const QString &routeKey) const
{
    return tfIsOwn(SandboxDataScope::route(routeKey));
}

bool SandboxTradeFlow::claims(const RequestContext &request) const
{
    // Path requests only: an API name that happens to read the same is another service's.
    return !request.isApi && handles(request.routeKey);
}

void SandboxTradeFlow::reset()
{
    // The fixture is never written after construction, so only the scope has anything to put back.
    m_scope.reset();
}

SandboxDataScope &SandboxTradeFlow::scope()
{
    return m_scope;
}

SandboxAnswer SandboxTradeFlow::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(SandboxDataScope::route(request.routeKey), request.json, request.sessionWid));
}

QJsonObject SandboxTradeFlow::answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid) const
{
    if (!tfIsOwn(route))
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("未知的统计接口"));
    const QJsonValue paramValue = body.value(QStringLiteral("param"));
    // A missing or null "param" goes on to the scope check; a text, number or list is refused
    // before it.
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject())
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("参数错误"));
    const SandboxDataScope::Scope scope = m_scope.check(body, sessionWid);
    if (!scope.allowed)
        return scope.refusal;
    // Matching uses the parameters the scope hands back, not those of the raw body.
    const QJsonObject &param = scope.param;
    QJsonObject best;
    // Starting at -1 lets an entry with an empty "when" (0 keys) win, and leaves a negative value
    // as the sign that nothing matched.
    qsizetype bestKeys = -1;
    for (const QJsonValue &entry : m_fixture.value(route).toArray()) {
        QJsonObject when = entry.toObject().value(QStringLiteral("when")).toObject();
        // Counted before the default is added: an entry that spells out "bizType" "0" scores one
        // key more than an otherwise equal entry without it, and so wins.
        const qsizetype keys = when.size();
        if (!when.contains(QStringLiteral("bizType")))
            when.insert(QStringLiteral("bizType"), QStringLiteral("0"));
        bool matches = true;
        for (auto it = when.begin(); it != when.end() && matches; ++it)
            matches = tfParamText(param, it.key(), scope.bizType) == SandboxJsonText::text(it.value());
        if (matches && keys > bestKeys) {
            best = entry.toObject().value(QStringLiteral("data")).toObject();
            bestKeys = keys;
        }
    }
    return SandboxJsonText::success(bestKeys < 0 ? tfEmpty(route) : best);
}
