/*
 * Queues the main tour of the workbench: its notice, the more menu, the message centre with one
 * announcement, the scan page and the guide cards. The helpers at the top find widgets on screen
 * and return null until these can be used, so the same lookup serves as a step's condition and
 * then as its action's target. Alerts are dealt with first because they lie over the page that the
 * later steps tap. Most steps wait for the page that the one before them opened, so their order
 * matters.
 */
#include "QNMWBWalkSteps.h"

#include "PZButton.h"
#include "QNAdvertAlertContentView.h"
#include "PZAlertController.h"
#include "QNMWBAlert.h"
#include "QNBaseGeneralTableController.h"
#include "PZMenuBar.h"
#include "PZMenuItemCell.h"
#include "PZMenuPageController.h"
#include "QNBaseViewController.h"
#include "QNMWBCell.h"
#include "QNMWBController.h"
#include "QNMWBHeaderPopController.h"
#include "QNMWBHeaderPopView.h"
#include "QNMWBHeaderView.h"
#include "QNMWBScanController.h"
#include "QNMainWindow.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTabBarViewController.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// The workbench's message centre ("消息通知") when it is on screen.
PZMenuPageController *mwbWalkMessageCentre(const QNWalk &walk)
{
    // The class alone does not identify the page, so the window title must match too.
    for (auto *page : walk.window()->findChildren<PZMenuPageController *>()) {
        if (page->isVisible() && page->windowTitle() == QStringLiteral("消息通知"))
            return page;
    }
    return nullptr;
}

// A workbench entry with this name that a user can reach.
QWidget *mwbWalkEntryNamed(const QNWalk &walk, const QString &name)
{
    QNMWBController *workbench = walk.visible<QNMWBController>();
    if (!workbench)
        return nullptr;
    for (QNMWBCell *cell : workbench->findChildren<QNMWBCell *>()) {
        // The visibility test sits in the loop condition, so a hidden cell contributes no entries
        // at all.
        for (int item = 0; cell->isVisible() && item < cell->itemCount(); ++item) {
            QWidget *entry = cell->itemWidget(item);
            // whyUnreachable() gives a reason as text, and an empty one means that the entry can
            // be tapped. Two entries of the same name are told apart only by this test; after it
            // the first one found wins.
            if (!entry || !QNUserInput::whyUnreachable(entry).isEmpty())
                continue;
            for (const QLabel *label : entry->findChildren<QLabel *>()) {
                if (label->text() == name)
                    return entry;
            }
        }
    }
    return nullptr;
}

// Looked up by name and cast to the general table base, which is enough to reach the table view.
// Null covers both a missing page and one of another type.
QNBaseGeneralTableController *mwbWalkNotices(const QNWalk &walk)
{
    return qobject_cast<QNBaseGeneralTableController *>(walk.visibleNamed("QNMWBPublicNoticeController"));
}
} // namespace

namespace {
// The components' alert of a workbench message once it has come in and is at rest; the advert
// (a card of its own) is none of these.
bool qnmwbWalkAtRest(QWidget *content)
{
    // Requires the content to belong to the current alert, and that alert to be neither still
    // coming in nor on its way out, so that a tap does not land on a moving button.
    auto *alert = qobject_cast<PZAlertController *>(QNMWBAlert::currentAlert());
    return alert && alert->isAncestorOf(content) && alert->isShowIng() && !alert->isDismissing()
           && QNWalk::settled(content);
}

PZAlertController *qnmwbWalkNotice(const QNWalk &walk)
{
    auto *alert = qobject_cast<PZAlertController *>(QNMWBAlert::currentAlert());
    // An alert that carries an advert is turned down here, since it is closed by its own button.
    // The alert view is checked last because the call below hands it on.
    if (!alert || !alert->isVisible() || alert->findChild<QNAdvertAlertContentView *>() || !alert->alertView())
        return nullptr;
    Q_UNUSED(walk);
    return qnmwbWalkAtRest(alert->alertView()) ? alert : nullptr;
}

// Prefers the cancel button and falls back to the sure button for an alert that has no cancel. A
// null alert gives null, so the result of qnmwbWalkNotice() can be passed in directly.
QWidget *qnmwbWalkFirstButton(PZAlertController *alert)
{
    if (!alert)
        return nullptr;
    return alert->cancelButton() ? static_cast<QWidget *>(alert->cancelButton()) : alert->sureButton();
}
} // namespace

