#pragma once
// The stage the goods management page tests start on. Shared by tests that build as one
// translation unit.

#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNMediatorRegistration.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QTemporaryDir>

namespace ECGoodsManageTestStage {
// Instant animations; `stage` started on `dir` with the sandbox's goods businesses (zodud under
// its own prefix, lumexor) and the app's colour map; the mediator and the goods module
// registered. False when any of it fails.
inline bool start(QNPageHarness &stage, const QTemporaryDir &dir)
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
    VAVIrezorir_GoodsModule::registerModule();
    return true;
}
} // namespace ECGoodsManageTestStage
