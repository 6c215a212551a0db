/*
 * Adds three independent routes: the guide's goods list with its search and share sheet, the
 * hot-selling ranking, and the QR poster reached from the merged workbench. Pages whose headers
 * are included are found by type through pgWalkTop() and pgWalkSheet(); the others are found by
 * class name and searched by label or button title. Some readiness tests also scroll: while their
 * target is not found they turn the list a little and return false, so they rely on being asked
 * again. Each route closes the pages it opened and ends on the workbench it started from.
 */
#include "ECPurchaseGoodsWalkSteps.h"

#include "ECGoodsGoodsHotSellController.h"
#include "ECGoodsGoodsHotSellSortView.h"
#include "ECHotGoodsShareViewController.h"
#include "ECPurchaseGoodsViewController.h"
#include "ECPurchaseQRViewController.h"
#include "ECPurchaseSearchViewController.h"
#include "ECPurchaseShareViewController.h"
#include "QNRefreshControl.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Goes back the way a user would if the page has a visible back button, and pops the page directly
// otherwise. The page must not be null.
void pgWalkBack(QNWalk &walk, QWidget *page)
{
    QWidget *back = QNWalk::backButtonOf(page);
    if (back && back->isVisible())
        walk.tap(back);
    else
        QNWalk::pop(page);
}

// Gives the page only when it is settled, topmost and not loading. A page that is still visible
// under a sheet is therefore not returned. Page can be any type that has isLoadingShown().
template<class Page>
Page *pgWalkTop(const QNWalk &walk)
{
    auto *page = walk.visible<Page>();
    return page && QNWalk::settled(page) && QNWalk::topOf(page) == page && !page->isLoadingShown() ? page : nullptr;
}

// Null while the workbench is absent or still moving.
QWidget *pgWalkGuideWorkbench(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECGuideWorkBenchViewController");
    return QNWalk::settled(page) ? page : nullptr;
}

// The guide goods list (or the search's results) once a row is on screen.
bool pgWalkLoaded(ECPurchaseGoodsViewController *list)
{
    // The first row must have a cell that is visible, so callers may use cellAt(0) straight after
    // this test.
    return list && list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing() && list->cellAt(0)
           && list->cellAt(0)->isVisible();
}

// A share sheet with its items laid out and its panel slid in whole.
template<class Sheet>
Sheet *pgWalkSheet(const QNWalk &walk)
{
    auto *sheet = walk.visible<Sheet>();
    if (!sheet || sheet->isLoadingShown() || !sheet->shareBGView() || sheet->shareBGView()->itemViews().isEmpty())
        return nullptr;
    // The bottom edge is inclusive: in a sheet 600 high, a panel whose last pixel row is 599 is
    // in, while 600 or more means that part of it is still below the edge.
    if (QNWalk::topOf(sheet) != sheet || sheet->contentView()->geometry().bottom() >= sheet->height())
        return nullptr;
    // Cancel must be reachable, since that is the button with which the walk leaves these sheets.
    return QNUserInput::whyUnreachable(sheet->cancelButton()).isEmpty() ? sheet : nullptr;
}

// The goods task's row on the task page, its "去完成".
QWidget *pgWalkGoodsTaskButton(const QNWalk &walk)
{
    QWidget *page = walk.visibleNamed("ECGuideTaskPageController");
    // The task page must be topmost, so its button is not offered while another page covers it.
    if (!QNWalk::settled(page) || QNWalk::topOf(page) != page)
        return nullptr;
    // The row is picked by its label and cell class, and the button is then looked for inside that
    // row only, as other tasks may have a button with the same title.
    QWidget *row = QNWalk::rowLabelled(page, QStringLiteral("推荐春节礼盒"), "ECGuideTaskListCell");
    return row ? QNWalk::buttonTitled(row, QStringLiteral("去完成")) : nullptr;
}

