#pragma once
// The marketing tab of "导购任务": the tasks in progress (section 0) and the completed ones under
// a header that folds them (section 1, folded while a task is in progress). One request, no
// paging; the list reloads each time it comes on screen and on a pull. A task in progress opens
// the page that carries it out: guide goods (2), marketing material (3) or coupon sending (4),
// each told the task's id and title. GUI thread.

#include "ECCusMainBaseController.h"
#include "ECMarketingTaskViewModel.h"

#include <QPointer>

class ECMarketingTaskEndCell;
class ECMarketingTaskingCell;
#include "ECMarketingTaskSectionHeader.h"

class ECMarketingTaskController : public ECCusMainBaseController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECMarketingTaskController(QWidget *parent = nullptr);
    ~ECMarketingTaskController() override;

    ECMarketingTaskViewModel *viewModel() override
    {
        return static_cast<ECMarketingTaskViewModel *>(ECCusMainBaseController::viewModel());
    }
    ECMarketingTaskSectionHeader *header() const { return m_header; }
    ECMarketingTaskingCell *taskingCellAt(int row);
    ECMarketingTaskEndCell *endCellAt(int row);

    void setRefreshFooter() override {}
    QString noDataShowDetailContent() override;
    int numberOfSectionsInTableView(QNTableView *) override { return 2; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    std::unique_ptr<ECCusmainBaseViewModel> makeViewModel() override
    {
        return QNBaseViewModel::viewModelWithVC<ECMarketingTaskViewModel>(this);
    }

private:
    QPointer<QWidget> m_headerHolder;
    QPointer<ECMarketingTaskSectionHeader> m_header;
};
