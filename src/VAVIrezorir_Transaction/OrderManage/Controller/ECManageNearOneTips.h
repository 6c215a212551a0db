#pragma once
// The near-one-year tip of the order and after-sale management pages: a bar under the tabs that
// pushes the tab pages down by its height until the user closes it. Closing remembers the choice
// (through the page's own view model) and gives the pages their place back. The bar is a child of
// the page. GUI thread.

#include "ECOrderNearOneTips.h"

#include <QPointer>

class QNBasePageController;

struct ECManageNearOneTips
{
    // Shows the tip on page and keeps it in slot; remember is called when the user closes it.
    static void show(QNBasePageController *page, QPointer<ECOrderNearOneTips> &slot, double height, void (*remember)());
    // Places the tip (if any) under the tabs, above the pages.
    static void layout(QNBasePageController *page, ECOrderNearOneTips *tips, double height);
};
