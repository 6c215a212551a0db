#pragma once
// The goods search's results: the "全部" goods list for a typed text (searchType 6) or a read
// code (searchType 4), with the rows and row operations of the tab lists but no manager and so
// no batch mode. It loads nothing until a key arrives (a pull before that loads all goods); each
// key replaces the last and loads from the first row. Titles highlight the key; with nothing
// found the empty state reads 未搜索到 “key”. GUI thread; a child page of the search page.

#include "ECNRGoodsListController.h"

#include <QString>

class ECNRGoodsSearchListController : public ECNRGoodsListController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECNRGoodsSearchListController(QWidget *parent = nullptr);

    QString searchKey() const { return m_searchKey; }
    QString scanKey() const { return m_scanKey; }
    void setSearchKey(const QString &text);
    void setScanKey(const QString &code);

    // No first load: the list waits for a key.
    void tableHeaderBeginRefreshing() override {}
    QString descriptionForEmptyDataSet(QNTableView *tableView) override;
    bool descriptionIsMarkupForEmptyDataSet(QNTableView *) override { return true; }

private:
    QString m_searchKey;
    QString m_scanKey;
};
