/*
 * Adds two steps to a walk, each pairing a readiness check with an action. The first action saves
 * its step, then taps the filter button to bring up the controller the second step waits for.
 */
#include "ECOtherWalkSteps.h"

#include "ECTaskRecordCenterController.h"
#include "QNWalk.h"

#include <QPushButton>

namespace ECOtherWalkSteps {

void addTaskRecordCentre(QNWalk &walk)
{
    walk.add(QStringLiteral("task record centre"),
             [&walk] {
                 if (walk.passInterruptions())
                     return false;
                 auto *centre = walk.visible<ECTaskRecordCenterController>();
                 // The order matters: titles() is read only after settled() has accepted the
                 // centre.
                 return QNWalk::settled(centre) && !centre->titles().isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("task-record-centre"));
                 walk.tap(walk.visible<ECTaskRecordCenterController>()->filterButton());
             });
    walk.add(QStringLiteral("task filter"), [&walk] { return QNWalk::settled(walk.visibleNamed("ECTaskRecordFilterController")); },
             [&walk] { walk.save(QStringLiteral("task-filter")); });
}

} // namespace ECOtherWalkSteps
