/*
 * Queues the walk's steps for choosing a store and reaching the merchant, new-retail and guide
 * workbenches. The functions build on each other: one step opens the store sheet from whichever
 * workbench is showing, the next two pick a store by id and wait for the picker to close, and the
 * workbench functions then wait for that store's rights and content. Steps run in the order they
 * were added, and callbacks are called while queuing, so their steps land at that point of the
 * route. Some conditions act too, scrolling or tapping until the screen is ready.
 */
#include "ECWorkBenchWalkSteps.h"

#include "ECGuideWorkBenchViewController.h"
#include "ECMBSelectStoreController.h"
#include "ECPVSelectStoreController.h"
#include "ECWorkBenchUserInfoView.h"
#include "ECWorkBenchViewController.h"
#include "QNBaseTableViewController.h"
#include "QNRefreshControl.h"
#include "QNMainWindow.h"
#include "QNTabBarViewController.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
// The store picker on screen at rest with its first page in: the pushed page, or the one inside
// the sheet; null otherwise.
ECPVSelectStoreController *workBenchWalkPicker(const QNWalk &walk)
{
    ECPVSelectStoreController *picker = nullptr;
    // The sheet is looked for first because it holds a picker of its own, which is judged by the
    // sheet's state and not as a page on top.
    if (auto *sheet = walk.visible<ECMBSelectStoreController>()) {
        if (!sheet->isPresented() || sheet->isClosing())
            return nullptr;
        picker = sheet->storeController();
    } else {
        picker = walk.visible<ECPVSelectStoreController>();
        if (!QNWalk::settled(picker) || QNWalk::topOf(picker) != picker)
            return nullptr;
    }
    // A list that is refreshing or empty counts as not ready, so rows are not looked up before the
    // first page has come.
    if (!picker || !picker->isVisible() || picker->tableView()->refreshHeader()->isRefreshing()
        || picker->tableView()->totalRows() == 0)
        return nullptr;
    return picker;
}

// The row of store `storeId` in the picker's list; -1 while it is not loaded.
int workBenchWalkStoreRow(ECPVSelectStoreController *picker, qint64 storeId)
{
    // The index in the data list serves as the row in section 0 of the table, which is how the
    // caller uses it.
    for (int row = 0; row < picker->viewModel()->dataList().size(); ++row) {
        if (picker->viewModel()->storeAt(row)->itemId == storeId)
            return row;
    }
    return -1;
}
} // namespace

namespace ECWorkBenchWalkSteps {

// An empty picture name means no picture is saved.
void addChooseStore(QNWalk &walk, qint64 storeId, const QString &picture)
{
    walk.add(QStringLiteral("store picker listing store %1").arg(storeId),
             [&walk, storeId] {
                 ECPVSelectStoreController *picker = workBenchWalkPicker(walk);
                 if (!picker)
                     return false;
                 if (workBenchWalkStoreRow(picker, storeId) >= 0)
                     return true;
                 // Further pages come as the user scrolls down.
                 if (picker->haveMoreDatas() && !picker->tableView()->refreshFooter()->isRefreshing())
                     walk.scroll(picker->tableView()->viewport(), QPoint(0, -1200));
                 return false;
             },
             [&walk, storeId, picture] {
                 if (!picture.isEmpty())
                     walk.save(picture);
                 ECPVSelectStoreController *picker = workBenchWalkPicker(walk);
                 // The list may have changed since the condition held, so the row is looked up
                 // again, and a lost store fails the walk with a clear message.
                 const int row = picker ? workBenchWalkStoreRow(picker, storeId) : -1;
                 if (!picker || row < 0) {
                     walk.fail(QStringLiteral("the store picker lost store %1").arg(storeId));
                     return;
                 }
                 // Brought into view as a user scrolls to it, then tapped.
                 QNTableView *table = picker->tableView();
                 const QRectF rect = table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0));
                 // How far the row's bottom lies under the visible part. With the bottom at 1500,
                 // an offset of 300 and a viewport 800 high it is 400, so the offset becomes 700
                 // and the row sits at the lower edge. Zero or less leaves the table where it is.
                 const double below = rect.bottom() - table->contentOffsetY() - table->viewport()->height();
                 if (below > 0)
                     table->setContentOffsetY(table->contentOffsetY() + below, false);
                 walk.tapRow(table, row);
             });
    walk.add(QStringLiteral("store picker closed after store %1").arg(storeId),
             [&walk] {
                 auto *sheet = walk.visible<ECMBSelectStoreController>();
                 // Covers both forms: the pushed page must be gone, and a sheet that is still
                 // found must no longer be presented.
                 return !walk.visible<ECPVSelectStoreController>() && !(sheet && sheet->isPresented());
             },
             [] {});
}

