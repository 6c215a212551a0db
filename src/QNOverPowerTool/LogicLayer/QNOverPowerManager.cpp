#include "QNOverPowerManager.h"

#include "PZNetworkDomainManager.h"
#include "QNOverPowerLoginViewModel.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace {
struct QNOverPowerCallbacks
{
    QNOverPowerManager::Block loginSuccess;
    QNOverPowerManager::Block logOutSuccess;
    QNOverPowerManager::Block shower;
};

QNOverPowerCallbacks &overPowerCallbacks()
{
    static QNOverPowerCallbacks callbacks;
    return callbacks;
}
} // namespace

bool QNOverPowerManager::powerOverSwitchON() { return QNUserDefaults::boolForKey(QString::fromLatin1(QNOverPowerSwitchKey)); }
void QNOverPowerManager::beginOverPower() { QNUserDefaults::setBool(true, QString::fromLatin1(QNOverPowerSwitchKey)); }
void QNOverPowerManager::endOverPower() { QNUserDefaults::setBool(false, QString::fromLatin1(QNOverPowerSwitchKey)); }

bool QNOverPowerManager::powerOverLoginSuccess()
{
    return QNUserDefaults::boolForKey(QString::fromLatin1(QNOverPowerStatusKey));
}

void QNOverPowerManager::setPowerOverLoginSuccess(bool active)
{
    QNUserDefaults::setBool(active, QString::fromLatin1(QNOverPowerStatusKey));
}

void QNOverPowerManager::overPowerLoginSuccess(Block loginSuccess, Block logOutSuccess)
{
    overPowerCallbacks().loginSuccess = std::move(loginSuccess);
    overPowerCallbacks().logOutSuccess = std::move(logOutSuccess);
}

void QNOverPowerManager::runLoginSuccess()
{
    if (const Block block = overPowerCallbacks().loginSuccess)
        block();
}

void QNOverPowerManager::runLogOutSuccess()
{
    if (const Block block = overPowerCallbacks().logOutSuccess)
        block();
}

void QNOverPowerManager::setBaseUrlForDev(const QString &dev, const QString &qa, const QString &pl, const QString &rel)
{
    PZNetworkDomainManager::sharedManager().setNetworkBusiness(
        QNOverPowerLoginViewModel::kBusiness,
        {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), dev),
         PZNetworkDomainModel::modelTitle(QStringLiteral("qa"), qa),
         PZNetworkDomainModel::modelTitle(QStringLiteral("pl"), pl),
         PZNetworkDomainModel::modelTitle(QStringLiteral("release"), rel),
         PZNetworkDomainModel::modelTitle(QStringLiteral("hoc"), rel)});
}

void QNOverPowerManager::showLogOutView()
{
    if (const Block shower = overPowerCallbacks().shower)
        shower();
}

void QNOverPowerManager::setLogOutViewShower(Block shower) { overPowerCallbacks().shower = std::move(shower); }
