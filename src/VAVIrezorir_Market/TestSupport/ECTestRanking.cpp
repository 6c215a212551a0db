/*
 * Brings the ranking tests' gateway, store, service and clock to a fixed starting point, and lets
 * a case move the app's clock with a session to match.
 */
#include "ECTestRanking.h"

#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNClock.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "SandboxRankingActivities.h"

namespace ECTestRanking {

std::unique_ptr<SandboxGateway> startGateway(const QTemporaryDir &dir)
{
    return ECTestStage::startGateway(dir);
}

void beginCase(SandboxGateway &gateway, const QString &storeId)
{
    ECTestStore::actAsStoreOf(storeId);
    gateway.clearFixtures();
    gateway.clearBehaviours();
    gateway.clearReceived();
    QNSVP::dismissAll();
    QNTestToast::clearAll();
    auto &ranking = gateway.service<SandboxRankingActivities>();
    ranking.reset();
    ranking.setNow(kNowMs);
    QNClock::setFixed(kNowMs);
    QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
    // The session's token is dated by the app's clock.
    QNTestSession::signInAs(gateway, QString::fromLatin1(ECTestStore::kWid));
}

// Moves the app's clock alone; the ranking service keeps the time `beginCase` gave it. The sign-in
// comes second so that the new token is dated `ms`.
void setAppClock(SandboxGateway &gateway, qint64 ms)
{
    QNClock::setFixed(ms);
    QNTestSession::signInAs(gateway, QString::fromLatin1(ECTestStore::kWid));
}

} // namespace ECTestRanking
