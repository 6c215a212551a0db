/*
 * Registers the walk from a workbench tile to the activity centre and back, the walk from the
 * float button to the group board and back, and a handler that closes the ranking notice. The
 * probes in the anonymous namespace give a page or button only in the state a step needs, and null
 * or false otherwise. The conditions and actions run those probes afresh instead of keeping
 * pointers, and they capture the walk by reference, so it must outlive them.
 */
#include "ECActivityCenterWalkSteps.h"

#include "ECActivityCell.h"
#include "ECActivityCenterController.h"
#include "ECActivityFloatBtn.h"
#include "ECActivityFloatComponent.h"
#include "ECActivityListViewController.h"
#include "ECActivityPreViewController.h"
#include "ECGroupActivityDetailController.h"
#include "ECGroupActivityFootView.h"
#include "QNButton.h"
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
    // A null centre becomes a null list here, so acWalkCentre's result can be passed in unchecked.
    ECActivityListViewController *list = centre ? centre->listAt(0) : nullptr;
    // An idle refresh header is not enough: with an empty model there is no first card to judge.
    if (!list || !list->isVisible() || list->tableView()->refreshHeader()->isRefreshing()
        || list->viewModel()->dataList().isEmpty())
        return false;
    // A card can exist while its time label is still empty; the text is what shows that the
    // countdown has reported.
    ECActivityCell *card = list->cellAt(0);
    return card && !card->timeLabel()->text().isEmpty();
}
// The group event's float button over the workbench, its picture in.
ECActivityFloatBtn *acWalkGroupFloat(const QNWalk &walk)
{
    // The button comes from the component, not from a search of the visible pages, so the
    // workbench is checked separately.
    ECActivityFloatBtn *button = ECActivityFloatComponent::suspendButton();
    return walk.workbench() && button && button->isVisible() && button->hasPicture() ? button : nullptr;
}

// The board with its first ranks in: the guide's own standing shows at the bottom.
ECGroupActivityDetailController *acWalkBoard(const QNWalk &walk)
{
    auto *board = walk.visible<ECGroupActivityDetailController>();
    if (!QNWalk::settled(board) || !board->listFooterView()->isVisible())
        return nullptr;
    // A board with no refresh header counts as not ready. The back button must be found too,
    // because the step using this probe leaves the board again.
    QNRefreshHeader *header = board->tableView()->refreshHeader();
    return header && !header->isRefreshing() && QNWalk::backButtonOf(board) ? board : nullptr;
}
} // namespace

namespace ECActivityCenterWalkSteps {

void addActivityCenter(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("排行有礼"));
    walk.add(QStringLiteral("activity centre with its cards"),
             [&walk] {
                 // One lookup serves both tests. A null centre makes acWalkCardsCounting false, so
                 // backButtonOf is not asked about a null page.
                 ECActivityCenterController *centre = acWalkCentre(walk);
                 return acWalkCardsCounting(centre) && QNWalk::backButtonOf(centre);
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("activity-centre"), acWalkCentre(walk)); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after the activity centre"), "ECActivityCenterController");
}

void addNoticeInterruption(QNWalk &walk)
{
    // An interruption and not a step, because the notice may come up at different points of the
    // walk or not at all.
    walk.addInterruption([&walk] {
        auto *notice = walk.visible<ECActivityPreViewController>();
        // False reports that nothing was tapped; true is returned only after the tap on the close
        // button.
        if (!notice || !notice->isPresented() || !notice->closeBtn()->isVisible())
            return false;
        walk.tap(notice->closeBtn());
        return true;
    });
}

void addGroupBoard(QNWalk &walk)
{
    // The tapped button is the only route to the board here, so the step needs the event's button
    // on the workbench with its picture loaded.
    walk.add(QStringLiteral("group leaderboard's float button on the workbench"), [&walk] { return acWalkGroupFloat(walk); },
             [&walk] { walk.tap(acWalkGroupFloat(walk)); });
    walk.add(QStringLiteral("group leaderboard with its ranks"), [&walk] { return acWalkBoard(walk); },
             [&walk] { walk.saveAndGoBack(QStringLiteral("group-leaderboard"), acWalkBoard(walk)); });
    walk.addBackOnWorkbench(QStringLiteral("workbench after the group leaderboard"), "ECGroupActivityDetailController");
}

} // namespace ECActivityCenterWalkSteps
