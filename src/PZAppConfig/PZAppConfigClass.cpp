#include "PZAppConfigClass.h"

#include "QNBuildSettings.h"
#include "QNGatewayAddress.h"

namespace {
// One configuration server per environment group, from the build settings.
QString trimmed(const char *address)
{
    QString text = QNGatewayAddress::atRunTime(address);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QString &testServer()
{
    static QString address = trimmed(QNBuildSettings::QNAppConfigServerA);
    return address;
}

QString &productionServer()
{
    static QString address = trimmed(QNBuildSettings::QNAppConfigServerB);
    return address;
}
} // namespace

PZAppConfigClass &PZAppConfigClass::sharedInstance()
{
    static PZAppConfigClass instance;
    return instance;
}

QString PZAppConfigClass::sdkVersion()
{
    return QStringLiteral("0.1.48");
}

void PZAppConfigClass::setEnvType(int envType)
{
    m_envType = envType;
    if (envType == -1 || envType == 0)
        m_serverAddress = testServer();
    else if (envType >= 1 && envType <= 3)
        m_serverAddress = productionServer();
}

void PZAppConfigClass::setServerAddresses(const QString &test, const QString &production)
{
    testServer() = test;
    productionServer() = production;
}
