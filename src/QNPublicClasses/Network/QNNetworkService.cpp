#include "QNNetworkService.h"

#include "PZNetworkDomainManager.h"
#include "PZNetworkOperateManager.h"
#include "PZNetworkTool.h"
#include "QNBuildSettings.h"
#include "QNRequestResponseRefactor.h"

namespace {
QList<PZNetworkDomainModel> gatewayDomains(const QString &endpoint)
{
    using namespace QNBuildSettings;
    const auto host = [](const char *h) { return QString::fromUtf8(h); };
    const QString test = QStringLiteral("lumexor/lumexorProcess/") + endpoint;
    const QString release = host(QNReleaseGatewayHost) + QStringLiteral("lumexorProcess/") + endpoint;
    return {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), host(QNDevAppHost) + test),
            PZNetworkDomainModel::modelTitle(QStringLiteral("qa"), host(QNTestAppHost) + test),
            PZNetworkDomainModel::modelTitle(QStringLiteral("pl"), host(QNPreAppHost) + test),
            PZNetworkDomainModel::modelTitle(QStringLiteral("release"), release),
            PZNetworkDomainModel::modelTitle(QStringLiteral("hoc"), release)};
}
} // namespace

void QNNetworkService::configNetworrkServiceWithNetworkEnvironment(qint64 networkMode)
{
    QNRequestResponseRefactor::install();
    auto &domains = PZNetworkDomainManager::sharedManager();
    domains.setNetworkBusiness(QStringLiteral("lumexor"), gatewayDomains(QStringLiteral("getResultByLumexor")));
    domains.setNetworkBusiness(QStringLiteral("lumexorExcludeToken"), gatewayDomains(QStringLiteral("lumexorExcludeToken")));
    domains.setCurrentNetworkEnvironment(networkMode);
    PZNetworkTool::setDefoutAesKey(QString::fromUtf8(QNBuildSettings::QNDefaultAesKey));
}

void QNNetworkService::stopNeedAutoRecycleRequestWithVCName(const QString &requestVCName)
{
    PZNetworkOperateManager::stopAllCacheSessionTaskWithRequestVCName(requestVCName);
}

void QNNetworkService::stopAllRequest() { PZNetworkOperateManager::stopAllCacheSessionTask(); }
