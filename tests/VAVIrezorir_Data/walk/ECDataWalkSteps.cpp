#include "ECDataWalkSteps.h"

#include "ECNavTitleView.h"
#include "ECStaticFiltrateTypeController.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsFiltrateTypeBottomOpView.h"
#include "ECStatisticsFiltrateTypeCell.h"
#include "ECStatisticsFiltrateTypeItem.h"
#include "QNBaseTableViewController.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString kDataWalkPeriod = QStringLiteral("近7天");

QWidget *dataWalkGuideWorkbench(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECGuideWorkBenchViewController");
    return QNWalk::settled(page) ? page : nullptr;
}

// The data board's first figure, when the workbench is at its top and a user can reach it.
QWidget *dataWalkBoardFigure(const QNWalk &walk)
{
    auto *page = qobject_cast<QNBaseTableViewController *>(dataWalkGuideWorkbench(walk));
    if (!page || page->tableView()->contentOffsetY() != 0)
        return nullptr;
    for (QWidget *cell : page->findChildren<QWidget *>()) {
        if (qstrcmp(cell->metaObject()->className(), "ECDataBoardCell") == 0 && cell->isVisible())
            return QNUserInput::whyUnreachable(cell).isEmpty() ? cell : nullptr;
    }
    return nullptr;
}

// The hub on top at rest, nothing loading, its title's second line in.
ECStaticTabBarController *dataWalkHub(const QNWalk &walk)
{
    auto *hub = walk.visible<ECStaticTabBarController>();
    if (!QNWalk::settled(hub) || QNWalk::topOf(hub) != hub || hub->isLoadingShown())
        return nullptr;
    return hub->navTitleView()->subTitleLabel()->text().isEmpty() ? nullptr : hub;
}

ECStatisticsFiltrateTypeItem *dataWalkChip(ECStaticFiltrateTypeController *sheet, const QString &name)
{
    for (QNTableViewCell *cell : sheet->tableView()->visibleCells()) {
        auto *row = qobject_cast<ECStatisticsFiltrateTypeCell *>(cell);
        for (ECStatisticsFiltrateTypeItem *item : row ? row->items() : QList<ECStatisticsFiltrateTypeItem *>()) {
            if (item->itemTitle() == name)
                return QNUserInput::whyUnreachable(item).isEmpty() ? item : nullptr;
        }
    }
    return nullptr;
}

// The filter sheet slid in, its chips in.
ECStaticFiltrateTypeController *dataWalkSheet(const QNWalk &walk)
{
    auto *sheet = walk.visible<ECStaticFiltrateTypeController>();
    return sheet && sheet->isShow() && sheet->panelLeft() == 45 && dataWalkChip(sheet, kDataWalkPeriod) ? sheet : nullptr;
}
} // namespace

namespace ECDataWalkSteps {

void addStoreDataHub(QNWalk &walk)
{
    walk.add(QStringLiteral("guide workbench, its data board"),
             [&walk] {
                 auto *page = qobject_cast<QNBaseTableViewController *>(dataWalkGuideWorkbench(walk));
                 if (page && page->tableView()->contentOffsetY() > 0) {
                     walk.scroll(page->tableView()->viewport(), QPoint(0, 1440));
                     return false;
                 }
                 return dataWalkBoardFigure(walk) != nullptr;
             },
             [&walk] { walk.tap(dataWalkBoardFigure(walk)); });
    walk.add(QStringLiteral("store data hub with its tab loaded"),
             [&walk] { return dataWalkHub(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("data-hub"));
                 walk.tap(QNWalk::rightBarButtonOf(dataWalkHub(walk)));
             });
    walk.add(QStringLiteral("store data filter sheet"),
             [&walk] { return dataWalkSheet(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("data-filter"));
                 ECStaticFiltrateTypeController *sheet = dataWalkSheet(walk);
                 if (!walk.tap(dataWalkChip(sheet, kDataWalkPeriod)))
                     return;
                 auto *bar = qobject_cast<ECStatisticsFiltrateTypeBottomOpView *>(sheet->bottomOpView());
                 walk.tap(bar ? bar->confirmButton() : nullptr);
             });
    walk.add(QStringLiteral("store data hub with the new period"),
             [&walk] {
                 ECStaticTabBarController *hub = dataWalkHub(walk);
                 return hub && !walk.visible<ECStaticFiltrateTypeController>()
                        && hub->navTitleView()->subTitleLabel()->text().startsWith(kDataWalkPeriod);
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("data-hub-filtered"), dataWalkHub(walk)); });
    walk.add(QStringLiteral("guide workbench after the store data"),
             [&walk] { return dataWalkGuideWorkbench(walk) && !walk.visible<ECStaticTabBarController>(); },
             [] {});
}

} // namespace ECDataWalkSteps
