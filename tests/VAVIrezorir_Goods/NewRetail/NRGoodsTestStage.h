#pragma once
// The stage the new-retail goods page tests start on: the goods test stage, each case then acting
// as the new-retail store 7006 with the rights it needs. Shared by tests that build as one
// translation unit.

#include "ECTestStore.h"
#include "GoodsTestStage.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxNewRetailGoods.h"
#include "SandboxNewRetailPrices.h"

#include <QString>
#include <QTemporaryDir>

namespace NRGoodsTestStage {
// The rights of a store manager who may see, shelve and re-price the new-retail goods.
inline QString managerRights()
{
    return QStringLiteral("zoDud#work.newretailgoods;zoDud#work.newretailgoods#all;zoDud#work.nrgoodsupprice");
}

// Starts `stage` on `dir` as every goods stage starts. False when any of it fails.
using GoodsTestStage::start;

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
    return nav && GoodsTestStage::settled(nav) && QNTestTransfers::running() == 0;
}
} // namespace NRGoodsTestStage
