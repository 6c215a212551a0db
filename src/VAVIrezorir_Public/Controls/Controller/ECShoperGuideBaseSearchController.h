#pragma once
// Base of the shopping-guide search pages: a paged list under an ECSearchBar. A search (the
// bar's button or the keyboard's search key) reaches serachAction() with the bar's text;
// subclasses store it in their view model and refresh. When nothing is found the empty state
// reads 未搜索到 "term", the term being the bar's live text, shown as plain text.
// GUI thread; owns its bar.

#include "QNBaseGeneralTableController.h"
#include "QNString.h"

class ECSearchBar;

class ECShoperGuideBaseSearchController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    explicit ECShoperGuideBaseSearchController(QWidget *parent = nullptr);

    ECSearchBar *searchBar() const { return m_searchBar; }
    // The bar's text now (not the last search); empty when the bar is empty.
    QString searchStr() const;
    void setSearchPlaceholder(const QString &placeholder);

    // Runs the search; nothing in the base.
    virtual void serachAction(const QString &text);

    // The empty-state message with its styled ranges, and the same as escaped rich text.
    QNString::AttributedString emptyDescription() const;
    QString descriptionForEmptyDataSet(QNTableView *tableView) override;
    bool descriptionIsMarkupForEmptyDataSet(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void tableHeaderBeginRefreshing() override;
    virtual void addSearchView();
    // Subclasses that keep the list empty until the first search set this false.
    bool m_loadsOnOpen = true;

private:
    void placeTable();

    ECSearchBar *m_searchBar = nullptr;
    bool m_opening = false;
};
