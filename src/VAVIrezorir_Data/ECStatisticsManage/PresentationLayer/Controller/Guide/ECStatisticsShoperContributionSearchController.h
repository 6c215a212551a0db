#pragma once
// "搜索客户": the guide's customers of the contribution list's frozen period found by nickname
// or phone ("搜索客户昵称、手机号"), the found text coloured in each row. Sends nothing before the
// first search; each search restarts from page 1. Owns its view model. GUI thread.

#include "ECShoperGuideBaseSearchController.h"
#include "ECStatisticsShoperContributionListViewModel.h"
#include "ECStoreContext.h"

#include <memory>

class ECStatisticsShoperContributionSearchController : public ECShoperGuideBaseSearchController
{
    Q_OBJECT
public:
    struct Args
    {
        ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;
        ECStoreContext store;
    };
    static ECStatisticsShoperContributionSearchController *open(QWidget *from, const Args &args);
    void setArgs(const Args &args);

    explicit ECStatisticsShoperContributionSearchController(QWidget *parent = nullptr);

    ECStatisticsShoperContributionListViewModel *viewModel() override;
    void serachAction(const QString &text) override;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidTriggerHeaderRefresh() override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECStatisticsShoperContributionListViewModel> m_viewModel;
    ECStoreContext m_store;
};
