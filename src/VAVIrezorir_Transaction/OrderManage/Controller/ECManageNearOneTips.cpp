/*
 * Puts the tip bar under the tabs and moves the tab pages by changing the page's contentY, then
 * reloading it.
 */
#include "ECManageNearOneTips.h"

#include "QNBasePageController.h"

void ECManageNearOneTips::show(QNBasePageController *page, QPointer<ECOrderNearOneTips> &slot, double height,
                               void (*remember)())
{
    // With a navigation height of 88, a menu of 44 and a tip of 30, the pages start at 162 and the
    // tip fills 132 to 162.
    page->contentY = page->navigationHeight + page->menuViewHeight + height;
    auto *tips = ECOrderNearOneTips::xibView();
    tips->setParent(page);
    QPointer<QNBasePageController> guard(page);
    tips->closeAction = [guard, remember](ECOrderNearOneTips *) {
        // Runs before the guard, so the choice is remembered even if the page has gone.
        remember();
        if (!guard)
            return;
        guard->contentY = -1;
        guard->reloadData();
    };
    slot = tips;
    tips->show();
    layout(page, tips, height);
    page->reloadData();
}

void ECManageNearOneTips::layout(QNBasePageController *page, ECOrderNearOneTips *tips, double height)
{
    if (!tips)
        return;
    tips->setGeometry(0, int(page->navigationHeight + page->menuViewHeight), page->width(), int(height));
    tips->raise();
}
