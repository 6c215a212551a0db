#include "ECTestStage.h"

#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNMediatorRegistration.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QString>
#include <QTemporaryDir>

namespace ECTestStage {
bool start(QNPageHarness &stage, const QTemporaryDir &dir)
{
    if (!dir.isValid())
        return false;
    PZAnimationClock::setInstant(true);
    if (!stage.start(dir))
        return false;
    QNTestSession::registerBusiness(*stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    QNTestSession::registerBusiness(*stage.gateway(), QStringLiteral("lumexor"));
    if (!PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")))
        return false;
    QNMediatorRegistration::registerMediatorModule();
    return true;
}
} // namespace ECTestStage
