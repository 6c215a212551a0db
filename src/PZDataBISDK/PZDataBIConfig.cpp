#include "PZDataBIConfig.h"

#include "QNBuildSettings.h"
#include "QNGatewayAddress.h"
#include "QNLog.h"

#include <QUrl>

#include <cstdio>

namespace {
// The BI pages' base address of each environment group comes from the build settings.
QString biAddress(const char *address)
{
    return QNGatewayAddress::atRunTime(address);
}

struct Addresses
{
    QString test = biAddress(QNBuildSettings::QNDataBIPageTest);
    QString preRelease = biAddress(QNBuildSettings::QNDataBIPagePre);
    QString release = biAddress(QNBuildSettings::QNDataBIPageRelease);
};

Addresses &addresses()
{
    static Addresses value;
    return value;
}

int defaultPort(const QString &scheme)
{
    return scheme == QLatin1String("https") ? 443 : 80;
}
} // namespace

PZDataBIConfig &PZDataBIConfig::sharedInstance()
{
    static PZDataBIConfig instance;
    return instance;
}

QString PZDataBIConfig::getSDKVersion()
{
    return QStringLiteral("1.0.2");
}

void PZDataBIConfig::writeDiagnostic(const QString &line)
{
    std::fprintf(stderr, "=====BISDK版本%s日志输出=====\n%s\n", getSDKVersion().toUtf8().constData(),
                 QNLogging::maskSecrets(line).toUtf8().constData());
    std::fflush(stderr);
}

void PZDataBIConfig::setEnvType(int envType)
{
    if (envType == -1 || envType == 0)
        webBaseUrl = addresses().test;
    else if (envType == 1)
        webBaseUrl = addresses().preRelease;
    else if (envType == 2 || envType == 3)
        webBaseUrl = addresses().release;
}

void PZDataBIConfig::setBaseAddresses(const QString &test, const QString &preRelease, const QString &release)
{
    addresses() = {test, preRelease, release};
}

bool PZDataBIConfig::isBIHost(const QUrl &url) const
{
    const QUrl base(webBaseUrl);
    if (!base.isValid() || base.host().isEmpty() || !url.isValid())
        return false;
    return url.scheme() == base.scheme() && url.host().compare(base.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort(url.scheme())) == base.port(defaultPort(base.scheme()));
}
