#pragma once
// The bank picker of the settlement account ("选择开户银行"): the banks the server offers, the one
// named bankName ticked; a tap hands the bank's name and code to selectBlock and goes back. One
// load under the page's loading view, no pull-to-refresh; a failed load leaves the empty state.
// Opened with open() from the settlement account. GUI thread; owned by its navigation stack.

#include "QNBaseGeneralTableController.h"

#include <functional>
#include <memory>

class ECBaseBankListViewModel;

class ECBaseBankListVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        QString bankName;
        std::function<void(const QString &label, const QString &value)> selectBlock;
    };
    static ECBaseBankListVC *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { m_args = args; }

    Q_INVOKABLE explicit ECBaseBankListVC(QWidget *parent = nullptr);
    ~ECBaseBankListVC() override;

    QNBaseViewModel *viewModel() override;
    ECBaseBankListViewModel *bankViewModel();
    using QNBaseGeneralTableController::loadData;
    void loadData();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    // The list loads once, by loadData(); the base page's refresh on load does not run.
    void tableHeaderBeginRefreshing() override {}
    void resizeEvent(QResizeEvent *event) override;

private:
    Args m_args;
    std::unique_ptr<ECBaseBankListViewModel> m_viewModel;
};
