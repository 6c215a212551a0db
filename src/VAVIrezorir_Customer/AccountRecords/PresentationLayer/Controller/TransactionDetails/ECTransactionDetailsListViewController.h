#pragma once
// One tab of a customer's transactions: the paged list of goods orders (`cellStyle` 0) or
// consume orders (1) of the customer `queryWid`, 98-point rows under a 15-point strip. Owns its
// view model. GUI thread.

#include "ECStoreContext.h"
#include "ECTransactionDetailsViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class ECTransactionDetailsCell;

class ECTransactionDetailsListViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECTransactionDetailsListViewController(QWidget *parent = nullptr);
    ~ECTransactionDetailsListViewController() override;

    ECTransactionDetailsViewModel *viewModel() override;
    quint64 cellStyle() const { return m_cellStyle; }
    void setCellStyle(quint64 style);
    QString currencySign = ECStoreContext().currencySign; // of the page's store, for the cells
    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    ECTransactionDetailsCell *cellAt(int row);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECTransactionDetailsViewModel> m_viewModel;
    quint64 m_cellStyle = 0;
    qint64 m_queryWid = 0;
};
