/*
 * Stores the searched title in the view model, then starts a load.
 */
#include "ECSearchCouponsListViewController.h"

ECSearchCouponsListViewController::ECSearchCouponsListViewController(QWidget *parent) : ECSendCouponsViewController(parent)
{
    setObjectName(QStringLiteral("ECSearchCouponsListViewController"));
}

void ECSearchCouponsListViewController::searchAction(const QString &text)
{
    viewModel()->couponTitle = text;
    // The base is named because this class's own override does nothing.
    ECSendCouponsViewController::tableHeaderBeginRefreshing();
}

#include "moc_ECSearchCouponsListViewController.cpp"
