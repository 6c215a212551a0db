/*
 * Queues steps that lead a screens walk through the guide workbench's sub-pages and the merchant's
 * plug-in page. A step has a name, a condition that tells when the screen is ready, and an action,
 * mostly a picture and a tap that leads to the next step's screen, so the order of the steps is
 * the route. The gsp finders return a page once it can be acted on and null before that;
 * conditions and actions both call them, so no page pointer is kept between steps. The lambdas
 * hold the walk by reference, so it must outlive them.
 */
#include "ECGuideSubPagesWalkSteps.h"

#include "ECGuideComAppController.h"
#include "ECGuideComAppView.h"
#include "ECGuideUserFocusDataChildController.h"
#include "ECGuideUserFocusDataView.h"
#include "ECGuideWB_DataDescViewController.h"
#include "ECGuideWorkBenchDMController.h"
#include "ECGuideWorkBenchScanController.h"
#include "ECGuideWorkBenchScanTypeView.h"
#include "ECGuideWorkBenchViewController.h"
#include "ECMenuCell.h"
#include "ECMenuView.h"
#include "ECPlugInViewController.h"
#include "ECWorkBenchUserInfoView.h"
#include "QNButton.h"
#include "QNTabBarViewController.h"
#include "QNUserInput.h"
#include "QNTableView.h"
#include "QNWalk.h"
#include "ZODudListViewController.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Null also while another page lies on top, so a step waiting on this does not tap a workbench
// that is still covered.
ECGuideWorkBenchViewController *gspWorkbench(const QNWalk &walk)
{
    auto *page = walk.visible<ECGuideWorkBenchViewController>();
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

// The workbench's common-apps grid, loaded.
ECGuideComAppController *gspWorkbenchGrid(const QNWalk &walk)
{
    if (!gspWorkbench(walk))
        return nullptr;
    // The window can hold more than one such grid, as the apps tab has its own. Type 1, visible
    // and with tiles picks the workbench's, and callers may then use tiles().last().
    for (auto *grid : walk.window()->findChildren<ECGuideComAppController *>()) {
        if (grid->isVisible() && grid->comAppViewType() == 1 && !grid->tiles().isEmpty())
            return grid;
    }
    return nullptr;
}

// Rows and tiles are both required: the steps tap the last tile, which an empty grid does not
// have.
ZODudListViewController *gspAppsTab(const QNWalk &walk)
{
    auto *tab = walk.visible<ZODudListViewController>();
    if (!QNWalk::settled(tab) || tab->tableView()->numberOfRowsInSection(0) == 0
        || tab->comAppView()->comAppController()->tiles().isEmpty())
        return nullptr;
    return tab;
}

QNTabBarViewController *gspTabBar(const QNWalk &walk)
{
    return walk.visible<QNTabBarViewController>();
}

// The row of the quick-entry menu titled `title`, once the menu is up.
ECMenuCell *gspMenuRow(const QNWalk &walk, const QString &title)
{
    ECGuideWorkBenchViewController *page = walk.visible<ECGuideWorkBenchViewController>();
    ECMenuView *menu = page ? page->guiderInfoView()->menuView() : nullptr;
    if (!menu || !menu->isShowed())
        return nullptr;
    for (ECMenuCell *row : menu->rows()) {
        // whyUnreachable() gives an empty string when nothing keeps a user's input from the row,
        // so a row with the right title that cannot be tapped yet counts as not there.
        if (row->titleLabel()->text() == title && QNUserInput::whyUnreachable(row).isEmpty())
            return row;
    }
    return nullptr;
}

// Ready means on top, with the right bar button enabled and the focus tiles loaded, so the picture
// does not show a half-filled page.
ECGuideWorkBenchDMController *gspDataManage(const QNWalk &walk)
{
    auto *page = walk.visible<ECGuideWorkBenchDMController>();
    if (!QNWalk::settled(page) || QNWalk::topOf(page) != page || !page->rightBarItemBtn()->isEnabled()
        || page->usersFocusDataView()->contentViewController()->tiles().isEmpty())
        return nullptr;
    return page;
}

// Two steps: open the menu, then tap the row once it can be reached. The title is captured by
// value because the lambdas run after this function has returned.
void gspOpenMenuRow(QNWalk &walk, const QString &title, const QString &step)
{
    walk.add(step + QStringLiteral(": the quick-entry menu"),
             [&walk] { return gspWorkbench(walk) != nullptr; },
             [&walk] {
                 if (ECGuideWorkBenchViewController *page = gspWorkbench(walk))
                     walk.tap(page->guiderInfoView()->quickEntryButton());
             });
    walk.add(step, [&walk, title] { return gspMenuRow(walk, title) != nullptr; },
             [&walk, title] { walk.tap(gspMenuRow(walk, title)); });
}
} // namespace