// The guide's hot products card on the merged workbench, its first "去推荐".
QWidget *pgWalkHotCardShare(const QNWalk &walk)
{
    // The card's class is compared by name, so its header is not needed. A visible card without
    // the button does not end the search; the next widget is tried.
    for (QWidget *card : walk.window()->findChildren<QWidget *>()) {
        if (qstrcmp(card->metaObject()->className(), "GCMainHotGoodsView") != 0 || !card->isVisible())
            continue;
        if (QWidget *share = QNWalk::buttonTitled(card, QStringLiteral("去推荐")))
            return share;
    }
    return nullptr;
}

// The share tool's "当面扫" item in its sheet.
QWidget *pgWalkFaceToFaceItem(const QNWalk &walk)
{
    // The button class is matched by name, and the title is read from a label inside the cell. It
    // is the cell, not the label, that must be reachable, because the cell is what gets tapped.
    for (QAbstractButton *cell : walk.window()->findChildren<QAbstractButton *>()) {
        if (qstrcmp(cell->metaObject()->className(), "PZShareItemCell") != 0 || !cell->isVisible())
            continue;
        for (QLabel *label : cell->findChildren<QLabel *>()) {
            if (label->text() == QStringLiteral("当面扫") && QNUserInput::whyUnreachable(cell).isEmpty())
                return cell;
        }
    }
    return nullptr;
}

// Takes the first table found below the workbench page, or null while the page is not settled.
QNTableView *pgWalkMergedTable(const QNWalk &walk)
{
    QWidget *workbench = walk.visibleNamed("QNMWBController");
    return QNWalk::settled(workbench) ? workbench->findChild<QNTableView *>() : nullptr;
}
} // namespace

namespace ECPurchaseGoodsWalkSteps {
void addGuideGoods(QNWalk &walk)
{
    // This test has a side effect: each failed call scrolls the task list by 240. The button is
    // looked for first, so the list stops moving as soon as it is found.
    walk.add(QStringLiteral("the goods task's button"),
             [&walk] {
                 if (pgWalkGoodsTaskButton(walk))
                     return true;
                 // The task sits further down the in-progress list: the list is turned to it.
                 QWidget *list = walk.visibleNamed("ECGuideTaskListController");
                 // While the list page or its table is not there, nothing is scrolled and the step
                 // simply waits.
                 if (QNTableView *table = list ? list->findChild<QNTableView *>() : nullptr)
                     walk.scroll(table->viewport(), QPoint(0, -240));
                 // False even if the scroll has just brought the button into view; the next call
                 // finds it.
                 return false;
             },
             [&walk] { walk.tap(pgWalkGoodsTaskButton(walk)); });
    walk.add(QStringLiteral("guide goods of the task"),
             [&walk] {
                 auto *list = pgWalkTop<ECPurchaseGoodsViewController>(walk);
                 // Rows and search button are both required, as the list is saved and the button
                 // then tapped.
                 return list && pgWalkLoaded(list) && list->searchButton()
                        && QNUserInput::whyUnreachable(list->searchButton()).isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("guide-goods"));
                 walk.tap(pgWalkTop<ECPurchaseGoodsViewController>(walk)->searchButton());
             });
    // Only the search page itself is awaited here, since no results exist before a word is typed.
    walk.add(QStringLiteral("guide goods search"),
             [&walk] { return pgWalkTop<ECPurchaseSearchViewController>(walk) != nullptr; },
             [&walk] {
                 auto *search = pgWalkTop<ECPurchaseSearchViewController>(walk);
                 walk.type(search->searchBarTextFild(), QStringLiteral("咖啡"));
                 walk.tap(search->searchButton());
             });
    walk.add(QStringLiteral("guide goods found"),
             [&walk] {
                 auto *search = pgWalkTop<ECPurchaseSearchViewController>(walk);
                 // The results live in a list controller inside the search page. pgWalkLoaded()
                 // has to come first, because it ensures that cellAt(0) exists before its share
                 // button is asked for.
                 return search && pgWalkLoaded(search->purchaseListGoodsViewController())
                        && search->purchaseListGoodsViewController()->cellAt(0)->shareButton()->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("guide-goods-search"));
                 walk.tap(pgWalkTop<ECPurchaseSearchViewController>(walk)->purchaseListGoodsViewController()->cellAt(0)->shareButton());
             });
    walk.add(QStringLiteral("guide goods share sheet"),
             [&walk] { return pgWalkSheet<ECPurchaseShareViewController>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("guide-goods-share"));
                 walk.tap(pgWalkSheet<ECPurchaseShareViewController>(walk)->cancelButton());
             });
    walk.add(QStringLiteral("guide goods search after the sheet"),
             [&walk] {
                 // The sheet has to be gone as well; the search page must be topmost again before
                 // it can be left.
                 return !walk.visible<ECPurchaseShareViewController>() && pgWalkTop<ECPurchaseSearchViewController>(walk);
             },
             [&walk] { pgWalkBack(walk, pgWalkTop<ECPurchaseSearchViewController>(walk)); });
    // The search page goes first, then the goods list, then the task page. Each step checks that
    // the page just left is no longer visible.
    walk.add(QStringLiteral("guide goods after the search"),
             [&walk] { return pgWalkTop<ECPurchaseGoodsViewController>(walk) && !walk.visible<ECPurchaseSearchViewController>(); },
             [&walk] { pgWalkBack(walk, pgWalkTop<ECPurchaseGoodsViewController>(walk)); });
    walk.add(QStringLiteral("guide task page after the guide goods"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECGuideTaskPageController");
                 // The task page was the starting point of the goods list, so it is topmost again
                 // once that list is closed.
                 return QNWalk::settled(page) && QNWalk::topOf(page) == page && !walk.visible<ECPurchaseGoodsViewController>();
             },
             [&walk] { pgWalkBack(walk, walk.visibleNamed("ECGuideTaskPageController")); });
    // Nothing is done here; the step makes sure that the route ends on the workbench with the task
    // page gone.
    walk.add(QStringLiteral("guide workbench after the guide goods"),
             [&walk] { return pgWalkGuideWorkbench(walk) && !walk.visibleNamed("ECGuideTaskPageController"); }, [] {});
}

