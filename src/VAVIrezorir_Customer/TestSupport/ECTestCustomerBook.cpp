/*
 * Brings the sandbox gateway and the screen to a known state before each customer book test, and
 * offers helpers to choose the tag back end and compare request bodies.
 */
#include "ECTestCustomerBook.h"

#include "ECCustomerPublicViewModel.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerBook.h"
#include "SandboxCustomerTags.h"
#include "SandboxGateway.h"

#include <QTemporaryDir>

namespace ECTestCustomerBook {
std::unique_ptr<SandboxGateway> startGateway(const QTemporaryDir &dir)
{
    return ECTestStage::startGateway(dir);
}

void beginCase(SandboxGateway &gateway)
{
    ECTestStore::actAsStoreOf(QStringLiteral("7001"));
    gateway.clearFixtures();
    gateway.clearBehaviours();
    gateway.clearReceived();
    QNSVP::dismissAll();
    QNTestToast::clearAll();
}

// Adds the book and tag data to what beginCase clears, then waits until no transfer is running, so
// that one left from an earlier case cannot end inside this one.
bool beginTagCase(SandboxGateway &gateway)
{
    beginCase(gateway);
    gateway.service<SandboxCustomerBook>().reset();
    gateway.service<SandboxCustomerTags>().reset();
    if (!QTest::qWaitFor([] { return QNTestTransfers::running() == 0; }, kPatienceMs)) {
        qWarning("beginTagCase: %d transfers still running", QNTestTransfers::running());
        return false;
    }
    return true;
}

// The status held by the shared view model is removed as well as changing the gateway's: 2 for
// upgraded, 1 for the old back end.
void useTagBackEnd(SandboxGateway &gateway, bool upgraded)
{
    ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().removeCustomerUpgradeType();
    gateway.service<SandboxCustomerBook>().setUpgradeStatus(upgraded ? 2 : 1);
}

// Works on a copy, so the caller's object stays whole. A body with storeId, wid and name comes
// back with name alone.
QJsonObject withoutContext(QJsonObject sent)
{
    for (const char *common : {"storeId", "ua", "sceneType", "currencySign", "currencyUnit", "wid", "siteId",
                               "communityId", "vid", "bosId", "productInstanceId"})
        sent.remove(QLatin1String(common));
    return sent;
}
} // namespace ECTestCustomerBook
