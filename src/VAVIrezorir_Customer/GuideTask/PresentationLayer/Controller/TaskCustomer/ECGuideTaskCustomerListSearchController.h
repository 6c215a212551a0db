#pragma once
// The search list of a revisit task's customers: every customer (status 999) matching the text
// last searched. It loads nothing until the first search and keeps the table's separators.
// GUI thread; a child of the search page.

#include "ECGuideTaskCustomerListController.h"

class ECGuideTaskCustomerListSearchController : public ECGuideTaskCustomerListController
{
    Q_OBJECT
public:
    explicit ECGuideTaskCustomerListSearchController(const QString &cyclicQuestId, QWidget *parent = nullptr);

    // Stores the text (an empty one too) and reloads from the first page.
    void searchWithKey(const QString &key);

    void tableHeaderBeginRefreshing() override;

protected:
    void viewDidLoad() override;

private:
    bool m_searched = false;
};