// Opens the ranking from the workbench, sorts it with its second button, shares the first goods
// and returns. The last step also scrolls the workbench back, undoing the scrolling of the first.
void addHotRanking(QNWalk &walk)
{
    walk.add(QStringLiteral("guide workbench, its hot goods row"),
             [&walk] {
                 QWidget *page = pgWalkGuideWorkbench(walk);
                 QNTableView *table = page ? page->findChild<QNTableView *>() : nullptr;
                 if (!table)
                     return false;
                 // The hot goods row is addressed by position, row 4 of section 0. If the
                 // workbench's rows change, this index and the one in the action below must change
                 // together.
                 QWidget *row = table->cellForRowAtIndexPath({0, 4});
                 // Reachability is asked as well as visibility, because a row may be visible and
                 // still not take a tap.
                 if (row && row->isVisible() && QNUserInput::whyUnreachable(row).isEmpty())
                     return true;
                 // Moves the table on by 240 and leaves the decision to the next call.
                 walk.scroll(table->viewport(), QPoint(0, -240));
                 return false;
             },
             [&walk] {
                 QNTableView *table = pgWalkGuideWorkbench(walk)->findChild<QNTableView *>();
                 // For a row 375 wide the tap lands at (187, 12), the halving being an integer
                 // division.
                 QWidget *row = table->cellForRowAtIndexPath({0, 4});
                 // The row's own area above its goods tiles: its title line.
                 walk.tap(row, QPoint(row->width() / 2, 12));
             });
    walk.add(QStringLiteral("hot-selling ranking"),
             [&walk] {
                 auto *page = pgWalkTop<ECGoodsGoodsHotSellController>(walk);
                 // A loaded first row is required before sorting, so that the tap does not fall
                 // into the first load.
                 return page && page->sortView() && page->sortView()->buttonAt(1) && page->cellAt(0)
                        && !page->tableView()->refreshHeader()->isRefreshing();
             },
             [&walk] { walk.tap(pgWalkTop<ECGoodsGoodsHotSellController>(walk)->sortView()->buttonAt(1)); });
    walk.add(QStringLiteral("hot-selling ranking by promotions"),
             [&walk] {
                 auto *page = pgWalkTop<ECGoodsGoodsHotSellController>(walk);
                 // The tap on button 1 is taken as done when that button reports state 2. The
                 // refresh must then be over and the first row visible, so the share button used
                 // next belongs to the newly sorted list.
                 return page && page->sortView()->stateAt(1) == 2 && !page->tableView()->refreshHeader()->isRefreshing()
                        && page->cellAt(0) && page->cellAt(0)->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("hot-goods"));
                 walk.tap(pgWalkTop<ECGoodsGoodsHotSellController>(walk)->cellAt(0)->shareButton());
             });
    walk.add(QStringLiteral("hot goods share sheet"),
             [&walk] { return pgWalkSheet<ECHotGoodsShareViewController>(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("hot-goods-share"));
                 walk.tap(pgWalkSheet<ECHotGoodsShareViewController>(walk)->cancelButton());
             });
    walk.add(QStringLiteral("hot-selling ranking after the sheet"),
             [&walk] {
                 // As pgWalkTop() wants a topmost page, the ranking matches only after the sheet
                 // has gone.
                 return !walk.visible<ECHotGoodsShareViewController>() && pgWalkTop<ECGoodsGoodsHotSellController>(walk);
             },
             [&walk] { pgWalkBack(walk, pgWalkTop<ECGoodsGoodsHotSellController>(walk)); });
    walk.add(QStringLiteral("guide workbench after the ranking"),
             [&walk] { return pgWalkGuideWorkbench(walk) && !walk.visible<ECGoodsGoodsHotSellController>(); },
             [&walk] {
                 // Scrolls the other way by 1440, enough to undo six turns of 240, so that a
                 // following step finds the workbench near its top.
                 QNTableView *table = pgWalkGuideWorkbench(walk)->findChild<QNTableView *>();
                 if (table)
                     walk.scroll(table->viewport(), QPoint(0, 1440));
             });
}

