/*
 * Builds the community store's part of a screens walk as a chain of named steps on a QNWalk, each
 * with a condition that tells whether the awaited screen is ready and an action that saves it,
 * taps onward or does nothing. The helpers in the unnamed namespace return the ready page, or null
 * while it is still moving, covered or loading, and serve both conditions and actions. Actions
 * look the page up again rather than keep a pointer, and mostly use it unchecked because their
 * condition has just held. Order matters: an action brings up the screen that the next condition
 * waits for. The lambdas hold the walk by reference, so it must outlive the steps added to it.
 */
#include "ECGroupBuyWalkSteps.h"

#include "ECGroupBuyActivityDetailController.h"
#include "ECGroupBuyActivityDetailInfoCell.h"
#include "ECGroupBuyAnnouncementDetailController.h"
#include "ECGroupBuyAnnouncementListController.h"
#include "ECGroupBuyKlondikeHomeList.h"
#include "ECGroupBuyKlondikeList.h"
#include "ECGroupBuyActivityHomeList.h"
#include "ECGroupBuyActivityList.h"
#include "ECGroupBuyActivityListCell.h"
#include "ECGroupBuyActivitySettingController.h"
#include "ECGroupBuyBankListVC.h"
#include "ECGroupBuyEditInfoCells.h"
#include "ECGroupBuyEditInfoListVC.h"
#include "ECGroupBuyEditInfoListViewModel.h"
#include "ECGroupBuyWechatInfoViews.h"
#include "ECGroupBuyWechatPayEditInfoViewController.h"
#include "ECGroupBuyShareController.h"
#include "ECGroupBuyShareQRCodeController.h"
#include "ECGroupBuyShowInfoListVC.h"
#include "ECGroupBuyShowInfoListViewModel.h"
#include "ECScrollImageBaseView.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "ECWorkBenchGroupBuyHeaderController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QLabel>

#include <cstdio>
#include <QPushButton>

