/*
 * Divides a page's current height between a list on top and a one-button bar at the bottom edge;
 * nothing is remembered, so a resized page needs another call.
 */
#include "ECSettlementListBar.h"

#include "ECSettlementPersonnelStyle.h"
#include "PZIphoneAdaptation.h"

#include <QWidget>

namespace ECSettlementListBar {
void place(QWidget *page, QWidget *table, QWidget *bar, QWidget *button)
{
    namespace S = ECSettlementPersonnelStyle;
    const int w = page->width();
    // With a home indicator the bar is 60 + 34 = 94 high, leaving a page of 800 a list of 706.
    const int barHeight = S::kBottomBarHeight + (PZIphoneAdaptation::isIPhoneX() ? S::kHomeIndicator : 0);
    if (bar) {
        bar->setGeometry(0, page->height() - barHeight, w, barHeight);
        button->setGeometry(S::kBarButtonSide, S::kBarButtonTop, qMax(0, w - 2 * S::kBarButtonSide),
                            S::kBarButtonHeight);
    }
    table->setGeometry(0, 0, w, qMax(0, page->height() - barHeight));
}
} // namespace ECSettlementListBar
