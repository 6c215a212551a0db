#pragma once
// The cancel-reason list ("取消理由"): one row per reason from the server, the chosen one
// checked; a tap hands the reason back to the cancel page and goes back. Its view model (the
// list) belongs to the cancel page, which gives the same one to every reason page it opens, so
// the list is read on the first visit and afterwards only when pulled. GUI thread.

#include "ECOrderCalcelReasonViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <functional>
#include <memory>

class ECOrderCalcelReasonController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const ECOrderCalcelReasonModelPtr &reason)>;

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECOrderCalcelReasonController(QWidget *parent = nullptr);
    ~ECOrderCalcelReasonController() override;

    // Made on first use when no cancel page handed one over.
    ECOrderCalcelReasonViewModel *viewModel() override;
    void setViewModel(const std::shared_ptr<ECOrderCalcelReasonViewModel> &model);

    void setSelectExpresModelBlock(SelectBlock block) { m_selectExpresModelBlock = std::move(block); }
    // Weak: the cancel page owns the chosen reason.
    void setDefaultExpresModel(const ECOrderCalcelReasonModelPtr &reason) { m_defaultExpresModel = reason; }
    ECOrderCalcelReasonModelPtr defaultExpresModel() const { return m_defaultExpresModel.lock(); }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // The first visit reads the list; later visits show the list already read.
    void tableHeaderBeginRefreshing() override;

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<ECOrderCalcelReasonViewModel> m_viewModel;
    SelectBlock m_selectExpresModelBlock;
    std::weak_ptr<ECOrderCalcelReasonModel> m_defaultExpresModel;
};