namespace {
ECGroupBuyActivityHomeList *groupBuyWalkHome(const QNWalk &walk)
{
    // Being visible is not enough: the page must also have stopped moving and be the top of its
    // stack, otherwise a tap meant for it could land on a page that is still sliding over it.
    auto *page = walk.visible<ECGroupBuyActivityHomeList>();
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

// The list's tab `index` on screen with its rows loaded.
ECGroupBuyActivityList *groupBuyWalkTab(const QNWalk &walk, int index)
{
    ECGroupBuyActivityHomeList *page = groupBuyWalkHome(walk);
    // The selected index is compared first, so that after a tap on another tab the list of the tab
    // being left is never taken for the new one.
    if (!page || page->selectedIndex() != index)
        return nullptr;
    auto *list = qobject_cast<ECGroupBuyActivityList *>(page->subControllers().value(index));
    // A failed cast gives null and is caught here together with a hidden list. A running refresh
    // or loading indicator also counts as not ready, because the rows may still be replaced under
    // a tap.
    if (!list || !list->isVisible() || list->tableView()->refreshHeader()->isRefreshing() || list->isLoadingShown())
        return nullptr;
    // An empty list is not ready either, so a walk over data that leaves this tab without
    // activities would wait on its step in vain.
    return list->viewModel()->dataList().isEmpty() ? nullptr : list;
}

// Switches tabs through the menu, as a user would, by tapping the middle of the item's rectangle.
// The page is used unchecked, so call this only from an action whose condition has found the home
// page.
void groupBuyWalkOpenTab(QNWalk &walk, int index)
{
    ECGroupBuyActivityHomeList *page = groupBuyWalkHome(walk);
    walk.tap(page->menuView(), page->menuView()->itemRect(index).center().toPoint());
}

ECGroupBuyActivityDetailController *groupBuyWalkDetail(const QNWalk &walk)
{
    auto *page = walk.visible<ECGroupBuyActivityDetailController>();
    if (!QNWalk::settled(page) || QNWalk::topOf(page) != page || page->isLoadingShown())
        return nullptr;
    // The model and the rows are both required: actions read the first cell and tap further rows,
    // which do not exist until the list has been filled.
    return page->viewModel()->detailModel && !page->viewModel()->dataList().isEmpty() ? page : nullptr;
}
// The community workbench's header once its notice, tip and figures have come.
ECWorkBenchGroupBuyHeaderController *groupBuyWalkHeader(const QNWalk &walk)
{
    QWidget *workbench = walk.workbench();
    auto *header = walk.visible<ECWorkBenchGroupBuyHeaderController>();
    if (!workbench || !QNWalk::settled(workbench) || !header || !header->hasLoadHeaderInfo)
        return nullptr;
    // A lone "-" in the reward label counts as the figure not having arrived, and the tip button
    // must be showing because a later step taps it.
    if (header->rewardLabel()->text() == QLatin1String("-") || !header->tipButton()->isVisible())
        return nullptr;
    // The widget's height is whole pixels while the wanted height may be fractional, so 310.6 is
    // compared as 311. Until the two agree the header has not been laid out for its content, and
    // its buttons may still move.
    return header->height() == qRound(header->headerHeight()) ? header : nullptr;
}

// The page of that class on top of its stack, settled.
QWidget *groupBuyWalkTop(const QNWalk &walk, const char *className)
{
    // Finds the page by class name, which spares including its header but gives only a QWidget.
    // The compiler does not check the string: if the class is renamed, the steps that use it no
    // longer find their page.
    QWidget *page = walk.visibleNamed(className);
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

// The editor "编辑社区" on top with the leader's record in.
ECGroupBuyEditInfoListVC *groupBuyWalkEditor(const QNWalk &walk)
{
    auto *page = walk.visible<ECGroupBuyEditInfoListVC>();
    if (!QNWalk::settled(page) || QNWalk::topOf(page) != page || page->isLoadingShown())
        return nullptr;
    // More than one section is asked for because the steps that follow tap rows beyond the first
    // section; the record alone does not prove that the table has been rebuilt from it.
    return page->viewModel()->infoData && page->tableView()->numberOfSections() > 1 ? page : nullptr;
}

// Looks through the editor's whole window, since the sheet need not be a descendant of the editor
// itself. Hidden sheets are passed over, so null means that no sheet is showing, which the step
// after closing relies on.
ECGroupBuyPayTypePopView *groupBuyWalkPayTypeSheet(const QNWalk &walk)
{
    auto *editor = walk.visible<ECGroupBuyEditInfoListVC>();
    QWidget *window = editor ? editor->window() : nullptr;
    // Without an editor on screen the loop runs over an empty list and the function falls through
    // to null.
    for (auto *sheet : window ? window->findChildren<ECGroupBuyPayTypePopView *>() : QList<ECGroupBuyPayTypePopView *>())
        if (sheet->isVisible())
            return sheet;
    return nullptr;
}

// The ledger "业绩明细" with its income rows in (an order open with its after-sales).
QWidget *groupBuyWalkLedger(const QNWalk &walk)
{
    QWidget *page = groupBuyWalkTop(walk, "ECGroupBuyPerformancePageController");
    if (!page)
        return nullptr;
    for (QNTableView *table : page->findChildren<QNTableView *>()) {
        // The page can hold several tables, so hidden ones are skipped. The section count is
        // tested first so that section 0 is not asked of an empty table. Ten rows are still too
        // few and eleven are enough, which ties this check to the data the walk is served.
        if (table->isVisible() && table->numberOfSections() > 0 && table->numberOfRowsInSection(0) > 10)
            return page;
    }
    return nullptr;
}

// The data area's tab titled `title`, as a user taps it.
void groupBuyWalkDataTab(QNWalk &walk, const QString &title)
{
    QWidget *area = walk.visibleNamed("ECGroupBuyDataTabBarController");
    QWidget *tab = area ? QNWalk::buttonTitled(area, title) : nullptr;
    // The tab may be drawn as a label instead of a button, so the text is searched for a second
    // time among the labels before giving up.
    if (!tab && area)
        if (QLabel *label = QNWalk::labelHolding(area, title))
            tab = label;
    // A missing data area ends here as well, because the tab then stays null; both cases fail with
    // the title that was sought.
    if (!tab) {
        walk.fail(QStringLiteral("the data area shows no tab %1").arg(title));
        return;
    }
    walk.tap(tab);
}

// The header on screen with its bars and tiles reachable; scrolls the workbench back to it.
bool groupBuyWalkReachable(QNWalk &walk)
{
    ECWorkBenchGroupBuyHeaderController *header = groupBuyWalkHeader(walk);
    if (!header)
        return false;
    // An empty answer from whyUnreachable means that the button can be tapped. The notice bar and
    // tile 2 are both tested because the two steps using this function tap one or the other, and
    // both must be in view.
    if (!QNUserInput::whyUnreachable(header->noticeButton()).isEmpty()
        || !QNUserInput::whyUnreachable(header->tileButton(2)).isEmpty()) {
        // This condition has a side effect: it scrolls one stretch and reports not ready, so the
        // next evaluation measures again. Several rounds may pass before both buttons are in
        // reach.
        walk.scroll(walk.workbench(), QPoint(0, 240));
        return false;
    }
    return true;
}

// The solitaire list's tab `index` on screen with its rows loaded.
ECGroupBuyKlondikeList *groupBuyWalkSolitaires(const QNWalk &walk, int index)
{
    // Follows the same rules as groupBuyWalkTab, but for the solitaire pages: right tab selected,
    // list visible, no refresh or loading under way, and at least one row.
    auto *page = walk.visible<ECGroupBuyKlondikeHomeList>();
    if (!QNWalk::settled(page) || QNWalk::topOf(page) != page || page->selectedIndex() != index)
        return nullptr;
    auto *list = qobject_cast<ECGroupBuyKlondikeList *>(page->subControllers().value(index));
    if (!list || !list->isVisible() || list->tableView()->refreshHeader()->isRefreshing() || list->isLoadingShown())
        return nullptr;
    return list->viewModel()->dataList().isEmpty() ? nullptr : list;
}
} // namespace

namespace ECGroupBuyWalkSteps {

void addActivities(QNWalk &walk)
{
    // The workbench with its group-buy header first; the activities' tile lies below the header's
    // figures and is scrolled to.
    walk.add(QStringLiteral("community store workbench"),
             [&walk] {
                 QWidget *workbench = walk.workbench();
                 // The store's right to the group activities is awaited along with the workbench,
                 // so the walk does not go looking for the activities' tile before that right
                 // holds.
                 return QNWalk::storeRightsHold(QStringLiteral("zoDud#work.groupactivity#all")) && workbench
                        && QNWalk::settled(workbench);
             },
             [&walk] { walk.save(QStringLiteral("groupbuy-community-workbench")); });
    walk.addOpenTile(QStringLiteral("团购活动"));
    walk.add(QStringLiteral("group-buy activities in progress"), [&walk] { return groupBuyWalkTab(walk, 0) != nullptr; },
             [&walk] {
                 // The picture is saved before the tap, since afterwards the page is already on
                 // its way to the next tab. The same order holds in the other steps that do both.
                 walk.save(QStringLiteral("groupbuy-activities-ongoing"));
                 groupBuyWalkOpenTab(walk, 1);
             });
    walk.add(QStringLiteral("group-buy activities not started"), [&walk] { return groupBuyWalkTab(walk, 1) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-activities-not-started"));
                 groupBuyWalkOpenTab(walk, 2);
             });
    walk.add(QStringLiteral("group-buy activities ended"), [&walk] { return groupBuyWalkTab(walk, 2) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-activities-ended"));
                 // Returns to the first tab because the detail and the share sheet are both
                 // reached from activities in progress.
                 groupBuyWalkOpenTab(walk, 0);
             });
    walk.add(QStringLiteral("group-buy activities back in progress"), [&walk] { return groupBuyWalkTab(walk, 0) != nullptr; },
             [&walk] { walk.tapRow(groupBuyWalkTab(walk, 0)->tableView(), 0, 0); });
    walk.add(QStringLiteral("group-buy activity detail"), [&walk] { return groupBuyWalkDetail(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-activity-detail"));
                 auto *info = qobject_cast<ECGroupBuyActivityDetailInfoCell *>(
                     groupBuyWalkDetail(walk)->tableView()->cellForRowAtIndexPath({0, 0}));
                 // The cast gives null when the first cell is absent or of another class. Failing
                 // here names the cause, where the next step could only wait for an unfolding that
                 // never comes.
                 if (!info || info->arrowButtons().isEmpty()) {
                     walk.fail(QStringLiteral("the activity's information has no foldable row"));
                     return;
                 }
                 walk.tap(info->arrowButtons().first());
             });
    // The long explanation unfolded by its arrow.
    walk.add(QStringLiteral("group-buy activity detail unfolded"),
             [&walk] {
                 ECGroupBuyActivityDetailController *detail = groupBuyWalkDetail(walk);
                 auto *info = detail ? qobject_cast<ECGroupBuyActivityDetailInfoCell *>(detail->tableView()->cellForRowAtIndexPath({0, 0}))
                                     : nullptr;
                 // Word wrap on the last value label is the sign that the text has been unfolded;
                 // the arrow's tap alone proves nothing.
                 return info && !info->valueLabels().isEmpty() && info->valueLabels().last()->wordWrap();
             },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-activity-detail-unfolded"));
                 walk.tapRow(groupBuyWalkDetail(walk)->tableView(), 0, 1);
             });
    walk.add(QStringLiteral("group-buy buyer information"),
             [&walk] {
                 auto *page = walk.visible<ECGroupBuyActivitySettingController>();
                 return QNWalk::settled(page) && QNWalk::topOf(page) == page && !page->viewModel()->userFillAray.isEmpty();
             },
             [&walk] {
                 walk.saveAndGoBack(QStringLiteral("groupbuy-buyer-information"),
                                    walk.visible<ECGroupBuyActivitySettingController>());
             });
    walk.add(QStringLiteral("group-buy activity detail again"), [&walk] { return groupBuyWalkDetail(walk) != nullptr; },
             [&walk] { QNWalk::pop(groupBuyWalkDetail(walk)); });
    // The second activity runs its solitaire: its row's button shares it.
    walk.add(QStringLiteral("group-buy share button"), [&walk] { return groupBuyWalkTab(walk, 0) != nullptr; },
             [&walk] {
                 ECGroupBuyActivityList *list = groupBuyWalkTab(walk, 0);
                 // The activity is found by its id, not by a fixed position, so reordering the
                 // list does not share the wrong one. The result is negative when it is not
                 // listed, and otherwise serves as a section number, as each activity has its own
                 // section.
                 const qsizetype row = list->viewModel()->rowOfActivity(QStringLiteral("42002"));
                 if (row < 0) {
                     walk.fail(QStringLiteral("the solitaire's activity 42002 is not listed"));
                     return;
                 }
                 walk.tap(list->cellOfSection(int(row))->cellTitleBtn());
             });
    walk.add(QStringLiteral("group-buy share sheet"),
             [&walk] {
                 auto *sheet = walk.visible<ECGroupBuyShareController>();
                 // The items must be in and the panel at rest: while it slides, an item's position
                 // at the time of the tap would already be out of date.
                 return sheet && !sheet->shownItems().isEmpty() && !sheet->isLoadingShown()
                        && QNWalk::settled(sheet->shareBGView());
             },
             [&walk] {
                 auto *sheet = walk.visible<ECGroupBuyShareController>();
                 walk.save(QStringLiteral("groupbuy-share-sheet"));
                 // Counts the visible share sheets in the window to catch a tap handled twice. Two
                 // sheets on top of each other look like one in the picture, but here they give 2
                 // and fail the step.
                 int sheets = 0;
                 for (auto *each : sheet->window()->findChildren<ECGroupBuyShareController *>())
                     sheets += each->isVisible() ? 1 : 0;
                 if (sheets != 1) {
                     walk.fail(QStringLiteral("one tap on the share button showed %1 share sheets").arg(sheets));
                     return;
                 }
                 // The activity's QR poster.
                 for (QNShareItemView *item : sheet->shareBGView()->itemViews()) {
                     if (item->isVisible() && item->itemTitleLabel()->text() == QStringLiteral("二维码海报")) {
                         if (const QString why = QNUserInput::whyUnreachable(item->itemButton()); !why.isEmpty())
                             walk.fail(QStringLiteral("the QR poster item is out of reach: %1").arg(why));
                         else
                             walk.tap(item->itemButton());
                         // Leaves after the first visible match, whether it was tapped or reported
                         // as out of reach, so the report below is made only when no visible item
                         // has the title.
                         return;
                     }
                 }
                 // Lists the title and state of every item, for example "A (shown), B (hidden)",
                 // so the failure tells an item that is hidden from one that was never made.
                 QStringList seen;
                 for (QNShareItemView *item : sheet->shareBGView()->itemViews())
                     seen << QStringLiteral("%1 (%2)").arg(item->itemTitleLabel()->text(),
                                                          item->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
                 walk.fail(QStringLiteral("the share sheet has no visible item \"二维码海报\": %1").arg(seen.join(QStringLiteral(", "))));
             });
    // The activity's official-account poster, then back to the sheet.
    walk.add(QStringLiteral("group-buy activity poster"),
             [&walk] {
                 auto *page = walk.visible<ECGroupBuyShareQRCodeController>();
                 // The page is up before its poster is, so the step also waits for the model and
                 // for an image that is not null; otherwise the saved picture could show an empty
                 // frame.
                 return page && QNWalk::settled(page) && QNWalk::topOf(page) == page && page->hasMarkModel()
                        && !page->imageView()->scrollImage().isNull();
             },
             [&walk] {
                 auto *page = walk.visible<ECGroupBuyShareQRCodeController>();
                 walk.save(QStringLiteral("groupbuy-activity-poster"));
                 walk.tap(page->backButton());
             });
    walk.add(QStringLiteral("group-buy share sheet again"),
             [&walk] {
                 auto *sheet = walk.visible<ECGroupBuyShareController>();
                 // Two outcomes are accepted once the poster is gone: the sheet has closed with
                 // it, or it is back with its cancel button in reach. A sheet that is present but
                 // still covered or moving keeps the step waiting.
                 return !walk.visible<ECGroupBuyShareQRCodeController>()
                        && (!sheet || QNUserInput::whyUnreachable(sheet->cancelButton()).isEmpty());
             },
             [&walk] {
                 if (auto *sheet = walk.visible<ECGroupBuyShareController>())
                     walk.tap(sheet->cancelButton());
             });
    walk.add(QStringLiteral("group-buy activity list again"),
             [&walk] { return !walk.visible<ECGroupBuyShareController>() && groupBuyWalkTab(walk, 0) != nullptr; },
             [&walk] { QNWalk::pop(groupBuyWalkHome(walk)); });
    walk.add(QStringLiteral("workbench after the group-buy pages"),
             [&walk] { return !walk.visible<ECGroupBuyActivityHomeList>() && walk.workbench(); }, [] {});
    // Must come last: the header steps begin on the workbench, which the step above has just
    // waited for.
    addWorkbenchHeader(walk);
}

void addWorkbenchHeader(QNWalk &walk)
{
    walk.add(QStringLiteral("group-buy workbench header"),
             [&walk] {
                 ECWorkBenchGroupBuyHeaderController *header = groupBuyWalkHeader(walk);
                 if (!header)
                     return false;
                 // Back from the activities the workbench may still be scrolled to their tile.
                 if (!QNUserInput::whyUnreachable(header->tileButton(0)).isEmpty()) {
                     walk.scroll(walk.workbench(), QPoint(0, 240));
                     return false;
                 }
                 return true;
             },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-workbench-header"));
                 walk.tap(groupBuyWalkHeader(walk)->tileButton(0));
             });
    walk.add(QStringLiteral("leader data rewards"),
             [&walk] {
                 QWidget *area = groupBuyWalkTop(walk, "ECGroupBuyDataTabBarController");
                 QWidget *award = walk.visibleNamed("ECGroupBuyAwardController");
                 // The data area is the page on the stack and the rewards are a tab inside it, so
                 // both are checked: the area for being on top, the tab for having come to rest.
                 return area && award && QNWalk::settled(award);
             },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-leader-data-rewards"));
                 QWidget *income = QNWalk::buttonTitled(walk.visibleNamed("ECGroupBuyAwardController"), QStringLiteral("收入明细"));
                 if (!income) {
                     walk.fail(QStringLiteral("the rewards show no \"收入明细\""));
                     return;
                 }
                 walk.tap(income);
             });
    // The ledger opens on its income: December's first order open with its after-sales.
    walk.add(QStringLiteral("leader ledger with an order's after-sales"), [&walk] { return groupBuyWalkLedger(walk) != nullptr; },
             [&walk] { walk.saveAndGoBack(QStringLiteral("groupbuy-leader-ledger"), groupBuyWalkLedger(walk)); });
    walk.add(QStringLiteral("leader data rewards again"),
             [&walk] {
                 QWidget *area = groupBuyWalkTop(walk, "ECGroupBuyDataTabBarController");
                 QWidget *award = walk.visibleNamed("ECGroupBuyAwardController");
                 // The ledger must be gone as well, or the tap on the next tab could come while it
                 // is still sliding away.
                 return area && award && QNWalk::settled(award) && !walk.visibleNamed("ECGroupBuyPerformancePageController");
             },
             [&walk] { groupBuyWalkDataTab(walk, QStringLiteral("客户")); });
    walk.add(QStringLiteral("leader data customers"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECGroupBuyCustomsController");
                 // Requires the old tab to have left as well as the new one to be there, so a
                 // picture taken during the change does not mix the two.
                 return page && QNWalk::settled(page) && !walk.visibleNamed("ECGroupBuyAwardController");
             },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-leader-data-customers"));
                 groupBuyWalkDataTab(walk, QStringLiteral("商品"));
             });
    walk.add(QStringLiteral("leader data goods"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("ECGroupBuyGoodsController");
                 return page && QNWalk::settled(page) && !walk.visibleNamed("ECGroupBuyCustomsController");
             },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-leader-data-goods"));
                 QWidget *back = QNWalk::backButtonOf(walk.visibleNamed("ECGroupBuyGoodsController"));
                 if (!back) {
                     walk.fail(QStringLiteral("the data area's goods tab has no back button"));
                     return;
                 }
                 walk.tap(back);
             });
    // The tip bar leads to the leader information editor, where the payment account is completed.
    walk.add(QStringLiteral("group-buy header after the data area"),
             [&walk] { return !walk.visibleNamed("ECGroupBuyDataTabBarController") && groupBuyWalkHeader(walk); },
             [&walk] { walk.tap(groupBuyWalkHeader(walk)->tipButton()); });
    // The editor, its pay-type sheet closed without a choice, and the bank list left unchosen.
    walk.add(QStringLiteral("community editor"), [&walk] { return groupBuyWalkEditor(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-community-editor"));
                 walk.tapRow(groupBuyWalkEditor(walk)->tableView(), 0, 1);
             });
    walk.add(QStringLiteral("community editor's pay-type sheet"),
             [&walk] {
                 ECGroupBuyPayTypePopView *sheet = groupBuyWalkPayTypeSheet(walk);
                 return sheet && QNUserInput::whyUnreachable(sheet->closeButton()).isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-pay-type-sheet"));
                 walk.tap(groupBuyWalkPayTypeSheet(walk)->closeButton());
             });
    // The sheet's absence is tested by itself, because the editor can remain the top page of its
    // stack while a sheet lies over it.
    walk.add(QStringLiteral("community editor after the sheet"),
             [&walk] { return !groupBuyWalkPayTypeSheet(walk) && groupBuyWalkEditor(walk); },
             [&walk] { walk.tapRow(groupBuyWalkEditor(walk)->tableView(), 2, 1); });
    walk.add(QStringLiteral("community editor's bank list"),
             [&walk] {
                 auto *page = walk.visible<ECGroupBuyBankListVC>();
                 return QNWalk::settled(page) && QNWalk::topOf(page) == page && page->tableView()->numberOfSections() > 0
                        && page->tableView()->numberOfRowsInSection(0) >= 3;
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("groupbuy-bank-list"), walk.visible<ECGroupBuyBankListVC>()); });
    // The WeChat account's row, scrolled to: the binding's phone search over the window.
    walk.add(QStringLiteral("community editor's WeChat account row"),
             [&walk] {
                 ECGroupBuyEditInfoListVC *editor = !walk.visible<ECGroupBuyBankListVC>() ? groupBuyWalkEditor(walk) : nullptr;
                 if (!editor)
                     return false;
                 QNTableView *table = editor->tableView();
                 const QRectF row = table->rectForRowAtIndexPath({2, 0});
                 // Turns the row's place in the content into its place in the viewport. With a
                 // bottom of 900 and an offset of 200 it stands at 700, below a viewport 600 high,
                 // so the table scrolls; from an offset of 300 on, the row is fully above the
                 // lower edge.
                 const double bottom = row.bottom() - table->contentOffsetY();
                 if (bottom > table->viewport()->height()) {
                     walk.scroll(table->viewport(), QPoint(0, -120));
                     return false;
                 }
                 return true;
             },
             [&walk] { walk.tapRow(groupBuyWalkEditor(walk)->tableView(), 0, 2); });
    walk.add(QStringLiteral("WeChat binding's phone search"),
             [&walk] {
                 // The editor is taken merely as visible, not through groupBuyWalkEditor, since
                 // the search lies over the window. Each link of the chain may still be null while
                 // the binding is being set up.
                 ECGroupBuyEditInfoListVC *editor = walk.visible<ECGroupBuyEditInfoListVC>();
                 ECGroupBuyWechatPayEditInfoViewController *flow = editor ? editor->wechatFlow() : nullptr;
                 ECGroupBuySearchWechatInfoView *search = flow ? flow->searchWechatInfo() : nullptr;
                 return search && search->isVisible() && QNUserInput::whyUnreachable(search->cancelBtn()).isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-wechat-binding-search"));
                 walk.tap(walk.visible<ECGroupBuyEditInfoListVC>()->wechatFlow()->searchWechatInfo()->cancelBtn());
             });
    walk.add(QStringLiteral("community editor again"),
             [&walk] {
                 ECGroupBuyEditInfoListVC *editor = groupBuyWalkEditor(walk);
                 // The flow must exist and be hidden: that shows the binding was really opened and
                 // that cancelling closed it, not just that the editor is on screen.
                 return editor && !walk.visible<ECGroupBuyBankListVC>() && editor->wechatFlow() && !editor->wechatFlow()->isVisible();
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(groupBuyWalkEditor(walk))); });
    // The notice bar leads to the leader's announcements and one announcement's detail.
    walk.add(QStringLiteral("workbench after the community editor"),
             [&walk] {
                 return !walk.visible<ECGroupBuyEditInfoListVC>() && groupBuyWalkReachable(walk);
             },
             [&walk] { walk.tap(groupBuyWalkHeader(walk)->noticeButton()); });
    walk.add(QStringLiteral("group-buy announcements"),
             [&walk] {
                 auto *page = walk.visible<ECGroupBuyAnnouncementListController>();
                 return QNWalk::settled(page) && QNWalk::topOf(page) == page && !page->viewModel()->dataList().isEmpty()
                        && !page->tableView()->refreshHeader()->isRefreshing();
             },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-announcements"));
                 walk.tapRow(walk.visible<ECGroupBuyAnnouncementListController>()->tableView(), 0, 0);
             });
    walk.add(QStringLiteral("group-buy announcement detail"),
             [&walk] {
                 auto *page = walk.visible<ECGroupBuyAnnouncementDetailController>();
                 return QNWalk::settled(page) && QNWalk::topOf(page) == page;
             },
             [&walk] {
                 walk.saveAndGoBack(QStringLiteral("groupbuy-announcement-detail"),
                                    walk.visible<ECGroupBuyAnnouncementDetailController>());
             });
    walk.add(QStringLiteral("group-buy announcements again"),
             [&walk] {
                 auto *page = walk.visible<ECGroupBuyAnnouncementListController>();
                 return !walk.visible<ECGroupBuyAnnouncementDetailController>() && QNWalk::settled(page)
                        && QNWalk::topOf(page) == page;
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(walk.visible<ECGroupBuyAnnouncementListController>())); });
    // The solitaire tile opens the solitaire list on its second tab.
    walk.add(QStringLiteral("group-buy header after the announcements"),
             [&walk] {
                 return !walk.visible<ECGroupBuyAnnouncementListController>() && groupBuyWalkReachable(walk);
             },
             [&walk] { walk.tap(groupBuyWalkHeader(walk)->tileButton(2)); });
    walk.add(QStringLiteral("group-buy solitaires in progress"), [&walk] { return groupBuyWalkSolitaires(walk, 1) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("groupbuy-solitaires-ongoing"));
                 ECGroupBuyKlondikeHomeList *page = walk.visible<ECGroupBuyKlondikeHomeList>();
                 // Goes straight to item 3 and skips item 2; the index must match the one the next
                 // step waits for.
                 walk.tap(page->menuView(), page->menuView()->itemRect(3).center().toPoint());
             });
    walk.add(QStringLiteral("group-buy solitaires awaiting receipt"),
             [&walk] { return groupBuyWalkSolitaires(walk, 3) != nullptr; },
             [&walk] {
                 walk.saveAndGoBack(QStringLiteral("groupbuy-solitaires-awaiting-receipt"),
                                    walk.visible<ECGroupBuyKlondikeHomeList>());
             });
    walk.add(QStringLiteral("workbench after the solitaires"),
             [&walk] { return !walk.visible<ECGroupBuyKlondikeHomeList>() && groupBuyWalkHeader(walk); }, [] {});
    // The workbench's "社区管理" entry: the leader's community information with its sections in.
    walk.addOpenTile(QStringLiteral("社区管理"));
    walk.add(QStringLiteral("community information"),
             [&walk] {
                 auto *page = walk.visible<ECGroupBuyShowInfoListVC>();
                 // Exactly three sections are expected, so a change in how the community
                 // information is grouped has to be followed here, or the step stays unready.
                 return QNWalk::settled(page) && QNWalk::topOf(page) == page && !page->isLoadingShown()
                        && page->viewModel()->sections().size() == 3;
             },
             [&walk] { walk.saveAndGoBack(QStringLiteral("groupbuy-community-info"), walk.visible<ECGroupBuyShowInfoListVC>()); });
    walk.add(QStringLiteral("workbench after the community information"),
             [&walk] { return !walk.visible<ECGroupBuyShowInfoListVC>() && walk.workbench(); }, [] {});
}

} // namespace ECGroupBuyWalkSteps
