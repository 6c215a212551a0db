#include "ECMaterialPromotionWalkSteps.h"

#include "ECActivitySubjectController.h"
#include "ECMaterialCenterController.h"
#include "ECMaterialListController.h"
#include "ECShopPageController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QPointer>

#include <memory>

namespace {
const QString kMpWalkTask = QStringLiteral("880001");
const QString kMpWalkTitle = QStringLiteral("双旦素材推广");

struct MpWalkState
{
    QPointer<QWidget> start;
};

QWidget *mpWalkTop(const QNWalk &walk)
{
    auto *nav = walk.visible<QNNavigationViewController>();
    return nav ? nav->topViewController() : nullptr;
}

// A list with its first page on screen and no load running.
bool mpWalkListIn(QNBaseGeneralTableController *list)
{
    if (!list || !list->isVisible() || list->tableView()->refreshHeader()->isRefreshing())
        return false;
    QNTableView *table = list->tableView();
    return table->numberOfSections() == 1 && table->numberOfRowsInSection(0) > 0 && table->cellForRowAtIndexPath({0, 0});
}

ECMaterialCenterController *mpWalkCentre(const QNWalk &walk)
{
    auto *centre = qobject_cast<ECMaterialCenterController *>(mpWalkTop(walk));
    return centre && QNWalk::settled(centre) ? centre : nullptr;
}

ECMaterialListController *mpWalkTaskList(const QNWalk &walk)
{
    auto *list = qobject_cast<ECMaterialListController *>(mpWalkTop(walk));
    return list && QNWalk::settled(list) && mpWalkListIn(list) ? list : nullptr;
}

void mpWalkBack(QNWalk &walk, QWidget *page)
{
    QWidget *back = QNWalk::backButtonOf(page);
    if (back && back->isVisible())
        walk.tap(back);
    else
        QNWalk::pop(page);
}
} // namespace

namespace ECMaterialPromotionWalkSteps {
void addMaterialPromotion(QNWalk &walk)
{
    auto state = std::make_shared<MpWalkState>();
    walk.add(QStringLiteral("towards the material promotion centre"),
             [&walk] { return mpWalkTop(walk) && QNWalk::settled(mpWalkTop(walk)); },
             [&walk, state] {
                 state->start = mpWalkTop(walk);
                 QNJumpVCViewModel::viewController(state->start, QStringLiteral("ECMaterialCenterController"), true,
                                                   {{QStringLiteral("cyclicQuestId"), kMpWalkTask},
                                                    {QStringLiteral("title"), kMpWalkTitle}});
             });
    walk.add(QStringLiteral("material centre, shop pages loaded"),
             [&walk] {
                 ECMaterialCenterController *centre = mpWalkCentre(walk);
                 return centre && mpWalkListIn(centre->shopPageVc());
             },
             [&walk] {
                 walk.save(QStringLiteral("material-centre"));
                 QNPageMenuView *menu = mpWalkCentre(walk)->menuView();
                 walk.tap(menu, menu->itemRect(1).center().toPoint());
             });
    walk.add(QStringLiteral("material centre, activity subjects loaded"),
             [&walk] {
                 ECMaterialCenterController *centre = mpWalkCentre(walk);
                 return centre && centre->selectedIndex() == 1 && mpWalkListIn(centre->activitySubjectVc());
             },
             [&walk] {
                 walk.save(QStringLiteral("material-centre-activities"));
                 mpWalkBack(walk, mpWalkCentre(walk));
             });
    walk.add(QStringLiteral("towards the task's material list"),
             [&walk, state] { return mpWalkTop(walk) == state->start.data() && QNWalk::settled(state->start); },
             [state] {
                 QNJumpVCViewModel::viewController(state->start, QStringLiteral("ECMaterialListController"), true,
                                                   {{QStringLiteral("title"), kMpWalkTitle},
                                                    {QStringLiteral("viewModel.cyclicQuestId"), kMpWalkTask},
                                                    {QStringLiteral("isAppointCustomer"), false}});
             });
    walk.add(QStringLiteral("the task's material list loaded"),
             [&walk] { return mpWalkTaskList(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("material-task-list"));
                 mpWalkBack(walk, mpWalkTaskList(walk));
             });
    walk.add(QStringLiteral("back where the material pages began"),
             [&walk, state] { return mpWalkTop(walk) == state->start.data() && QNWalk::settled(state->start); },
             [] {});
}
} // namespace ECMaterialPromotionWalkSteps
