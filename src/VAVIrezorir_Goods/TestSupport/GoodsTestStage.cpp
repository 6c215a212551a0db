/*
 * Starts the e-commerce test stage and registers the goods module only when that succeeded;
 * settled() reads the navigation's rest state and needs a non-null controller.
 */
#include "GoodsTestStage.h"

#include "ECTestStage.h"
#include "QNNavigationViewController.h"
#include "QNTestNavigation.h"
#include "VAVIrezorir_GoodsModule.h"

namespace GoodsTestStage {
bool start(QNPageHarness &stage, const QTemporaryDir &dir)
{
    if (!ECTestStage::start(stage, dir))
        return false;
    VAVIrezorir_GoodsModule::registerModule();
    return true;
}

bool settled(const QNNavigationViewController *nav)
{
    return QNTestNavigation::atRest(*nav);
}
} // namespace GoodsTestStage
