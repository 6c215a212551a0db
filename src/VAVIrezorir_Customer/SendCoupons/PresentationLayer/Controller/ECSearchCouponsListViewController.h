#pragma once
// The coupon search's result list: a coupon list of the sending page that loads nothing until a
// search, then loads every page filtered by the searched name. Its choice is its own. Owned by the
// search page; GUI thread.

#include "ECSendCouponsViewController.h"

class ECSearchCouponsListViewController : public ECSendCouponsViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSearchCouponsListViewController(QWidget *parent = nullptr);

    // Loads page 1 for this name (as typed).
    void searchAction(const QString &text);
    // The list does not load when it is first shown.
    void tableHeaderBeginRefreshing() override {}
};
