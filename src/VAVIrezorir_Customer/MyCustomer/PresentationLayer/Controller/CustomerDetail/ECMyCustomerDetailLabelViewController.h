#pragma once
// The detail page's tab "标签": the customer's tags. The tag records are not loaded here yet, so
// the tab is an empty list with the shared empty state that takes part in the shared scroll like
// every tab (docked, it scrolls; back at its top it hands the scroll to the page). Made by class
// name by the detail page and given the customer's `queryWid`. GUI thread; owned by the page.

#include "ECCustomerDetailChildViewController.h"

class ECMyCustomerDetailLabelViewController : public ECCustomerDetailChildViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)
public:
    Q_INVOKABLE explicit ECMyCustomerDetailLabelViewController(QWidget *parent = nullptr);

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 queryWid) { m_queryWid = queryWid; }

    // Nothing to load: the first refresh ends at once with no rows.
    void tableHeaderBeginRefreshing() override;

protected:
    void viewDidLoad() override;

private:
    qint64 m_queryWid = 0;
};
