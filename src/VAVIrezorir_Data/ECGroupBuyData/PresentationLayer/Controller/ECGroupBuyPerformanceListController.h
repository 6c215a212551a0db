#pragma once
// One tab of the leader's ledger: the orders (income, type 1) or settlements (type 2) under
// their month titles. In the income tab a tap on an order with after-sales shows them beneath
// it or hides them again; every other tap does nothing. GUI thread; owns its view model.

#include "ECGroupBuyPerformanceListViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class ECGroupBuyPerformanceListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGroupBuyPerformanceListController(QWidget *parent = nullptr);
    ~ECGroupBuyPerformanceListController() override;

    ECGroupBuyPerformanceListViewModel *viewModel() override;
    quint64 performanceOrderType() const { return m_performanceOrderType; }
    void setPerformanceOrderType(quint64 type);
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    QNTableViewCell *cellAt(int row);
    // A tab not shown first waits with its first load until it is chosen.
    void setLoadsWhenAllowed(bool wait) { m_waitForAllowance = wait; }
    void allowLoad();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void tableHeaderBeginRefreshing() override;

private:
    std::unique_ptr<ECGroupBuyPerformanceListViewModel> m_viewModel;
    quint64 m_performanceOrderType = 1;
    QString m_currencySign;
    bool m_waitForAllowance = false;
    bool m_refreshWaiting = false;
};
