#pragma once
// The applicable goods list embedded in the goods search: behaves as the goods page (its first page
// loads at once, with no name) but shows neither title nor search button, and its empty state reads
// "未搜索到 “<name>”" with the searched name. GUI thread; owned by the search page.

#include "ECCouponsDetailGoodsViewController.h"

class ECSearchCouponsGoodsListViewController : public ECCouponsDetailGoodsViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSearchCouponsGoodsListViewController(QWidget *parent = nullptr);

    QString noDataShowDetailContent() override;
    bool descriptionIsMarkupForEmptyDataSet(QNTableView *) override { return true; }

protected:
    bool isStandalonePage() const override { return false; }
};
