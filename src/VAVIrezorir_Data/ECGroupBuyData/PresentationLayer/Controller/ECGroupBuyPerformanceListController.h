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
    // While an order opens or closes, the rows it leaves as they were keep their cells.
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void tableHeaderBeginRefreshing() override;

private:
    // The order at `tapped` opened (its after-sale rows `rows` inserted, faded in) or closed
    // (those rows faded out and deleted); the order's own row is filled again without animation.
    void showFold(int tapped, bool opened, const QList<QNIndexPath> &rows);
    // Pictures of the cells of `rows` laid over where they were, faded out and then dropped.
    void fadeOutRows(const QList<QNIndexPath> &rows);

    std::unique_ptr<ECGroupBuyPerformanceListViewModel> m_viewModel;
    // During a fold: rows below `m_keepBelow` keep their cells, and every row but `m_refillRow`
    // when it is set (-1: no fold under way).
    int m_keepBelow = -1;
    int m_refillRow = -1;
    quint64 m_performanceOrderType = 1;
    QString m_currencySign;
    bool m_waitForAllowance = false;
    bool m_refreshWaiting = false;
};
