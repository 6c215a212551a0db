#pragma once
// The commission waiting for settlement, merchant by merchant ("待结算提成明细"): page 1 on every
// appearance and pull, the next page on load-more; a row's "提现" opens the withdrawal page for
// its store. Opened with open() from the reward account. GUI thread; owned by its stack.

#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class ECGuideRewardListViewModel;

class ECGuideRewardListViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        ECStoreContext store;
    };
    static ECGuideRewardListViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { m_store = args.store; }

    Q_INVOKABLE explicit ECGuideRewardListViewController(QWidget *parent = nullptr);
    ~ECGuideRewardListViewController() override;

    QNBaseViewModel *viewModel() override;
    ECGuideRewardListViewModel *listViewModel();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableHeaderBeginRefreshing() override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    ECStoreContext m_store;
    std::unique_ptr<ECGuideRewardListViewModel> m_viewModel;
};
