/*
 * Keeps the shared environment and server address and writes the log lines; setEnvType stores the
 * environment before it sets the address.
 */
#include "PZMiniAppConfig.h"

#include "QNBuildSettings.h"
#include "QNGatewayAddress.h"
#include "QNLog.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(pzMiniAppLog, "qn.miniapp")
constexpr int kReleaseEnv = 2;
} // namespace

PZMiniAppConfig &PZMiniAppConfig::sharedConfig()
{
    static PZMiniAppConfig config;
    return config;
}

// Until this or configServer runs, serverAddress is empty.
void PZMiniAppConfig::setEnvType(int envType)
{
    m_envType = envType;
    configServer(envType);
}

void PZMiniAppConfig::configServer(int)
{
    // Every environment publishes on the one server of the build's settings.
    serverAddress = QNGatewayAddress::atRunTime(QNBuildSettings::QNMiniAppServer);
    // A non-empty address ends in a slash, so a path can be appended directly; an empty one stays
    // empty instead of becoming a bare slash.
    if (!serverAddress.isEmpty() && !serverAddress.endsWith(QLatin1Char('/')))
        serverAddress += QLatin1Char('/');
}

void HBLog(const QString &message)
{
    // Environment 0, the value held before setEnvType is called, still logs.
    if (PZMiniAppConfig::sharedConfig().envType() == kReleaseEnv)
        return;
    qCDebug(pzMiniAppLog).noquote() << QNLogging::maskSecrets(QStringLiteral("~~~~~PZMiniApp内部测试消息:------->(%1)").arg(message));
}

void PZSystemLog(const QString &message) { qCDebug(pzMiniAppLog).noquote() << QNLogging::maskSecrets(message); }

void PZLog(const QString &message)
{
    if (!PZMiniAppConfig::sharedConfig().enableLog)
        return;
    qCDebug(pzMiniAppLog).noquote() << QNLogging::maskSecrets(QStringLiteral("~~~~~PZMiniApp:------->(%1)").arg(message));
}
