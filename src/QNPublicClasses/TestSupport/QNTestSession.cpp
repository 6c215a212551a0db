/*
 * Builds a signed-in client and an in-process gateway that agree on user, tokens and key. start()
 * swaps in test storage before it saves anything, needs the gateway running before its address can
 * be registered, and signs in last. The other two functions adjust a session that start() has set
 * up.
 */
#include "QNTestSession.h"

#include "QNClock.h"

#include "PZNetworkDomainManager.h"
#include "PZNetworkTool.h"
#include "QNNetworkGlobal.h"
#include "QNRequestResponseRefactor.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QDateTime>

std::unique_ptr<SandboxGateway> QNTestSession::start(const QTemporaryDir &dir)
{
    // The storage is replaced first, so that what later steps save does not land in the real
    // user's settings.
    QNUserDefaults::setStandardPathForTesting(dir.filePath(QStringLiteral("defaults.ini")));
    platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    PZNetworkTool::setDefoutAesKey(QStringLiteral("DefaultKey123456"));
    auto gateway = std::make_unique<SandboxGateway>();
    if (!gateway->start(0))
        return nullptr;
    auto &domains = PZNetworkDomainManager::sharedManager();
    domains.setNetworkBusiness(QStringLiteral("gw"),
                               {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway->baseUrl())});
    // Index 0 is the "dev" entry, the only one registered for "gw" above.
    domains.setCurrentNetworkEnvironment(0);
    QNRequestResponseRefactor::install();
    QNNetworkGlobal::sharedInstance().setWid("9", "tok-1", "salt-1", "refresh-1", 7200, double(QNClock::nowMs()));
    // The client and the gateway session below must hold the same key, so change kClientKey for
    // both or neither.
    PZNetworkTool::saveAESKey(QString::fromLatin1(kClientKey));
    gateway->setSession({"9", "tok-1", "salt-1", "refresh-1", QString::fromLatin1(kClientKey), 7200});
    return gateway;
}

void QNTestSession::signInAs(SandboxGateway &gateway, const QString &wid)
{
    QNNetworkGlobal::sharedInstance().setWid(wid, "tok-1", "salt-1", "refresh-1", 7200, double(QNClock::nowMs()));
    // Only the wid changes in the copied session; the key stays, and the token literals above must
    // match those start() gave the gateway.
    SandboxGateway::Session session = gateway.session();
    session.wid = wid;
    gateway.setSession(session);
}

void QNTestSession::registerBusiness(const SandboxGateway &gateway, const QString &business, const QString &basePath)
{
    QList<PZNetworkDomainModel> domains;
    // Every listed environment gets the same address, so switching environment still leads to the
    // gateway.
    for (const char *title : {"dev", "qa", "pl", "release", "hoc"})
        domains.append(PZNetworkDomainModel::modelTitle(QString::fromLatin1(title), gateway.baseUrl() + basePath));
    PZNetworkDomainManager::sharedManager().setNetworkBusiness(business, domains);
}
