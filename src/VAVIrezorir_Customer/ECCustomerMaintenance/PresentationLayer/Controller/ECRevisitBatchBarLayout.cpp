/*
 * Two pages build, place and measure the same parts here, with no state of its own: addBar makes
 * the widgets once, layout is called again after each resize, and rowHeight keeps its result in
 * the row model.
 */
#include "ECRevisitBatchBarLayout.h"

#include "ECCusmainStyle.h"
#include "ECRevisitAllCustomerCell.h"
#include "ECRevisitBatchOperationView.h"
#include "PZIphoneAdaptation.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

ECRevisitBatchOperationView *ECRevisitBatchBarLayout::addBar(QWidget *page, QWidget **holder)
{
    auto *box = new QWidget(page);
    // A plain child widget does not paint its palette's background unless this is on, and table
    // rows could show through.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, ECCusmainStyle::theme(ECCusmainStyle::kWhiteId));
    box->setPalette(palette);
    *holder = box;
    return new ECRevisitBatchOperationView(box);
}

void ECRevisitBatchBarLayout::layout(QWidget *page, QWidget *holder, QWidget *bar, QWidget *table)
{
    if (!holder)
        return;
    const int barHeight = ECRevisitBatchOperationView::kHeight + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0);
    // On a page 800 high with the 34 inset, top is 766 less kHeight. A page lower than the bar
    // gives 0, so the table never gets a negative height.
    const int top = std::max(0, page->height() - barHeight);
    holder->setGeometry(0, top, page->width(), barHeight);
    bar->setGeometry(0, 0, page->width(), ECRevisitBatchOperationView::kHeight);
    holder->raise();
    table->setGeometry(0, 0, page->width(), top);
}

double ECRevisitBatchBarLayout::rowHeight(const ECRevisitAllCustomerModelPtr &customer, int width)
{
    if (!customer)
        return 80;
    // A height of 0 or less means not measured yet. The width counts only at that first
    // measurement.
    if (customer->cellHeight <= 0)
        customer->cellHeight = ECRevisitAllCustomerCell::heightFor(*customer, width);
    return customer->cellHeight;
}
