#pragma once
// The share panel of the goods share pages, refilled whenever the page's state changes: the
// base page only ever adds cells, so the earlier ones are taken out first (an empty list then
// really leaves the panel empty). GUI thread.

#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNShareQRController.h"

class ECGoodsSharePanel
{
public:
    static void replaceItems(QNShareQRController *page, const QList<QNShareItemModel> &items)
    {
        for (QNShareItemView *cell : page->shareBGView()->itemViews()) {
            // Out of the panel now, destroyed later: a cell may be the one being tapped.
            cell->hide();
            cell->setParent(nullptr);
            cell->deleteLater();
        }
        page->setShareItemViewUI(items);
    }
};
