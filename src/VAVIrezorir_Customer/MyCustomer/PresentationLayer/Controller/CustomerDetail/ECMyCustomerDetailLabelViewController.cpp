/*
 * Keeps the tag tab an empty list: loading adds the spacing footer, and a refresh reports its end
 * at once without a request.
 */
#include "ECMyCustomerDetailLabelViewController.h"

ECMyCustomerDetailLabelViewController::ECMyCustomerDetailLabelViewController(QWidget *parent)
    : ECCustomerDetailChildViewController(0, parent)
{
}

void ECMyCustomerDetailLabelViewController::viewDidLoad()
{
    ECCustomerDetailChildViewController::viewDidLoad();
    tableView()->setTableFooterView(tableViewSpaceView());
}

void ECMyCustomerDetailLabelViewController::tableHeaderBeginRefreshing()
{
    tableViewDidFinishTriggerHeader(true, true, false);
}
