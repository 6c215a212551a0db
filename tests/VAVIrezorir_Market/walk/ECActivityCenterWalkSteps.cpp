#include "ECActivityCenterWalkSteps.h"

#include "ECActivityCell.h"
#include "ECActivityCenterController.h"
#include "ECActivityListViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>

namespace {
QWidget *acWalkWorkbench(const QNWalk &walk)
{
    QWidget *workbench = walk.visibleNamed("ECWorkBenchViewController");
    return QNWalk::settled(workbench) ? workbench : nullptr;
}

// The workbench tile titled `name`: the visible label's own tile.
QWidget *acWalkTile(QWidget *workbench, const QString &name)
{
    if (!workbench)
        return nullptr;
    for (QLabel *label : workbench->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text() == name && label->parentWidget())
            return label->parentWidget();
    }
    return nullptr;
}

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
    walk.add(QStringLiteral("workbench tile 排行有礼"),
             [&walk] { return acWalkTile(acWalkWorkbench(walk), QStringLiteral("排行有礼")); },
             [&walk] { walk.tap(acWalkTile(acWalkWorkbench(walk), QStringLiteral("排行有礼"))); });
    walk.add(QStringLiteral("activity centre with its cards"),
             [&walk] {
                 ECActivityCenterController *centre = acWalkCentre(walk);
                 return acWalkCardsCounting(centre) && QNWalk::backButtonOf(centre);
             },
             [&walk] {
                 walk.save(QStringLiteral("activity-centre"));
                 walk.tap(QNWalk::backButtonOf(acWalkCentre(walk)));
             });
    walk.add(QStringLiteral("workbench after the activity centre"),
             [&walk] { return !walk.visible<ECActivityCenterController>() && acWalkWorkbench(walk); }, [] {});
}

} // namespace ECActivityCenterWalkSteps
