#pragma once
// The stage the new-retail goods detail tests start on: instant animations, the harness with
// the sandbox's goods businesses and the app's colour map, the mediator and the goods module
// registered. Shared by tests that build as one translation unit.

#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNClassRegistry.h"
#include "QNMediatorRegistration.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QTemporaryDir>

namespace NRGoodsDetailTestStage {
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

// Puts the module's own registrations back after a test stood in for some of its pages.
inline void restorePages(const QStringList &standIns)
{
    for (const QString &name : standIns)
        QNClassRegistry::instance().unregisterClass(name);
    VAVIrezorir_GoodsModule::registerModule();
}
} // namespace NRGoodsDetailTestStage

