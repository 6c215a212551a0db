/*
 * Sets up the harness once for the choice sheet tests and cleans up after each case.
 */
#include "ECTestChoiceSheet.h"

#include "PZAnimationClock.h"
#include "QNPageHarness.h"
#include "QNScreen.h"

#include <QTemporaryDir>

namespace ECTestChoiceSheet {

bool startStage(QNPageHarness &harness, QTemporaryDir &dir)
{
    PZAnimationClock::setInstant(true);
    if (!dir.isValid()) {
        qWarning("startStage: the temporary folder was not made");
        return false;
    }
    if (!harness.start(dir, QNPageHarness::Session::None)) {
        qWarning("startStage: the harness did not start");
        return false;
    }
    return true;
}

bool endCase(QNPageHarness &harness)
{
    // Done before the reset, so the inset is back to none even when the reset fails.
    QNScreen::setBottomSafeAreaInset(0);
    return harness.reset();
}

} // namespace ECTestChoiceSheet
