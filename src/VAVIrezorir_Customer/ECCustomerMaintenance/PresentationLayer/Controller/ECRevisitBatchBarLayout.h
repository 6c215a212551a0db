#pragma once
// What the revisit task's customer list and its batch choice page share: the batch bar on a
// white holder pinned to the page's bottom (taller by the home indicator's inset) with the table
// above it, and the customer rows' heights, measured once per row model and kept in it. Static
// helpers for the pages' main thread; the widgets belong to the page.

#include "ECRevisitAllCustomerModel.h"

class ECRevisitBatchOperationView;
class QWidget;

class ECRevisitBatchBarLayout
{
public:
    // A new bar inside a new holder, both children of `page`; `holder` receives the holder.
    static ECRevisitBatchOperationView *addBar(QWidget *page, QWidget **holder);
    // Places holder and bar at the page's bottom and the table over the rest. Nothing without a
    // holder.
    static void layout(QWidget *page, QWidget *holder, QWidget *bar, QWidget *table);
    // A missing row is 80 high.
    static double rowHeight(const ECRevisitAllCustomerModelPtr &customer, int width);
};
