#include "ECGuideTaskCustomerListSearchController.h"

ECGuideTaskCustomerListSearchController::ECGuideTaskCustomerListSearchController(const QString &cyclicQuestId,
                                                                                 QWidget *parent)
    : ECGuideTaskCustomerListController(ECGuideTaskCustomerListViewModel::kStatusAll, cyclicQuestId, parent)
{
    viewModel()->isSearch = true;
}

void ECGuideTaskCustomerListSearchController::viewDidLoad()
{
    // The list base's look and refresh controls, with the table's own separators.
    QNBaseGeneralTableController::viewDidLoad();
}

void ECGuideTaskCustomerListSearchController::tableHeaderBeginRefreshing()
{
    // Opening the page asks nothing: the list waits for the first search.
    if (m_searched)
        ECGuideTaskCustomerListController::tableHeaderBeginRefreshing();
}

void ECGuideTaskCustomerListSearchController::searchWithKey(const QString &key)
{
    viewModel()->searchKey = key;
    m_searched = true;
    tableHeaderBeginRefreshing();
}

#include "moc_ECGuideTaskCustomerListSearchController.cpp"