// Works from either workbench: the merchant's is opened by its title, the guide's by its switch
// button.
void addOpenStoreSheet(QNWalk &walk)
{
    walk.add(QStringLiteral("workbench title to change the store"),
             [&walk] {
                 auto *page = qobject_cast<ECWorkBenchViewController *>(walk.workbench());
                 // The merchant page shows its title in one of two views, and the double one may
                 // not exist, hence the null test.
                 if (page)
                     return page->labTitle()->isVisible() || (page->doubleTitleView() && page->doubleTitleView()->isVisible());
                 auto *guide = walk.visible<ECGuideWorkBenchViewController>();
                 return QNWalk::settled(guide) && guide->guiderInfoView()->switchActionBtn()->isVisible();
             },
             [&walk] {
                 if (auto *page = qobject_cast<ECWorkBenchViewController *>(walk.workbench())) {
                     // The condition held, so one of the two is visible: if not the label, then
                     // the double title. The cast gives both branches one pointer type.
                     walk.tap(page->labTitle()->isVisible() ? static_cast<QWidget *>(page->labTitle())
                                                            : page->doubleTitleView());
                     return;
                 }
                 walk.tap(walk.visible<ECGuideWorkBenchViewController>()->guiderInfoView()->switchActionBtn());
             });
}

void addMerchantWorkbench(QNWalk &walk)
{
    // With no store yet the workbench opens the store picker at once; the counter store tapped.
    walk.add(QStringLiteral("e-commerce tab bar"),
             [&walk] {
                 // The tab bar must be the window's root page before the picker is looked for, as
                 // the picker comes up over it.
                 auto *window = qobject_cast<QNMainWindow *>(walk.window());
                 return window && qobject_cast<QNTabBarViewController *>(window->rootPage());
             },
             [] {});
    addChooseStore(walk, kMerchantStoreId.toLongLong(), QStringLiteral("ec-store-picker"));
    walk.add(QStringLiteral("e-commerce merchant workbench"),
             [&walk] {
                 // The fixture store has orders to ship: wait for a counter above zero.
                 QWidget *header = walk.visibleNamed("ECWorkBenchBusinessHeaderController");
                 if (!QNWalk::storeRightsHold(QStringLiteral("zoDud#work.order#all")) || !QNWalk::settled(header))
                     return false;
                 const QList<QLabel *> labels = header->findChildren<QLabel *>();
                 // toInt() gives 0 for text that is not a number, so captions do not count: "12"
                 // passes, "0" and a word do not.
                 return std::any_of(labels.begin(), labels.end(), [](const QLabel *label) { return label->text().toInt() > 0; });
             },
             [&walk] {
                 walk.save(QStringLiteral("ec-merchant-workbench"));
                 // The orders counter (the header's left half) opens order management.
                 QWidget *header = walk.visibleNamed("ECWorkBenchBusinessHeaderController");
                 // Direct children only, which keeps buttons nested deeper in the header out of
                 // the list.
                 const QList<QPushButton *> counters =
                     header ? header->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly) : QList<QPushButton *>();
                 // value(0) gives null for an empty list, where at(0) would assert.
                 walk.tap(counters.value(0));
             });
}

void addChooseStoreFromWorkbench(QNWalk &walk, qint64 storeId)
{
    addOpenStoreSheet(walk);
    addChooseStore(walk, storeId, QString());
}

void addOpenTile(QNWalk &walk, const QString &title)
{
    walk.addOpenTile(title);
}

