#pragma once
// The product search's results: the inventory list that loads nothing when it comes on screen
// (its first request is the first search or scan, or a pull-down, which lists every product)
// and, when a search finds nothing, says 未搜索到 "key". GUI thread; a child page of the search page.

#include "ECInventoryController.h"

class ECInventorySearchListController : public ECInventoryController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECInventorySearchListController(QWidget *parent = nullptr);

    void tableHeaderBeginRefreshing() override {}
    QString descriptionForEmptyDataSet(QNTableView *tableView) override;
    bool descriptionIsMarkupForEmptyDataSet(QNTableView *) override { return true; }

protected:
    void installBarItems() override {}
};
