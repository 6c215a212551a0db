#include "ECGuideTaskListSearchController.h"

#include "QNRefreshControl.h"
#include "QNTableView.h"

ECGuideTaskListSearchController::ECGuideTaskListSearchController(QWidget *parent)
    : ECGuideTaskListController(ECGuideTaskListModel::kStatusAll, ECGuideTaskListModel::kStatusAll, {}, parent)
{
}

std::unique_ptr<ECGuideTaskListViewModel> ECGuideTaskListSearchController::makeViewModel()
{
    auto model = ECGuideTaskListController::makeViewModel();
    model->isSearch = true;
    return model;
}

void ECGuideTaskListSearchController::searchWithKey(const QString &key)
{
    viewModel()->keyword = key;
    QNRefreshHeader *header = tableView()->refreshHeader();
    // A load already running would swallow the header's start: the new words load at once and
    // the older answer is dropped as stale.
    if (header && header->isRefreshing())
        loadData(true);
    else
        tableHeaderBeginRefreshing();
}

#include "moc_ECGuideTaskListSearchController.cpp"
