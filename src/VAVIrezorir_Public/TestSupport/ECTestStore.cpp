/*
 * Builds test scenarios in layers: the richer set-ups call actAsStoreOf() first and then overwrite
 * or add keys, so their order of writes matters. Settings go to shared state, which a later
 * scenario inherits unless it writes the same key.
 */
#include "ECTestStore.h"

#include "QNGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

namespace ECTestStore {

void actAsStore(const QString &rights)
{
    actAsStoreOf(QString::fromLatin1(kStoreId), rights);
}

void actAsStoreOf(const QString &storeId, const QString &rights)
{
    QNUserDefaults::setStr(QStringLiteral("1"), QString::fromLatin1(ECStoreSceneTypeKey));
    QNGlobalVariable::sharedQNGlobalVariable().setStoreId(storeId);
    // Null rights leave earlier rights in place; an empty, non-null string is still written.
    if (!rights.isNull())
        QNUserDefaults::setEncryptStr(rights, QString::fromLatin1(AMJurisdictionKeys));
}

void actAsNewRetailStore(const QString &rights)
{
    actAsStoreOf(QString::fromLatin1(kNewRetailStoreId), rights);
    // Must follow actAsStoreOf(), which writes "1" to this key.
    QNUserDefaults::setStr(QStringLiteral("2"), QString::fromLatin1(ECStoreSceneTypeKey));
}

void actAsCounterStore()
{
    actAsStore();
    QNUserDefaults::setStr(QString::fromLatin1(kStoreId), QString::fromLatin1(QNStoreIdKey));
    QNUserDefaults::setStr(QString::fromLatin1(kMerchantPid), QString::fromLatin1(AMAccountPid));
}

void actAsCounter(SandboxGateway &gateway)
{
    SandboxGateway::Session session = gateway.session();
    session.wid = QString::fromLatin1(kWid);
    gateway.setSession(session);
    actAsCounterStore();
}

} // namespace ECTestStore
