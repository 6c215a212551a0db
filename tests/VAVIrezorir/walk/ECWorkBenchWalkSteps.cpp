#include "ECWorkBenchWalkSteps.h"

#include "QNBaseTableViewController.h"
#include "QNMainWindow.h"
#include "QNTabBarViewController.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace ECWorkBenchWalkSteps {

void addMerchantWorkbench(QNWalk &walk)
{
    walk.add(QStringLiteral("e-commerce tab bar"),
             [&walk] {
                 auto *window = qobject_cast<QNMainWindow *>(walk.window());
                 return window && qobject_cast<QNTabBarViewController *>(window->rootPage())
                        && QNWalk::settled(walk.visibleNamed("ECWorkBenchViewController"));
             },
             // The next start judges the store's rights and shows its order counters.
             [&walk] { walk.keepStoreAndRestart(QStringLiteral("1"), kMerchantStoreId, kMerchantStoreName); });
    walk.add(QStringLiteral("e-commerce merchant workbench"),
             [&walk] {
                 // The fixture store has orders to ship: wait for a counter above zero.
                 QWidget *header = walk.visibleNamed("ECWorkBenchBusinessHeaderController");
                 if (!QNWalk::storeRightsHold(QStringLiteral("zoDud#work.order#all")) || !QNWalk::settled(header))
                     return false;
                 const QList<QLabel *> labels = header->findChildren<QLabel *>();
                 return std::any_of(labels.begin(), labels.end(), [](const QLabel *label) { return label->text().toInt() > 0; });
             },
             [&walk] {
                 walk.save(QStringLiteral("ec-merchant-workbench"));
                 // The orders counter (the header's left half) opens order management.
                 QWidget *header = walk.visibleNamed("ECWorkBenchBusinessHeaderController");
                 const QList<QPushButton *> counters =
                     header ? header->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly) : QList<QPushButton *>();
                 walk.tap(counters.value(0));
             });
}

void addOpenTile(QNWalk &walk, const QString &title)
{
    walk.addOpenTile(title);
}

void addNewRetailWorkbench(QNWalk &walk, const std::function<void(QNWalk &)> &onStore)
{
    walk.add(QStringLiteral("new-retail store chosen"), [] { return true; },
             [&walk] { walk.keepStoreAndRestart(QStringLiteral("2"), kNewRetailStoreId, kNewRetailStoreName); });
    walk.add(QStringLiteral("new-retail store workbench"),
             [&walk] {
                 QWidget *workbench = walk.visibleNamed("ECWorkBenchViewController");
                 return QNWalk::storeRightsHold(QStringLiteral("zoDud#work.newretailgoods")) && QNWalk::settled(workbench)
                        && QNWalk::workbenchTile(workbench, QStringLiteral("库存管理"));
             },
             [&walk] { walk.save(QStringLiteral("ec-newretail-workbench")); });
    onStore(walk);
}

void addGuideWorkbench(QNWalk &walk, const std::function<void(QNWalk &)> &onGuideStore)
{
    // The first start judges the new store's rights (the guide's among them); the second opens
    // the guide's tab bar.
    walk.add(QStringLiteral("guide's store chosen"), [] { return true; },
             [&walk] { walk.keepStoreAndRestart(QStringLiteral("2"), kGuideStoreId, kGuideStoreName); });
    walk.add(QStringLiteral("guide's store rights"),
             [&walk] {
                 return QNWalk::storeRightsHold(QStringLiteral("zoDud#work.guider#all"))
                        && QNWalk::settled(walk.visibleNamed("ECWorkBenchViewController"));
             },
             [] {});
    // The guide's store's own workbench, before the guide's tab bar replaces it.
    if (onGuideStore)
        onGuideStore(walk);
    walk.add(QStringLiteral("guide's store workbench before the guide's tab bar"),
             [&walk] { return QNWalk::settled(walk.visibleNamed("ECWorkBenchViewController")); },
             [&walk] { walk.restart(); });
    // A first visit shows the newcomer tutorial over the guide's workbench.
    walk.add(QStringLiteral("guide's workbench page"),
             [&walk] { return QNWalk::settled(walk.visibleNamed("ECGuideWorkBenchViewController")); },
             [&walk] {
                 if (walk.visibleNamed("ECNewbieTudorialView"))
                     walk.save(QStringLiteral("ec-guide-tutorial"));
             });
    walk.add(QStringLiteral("guide workbench"),
             [&walk] {
                 // Each tap turns a picture of the tutorial; after the last it closes.
                 if (QWidget *tutorial = walk.visibleNamed("ECNewbieTudorialView")) {
                     const QPoint centre = tutorial->rect().center();
                     QWidget *picture = tutorial->childAt(centre);
                     walk.tap(picture ? picture : tutorial, picture ? picture->mapFrom(tutorial, centre) : centre);
                     return false;
                 }
                 return QNWalk::settled(walk.visibleNamed("ECGuideWorkBenchViewController"))
                        && walk.visibleNamed("ECWorkBenchMineTaskItem") != nullptr;
             },
             [&walk] {
                 walk.save(QStringLiteral("ec-guide-workbench"));
                 auto *page = qobject_cast<QNBaseTableViewController *>(walk.visibleNamed("ECGuideWorkBenchViewController"));
                 walk.scroll(page ? page->tableView()->viewport() : nullptr, QPoint(0, -1440));
             });
    walk.add(QStringLiteral("guide's customers and hot goods"),
             [&walk] { return walk.visibleNamed("ECWorkBenchHotGoodsItem") != nullptr; },
             [&walk] { walk.save(QStringLiteral("ec-guide-cards")); });
}

} // namespace ECWorkBenchWalkSteps
