#pragma once
// The store search's results: one product's stock-by-store list for a store name, with the name
// highlighted and the phone buttons, but no title view or sort sheet (the sort rules still apply
// to its requests). It loads nothing when it comes on screen; when a search finds nothing it says
// 未搜索到 "key". GUI thread; a child page of the store search page.

#include "ECInventoryDetailController.h"

#include <QString>

class ECInventorySearchDetailController : public ECInventoryDetailController
{
    Q_OBJECT
    Q_PROPERTY(QString searchKey READ searchKey WRITE setSearchKey)
public:
    Q_INVOKABLE explicit ECInventorySearchDetailController(QWidget *parent = nullptr);

    QString searchKey() const { return m_searchKey; }
    void setSearchKey(const QString &searchKey);

    void tableHeaderBeginRefreshing() override {}
    QString descriptionForEmptyDataSet(QNTableView *tableView) override;
    bool descriptionIsMarkupForEmptyDataSet(QNTableView *) override { return true; }

protected:
    bool showsTitleView() const override { return false; }

private:
    QString m_searchKey;
};
