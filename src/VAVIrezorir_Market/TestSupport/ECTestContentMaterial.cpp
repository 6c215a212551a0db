/*
 * Puts the sandbox gateway, the material service and the app's session and clock into one known
 * state, so that each case starts alike whatever the one before it left behind.
 */
#include "ECTestContentMaterial.h"

#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNClock.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxContentMaterial.h"
#include "SandboxGateway.h"

namespace ECTestContentMaterial {

std::unique_ptr<SandboxGateway> startGateway(const QTemporaryDir &dir)
{
    return ECTestStage::startGateway(dir);
}

void beginCase(SandboxGateway &gateway)
{
    ECTestStore::actAsStoreOf(QString::fromLatin1(ECTestStore::kStoreId));
    gateway.clearFixtures();
    gateway.clearBehaviours();
    gateway.clearReceived();
    QNSVP::dismissAll();
    QNTestToast::clearAll();
    SandboxContentMaterial &material = service(gateway);
    material.reset();
    material.setNow(kNowMs);
    QNClock::setFixed(kNowMs);
    QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
    // Signing in follows the clock set-up because the session's token is dated by the app's clock,
    // which has to stand at kNowMs by then.
    QNTestSession::signInAs(gateway, QString::fromLatin1(ECTestStore::kWid));
}

SandboxContentMaterial &service(SandboxGateway &gateway)
{
    return gateway.service<SandboxContentMaterial>();
}

} // namespace ECTestContentMaterial