namespace ECGuideSubPagesWalkSteps {

// Each step starts from the screen the one before it left, so a step cannot be moved or dropped
// without mending the route around it.
void addGuideSubPages(QNWalk &walk)
{
    // The last tile is "全部", which leads to the apps tab.
    walk.add(QStringLiteral("guide workbench's common apps"), [&walk] { return gspWorkbenchGrid(walk) != nullptr; },
             [&walk] { walk.tap(gspWorkbenchGrid(walk)->tiles().last()); });
    walk.add(QStringLiteral("guide's apps tab"), [&walk] { return gspAppsTab(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("ec-guide-apps"));
                 // Here the last tile is "添加应用", which puts the tab into editing; the next step
                 // waits for that.
                 walk.tap(gspAppsTab(walk)->comAppView()->comAppController()->tiles().last());
             });
    // The edit mode is checked as well as the button, since the same button is there when the tab
    // is not being edited.
    walk.add(QStringLiteral("guide's apps tab editing"),
             [&walk] {
                 ZODudListViewController *tab = gspAppsTab(walk);
                 return tab && tab->isEdit() && QNUserInput::whyUnreachable(tab->rightBarItemBtn()).isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("ec-guide-apps-edit"));
                 walk.tap(gspAppsTab(walk)->rightBarItemBtn());
             });
    walk.add(QStringLiteral("guide's apps saved"),
             [&walk] {
                 ZODudListViewController *tab = gspAppsTab(walk);
                 // Editing must be over and the tab bar on screen, because the action leaves
                 // through its first button, back to the workbench.
                 return tab && !tab->isEdit() && gspTabBar(walk);
             },
             [&walk] { walk.tap(gspTabBar(walk)->tabBarButtons().first()); });

    gspOpenMenuRow(walk, QStringLiteral("数据管理"), QStringLiteral("data management from the menu"));
    walk.add(QStringLiteral("data management"), [&walk] { return gspDataManage(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("ec-guide-data-manage"));
                 walk.tap(gspDataManage(walk)->usersFocusDataView()->descButton());
             });
    walk.add(QStringLiteral("data explanations"),
             [&walk] {
                 auto *sheet = walk.visible<ECGuideWB_DataDescViewController>();
                 // A sheet can be visible while still sliding in, so it must also be presented and
                 // its close button reachable.
                 return sheet && sheet->isPresented() && QNUserInput::whyUnreachable(sheet->closeBtn()).isEmpty();
             },
             [&walk] {
                 walk.save(QStringLiteral("ec-guide-data-desc"));
                 walk.tap(walk.visible<ECGuideWB_DataDescViewController>()->closeBtn());
             });
    // The sheet must be gone and the page ready again before the back button is tapped.
    walk.add(QStringLiteral("data management after its explanations"),
             [&walk] { return !walk.visible<ECGuideWB_DataDescViewController>() && gspDataManage(walk); },
             [&walk] { walk.tap(QNWalk::backButtonOf(gspDataManage(walk))); });

    gspOpenMenuRow(walk, QStringLiteral("扫一扫"), QStringLiteral("the scan page from the menu"));
    walk.add(QStringLiteral("guide's scan page"),
             [&walk] {
                 auto *page = walk.visible<ECGuideWorkBenchScanController>();
                 // More than one kind is required because the action taps the button at index 1.
                 return QNWalk::settled(page) && page->scanTypeView()->btns().size() > 1;
             },
             [&walk] { walk.tap(walk.visible<ECGuideWorkBenchScanController>()->scanTypeView()->btns().at(1)); });
    walk.add(QStringLiteral("guide's scan page, second kind"),
             [&walk] {
                 auto *page = walk.visible<ECGuideWorkBenchScanController>();
                 // Shows that the tap took effect: the second kind is selected and the page has a
                 // current type.
                 return page && page->currentType() && page->scanTypeView()->currentIndex() == 1;
             },
             [&walk] {
                 auto *page = walk.visible<ECGuideWorkBenchScanController>();
                 walk.save(QStringLiteral("ec-guide-scan"));
                 // The scanner draws its own top bar with its back button.
                 walk.tap(page->findChild<QPushButton *>(QStringLiteral("scanBackButton")));
             });
    // The empty action makes this a pure wait, so that steps queued afterwards start from the
    // workbench at rest.
    walk.add(QStringLiteral("guide workbench after its sub-pages"),
             [&walk] { return gspWorkbench(walk) && !walk.visible<ECGuideWorkBenchScanController>(); }, [] {});
}

} // namespace ECGuideSubPagesWalkSteps

namespace ECGuideSubPagesWalkSteps {
void addPlugInPage(QNWalk &walk)
{
    walk.addOpenTile(QStringLiteral("插件中心"));
    walk.add(QStringLiteral("plug-in page with its counts"),
             [&walk] {
                 auto *page = walk.visible<ECPlugInViewController>();
                 // Sections appear in the table with the loaded content, so the picture is not
                 // taken of an empty page.
                 return QNWalk::settled(page) && QNWalk::topOf(page) == page
                        && page->tableView()->numberOfSections() > 0;
             },
             [&walk] {
                 walk.save(QStringLiteral("ec-plugin"));
                 walk.tap(QNWalk::backButtonOf(walk.visible<ECPlugInViewController>()));
             });
    walk.add(QStringLiteral("workbench after the plug-in page"),
             [&walk] { return !walk.visible<ECPlugInViewController>() && walk.workbench(); }, [] {});
}
} // namespace ECGuideSubPagesWalkSteps
