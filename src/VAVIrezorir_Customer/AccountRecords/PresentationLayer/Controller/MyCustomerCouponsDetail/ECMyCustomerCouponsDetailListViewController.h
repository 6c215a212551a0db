#pragma once
// One tab of a customer's coupons: the paged, pull-to-refresh list of the coupons in the state
// `cellStyle` (1 unused, 2 used, 3 expired) of the customer `queryWid`, 92-point rows without
// separators. Owns its view model. GUI thread.

#include "ECStoreContext.h"
#include "MyCustomerCouponsDetailViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class ECMyCustomerCouponsDetailCell;

class ECMyCustomerCouponsDetailListViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECMyCustomerCouponsDetailListViewController(QWidget *parent = nullptr);
    ~ECMyCustomerCouponsDetailListViewController() override;

    MyCustomerCouponsDetailViewModel *viewModel() override;
    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    quint64 cellStyle() const { return m_cellStyle; }
    void setCellStyle(quint64 style);
    QString currencyName = ECStoreContext().currencyName; // of the page's store, for the cells
    ECMyCustomerCouponsDetailCell *cellAt(int row);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<MyCustomerCouponsDetailViewModel> m_viewModel;
    qint64 m_queryWid = 0;
    quint64 m_cellStyle = 0;
};
