#pragma once
// A child tab of the detail page whose own page is not part of the app yet (tags, guide
// information, or a tab whose class is not registered): an empty list with the shared empty
// state, taking part in the shared scroll like every tab. GUI thread; owned by the detail page.

#include "ECCustomerDetailChildViewController.h"

class ECCustomerDetailPlaceholderTab : public ECCustomerDetailChildViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid MEMBER m_queryWid)
public:
    Q_INVOKABLE explicit ECCustomerDetailPlaceholderTab(QWidget *parent = nullptr);

    // Nothing to load: the first refresh ends at once with no rows.
    void tableHeaderBeginRefreshing() override;

protected:
    void viewDidLoad() override;

private:
    qint64 m_queryWid = 0;
};
