/*
 * Each header refresh ends at once, reporting a reload and no further pages, and no request is
 * sent from here.
 */
#include "ECCustomerDetailPlaceholderTab.h"

ECCustomerDetailPlaceholderTab::ECCustomerDetailPlaceholderTab(QWidget *parent)
    : ECCustomerDetailChildViewController(0, parent)
{
}

void ECCustomerDetailPlaceholderTab::viewDidLoad()
{
    ECCustomerDetailChildViewController::viewDidLoad();
    tableView()->setTableFooterView(tableViewSpaceView());
}

void ECCustomerDetailPlaceholderTab::tableHeaderBeginRefreshing()
{
    tableViewDidFinishTriggerHeader(true, true, false);
}
