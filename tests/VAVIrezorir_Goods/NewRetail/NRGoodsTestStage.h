#pragma once
// The stage the new-retail goods page tests start on: the page harness with a signed-in session
// on the in-process sandbox gateway, its goods businesses (zodud under its own prefix, lumexor),
// the app's colour map, instant animations, the mediator and the goods module registered; each
// case then acts as the new-retail store 7006 with the rights it needs. Shared by tests that
// build as one translation unit.

#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxNewRetailGoods.h"
#include "SandboxNewRetailPrices.h"
#include "VAVIrezorir_GoodsModule.h"

#include <QString>
#include <QTemporaryDir>

namespace NRGoodsTestStage {
// The rights of a store manager who may see, shelve and re-price the new-retail goods.
inline QString managerRights()
{
    return QStringLiteral("zoDud#work.newretailgoods;zoDud#work.newretailgoods#all;zoDud#work.nrgoodsupprice");
}

// Starts `stage` on `dir` as above. False when any of it fails.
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

// A clean stage acting as store 7006 with `rights` (managerRights() when none are given); the
// new-retail goods and prices back to their fixtures (shelf changes of the last case undone).
inline bool resetAsStore(QNPageHarness &stage, const QString &rights = managerRights())
{
    if (!stage.reset())
        return false;
    stage.gateway()->service<SandboxNewRetailGoods>().reset();
    stage.gateway()->service<SandboxNewRetailPrices>().reset();
    ECTestStore::actAsNewRetailStore(rights);
    return true;
}

// No push is under way on the stage's stack (pages pushed by name animate in).
inline bool settled(const QNPageHarness &stage)
{
    QNNavigationViewController *nav = stage.navigation();
    return nav && !nav->viewTransitionInProgress() && !nav->isTransitionRunning() && QNTestTransfers::running() == 0;
}
} // namespace NRGoodsTestStage