namespace QNMWBWalkSteps {

// The first step passes only with a notice at rest over the workbench, so the walk has to run
// where one is shown. The last action scrolls the workbench back up.
void addWorkbench(QNWalk &walk)
{
    // The sandbox has a notice for the workbench ("系统升级通知"): an alert over the page.
    walk.add(QStringLiteral("workbench notice"),
             [&walk] {
                 auto *window = qobject_cast<QNMainWindow *>(walk.window());
                 return !walk.passInterruptions() && window && qobject_cast<QNTabBarViewController *>(window->rootPage())
                        && walk.visible<QNMWBController>() && qnmwbWalkNotice(walk);
             },
             [&walk] {
                 walk.save(QStringLiteral("workbench-notice"));
                 walk.tap(qnmwbWalkFirstButton(qnmwbWalkNotice(walk)));
             });
    walk.add(QStringLiteral("main tab bar"),
             [&walk] {
                 // Any further notice is put aside the same way, an advert by its close button.
                 if (QNMWBAlert::currentAlert()) {
                     // This condition also acts: it taps an alert away and reports false, so the
                     // step is ready only on a later check with no alert left. With two notices
                     // queued, one check closes the first, another closes the second, and the next
                     // one passes. An alert that is still moving is left alone but holds the step
                     // back just the same.
                     if (PZAlertController *alert = qnmwbWalkNotice(walk))
                         walk.tap(qnmwbWalkFirstButton(alert));
                     else if (QNAdvertAlertContentView *advert = walk.visible<QNAdvertAlertContentView>();
                              advert && qnmwbWalkAtRest(advert))
                         walk.tap(advert->closeButton());
                     return false;
                 }
                 return walk.visible<QNMWBController>() != nullptr;
             },
             [&walk] {
                 walk.save(QStringLiteral("main"));
                 walk.tap(walk.visible<QNMWBController>()->headerView()->moreImageView());
             });
    walk.add(QStringLiteral("workbench's more menu"), [&walk] { return walk.visible<QNMWBHeaderPopController>() != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("more-menu"));
                 // "消息通知" opens the message centre; its rows close the menu on the way.
                 QNMWBHeaderPopController *menu = walk.visible<QNMWBHeaderPopController>();
                 // Takes the last row by position: with four rows it is index 3. value() yields
                 // null for an empty list, where the index would be -1, instead of reading out of
                 // range.
                 walk.tap(menu->rows().value(menu->rows().size() - 1));
             });
    walk.add(QStringLiteral("message centre"),
             [&walk] {
                 PZMenuPageController *centre = mwbWalkMessageCentre(walk);
                 // Index 1 is the second menu item, counted from zero. Its cell is tested here
                 // because the action taps it.
                 return QNWalk::settled(centre) && centre->menuBar()->cellForItemAt(1);
             },
             [&walk] {
                 walk.tap(mwbWalkMessageCentre(walk)->menuBar()->cellForItemAt(1));
             });
    walk.add(QStringLiteral("announcements"),
             [&walk] {
                 QNBaseGeneralTableController *list = mwbWalkNotices(walk);
                 // Row 0 must exist to be tapped, and a running refresh could replace the rows
                 // between the check and the tap.
                 return list && QNWalk::settled(QNWalk::topOf(list)) && list->tableView()->numberOfRowsInSection(0) > 0
                        && !list->tableView()->refreshHeader()->isRefreshing();
             },
             [&walk] {
                 walk.save(QStringLiteral("announcements"));
                 walk.tapRow(mwbWalkNotices(walk)->tableView(), 0);
             });
    walk.add(QStringLiteral("announcement"),
             [&walk] {
                 auto *detail = qobject_cast<QNBaseViewController *>(walk.visibleNamed("QNMWBPublicNoticeDetailController"));
                 return detail && QNWalk::settled(detail) && !detail->isLoadingShown();
             },
             [&walk] {
                 // The document draws a moment after it has loaded.
                 QTimer::singleShot(500, &walk, [&walk] {
                     // The page is looked up when the timer fires, not before, as a pointer taken
                     // half a second earlier might be stale. The action itself has returned by
                     // then; the next step still waits, because the message centre is not topmost
                     // until this back tap has closed the announcement.
                     QWidget *detail = walk.visibleNamed("QNMWBPublicNoticeDetailController");
                     walk.save(QStringLiteral("announcement"));
                     walk.tap(QNWalk::backButtonOf(detail));
                 });
             });
    walk.add(QStringLiteral("message centre again"),
             [&walk] {
                 PZMenuPageController *centre = mwbWalkMessageCentre(walk);
                 return QNWalk::settled(centre) && QNWalk::topOf(centre) == centre;
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(mwbWalkMessageCentre(walk))); });
    // Adds its single step at this point of the queue, so it must stay between leaving the message
    // centre and waiting for the scan page.
    addOpenEntry(walk, QStringLiteral("扫码"));
    walk.add(QStringLiteral("aggregated scan"),
             [&walk] {
                 auto *scan = walk.visible<QNMWBScanController>();
                 // The handle button may appear later than the page, so it is checked separately
                 // before the action taps it.
                 return QNWalk::settled(scan) && !scan->isLoadingShown() && scan->handleButton()->isVisible();
             },
             [&walk] {
                 walk.save(QStringLiteral("scan"));
                 walk.tap(walk.visible<QNMWBScanController>()->handleButton());
             });
    walk.add(QStringLiteral("scan's manual entry"), [&walk] { return QNWalk::settled(walk.visibleNamed("QNMWBScanHandleController")); },
             [&walk] {
                 walk.save(QStringLiteral("scan-manual-entry"));
                 walk.tap(QNWalk::backButtonOf(walk.visibleNamed("QNMWBScanHandleController")));
             });
    walk.add(QStringLiteral("aggregated scan again"),
             [&walk] {
                 auto *scan = walk.visible<QNMWBScanController>();
                 // The scan page has to be topmost again, which shows that the manual entry page
                 // has closed.
                 return QNWalk::settled(scan) && QNWalk::topOf(scan) == scan;
             },
             [&walk] {
                 // This back button is found by its object name, so renaming it in the scan page
                 // would break the step.
                 walk.tap(walk.visible<QNMWBScanController>()->findChild<QPushButton *>(QStringLiteral("scanBackButton")));
             });
    // The shopping guide's cards sit below the common functions: scroll down to them.
    walk.add(QStringLiteral("workbench without its menu"),
             [&walk] { return !walk.visible<QNMWBHeaderPopController>() && walk.visible<QNMWBController>(); },
             [&walk] { walk.scroll(walk.visible<QNMWBController>()->tableView()->viewport(), QPoint(0, -720)); });
    // The cards' view becomes visible through the scroll of the step before, so finding it also
    // confirms that the scroll worked.
    walk.add(QStringLiteral("guide cards"), [&walk] { return walk.visibleNamed("GCMainMineCustomerView") != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("guide-cards"));
                 // Scrolls the other way and twice as far as the 720 that led here, which leaves
                 // 720 to spare for reaching the top.
                 walk.scroll(walk.visible<QNMWBController>()->tableView()->viewport(), QPoint(0, 1440));
             });
}

// Unlike the steps that compare topOf(), this one relies on the entry itself being reachable,
// which mwbWalkEntryNamed() checks. The name is copied into both lambdas because they outlive the
// call.
void addOpenEntry(QNWalk &walk, const QString &name)
{
    walk.add(QStringLiteral("workbench entry ") + name,
             [&walk, name] {
                 return !walk.passInterruptions() && QNWalk::settled(walk.visible<QNMWBController>())
                        && mwbWalkEntryNamed(walk, name);
             },
             [&walk, name] { walk.tap(mwbWalkEntryNamed(walk, name)); });
}

} // namespace QNMWBWalkSteps
