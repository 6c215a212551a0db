/*
 * Prepares either a full page stage or a bare signed-in gateway, both sharing the registration of
 * the businesses. Each stops at its first failing step and undoes nothing itself, so a false
 * result from start can leave earlier steps, such as instant animations, in force.
 */
#include "ECTestStage.h"

#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNMediatorRegistration.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QString>
#include <QTemporaryDir>

namespace {
// The e-commerce businesses the pages and view models talk to, pointed at `gateway`.
void ecStageBusinesses(SandboxGateway &gateway)
{
    QNTestSession::registerBusiness(gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
    QNTestSession::registerBusiness(gateway, QStringLiteral("lumexor"));
}
} // namespace

namespace ECTestStage {
bool start(QNPageHarness &stage, const QTemporaryDir &dir)
{
    if (!dir.isValid())
        return false;
    PZAnimationClock::setInstant(true);
    if (!stage.start(dir))
        return false;
    // The harness's gateway is used only after its start has succeeded.
    ecStageBusinesses(*stage.gateway());
    if (!PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")))
        return false;
    QNMediatorRegistration::registerMediatorModule();
    return true;
}

std::unique_ptr<SandboxGateway> startGateway(const QTemporaryDir &dir)
{
    std::unique_ptr<SandboxGateway> gateway = QNTestSession::start(dir);
    if (!gateway)
        return nullptr;
    ecStageBusinesses(*gateway);
    // The session is copied, given the other wid and set back, so its remaining fields stay as
    // QNTestSession::start left them.
    SandboxGateway::Session session = gateway->session();
    session.wid = QString::fromLatin1(ECTestStore::kWid);
    gateway->setSession(session);
    return gateway;
}
} // namespace ECTestStage
