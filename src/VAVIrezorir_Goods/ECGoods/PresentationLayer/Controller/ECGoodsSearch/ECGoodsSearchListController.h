#pragma once
// The goods search's result list: the goods list of all goods (no status, source or filter)
// for the text searched for, with the rows and row operations of the tab lists. It loads
// nothing until the first search; each search replaces its text and loads from page 1, and
// paging goes on with that text. When nothing is found it says 未搜索到 “text”. No management
// page stands behind it. GUI thread; a child page of the search page.

#include "ECGoodsListController.h"

#include <QString>

class ECGoodsSearchListController : public ECGoodsListController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGoodsSearchListController(QWidget *parent = nullptr);

    // Searches for `text` exactly as given.
    void searchAction(const QString &text);

    void tableHeaderBeginRefreshing() override {}
    QString descriptionForEmptyDataSet(QNTableView *tableView) override;
    bool descriptionIsMarkupForEmptyDataSet(QNTableView *) override { return true; }
};
