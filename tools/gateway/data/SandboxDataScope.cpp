#include "SandboxDataScope.h"

#include "SandboxJsonText.h"

SandboxDataScope::SandboxDataScope(const QString &fixturesDir) : m_stores(fixturesDir)
{
}

QString SandboxDataScope::rightsAt(const QString &storeId) const
{
    {
        std::lock_guard lock(m_mutex);
        if (const auto it = m_switched.constFind(storeId); it != m_switched.cend())
            return *it;
    }
    bool ok = false;
    const qint64 id = storeId.trimmed().toLongLong(&ok);
    return RequestContext::judgedRights(storeId, ok ? m_stores.rightsOf(id) : QString());
}

bool SandboxDataScope::holds(const QString &rights, const char *code)
{
    const QString wanted = QString::fromLatin1(code);
    for (const QString &entry : rights.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (entry.trimmed() == wanted)
            return true;
    }
    return false;
}

QString SandboxDataScope::route(const QString &routeKey)
{
    QString key = routeKey;
    if (key.startsWith(QLatin1String("/zodud/")))
        key = key.mid(7);
    while (key.startsWith(QLatin1Char('/')))
        key = key.mid(1);
    return key;
}

SandboxDataScope::Scope SandboxDataScope::check(const RequestContext &request) const
{
    return check(request.json, request.sessionWid);
}

SandboxDataScope::Scope SandboxDataScope::check(const QJsonObject &body, const QString &sessionWid) const
{
    return checked(body, sessionWid, std::nullopt);
}

SandboxDataScope::Scope SandboxDataScope::checkAs(const QJsonObject &body, const QString &sessionWid, qint64 bizType) const
{
    return checked(body, sessionWid, bizType);
}

SandboxDataScope::Scope SandboxDataScope::checked(const QJsonObject &body, const QString &sessionWid,
                                                  std::optional<qint64> bizType) const
{
    Scope scope;
    if (sessionWid.isEmpty()) {
        scope.refusal = SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录"));
        return scope;
    }
    const QJsonValue paramValue = body.value(QStringLiteral("param"));
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject()) {
        scope.refusal = SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
        return scope;
    }
    scope.param = paramValue.toObject();
    const QJsonValue bizValue = scope.param.value(QStringLiteral("bizType"));
    if (bizType)
        scope.bizType = *bizType;
    else
        scope.bizType = bizValue.isUndefined() || bizValue.isNull() ? 0 : SandboxJsonText::integer(bizValue, 99);
    if (scope.bizType < -1 || scope.bizType > 1) {
        scope.refusal = SandboxJsonText::error(BadRequestCode, QStringLiteral("数据类型错误"));
        return scope;
    }
    scope.storeId = SandboxJsonText::text(scope.param.value(QStringLiteral("storeId")));
    const QString rights = rightsAt(scope.storeId);
    if (scope.bizType == 1) {
        if (!holds(rights, GuideStatisticsRight)) {
            scope.refusal = SandboxJsonText::error(NoRightCode, QStringLiteral("您没有查看导购数据的权限，请联系管理员"));
            return scope;
        }
        // The guide is whoever is signed in; what the client names is not trusted.
        scope.guideWid = sessionWid;
    } else if (!holds(rights, StoreStatisticsRight)) {
        scope.refusal = SandboxJsonText::error(NoRightCode, QStringLiteral("您没有查看门店数据的权限，请联系管理员"));
        return scope;
    }
    scope.allowed = true;
    return scope;
}

void SandboxDataScope::setStoreRights(const QString &storeId, const QString &keys)
{
    std::lock_guard lock(m_mutex);
    m_switched.insert(storeId, keys);
}

void SandboxDataScope::reset()
{
    std::lock_guard lock(m_mutex);
    m_switched.clear();
}
