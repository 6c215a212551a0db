#pragma once
// The counter's goods search: the search frame with the type picker on, handing each search to
// the goods result list with the chosen type's code. Recent searches and hot words are not kept
// yet. GUI thread; owned by the navigation stack.

#include "ECOpenBillBaseSearchViewController.h"

class ECOpenBillSerachGoodsViewController : public ECOpenBillBaseSearchViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOpenBillSerachGoodsViewController(QWidget *parent = nullptr);

    bool showSearchType() const override { return true; }

protected:
    ECOpenBillSearchQuery currentSearchQuery() const override;
};