// onStore is called without a test, so it must hold a function. Its steps follow the new-retail
// workbench's.
void addNewRetailWorkbench(QNWalk &walk, const std::function<void(QNWalk &)> &onStore)
{
    addOpenStoreSheet(walk);
    addChooseStore(walk, kNewRetailStoreId.toLongLong(), QStringLiteral("ec-store-picker-sheet"));
    walk.add(QStringLiteral("new-retail store workbench"),
             [&walk] {
                 QWidget *workbench = walk.visibleNamed("ECWorkBenchViewController");
                 // The rights alone could hold before the page is redrawn, so the stock tile
                 // "库存管理" must be there as well.
                 return QNWalk::storeRightsHold(QStringLiteral("zoDud#work.newretailgoods")) && QNWalk::settled(workbench)
                        && QNWalk::workbenchTile(workbench, QStringLiteral("库存管理"));
             },
             [&walk] { walk.save(QStringLiteral("ec-newretail-workbench")); });
    onStore(walk);
}

void addGuideWorkbench(QNWalk &walk, const std::function<void(QNWalk &)> &onGuideStore)
{
    // The guide's store chosen in the sheet: its rights (the guide's among them) are judged and
    // the guide's tab bar takes the place of the merchant's.
    addOpenStoreSheet(walk);
    addChooseStore(walk, kGuideStoreId.toLongLong(), QString());
    walk.add(QStringLiteral("guide's store rights"),
             [&walk] {
                 // Rights and page are both awaited, because the merchant's tab bar stays until
                 // the guide's has replaced it.
                 return QNWalk::storeRightsHold(QStringLiteral("zoDud#work.guider#all"))
                        && QNWalk::settled(walk.visible<ECGuideWorkBenchViewController>());
             },
             [] {});
    // Optional, unlike the new-retail callback. Its steps come before those that deal with the
    // tutorial, so they must cope with it lying over the workbench.
    if (onGuideStore)
        onGuideStore(walk);
    // A first visit shows the newcomer tutorial over the guide's workbench.
    walk.add(QStringLiteral("guide's workbench page"),
             [&walk] { return QNWalk::settled(walk.visibleNamed("ECGuideWorkBenchViewController")); },
             [&walk] {
                 // The tutorial is not there on every visit, so its picture is taken if it shows
                 // and the walk goes on either way.
                 if (walk.visibleNamed("ECNewbieTudorialView"))
                     walk.save(QStringLiteral("ec-guide-tutorial"));
             });
    walk.add(QStringLiteral("guide workbench"),
             [&walk] {
                 // Each tap turns a picture of the tutorial; after the last it closes.
                 if (QWidget *tutorial = walk.visibleNamed("ECNewbieTudorialView")) {
                     // The tap goes to the child under the tutorial's centre, with the point moved
                     // into that child's coordinates: a centre of (200, 400) is (180, 350) in a
                     // picture placed at (20, 50). With no child there, the tutorial itself is
                     // tapped.
                     const QPoint centre = tutorial->rect().center();
                     QWidget *picture = tutorial->childAt(centre);
                     walk.tap(picture ? picture : tutorial, picture ? picture->mapFrom(tutorial, centre) : centre);
                     // False keeps the step waiting, so the condition runs again and taps the next
                     // picture until the tutorial is gone.
                     return false;
                 }
                 return QNWalk::settled(walk.visibleNamed("ECGuideWorkBenchViewController"))
                        && walk.visibleNamed("ECWorkBenchMineTaskItem") != nullptr;
             },
             [&walk] {
                 walk.save(QStringLiteral("ec-guide-workbench"));
                 auto *page = qobject_cast<QNBaseTableViewController *>(walk.visibleNamed("ECGuideWorkBenchViewController"));
                 // Scrolls down towards the cards below; the last step waits for the hot goods to
                 // show before taking its picture.
                 walk.scroll(page ? page->tableView()->viewport() : nullptr, QPoint(0, -1440));
             });
    walk.add(QStringLiteral("guide's customers and hot goods"),
             [&walk] { return walk.visibleNamed("ECWorkBenchHotGoodsItem") != nullptr; },
             [&walk] { walk.save(QStringLiteral("ec-guide-cards")); });
}

} // namespace ECWorkBenchWalkSteps
