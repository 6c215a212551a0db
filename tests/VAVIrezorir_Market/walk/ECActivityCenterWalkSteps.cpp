#include "ECActivityCenterWalkSteps.h"

#include "ECActivityCell.h"
#include "ECActivityCenterController.h"
#include "ECActivityListViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>

namespace {
ECActivityCenterController *acWalkCentre(const QNWalk &walk)
{
    auto *centre = walk.visible<ECActivityCenterController>();
    return QNWalk::settled(centre) ? centre : nullptr;
}

// The tab of all activities with its first page in and the first card's countdown reported.
bool acWalkCardsCounting(ECActivityCenterController *centre)
{
    ECActivityListViewController *list = centre ? centre->listAt(0) : nullptr;
    if (!list || !list->isVisible() || list->tableView()->refreshHeader()->isRefreshing()
        || list->viewModel()->dataList().isEmpty())
        return false;
    ECActivityCell *card = list->cellAt(0);
    return card && !card->timeLabel()->text().isEmpty();
}
} // namespace

namespace ECActivityCenterWalkSteps {

void addActivityCenter(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("排行有礼"));
    walk.add(QStringLiteral("activity centre with its cards"),
             [&walk] {
                 ECActivityCenterController *centre = acWalkCentre(walk);
                 return acWalkCardsCounting(centre) && QNWalk::backButtonOf(centre);
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("activity-centre"), acWalkCentre(walk)); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after the activity centre"), "ECActivityCenterController");
}

} // namespace ECActivityCenterWalkSteps
