/*
 * Runs the inherited goods list on a search key, which the request and the empty text both read
 * from the view model.
 */
#include "ECGoodsSearchListController.h"

#include "ECGoodsSearchEmptyText.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

ECGoodsSearchListController::ECGoodsSearchListController(QWidget *parent) : ECGoodsListController(parent)
{
    viewModel()->listType = ECGoodsListViewModel::ListAll;
}

void ECGoodsSearchListController::searchAction(const QString &text)
{
    // Set first: the refresh loads page 1 with whatever key is stored when it starts.
    viewModel()->searchKey = text;
    beginHeaderRefresh();
}

QString ECGoodsSearchListController::descriptionForEmptyDataSet(QNTableView *)
{
    // The key as searched: an empty one still shows its quotes.
    return ECGoodsSearchEmptyText::markup(viewModel()->searchKey);
}

#include "moc_ECGoodsSearchListController.cpp"