// Starts on the merged workbench, a different page from the guide workbench of the two routes
// above, and reaches the poster through the share tool's sheet.
void addGoodsQRPoster(QNWalk &walk)
{
    walk.add(QStringLiteral("merged workbench, the hot products card"),
             [&walk] {
                 if (pgWalkHotCardShare(walk))
                     return true;
                 // Same pattern as the other scrolling tests: turn the table by 240, answer false,
                 // look again on the next call.
                 if (QNTableView *table = pgWalkMergedTable(walk))
                     walk.scroll(table->viewport(), QPoint(0, -240));
                 return false;
             },
             [&walk] { walk.tap(pgWalkHotCardShare(walk)); });
    // The item is found only when its cell can be reached, so a sheet that still has it covered
    // keeps the step waiting.
    walk.add(QStringLiteral("share tool's face to face"), [&walk] { return pgWalkFaceToFaceItem(walk) != nullptr; },
             [&walk] { walk.tap(pgWalkFaceToFaceItem(walk)); });
    walk.add(QStringLiteral("goods QR poster"),
             [&walk] {
                 auto *page = pgWalkTop<ECPurchaseQRViewController>(walk);
                 // The poster is ready when its image has been made; a null image means there is
                 // nothing to save yet. The model is checked first.
                 return page && page->shareModel() && !page->shareQRCodeView()->scrollImage().isNull();
             },
             [&walk] {
                 walk.save(QStringLiteral("goods-qr-poster"));
                 walk.tap(pgWalkTop<ECPurchaseQRViewController>(walk)->backButton());
             });
    // The table is not null in the action because the test has just found it; scrolling by 1440
    // brings the workbench back up.
    walk.add(QStringLiteral("merged workbench after the QR poster"),
             [&walk] { return pgWalkMergedTable(walk) && !walk.visible<ECPurchaseQRViewController>(); },
             [&walk] { walk.scroll(pgWalkMergedTable(walk)->viewport(), QPoint(0, 1440)); });
}
} // namespace ECPurchaseGoodsWalkSteps
