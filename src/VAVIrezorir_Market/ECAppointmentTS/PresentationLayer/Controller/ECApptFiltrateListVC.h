#pragma once
// The appointment item names of the filter panel, ten a page with pull-to-refresh and paging;
// a tap chooses a name, a tap on the chosen one clears the choice. A child page of the filter
// panel; owns its view model. GUI thread.

#include "ECApptListFiltrateInfo.h"
#include "ECApptListFiltrateViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class ECApptFiltrateListVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECApptFiltrateListVC(QWidget *parent = nullptr);
    ~ECApptFiltrateListVC() override;

    ECApptListFiltrateViewModel *viewModel() override;
    ECApptListFiltrateInfoPtr selectInfo;

    void reloadData();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECApptListFiltrateViewModel> m_viewModel;
};
