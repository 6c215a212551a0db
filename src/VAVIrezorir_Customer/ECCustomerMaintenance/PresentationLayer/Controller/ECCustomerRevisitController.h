#pragma once
// The revisit tab of "导购任务": the guide's revisit tasks, pages of 10, loaded when the page
// loads and on every pull. A task with customers opens its categories page by class name
// ("ECRevisitCategoryContainer" with "title" and "revisitTaskId"); one without does nothing.
// GUI thread.

#include "ECCusMainBaseController.h"
#include "ECCustomerRevisitViewModel.h"

class ECCustomerRevisitCell;

class ECCustomerRevisitController : public ECCusMainBaseController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECCustomerRevisitController(QWidget *parent = nullptr);

    ECCustomerRevisitViewModel *viewModel() override
    {
        return static_cast<ECCustomerRevisitViewModel *>(ECCusMainBaseController::viewModel());
    }
    ECCustomerRevisitCell *cellAt(int row);

    QString noDataShowDetailContent() override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    std::unique_ptr<ECCusmainBaseViewModel> makeViewModel() override
    {
        return QNBaseViewModel::viewModelWithVC<ECCustomerRevisitViewModel>(this);
    }
};
