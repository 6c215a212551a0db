#include "QNGatewayAddress.h"

#include "QNBuildSettings.h"

#include <QUrl>

namespace {

// The configured sandbox's port, from the development address every sandbox address shares.
int configuredGatewayPort()
{
    static const int port = QUrl(QString::fromUtf8(QNBuildSettings::QNDevAppHost)).port(0);
    return port;
}

int readOverridePort()
{
    bool ok = false;
    const int port = qEnvironmentVariable("QN_GATEWAY_PORT").trimmed().toInt(&ok);
    return ok && port > 0 && port <= 65535 ? port : 0;
}

} // namespace

namespace QNGatewayAddress {

int overridePort()
{
    return readOverridePort();
}

QString atRunTime(const QString &configured)
{
    const int port = overridePort();
    const int sandbox = configuredGatewayPort();
    if (port == 0 || sandbox == 0 || port == sandbox)
        return configured;
    // Textual, not through QUrl: templates such as "{bucket}" must reach their users unencoded.
    for (const QLatin1StringView host : {QLatin1StringView("http://127.0.0.1:"), QLatin1StringView("http://localhost:")}) {
        const QString prefix = host + QString::number(sandbox);
        if (!configured.startsWith(prefix))
            continue;
        const QStringView rest = QStringView(configured).mid(prefix.size());
        if (!rest.isEmpty() && rest.front() != u'/')
            continue; // another port that merely starts with the same digits
        return host + QString::number(port) + rest.toString();
    }
    return configured;
}

QString atRunTime(const char *configured)
{
    return atRunTime(QString::fromUtf8(configured));
}

} // namespace QNGatewayAddress
