#pragma once
// The list inside the related-task pop-up: the customer's tasks ten a page, rows 50 high that
// do nothing when tapped; after every load, successful or not, refreshBlock gets the total of
// the last answer. GUI thread; owned by its pop-up.

#include "ECGuideTaskCustomerPopListViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <functional>
#include <memory>

class ECGuideTaskGustomerListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using RefreshBlock = std::function<void(qint64 totalCount)>;

    ECGuideTaskGustomerListController(qint64 customerWid, RefreshBlock refreshBlock, QWidget *parent = nullptr);
    static ECGuideTaskGustomerListController *initWithCustomerWid(qint64 customerWid, RefreshBlock refreshBlock);
    ~ECGuideTaskGustomerListController() override;

    ECGuideTaskCustomerPopListViewModel *viewModel() override;
    RefreshBlock refreshBlock;

    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) override {}

private:
    std::unique_ptr<ECGuideTaskCustomerPopListViewModel> m_viewModel;
};
