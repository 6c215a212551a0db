/*
 * Finds widgets inside a billing page by searching its descendants and matching class names with
 * inherits, so the cell classes' headers are not needed. Hidden matches are skipped, and a null
 * root or an empty search gives nullptr.
 */
#include "ECWalkBillingPage.h"

#include <QAbstractButton>
#include <QWidget>

namespace ECWalkBillingPage {

QWidget *firstAddButton(QWidget *goodsTab)
{
    if (!goodsTab)
        return nullptr;
    for (QWidget *row : goodsTab->findChildren<QWidget *>()) {
        if (!row->inherits("ECOpenBillSingleGoodsCell") || !row->isVisible())
            continue;
        QWidget *add = nullptr;
        for (QWidget *stepper : row->findChildren<QWidget *>()) {
            if (!stepper->inherits("ECGoodsStepper"))
                continue;
            for (QAbstractButton *button : stepper->findChildren<QAbstractButton *>()) {
                // The largest x wins: of visible buttons at 0 and 60, the one at 60. Both x values
                // are relative to each button's own parent.
                if (button->isVisible() && (!add || button->x() > add->x()))
                    add = button;
            }
        }
        if (add)
            return add;
    }
    return nullptr;
}

QWidget *miniCart(QWidget *page)
{
    if (!page)
        return nullptr;
    for (QWidget *bar : page->findChildren<QWidget *>()) {
        if (bar->inherits("ECOpenBillMiniShoppingCart") && bar->isVisible())
            return bar;
    }
    return nullptr;
}
} // namespace ECWalkBillingPage
